/*
 * Turns the store's events into notices and a lasting mark on the system layer of the canvas.
 * `StorageNotices` subscribes in its constructor, and its handlers send each message through
 * `Tell`, which builds a fresh notice under `root` a moment later. Failed writes also switch the
 * mark on, and a recovery switches it off and lets the next failure be told again.
 */
#include "ui/storage_notices.h"

#include "engine/canvas/panel.h"
#include "engine/canvas/tap_guard.h"
#include "engine/engine.h"
#include "ui/controls/buttons.h"
#include "ui/dialog_frame.h"

namespace PL {

UIStorageNoticeView::UIStorageNoticeView(Node& parent, IFeedbackService& feedback, ISoundService& sound,
                                         std::string_view titleKey, const std::string& message)
    : UIPopupView(parent, UIPopup::StorageNotice) {
    auto& frame = Add<UIDialogFrame>({.size = {860, 1040}, .title = Localize(titleKey), .ribbon = RibbonColor::Violet});
    auto& image = frame.panel.Add<Image>({.image = "notices/storage", .at = {0, 250}});
    image.Punch(image.rotation.z, 7, 0.7f, 6).SetDelay(0.15f);
    frame.panel.Add<Label>({.text = message, .at = {0, -60}, .size = {740, 300}});

    auto& okButton = frame.panel.Add<Button>({.name = "notice.close", .at = {0, -374}, .text = Localize("popup.ok")});
    okButton.Add<UISystemButtonFeedback>(okButton, feedback, sound);
    Listen(okButton.clicked, [this] {
        Hide();
        Destroy();
        // The taps are ignored on the parent, since the notice itself has just been told to go.
        IgnoreTaps(*Parent());
    });
}

UIUnsavedMark::UIUnsavedMark(Node& parent)
    : Widget(parent, {.name = "storage.unsaved", .at = {190, -200}, .size = {300, 68}, .anchor = Anchor::topLeft}) {
    auto& pill = Add<Panel>({.size = {300, 68}, .style = PanelStyle::Pill, .radius = 34});
    pill.Add<Image>({.image = "notices/storage", .at = {-110, 0}, .size = {52, 52}});
    pill.Add<Label>({.text = Localize("storage.unsaved"),
                     .at = {30, 0},
                     .size = {210, 56},
                     .style = TextStyle::Light,
                     .fontSize = 36,
                     .wrap = false});
    // Hidden until the first failed write.
    SetActive(false);
}

// `root` is initialized before `unsavedMark`, its child. `scope` is declared last and so destroyed
// first, ahead of the widgets that its callbacks use.
StorageNotices::StorageNotices(Engine& engine, IFeedbackService& feedback, ISoundService& sound)
    : feedback(feedback),
      sound(sound),
      root(engine.canvas.Root(CanvasLayer::System).Add<Widget>({.anchor = Anchor::fill})),
      unsavedMark(root->Add<UIUnsavedMark>()),
      scope(engine.scheduler) {
    const auto tellKept = [this, &engine](const std::string& path) {
        Tell("popup.storage.unreadable.title", engine.strings.Format("popup.storage.unreadable", path));
    };
    // A copy may have been kept before anyone listened, so that case is asked for here, and later
    // ones arrive through the event.
    if (!engine.store.KeptCopy().empty()) {
        tellKept(engine.store.KeptCopy());
    }
    scope.Listen(engine.storeCopyKept, tellKept);
    // With an empty `foundMovedTo` the notice names the path of the new store, otherwise the place
    // to which the found file was moved.
    scope.Listen(engine.storeMadeAnew, [this, &engine](const std::string& path, const std::string& foundMovedTo) {
        Tell("popup.storage.anew.title", foundMovedTo.empty()
                                             ? engine.strings.Format("popup.storage.anew", path)
                                             : engine.strings.Format("popup.storage.replaced", foundMovedTo));
    });
    // The notice is told once, and the mark stays for as long as nothing is saved, so that levels played after the
    // notice was closed are not taken for safe.
    scope.Listen(engine.storeWriteRecovered, [this] {
        isFailureTold = false;
        unsavedMark.SetActive(false);
    });
    // Three failures in a row give one notice, worded by the `isBusy` of the first. After a
    // recovery the next failure gives another.
    scope.Listen(engine.storeWriteFailed, [this, &engine](bool isBusy) {
        unsavedMark.SetActive(true);
        if (!std::exchange(isFailureTold, true)) {
            Tell("popup.storage.full.title", engine.strings[isBusy ? "popup.storage.busy" : "popup.storage.full"]);
        }
    });
}

// `title` is kept as a bare pointer until the deferred call, so it must live that long, as the
// string literals passed here do. `message` is moved into the callback.
void StorageNotices::Tell(const char* title, std::string message) {
    // A write fails in the middle of whatever made it, which should not have a popup open under its feet.
    scope.After(
        0,
        [this, title, message = std::move(message)] {
            root->Add<UIStorageNoticeView>(feedback, sound, title, message).Show();
        },
        Clock::Real);
}

}  // namespace PL
