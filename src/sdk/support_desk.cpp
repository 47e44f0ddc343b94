/*
 * Lets the player write a message and saves it as a JSON file, together with custom fields set
 * beforehand. OpenSupport adds a SupportScreen to the parent and gives it a callback into
 * SaveTicket. The screen calls that when the save button is clicked: a returned path turns the
 * page into a confirmation, and no path shows a failure note. The desk keeps a handle to the
 * screen, which tells whether one is open and lets the desk remove it.
 */
#include "sdk/support_desk.h"

#include <functional>
#include <system_error>
#include <utility>

#include <fmt/core.h>

#include "base/json.h"
#include "engine/canvas/tap_guard.h"
#include "engine/canvas/text_input.h"
#include "engine/services/engine_log.h"
#include "engine/services/files.h"
#include "sdk/journal.h"
#include "sdk/system_dialog.h"

namespace PL {
namespace {

struct Ticket {
    void MapJson(JsonFields& f) {
        f("created", created);
        f("message", message);
        f("fields", fields);
    }

    DateTime created;
    std::string message;
    std::map<int64_t, std::string> fields;
};

/// A page to write on, and then one that tells where the ticket went.
class SupportScreen final : public SystemDialog {
public:
    using Save = std::function<std::optional<std::string>(const std::string&)>;

    // Members are initialised in the order of their declaration, so `buttons` must stay declared
    // before `saveButton`, which is added to it.
    SupportScreen(Node& parent, const std::string& initialText, Save save)
        : SystemDialog(parent, {.titleKey = "support.title"}),
          save(std::move(save)),
          picture(content.Add<Image>({.image = "support/letter"})),
          heading(content.Add<Label>(
              {.text = Localize("support.prompt"), .width = contentWidth, .style = TextStyle::Heading})),
          message(content.Add<TextInput>({.name = "support.message",
                                          .size = {contentWidth, 360},
                                          .placeholder = Localize("support.placeholder"),
                                          .multiline = true,
                                          .maxLength = 2000})),
          note(content.Add<Label>(
              {.text = Localize("support.note"), .width = contentWidth, .style = TextStyle::Caption})),
          buttons(content.Add<StackLayout>({.spacing = 36})),
          saveButton(buttons.Add<Button>(
              {.name = "support.save", .size = {380, 140}, .text = Localize("support.save"), .onClick = [this] {
                   TrySave();
               }})) {
        auto& closeButton = buttons.Add<Button>({.name = "support.close",
                                                 .size = {380, 140},
                                                 .color = ButtonColor::Violet,
                                                 .text = Localize("support.close"),
                                                 .onClick = [this] { Close(); }});
        TextSizeGroup::Of({&saveButton.label, &closeButton.label});
        saveButton.MoveToFront();
        message.SetText(initialText);
        message.SetFocus(true);
        Listen(message.edited, [this] { RefreshSaveButton(); });
        // The initial text was set before the listener was attached, so the button's first state
        // has to be worked out by hand.
        RefreshSaveButton();
    }

private:
    void RefreshSaveButton() { saveButton.SetInteractable(!IsBlank(message.Text())); }

    // After a failure the message and the button stay as they are, so the player can try again
    // without retyping.
    void TrySave() {
        if (const auto path = save(message.Text())) {
            ShowSaved(*path);
        } else {
            note.SetText(Localize("support.failed"));
            note.look.color = Theme::red;
        }
    }

    void ShowSaved(const std::string& path) {
        IgnoreTaps(*this);
        // With the input and the save button gone, the same ticket can't be saved a second time.
        message.SetActive(false);
        saveButton.SetActive(false);
        heading.SetText(Localize("support.saved"));
        note.SetText(Localize("support.saved_note"));
        // An earlier failed try may have left the note red.
        note.look.color = Theme::mutedInk;

        auto& card = content.Add<Panel>({.size = {contentWidth, 170}, .style = PanelStyle::Card});
        // Breaks the line after the last slash: "data/support/a.json" shows "data/support/" above
        // "a.json".
        const auto folderAndFile = std::string(path).insert(path.rfind('/') + 1, "\n");
        // Without markup, characters in the path are shown as they are and not taken for
        // formatting.
        card.Add<Label>({.text = folderAndFile, .size = {contentWidth - 50, 150}, .fontSize = 36, .markup = false});
        buttons.MoveToFront();

        auto& check = picture.Add<Image>({.image = "ui/badge_check", .at = {150, -90}, .size = {120, 120}});
        // Starts from nothing, so that the badge pops up to full size.
        check.scale = Vec3(0);
        check.ScaleTo(1, 0.35f).SetEase(Ease::OutBack);
    }

    Save save;
    Image& picture;
    Label& heading;
    TextInput& message;
    Label& note;
    StackLayout& buttons;
    Button& saveButton;
};

}  // namespace

LocalSupportDesk::LocalSupportDesk(Widget& parent, Journal& journal, const WallClock& clock, std::string dataDirectory)
    : parent(parent), journal(journal), clock(clock), dataDirectory(std::move(dataDirectory)) {}

// The screen belongs to the parent and may outlive the desk, yet its callback captures `this`. It
// has to go at once, before a click could reach a destroyed desk.
LocalSupportDesk::~LocalSupportDesk() {
    if (screen) {
        screen->DestroyNow();
    }
}

void LocalSupportDesk::AddInvisibleCustomField(int64_t id, std::string text) {
    // Saving does not clear the fields, so each stays for later tickets until its id is set again.
    fields[id] = std::move(text);
}

void LocalSupportDesk::OpenSupport(const std::string& initialText) {
    // While a screen is open, a further call does nothing; its initial text is dropped and what
    // the player has written stays.
    if (!screen) {
        journal.Write("support", "open");
        screen = parent.Add<SupportScreen>(initialText, [this](const std::string& text) { return SaveTicket(text); });
    }
}

std::optional<std::string> LocalSupportDesk::SaveTicket(const std::string& message) {
    if (dataDirectory.empty()) {
        return std::nullopt;
    }
    // Read once, so that the file's name and its `created` field tell the same moment.
    const DateTime now = clock.Now();
    const auto stem = fmt::format("{}/support/ticket-{}", dataDirectory, now.Format("yyyyMMdd-HHmmss"));
    std::string path = stem + ".json";
    // The name is exact only to the second. A second ticket within it gets "-2" before the
    // extension, the next "-3", and none replaces an earlier one that can be read.
    for (int copy = 2; ReadFile(path); ++copy) {
        path = fmt::format("{}-{}.json", stem, copy);
    }
    try {
        // A failed write is logged and becomes an empty result, which the screen shows as its
        // failure note.
        WriteFile(path, ToJson(Ticket{now, message, fields}, clock.zone) + '\n');
    } catch (const std::system_error& error) {
        EngineLog::Error(error.what());
        return std::nullopt;
    }
    // Journalled only after the write has succeeded. The path is cut to be relative: with "data"
    // as the directory, 4 + 1 characters go and "support/a.json" is left.
    journal.Write("support", "ticket", {{"file", path.substr(dataDirectory.size() + 1)}});
    return path;
}

}  // namespace PL
