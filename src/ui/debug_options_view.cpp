/*
 * Draws the service menu as a set of pages: a contents page, pages of options and the facts.
 * BuildPages shares the rows out once, in the constructor, by adding up the heights that the
 * drawing code will use. ShowPage then throws away the old body and builds the chosen page, and
 * FitPanelTo shortens the panel around it. Controls read their values through the options' getters
 * and write them through the setters, so the options must stay where they are while the view
 * lives. A change in a row's layout has to be made in its height calculation too.
 */
#include "ui/debug_options_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "base/text.h"
#include "engine/canvas/stack_layout.h"
#include "engine/canvas/text_input.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/scene.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "ui/debug_options_panel.h"
#include "ui/dialog_frame.h"

namespace PL {
namespace {

/// Of a row whose name and value take a line each, without its note.
constexpr float rowHeight = 108;
// Added below a row that has a note, or a number that may be refused.
constexpr float noteHeight = 40;
constexpr float rowSpacing = 10;
constexpr float headingHeight = 72;
constexpr float sideMargin = 60;
constexpr float textMargin = 28;
/// Above and below a text of several lines in its row.
constexpr float textPadding = 20;
/// What the frame's ribbon and the page's arrows take of the panel's top, and the rim at its bottom.
constexpr float headerRoom = UIDialogFrame::headerHeight + 130;
// Both rooms are taken off the panel's full height to give the space for rows.
constexpr float footerRoom = 84;
constexpr Vec2 stepperSize{96, 88};
constexpr Vec2 numberFieldSize{200, 88};

/// One size for each kind of text, which never shrinks: the rows are laid out for the longest.
constexpr float titleSize = 56;
constexpr float nameSize = 40;
constexpr float noteSize = 32;
constexpr float valueSize = 36;

/// A text of a kind whose size is fixed.
Label& AddFixed(Widget& parent, Label::Props props, float fontSize) {
    props.fontSize = fontSize;
    // Names and values come from features and are shown as they are, so a "<" in them isn't read
    // as a tag.
    props.markup = false;
    auto& label = parent.Add<Label>(std::move(props));
    label.minFontScale = 1;
    return label;
}

/// Shrinks the texts of a row of buttons together, so that each has the size at which the longest fits.
void ShareTextSize(std::span<Button* const> buttons) {
    float smallest = std::numeric_limits<float>::max();
    for (Button* button : buttons) {
        button->Arrange();
        // Arranging lets the label find its own fitting size first; with 44, 36 and 40 all the
        // buttons end up at 36.
        smallest = std::min(smallest, button->label.Layout().fontSize);
    }
    for (Button* button : buttons) {
        button->largestFontSize = smallest;
        // The second pass is needed because the cap is set after the first layout.
        button->Arrange();
    }
}

/// A field of one line that hands its text over when Enter is pressed or the focus leaves it.
class UIDebugField final : public Widget {
public:
    UIDebugField(Node& parent, const TextInput::Props& props, std::function<void(std::string)> commit)
        : Widget(parent, PlaceOf(props)),
          input(Add<TextInput>({.name = props.name, .size = props.size, .maxLength = props.maxLength})),
          commit(std::move(commit)) {
        // Enter only drops the focus. The text is then handed over by the same path as when the
        // focus leaves, so it isn't committed twice.
        Listen(input.submitted, [this] { input.SetFocus(false); });
    }

