#pragma once

#include <vector>

#include "core/performance/on_demand_rendering.h"
#include "engine/canvas/widget.h"

namespace PL {

/// The entrance of a finish layout, played whenever it is enabled. Each part springs to the middle of its parent.
class UIFinishViewAnimation final : public Node {
public:
    /// They must live as long as this node.
    struct Parts {
        Widget& background;
        Widget& title;
        Widget& reward;
        Widget& button;
        std::vector<Widget*> animateMoveElements;
        std::vector<Widget*> animateScaleElements;
    };

    UIFinishViewAnimation(Node& parent, Parts parts, IOnDemandRendering& rendering)
        : Node(parent), parts(std::move(parts)), rendering(rendering) {}

protected:
    void OnEnable() override;
    void OnDisable() override { demandTween.Complete(); }

private:
    const Parts parts;
    IOnDemandRendering& rendering;
    AnimationToken running;
    Tween demandTween;
};

}  // namespace PL
