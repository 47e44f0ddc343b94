/*
 * Edits an array of code points at a caret index and rebuilds the label from it. Changes run
 * through Insert or Erase into MoveCaret and on to Redraw, which encodes the text, places the
 * caret and shifts the label within the clipping viewport. Keys and typed text are heard while the
 * field is enabled, but change it only with the focus. SetText raises no edited, which is kept for
 * the player's own changes.
 */
#include "engine/canvas/text_input.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/scene/scene.h"
#include "engine/text/utf8.h"

namespace PL {
namespace {

constexpr float fontSize = 44;
constexpr float cornerRadius = 32;
constexpr Vec2 padding{28, 16};
constexpr Vec2 caretSize{5, 54};
constexpr double blinkSeconds = 1;

/// Where the text's top left corner rests in the viewport: clear of the edges by a caret, or centred on one line.
Vec2 RestingPlace(Vec2 viewport, bool multiline) {
    // At the default height of 110 the viewport is 68 high, so one line rests at (44 - 68) / 2 =
    // -12, as several lines do.
    return {caretSize.x, multiline ? -12 : (fontSize - viewport.y) / 2};
}

Label& AddText(Widget& viewport, std::string text, Color color, bool multiline) {
    auto& label = viewport.Add<Label>({.text = std::move(text),
                                       .at = RestingPlace(viewport.Size(), multiline),
                                       .width = multiline ? viewport.Size().x - 2 * caretSize.x : 0,
                                       .anchor = Anchor::topLeft,
                                       .pivot = {0, 1},
                                       .fontSize = fontSize,
                                       .color = color,
                                       .align = TextAlign::Left,
                                       .markup = false});
    // The text may not shrink, since CaretMiddle counts on the full font size.
    label.minFontScale = 1;
    return label;
}

// The index runs from 0 to the number of characters, both included: there is one more place for a
// caret than there are characters.
Vec2 CaretMiddle(const Label& label, size_t index) {
    return label.Layout().carets[index] + Vec2(0, Font::capHeight / 2 * fontSize);
}

}  // namespace

TextInput::TextInput(Node& parent, const Props& props)
    : Widget(parent, PlaceOf(props)),
      multiline(props.multiline),
      maxLength(props.maxLength),
      rim(Add<Panel>({.anchor = Anchor::fill, .style = PanelStyle::Card, .radius = cornerRadius})),
      viewport(rim.Add<Panel>({.size = {-10, -10},
                               .anchor = Anchor::fill,
                               .style = PanelStyle::Card,
                               .color = Theme::white,
                               .radius = cornerRadius - 5})
                   .Add<Widget>({.size = -2.0f * padding, .anchor = Anchor::fill})),
      placeholder(AddText(viewport, props.placeholder, Theme::mutedInk.WithAlpha(0.7f), multiline)),
      label(AddText(viewport, "", Theme::ink, multiline)),
      caret(label.Add<Panel>(
          {.size = caretSize, .anchor = Anchor::topLeft, .style = PanelStyle::Pill, .color = Theme::violet})) {
    raycastTarget = true;
    viewport.clipsChildren = true;
    Redraw();
}

void TextInput::SetText(std::string_view value) {
    characters.clear();
    // Reset before Insert, which would otherwise insert beyond the end of the emptied text. Going
    // through Insert also applies the length limit and drops control characters.
    caretIndex = 0;
    Insert(value);
}

void TextInput::SetFocus(bool value) {
    if (std::exchange(focused, value) != value) {
        GetScene().input.wantsText = focused;
        // The index stays, but this restarts the blinking and redraws the rim and the caret for
        // the new state.
        MoveCaret(caretIndex);
    }
}

void TextInput::OnEnable() {
    const Input& input = GetScene().input;
    WhileEnabled().Listen(input.textEntered, [this](const std::string& typed) { Type(typed); });
    WhileEnabled().Listen(input.keyPressed, [this](KeyCode key) { Press(key); });
    if (const auto* canvas = FindInParents<Canvas>()) {
        // The router raises this before it delivers the press. A press on this field therefore
        // drops the focus and OnPress takes it back, and between two fields the old one clears
        // wantsText before the new one sets it.
        WhileEnabled().Listen(canvas->router.pressBegan, [this] { SetFocus(false); });
    }
}

void TextInput::OnLateUpdate() {
    // Counted from the last move, so the caret shows for half a second after each step and doesn't
    // blink out while it travels.
    const double phase = std::fmod(scheduler.Now(Clock::Unscaled) - caretMovedAt, blinkSeconds);
    caret.opacity = phase < blinkSeconds / 2 ? 1 : 0;
}

void TextInput::OnPress(Vec2 point) {
    // Scrolling moves the label within the field, so the point goes through world space into the
    // label's own.
    const Vec2 inText = label.ToLocal(ToWorld({point, 0}));
    const auto distance = [&](size_t index) {
        const Vec2 offset = CaretMiddle(label, index) - inText;
        // Pairs compare their first part first: the nearest line wins, and the distance along it
        // decides between places on that line.
        return std::pair(std::abs(offset.y), std::abs(offset.x));
    };
    size_t nearest = 0;
    for (size_t index = 1; index <= characters.size(); ++index) {
        nearest = distance(index) < distance(nearest) ? index : nearest;
    }
    SetFocus(true);
    MoveCaret(nearest);
}

void TextInput::Type(std::string_view typed) {
    if (focused && AcceptsInput()) {
        Insert(typed);
        edited.Raise();
    }
}

void TextInput::Press(KeyCode key) {
    if (!focused || !AcceptsInput()) {
        return;
    }
    switch (key) {
    case KeyCode::Backspace:
        // At index 0 this wraps round to the largest size_t, which Erase turns down as past the
        // end.
        return Erase(caretIndex - 1);
    case KeyCode::Delete:
        return Erase(caretIndex);
    case KeyCode::Enter:
        // A line break goes through Type, so it raises edited like other typing.
        return multiline ? Type("\n") : submitted.Raise();
    case KeyCode::Escape:
        return SetFocus(false);
    case KeyCode::Left:
        // Raised to 1 before the subtraction, so index 0 stays 0 instead of wrapping round.
        return MoveCaret(std::max<size_t>(caretIndex, 1) - 1);
    case KeyCode::Right:
        return MoveCaret(caretIndex + 1);
    case KeyCode::Home:
        return MoveCaret(0);
    case KeyCode::End:
        return MoveCaret(characters.size());
    }
}

void TextInput::Insert(std::string_view typed) {
    std::u32string added = DecodeUtf8(typed);
    std::erase_if(added, [this](char32_t code) { return code < U' ' && !(multiline && code == U'\n'); });
    // Cuts off what doesn't fit: with a limit of 10 and 8 characters present, the first 2 are
    // kept. The subtraction can't wrap, because text grows nowhere else and so stays within the
    // limit.
    added.resize(std::min(added.size(), maxLength - characters.size()));
    characters.insert(caretIndex, added);
    MoveCaret(caretIndex + added.size());
}

void TextInput::Erase(size_t index) {
    if (index < characters.size()) {
        characters.erase(index, 1);
        // After Backspace this steps the caret back by one; after Delete it leaves the caret in
        // place.
        MoveCaret(index);
        edited.Raise();
    }
}

void TextInput::MoveCaret(size_t index) {
    caretIndex = std::min(index, characters.size());
    caretMovedAt = scheduler.Now(Clock::Unscaled);
    Redraw();
}

void TextInput::Redraw() {
    // Has to come before CaretMiddle, which reads the caret places from the label's layout.
    label.SetText(EncodeUtf8(characters));
    placeholder.SetActive(characters.empty());
    rim.color = focused ? Theme::violet : Theme::darkSand;
    caret.SetActive(focused);
    caret.SetAt(CaretMiddle(label, caretIndex));

    const Vec2 room = viewport.Size();
    const Vec2 rest = RestingPlace(room, multiline);
    const Vec2 caretAt = rest + caret.At();
    // Worked out from the resting place, not from the last shift, so the text slides back once it
    // fits again. In a viewport 654 wide, a caret at 700 shifts the label by 654 - 5 - 700 = -51;
    // one at 300 leaves it at rest. Likewise a caret too far down lifts the text until half a
    // caret's height remains below its middle.
    label.SetAt(rest + Vec2(std::min(room.x - caretSize.x - caretAt.x, 0.0f),
                            std::max(caretSize.y / 2 - room.y - caretAt.y, 0.0f)));
}

}  // namespace PL
