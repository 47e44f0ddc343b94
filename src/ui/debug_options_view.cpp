#include "ui/debug_options_view.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "engine/canvas/stack_layout.h"
#include "engine/canvas/text_input.h"
#include "engine/canvas/toggle.h"
#include "ui/debug_options_panel.h"
#include "ui/dialog_frame.h"

namespace PL {
namespace {

constexpr float rowHeight = 100;
constexpr float rowSpacing = 14;
constexpr float sideMargin = 36;
/// What the frame's ribbon and the page's arrows take of the panel's top, and the rim at its bottom.
constexpr float headerRoom = UIDialogFrame::headerHeight + 130;
constexpr float footerRoom = 50;
constexpr Vec2 stepperSize{96, 88};
constexpr Vec2 numberFieldSize{200, 88};

/// A field of one line that hands its text over when Enter is pressed or the focus leaves it.
class UIDebugField final : public Widget {
public:
    UIDebugField(Node& parent, const TextInput::Props& props, std::function<void(std::string)> commit)
        : Widget(parent, PlaceOf(props)),
          input(Add<TextInput>({.name = props.name, .size = props.size, .maxLength = props.maxLength})),
          commit(std::move(commit)) {
        Listen(input.submitted, [this] { input.SetFocus(false); });
    }

    TextInput& input;

protected:
    void OnLateUpdate() override {
        if (std::exchange(wasFocused, input.HasFocus()) && !input.HasFocus()) {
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
      caption(frame.panel.Add<Label>({.name = "panel.page",
                                      .at = {0, -UIDialogFrame::headerHeight - 60},
                                      .size = {560, 90},
                                      .anchor = Anchor::top,
                                      .style = TextStyle::Heading})),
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
      rowWidth(frame.panel.size.x - 2 * sideMargin) {
    BuildPages();
    ShowPage(0);
}

void UIDebugOptionsView::BuildPages() {
    const float room = frame.panel.size.y - headerRoom - footerRoom;
    const auto rowsPerPage = std::max<size_t>(1, static_cast<size_t>((room + rowSpacing) / (rowHeight + rowSpacing)));
    pages = {{.kind = Page::Kind::Contents, .title = "Contents"}};
    for (const auto& category : panel.Categories()) {
        for (size_t first = 0; first < category.options.size(); first += rowsPerPage) {
            Page page{.kind = Page::Kind::Options, .title = category.name};
            for (size_t i = first; i < std::min(first + rowsPerPage, category.options.size()); ++i) {
                page.rows.push_back(category.options[i]);
            }
            pages.push_back(std::move(page));
        }
    }
    pages.push_back({.kind = Page::Kind::Facts, .title = std::string(DebugOptionsPanel::infoTitle)});
}

void UIDebugOptionsView::ShowPage(int index) {
    currentPage = std::clamp(index, 0, static_cast<int>(pages.size()) - 1);
    const Page& page = pages[currentPage];
    caption.SetText(page.title);
    previous.SetInteractable(currentPage > 0);
    next.SetInteractable(currentPage + 1 < static_cast<int>(pages.size()));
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
        return AddContents(stack, page);
    case Page::Kind::Facts:
        return AddFacts(stack);
    case Page::Kind::Options:
        for (const DebugOption* option : page.rows) {
            AddRow(stack, *option);
        }
    }
}

void UIDebugOptionsView::AddContents(StackLayout& body, const Page& /*page*/) {
    const float half = (rowWidth - rowSpacing) / 2;
    StackLayout* line = nullptr;
    std::string lastTitle;
    int column = 0;
    for (int index = 1; index < static_cast<int>(pages.size()); ++index) {
        if (pages[index].title == lastTitle) {
            continue;
        }
        lastTitle = pages[index].title;
        if (column++ % 2 == 0) {
            line = &body.Add<StackLayout>({.size = {rowWidth, rowHeight}, .spacing = rowSpacing, .align = {0, 0.5f}});
        }
        line->Add<Button>({.name = "panel.category." + DebugOptionId(lastTitle),
                           .size = {half, rowHeight - 8},
                           .color = ButtonColor::Blue,
                           .text = lastTitle,
                           .onClick = [this, index] { ShowPage(index); }});
    }
}

void UIDebugOptionsView::AddFacts(StackLayout& body) {
    std::string section;
    for (const auto& info : panel.Infos()) {
        if (info.section != section) {
            section = info.section;
            body.Add<Label>({.text = section, .size = {rowWidth, 70}, .style = TextStyle::Heading});
        }
        auto& row = body.Add<Panel>({.size = {rowWidth, rowHeight}, .style = PanelStyle::Card});
        row.Add<Label>({.text = info.name,
                        .at = {28, 0},
                        .size = {rowWidth * 0.4f, rowHeight},
                        .anchor = Anchor::left,
                        .pivot = {0, 0.5f},
                        .align = TextAlign::Left,
                        .markup = false});
        row.Add<Label>({.text = info.text,
                        .at = {-28, 0},
                        .size = {rowWidth * 0.55f, rowHeight},
                        .anchor = Anchor::right,
                        .pivot = {1, 0.5f},
                        .style = TextStyle::Caption,
                        .align = TextAlign::Right,
                        .markup = false});
    }
}

void UIDebugOptionsView::AddRow(StackLayout& body, const DebugOption& option) {
    const std::string id = "panel.option." + DebugOptionId(option.name);
    if (std::holds_alternative<std::monostate>(option.value)) {
        body.Add<Button>({.name = id,
                          .size = {rowWidth, rowHeight - 8},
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
    auto& row = body.Add<Panel>({.size = {rowWidth, rowHeight}, .style = PanelStyle::Card});
    const bool hasNote = !option.note.empty();
    const float nameWidth = rowWidth - ControlWidth(option) - 56;
    row.Add<Label>({.text = option.name,
                    .at = {28, hasNote ? 18.0f : 0.0f},
                    .size = {nameWidth, hasNote ? rowHeight * 0.55f : rowHeight},
                    .anchor = Anchor::left,
                    .pivot = {0, 0.5f},
                    .align = TextAlign::Left,
                    .markup = false});
    if (hasNote) {
        row.Add<Label>({.text = option.note,
                        .at = {28, -26},
                        .size = {nameWidth, rowHeight * 0.4f},
                        .anchor = Anchor::left,
                        .pivot = {0, 0.5f},
                        .style = TextStyle::Caption,
                        .align = TextAlign::Left,
                        .wrap = false,
                        .markup = false});
    }
    AddValue(row, option, id);
}

float UIDebugOptionsView::ControlWidth(const DebugOption& option) const {
    if (std::holds_alternative<DebugValue<bool>>(option.value)) {
        return 200;
    }
    if (const auto* number = std::get_if<DebugValue<int>>(&option.value); number && number->set) {
        return 2 * stepperSize.x + numberFieldSize.x + 44;
    }
    return rowWidth * 0.45f + 20;
}

void UIDebugOptionsView::AddValue(Widget& row, const DebugOption& option, const std::string& id) {
    if (const auto* flag = std::get_if<DebugValue<bool>>(&option.value)) {
        auto& toggle = row.Add<Toggle>(
            {.name = id, .at = {-110, 0}, .anchor = Anchor::right, .isOn = flag->get(), .flipsOnClick = false});
        toggle.SetInteractable(static_cast<bool>(flag->set));
        toggle.Listen(toggle.clicked, [this, flag] {
            flag->set(!flag->get());
            Refresh();
        });
    } else if (const auto* number = std::get_if<DebugValue<int>>(&option.value)) {
        number->set ? AddNumber(row, *number, id) : AddReadOnly(row, std::to_string(number->get()), id);
    } else if (const auto* text = std::get_if<DebugValue<std::string>>(&option.value)) {
        text->set ? AddTextField(row, text->set, text->get(), id, {-20, 0}, rowWidth * 0.45f)
                  : AddReadOnly(row, text->get(), id);
    } else if (const auto* choice = std::get_if<DebugChoice>(&option.value)) {
        AddChoice(row, *choice, id);
    }
}

void UIDebugOptionsView::AddReadOnly(Widget& row, std::string text, const std::string& id) {
    row.Add<Label>({.name = id,
                    .text = std::move(text),
                    .at = {-28, 0},
                    .size = {rowWidth * 0.45f, rowHeight},
                    .anchor = Anchor::right,
                    .pivot = {1, 0.5f},
                    .style = TextStyle::Caption,
                    .align = TextAlign::Right,
                    .markup = false});
}

void UIDebugOptionsView::AddChoice(Widget& row, const DebugChoice& choice, const std::string& id) {
    const int chosen = choice.get();
    const bool known = chosen >= 0 && chosen < static_cast<int>(choice.names.size());
    const std::string shown = known ? choice.names[chosen] : std::to_string(chosen);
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
                         choice.set((chosen + 1) % static_cast<int>(choice.names.size()));
                         Refresh();
                     }});
}

void UIDebugOptionsView::AddNumber(Widget& row, const DebugValue<int>& value, const std::string& id) {
    const int current = value.get();
    const auto step = [this, &value](int by) {
        value.set(value.get() + by);
        Refresh();
    };
    row.Add<Button>({.name = id + ".plus",
                     .at = {-20, 0},
                     .size = stepperSize,
                     .anchor = Anchor::right,
                     .pivot = {1, 0.5f},
                     .color = ButtonColor::Green,
                     .icon = "ui/icon_plus",
                     .onClick = [step] { step(1); }});
    const float fieldRight = 20 + stepperSize.x + 12;
    AddTextField(
        row,
        [this, &value](std::string text) {
            if (const auto parsed = ParseInt(Trim(text))) {
                value.set(*parsed);
            }
            Refresh();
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

void UIDebugOptionsView::AddTextField(Widget& row, std::function<void(std::string)> commit, const std::string& text,
                                      const std::string& id, Vec2 at, float width) {
    auto& field = row.Add<UIDebugField>(
        TextInput::Props{
            .name = id, .at = at, .size = {width, numberFieldSize.y}, .anchor = Anchor::right, .pivot = {1, 0.5f}},
        std::move(commit));
    field.input.SetText(text);
}

}  // namespace PL
