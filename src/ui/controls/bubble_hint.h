#pragma once

#include <string>

#include "engine/canvas/panel.h"
#include "ui/view.h"

namespace PL {

/// A speech bubble that points up, down or right at something and goes away by itself. It starts hidden.
class UIBubbleHint final : public UIAnimationView {
public:
    struct Props {
        std::string name;
        std::string text;
        Vec2 at{0};
        Vec2 size{560, 150};
        Anchors anchor;
        Vec2 pivot{0.5f};
        bool isUpArrow = false;
        /// From its right edge at something beside it, rather than up or down.
        bool pointsRight = false;
        /// From the middle of the bubble.
        float arrowOffset = 0;
    };

    UIBubbleHint(Node& parent, const Props& props);

    void SetHintText(std::string text) { hintText.SetText(std::move(text)); }
    /// Shows the arrow that `isUpArrow` asks for.
    void SetArrowDirection();
    void ShowAnimated() override;

    bool isUpArrow;
    bool pointsRight;
    float delayToHide = 5;

protected:
    void OnStart() override;

private:
    Panel& bubble;
    Image& upArrow;
    Image& downArrow;
    Image& rightArrow;
    Label& hintText;
    Tween autoHide;
};

}  // namespace PL
