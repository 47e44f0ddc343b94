#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/panel.h"
#include "engine/platform/input.h"

namespace PL {

/// A field that the player types into. A press gives it the focus and places the caret, a press elsewhere takes the
/// focus away, and the text scrolls to keep the caret in view.
class TextInput : public Widget {
public:
    struct Props {
        std::string name;
        Vec2 at{0};
        Vec2 size{720, 110};
        Anchors anchor;
        Vec2 pivot{0.5f};
        std::string placeholder;
        bool multiline = false;
        /// In characters.
        size_t maxLength = 1000;
    };

    TextInput(Node& parent, const Props& props);

    const std::string& Text() const { return label.Text(); }
    void SetText(std::string_view value);
    bool HasFocus() const { return focused; }
    void SetFocus(bool value);

    /// The player has changed the text.
    Event<> edited;
    /// Enter was pressed in a field of one line.
    Event<> submitted;

protected:
    void OnEnable() override;
    void OnDisable() override { SetFocus(false); }
    void OnLateUpdate() override;
    bool TakesPresses() const override { return true; }
    void OnPress(Vec2 point) override;

private:
    void Type(std::string_view typed);
    void Press(KeyCode key);
    void Insert(std::string_view typed);
    void Erase(size_t index);
    void MoveCaret(size_t index);
    void Redraw();

    const bool multiline;
    const size_t maxLength;
    Panel& rim;
    Widget& viewport;
    Label& placeholder;
    Label& label;
    Panel& caret;
    std::u32string characters;
    size_t caretIndex = 0;
    double caretMovedAt = 0;
    bool focused = false;
};

}  // namespace PL