    TextInput& input;

protected:
    void OnLateUpdate() override {
        // The exchange stores the present focus and returns the one before, so the test holds for
        // the single update in which the focus was lost. It doesn't compare texts: leaving a field
        // untouched commits what it already shows.
        if (std::exchange(wasFocused, input.HasFocus()) && !input.HasFocus()) {
            // The last step on purpose to keep: a commit can lead to a redraw of the page this
            // field belongs to, so nothing here should use the field afterwards.
            commit(input.Text());
        }
    }

private:
    std::function<void(std::string)> commit;
    bool wasFocused = false;
};

}  // namespace

UIDebugOptionsView::UIDebugOptionsView(Node& parent, DebugOptionsPanel& panel)
    : Widget(parent, {.anchor = Anchor::fill}),
      panel(panel),
      frame(Add<UIDialogFrame>(
          UIDialogFrame::Props{.size = {std::min(Size().x - 100, 1000.0f), std::min(Size().y - 260, 1800.0f)},
                               .title = "Service Menu",
                               .ribbon = RibbonColor::Violet,
                               .closeName = "panel.close",
                               .onClose = [&panel] { panel.Hide(); }})),
      caption(AddFixed(frame.panel,
                       {.name = "panel.page",
                        .at = {0, -UIDialogFrame::headerHeight - 60},
                        .size = {frame.panel.size.x - 2 * (sideMargin + 130), 90},
                        .anchor = Anchor::top,
                        .style = TextStyle::Heading},
                       titleSize)),
      previous(frame.panel.Add<Button>({.name = "panel.previous",
                                        .at = {sideMargin + 58, -UIDialogFrame::headerHeight - 60},
                                        .size = {116, 96},
                                        .anchor = Anchor::topLeft,
                                        .color = ButtonColor::Violet,
                                        .icon = "ui/icon_back",
                                        .onClick = [this] { ShowPage(currentPage - 1); }})),
      next(frame.panel.Add<Button>({.name = "panel.next",
                                    .at = {-sideMargin - 58, -UIDialogFrame::headerHeight - 60},
                                    .size = {116, 96},
                                    .anchor = Anchor::topRight,
                                    .color = ButtonColor::Violet,
                                    .icon = "ui/icon_next",
                                    .onClick = [this] { ShowPage(currentPage + 1); }})),
      rowWidth(frame.panel.size.x - 2 * sideMargin),
      fullHeight(frame.panel.size.y) {
    // The pages are laid out with rowWidth and fullHeight, so both must be set before this.
    // Options that are added while the view is open aren't in its pages; they appear when it is
    // next built.
    BuildPages();
    ShowPage(0);
}

float UIDebugOptionsView::PageRoom() const {
    // Uses the stored full height and not the panel's present one, which changes from page to
    // page.
    return fullHeight - headerRoom - footerRoom;
}

void UIDebugOptionsView::FitPanelTo(StackLayout& page) {
    // Shortened from the bottom, so that the title and the arrows stay under the finger from page to page.
    page.Arrange();
    // The page's size is known only after it has been arranged. A page that would need more than
    // the full height gets a panel of the full height.
    const float height = std::min(headerRoom + page.Size().y + footerRoom, fullHeight);
    frame.panel.size.y = height;
    // Moving up by half of what was cut keeps the top edge in place: a panel shortened by 400 goes
    // up by 200.
    frame.panel.SetAt({0, (fullHeight - height) / 2});
}

void UIDebugOptionsView::BuildPages() {
    const float room = PageRoom();
    // Contents comes first, so the list of pages is never empty and its last entry can be read at
    // any time below.
    pages = {{.kind = Page::Kind::Contents, .title = "Contents"}};
    for (const auto& category : panel.Categories()) {
        PlaceCategory(category.name, category.options, room);
    }
    // The facts end the last page of options when they fit there.
    std::string section(DebugOptionsPanel::infoTitle);
    // Follows AddFacts step by step: a heading of 82 with spacing, then 118 for a fact, and 82
    // more whenever the section changes. One fact under the first heading and one under a second
    // make 400.
    float facts = headingHeight + rowSpacing;
    for (const auto& info : panel.Infos()) {
        if (info.section != section) {
            section = info.section;
            facts += headingHeight + rowSpacing;
        }
        facts += rowHeight + rowSpacing;
    }
    // With no options the last page is still Contents, and the facts get a page of their own. The
    // kind is tested first, as roomLeft has a meaning only once a page of options has been
    // started.
    if (pages.back().kind == Page::Kind::Options && facts <= roomLeft) {
        pages.back().hasFacts = true;
    } else {
        pages.push_back({.kind = Page::Kind::Facts, .title = std::string(DebugOptionsPanel::infoTitle)});
    }
}

void UIDebugOptionsView::PlaceCategory(const std::string& name, std::span<const DebugOption* const> options,
                                       float room) {
    // The height of the category if it shared the current page, with its heading. One that doesn't
    // fit as a whole begins a new page rather than being split at the bottom of this one.
    float whole = headingHeight + rowSpacing;
    for (const DebugOption* option : options) {
        whole += RowHeight(*option) + rowSpacing;
    }
    bool isNewPage = pages.back().kind != Page::Kind::Options || whole > roomLeft;
    for (const DebugOption* option : options) {
        const float height = RowHeight(*option) + rowSpacing;
        // A category longer than a page runs on under the same title. With a room of 1000 and
        // plain rows of 118, ten rows split into eight and two, which leaves 764. A following
        // category of three rows takes 436 of that and shares the page.
        if (isNewPage || height > roomLeft) {
            // The page's caption is its first category's title.
            pages.push_back({.kind = Page::Kind::Options, .title = name, .sections = {{name, {}}}});
            // No heading is taken off here, since the caption above the page stands in for it.
            roomLeft = room;
            isNewPage = false;
        } else if (pages.back().sections.back().title != name) {
            // Reached on the first row of a category that joins a page already begun; its heading
            // was counted in whole, so it is known to fit.
            pages.back().sections.push_back({name, {}});
            roomLeft -= headingHeight + rowSpacing;
        }
        pages.back().sections.back().rows.push_back(option);
        roomLeft -= height;
    }
}

void UIDebugOptionsView::ShowPage(int index) {
    // An index past either end is brought back to the nearest page, so the arrows can ask for one
    // less or one more without a check.
    currentPage = std::clamp(index, 0, static_cast<int>(pages.size()) - 1);
    const Page& page = pages[currentPage];
    caption.SetText(page.title);
    previous.SetInteractable(currentPage > 0);
    next.SetInteractable(currentPage + 1 < static_cast<int>(pages.size()));
    // There is a body to remove except on the first call, from the constructor.
    if (body) {
        body->Destroy();
    }
    auto& stack = frame.panel.Add<StackLayout>({.at = {0, -headerRoom},
                                                .size = {rowWidth, 0},
                                                .anchor = Anchor::top,
                                                .pivot = {0.5f, 1},
                                                .axis = StackAxis::Column,
                                                .spacing = rowSpacing});
    body = &stack;
    switch (page.kind) {
    case Page::Kind::Contents:
        AddContents(stack);
        break;
    case Page::Kind::Facts:
        AddFacts(stack, page.title);
        break;
    case Page::Kind::Options:
        for (const Section& section : page.sections) {
            // Compared by address to find the first section, whose title is already the caption.
            if (&section != &page.sections.front()) {
                AddHeading(stack, section.title);
            }
            for (const DebugOption* option : section.rows) {
                AddRow(stack, *option);
            }
        }
        if (page.hasFacts) {
            // The empty section makes AddFacts write its first heading, as this page's caption
            // belongs to a category. On a page of their own the caption is that heading.
            AddFacts(stack, "");
        }
    }
    FitPanelTo(stack);
}

void UIDebugOptionsView::AddContents(StackLayout& body) {
    // Each category's button leads to the page where it begins.
    std::vector<std::pair<std::string, int>> entries;
    const auto add = [&entries](const std::string& title, int index) {
        // The first page found for a title wins, so a category that runs over several pages gets
        // one button, to where it starts.
        if (std::ranges::find(entries, title, &std::pair<std::string, int>::first) == entries.end()) {
            entries.emplace_back(title, index);
        }
    };
    // Starts at 1 to leave out the contents page itself.
    for (int index = 1; index < static_cast<int>(pages.size()); ++index) {
        add(pages[index].title, index);
        for (const Section& section : pages[index].sections) {
            add(section.title, index);
        }
        if (pages[index].hasFacts) {
            add(std::string(DebugOptionsPanel::infoTitle), index);
        }
    }
    // One to a line while they all fit, else two, as tall as the page allows within reason, so that they fill it.
    const auto count = static_cast<float>(entries.size());
    // With a room of 1200, ten entries need 1180 and get a line each, while eleven need 1298 and
    // go two to a line. There is always an entry, because the facts have a place on some page, so
    // the division by lines below is sound.
    const size_t perLine = count * (rowHeight + rowSpacing) <= PageRoom() ? 1 : 2;
    const float lines = std::ceil(count / static_cast<float>(perLine));
    // In that example ten lines come out 110 high. Eleven entries in six lines would get 190, and
    // are held at 1.4 rows, about 151.
    const float lineHeight = std::clamp(PageRoom() / lines - rowSpacing, rowHeight, 1.4f * rowHeight);
    const float width = (rowWidth - static_cast<float>(perLine - 1) * rowSpacing) / static_cast<float>(perLine);
    StackLayout* line = nullptr;
    std::vector<Button*> buttons;
    for (const auto& [title, index] : entries) {
        // Counted before the button is added, so the first entry opens a line and line is set
        // before it is used.
        if (buttons.size() % perLine == 0) {
            line = &body.Add<StackLayout>({.size = {rowWidth, lineHeight}, .spacing = rowSpacing, .align = {0, 0.5f}});
        }
        buttons.push_back(&line->Add<Button>({.name = "panel.category." + DebugOptionId(title),
                                              .size = {width, lineHeight - 12},
                                              .color = ButtonColor::Blue,
                                              .text = title,
                                              .onClick = [this, index] { ShowPage(index); }}));
    }
    // Done at the end, since the shared size depends on the longest title of all.
    ShareTextSize(buttons);
}

void UIDebugOptionsView::AddFacts(StackLayout& body, std::string section) {
    if (section.empty()) {
        section = DebugOptionsPanel::infoTitle;
        AddHeading(body, section);
    }
    for (const auto& info : panel.Infos()) {
        // A heading is written whenever the section differs from the line before. The facts aren't
        // sorted, so a section whose lines are not next to each other gets its heading more than
        // once.
        if (info.section != section) {
            section = info.section;
            AddHeading(body, section);
        }
        // Facts have a fixed height, whatever their text, as BuildPages counts on.
        auto& row = body.Add<Panel>({.size = {rowWidth, rowHeight}, .style = PanelStyle::Card});
        AddFixed(row,
                 {.text = info.name,
                  .at = {textMargin, 0},
                  .size = {rowWidth * 0.4f, rowHeight},
                  .anchor = Anchor::left,
                  .pivot = {0, 0.5f},
                  .align = TextAlign::Left},
                 nameSize);
        AddFixed(row,
                 {.text = info.text,
                  .at = {-textMargin, 0},
                  .size = {rowWidth * 0.55f, rowHeight},
                  .anchor = Anchor::right,
                  .pivot = {1, 0.5f},
                  .style = TextStyle::Caption,
                  .align = TextAlign::Right},
                 valueSize);
    }
}

void UIDebugOptionsView::AddHeading(StackLayout& body, const std::string& title) {
    AddFixed(body, {.text = title, .size = {rowWidth, headingHeight}, .style = TextStyle::Heading}, titleSize);
}

void UIDebugOptionsView::AddRow(StackLayout& body, const DebugOption& option) {
    const std::string id = "panel.option." + DebugOptionId(option.name);
    // An option without a value is a plain button over the whole row, and its action may be
    // missing.
    if (std::holds_alternative<std::monostate>(option.value)) {
        body.Add<Button>({.name = id,
                          .size = {rowWidth, rowHeight - 12},
                          .color = ButtonColor::Violet,
                          .text = option.name,
                          .onClick = [this, &option] {
                              if (option.action) {
                                  option.action();
                              }
                              Refresh();
                          }});
        return;
    }
    // Uses the same RowHeight that shared out the pages, so a row takes the space that was counted
    // for it.
    auto& row = body.Add<Panel>({.size = {rowWidth, RowHeight(option)}, .style = PanelStyle::Card});
    // The name and the control share the row's top; the note runs below both.
    auto& top = row.Add<Widget>({.size = {rowWidth, TopHeight(option)}, .anchor = Anchor::top, .pivot = {0.5f, 1}});
    AddFixed(top,
             {.text = option.name,
              .at = {textMargin, 0},
              .size = {NameWidth(option), top.size.y},
              .anchor = Anchor::left,
              .pivot = {0, 0.5f},
              .align = TextAlign::Left},
             nameSize);
    // Refusals are keyed by the option's address, which holds as the panel keeps its options in
    // place. A reason takes the place of the note, in red, until a number is accepted for that
    // option.
    const auto refusal = refusals.find(&option);
    if (const bool isRefused = refusal != refusals.end(); isRefused || !option.note.empty()) {
        AddFixed(row,
                 {.name = isRefused ? id + ".refusal" : "",
                  .text = isRefused ? refusal->second : option.note,
                  .at = {textMargin, noteHeight / 2 + 6},
                  .size = {rowWidth - 2 * textMargin, noteHeight},
                  .anchor = Anchor::bottomLeft,
                  .pivot = {0, 0.5f},
                  .style = TextStyle::Caption,
                  .color = isRefused ? std::optional(Theme::red) : std::nullopt,
                  .align = TextAlign::Left,
                  .wrap = false},
                 noteSize);
    }
    AddValue(top, option, id);
}

float UIDebugOptionsView::TextHeight(const std::string& text, float width, float fontSize) const {
    // The smallest size equals the wanted one, so the text wraps and grows in height instead of
    // shrinking, as the labels from AddFixed do.
    const TextBox box{.size = {width, 0}, .fontSize = fontSize, .minFontSize = fontSize, .align = TextAlign::Left};
    return LayOutText(WithoutMarkup(text), box, GetScene().font).size.y;
}

float UIDebugOptionsView::TopHeight(const DebugOption& option) const {
    float height = TextHeight(option.name, NameWidth(option), nameSize);
    // Only a text that can't be edited may take several lines; an editable one sits in a field of
    // fixed height.
    if (const auto* text = std::get_if<DebugValue<std::string>>(&option.value); text && !text->set) {
        height = std::max(height, TextHeight(text->get(), ValueWidth(), valueSize));
    }
    // A name 150 high gives 190 with its padding, while one of 48 would give 88 and is raised to
    // the usual 108.
    return std::max(rowHeight, height + 2 * textPadding);
}

float UIDebugOptionsView::RowHeight(const DebugOption& option) const {
    if (std::holds_alternative<std::monostate>(option.value)) {
        return rowHeight;
    }
    const auto* number = std::get_if<DebugValue<int>>(&option.value);
    // Room for a reason is kept from the start, so a refusal doesn't make the row grow and push
    // the page past its counted height.
    const bool mayBeRefused = number && number->refusal;
    return TopHeight(option) + (option.note.empty() && !mayBeRefused ? 0 : noteHeight);
}

float UIDebugOptionsView::ControlWidth(const DebugOption& option) const {
    if (std::holds_alternative<DebugValue<bool>>(option.value)) {
        return 210;
    }
    if (const auto* number = std::get_if<DebugValue<int>>(&option.value); number && number->set) {
        // From the right edge: 20, a stepper of 96, 12, the field of 200, 12 and the other stepper
        // of 96 make 436, and 12 more part them from the name. The total is 448, and a change of
        // the places in AddNumber has to be matched here.
        return 2 * stepperSize.x + numberFieldSize.x + 56;
    }
    return ValueWidth() + 40;
}

float UIDebugOptionsView::NameWidth(const DebugOption& option) const {
    // In a row 860 wide, a number leaves 384 for its name.
    return rowWidth - ControlWidth(option) - textMargin;
}

void UIDebugOptionsView::AddValue(Widget& row, const DebugOption& option, const std::string& id) {
    if (const auto* flag = std::get_if<DebugValue<bool>>(&option.value)) {
        auto& toggle = row.Add<Toggle>(
            {.name = id, .at = {-110, 0}, .anchor = Anchor::right, .isOn = flag->get(), .flipsOnClick = false});
        // Without a setter the switch still shows the value but can't be pressed.
        toggle.SetInteractable(static_cast<bool>(flag->set));
        toggle.Listen(toggle.clicked, [this, flag] {
            // The toggle doesn't flip itself. The value is read again at the click, so the
            // opposite of the present state is set and not of the one drawn.
            flag->set(!flag->get());
            Refresh();
        });
    } else if (const auto* number = std::get_if<DebugValue<int>>(&option.value)) {
        number->set ? AddNumber(row, option, *number, id) : AddReadOnly(row, std::to_string(number->get()), id);
    } else if (const auto* text = std::get_if<DebugValue<std::string>>(&option.value)) {
        // A text goes straight to its setter, with no check for refusal and no Refresh after it.
        text->set ? AddTextField(row, text->set, text->get(), id, {-20, 0}, ValueWidth())
                  : AddReadOnly(row, text->get(), id);
    } else if (const auto* choice = std::get_if<DebugChoice>(&option.value)) {
        AddChoice(row, *choice, id);
    }
}

void UIDebugOptionsView::AddReadOnly(Widget& row, std::string text, const std::string& id) {
    AddFixed(row,
             {.name = id,
              .text = std::move(text),
              .at = {-textMargin, 0},
              .size = {ValueWidth(), row.size.y},
              .anchor = Anchor::right,
              .pivot = {1, 0.5f},
              .style = TextStyle::Caption,
              .align = TextAlign::Right},
             valueSize);
}

void UIDebugOptionsView::AddChoice(Widget& row, const DebugChoice& choice, const std::string& id) {
    const int chosen = choice.get();
    // A value outside the names is shown as its number instead of being used as an index.
    const bool known = chosen >= 0 && chosen < static_cast<int>(choice.names.size());
    const std::string shown = known ? choice.names[chosen] : std::to_string(chosen);
    // Also keeps the remainder in the click handler from dividing by zero when there are no names.
    if (!choice.set || choice.names.empty()) {
        return AddReadOnly(row, shown, id);
    }
    row.Add<Button>({.name = id,
                     .at = {-20, 0},
                     .size = {rowWidth * 0.42f, stepperSize.y},
                     .anchor = Anchor::right,
                     .pivot = {1, 0.5f},
                     .color = ButtonColor::Blue,
                     .text = shown,
                     .trailingIcon = "ui/icon_next",
                     .onClick = [this, &choice, chosen] {
                         // Steps on from the value that was drawn and wraps round: with three
                         // names, 2 is followed by 0.
                         choice.set((chosen + 1) % static_cast<int>(choice.names.size()));
                         Refresh();
                     }});
}

void UIDebugOptionsView::AddNumber(Widget& row, const DebugOption& option, const DebugValue<int>& value,
                                   const std::string& id) {
    const int current = value.get();
    // Reads the value at the moment of the click, so a number that has changed since the page was
    // drawn is still stepped by one.
    const auto step = [this, &option, &value](int by) { SetNumber(option, value, value.get() + by); };
    row.Add<Button>({.name = id + ".plus",
                     .at = {-20, 0},
                     .size = stepperSize,
                     .anchor = Anchor::right,
                     .pivot = {1, 0.5f},
                     .color = ButtonColor::Green,
                     .icon = "ui/icon_plus",
                     .onClick = [step] { step(1); }});
    // The field's right edge lies 128 from the row's, and the minus button's 340.
    const float fieldRight = 20 + stepperSize.x + 12;
    AddTextField(
        row,
        [this, &option, &value](std::string text) {
            // Spaces around the number are allowed. Text that doesn't parse sets nothing and
            // leaves an earlier refusal standing.
            if (const auto parsed = ParseInt(Trim(text))) {
                SetNumber(option, value, *parsed);
            } else {
                Refresh();
            }
        },
        std::to_string(current), id, {-fieldRight, 0}, numberFieldSize.x);
    row.Add<Button>({.name = id + ".minus",
                     .at = {-fieldRight - numberFieldSize.x - 12, 0},
                     .size = stepperSize,
                     .anchor = Anchor::right,
                     .pivot = {1, 0.5f},
                     .color = ButtonColor::Orange,
                     .text = "−",
                     .onClick = [step] { step(-1); }});
}

void UIDebugOptionsView::SetNumber(const DebugOption& option, const DebugValue<int>& value, int number) {
    // The steppers and the field both end here, so no number reaches the setter without being
    // asked about. An empty reason, or no refusal function, means yes.
    if (std::string reason = value.refusal ? value.refusal(number) : ""; !reason.empty()) {
        refusals[&option] = std::move(reason);
    } else {
        // An accepted number clears the reason that an earlier one left.
        refusals.erase(&option);
        value.set(number);
    }
    Refresh();
}

void UIDebugOptionsView::AddTextField(Widget& row, std::function<void(std::string)> commit, const std::string& text,
                                      const std::string& id, Vec2 at, float width) {
    auto& field = row.Add<UIDebugField>(
        TextInput::Props{
            .name = id, .at = at, .size = {width, numberFieldSize.y}, .anchor = Anchor::right, .pivot = {1, 0.5f}},
        std::move(commit));
    // Filled in after the field is made and without focus, so this doesn't count as an edit and
    // commits nothing.
    field.input.SetText(text);
}

}  // namespace PL
