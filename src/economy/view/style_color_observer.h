#pragma once

#include "economy/reskin/game_theme.h"
#include "engine/scene/node.h"

namespace PL {

class BackgroundView;

/// Keeps one colour of its parent in tune with the background. A style that the pack lacks leaves the colour alone.
class StyleColorObserver final : public Node {
public:
    StyleColorObserver(Node& parent, Color& target, ColorsPack colors, const BackgroundView& backgroundView)
        : Node(parent), target(target), colors(std::move(colors)), backgroundView(backgroundView) {}

    /// For a parent that does not draw with the colour directly.
    Event<> colorChanged;

private:
    void OnEnable() override;
    void Apply();

    Color& target;
    ColorsPack colors;
    const BackgroundView& backgroundView;
};

}  // namespace PL
