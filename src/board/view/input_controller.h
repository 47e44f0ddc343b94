#pragma once

#include "engine/scene/node.h"

namespace PL {

class Canvas;

/// A node that takes the taps on its own collider.
class ITouchable {
public:
    virtual ~ITouchable() = default;

    virtual void Touch() = 0;
};

/// Hands each new press to what lies under it on the board, unless a control is in the way.
class InputController final : public Node {
public:
    InputController(Node& parent, const Canvas& canvas) : Node(parent, {.name = "InputController"}), canvas(canvas) {}

private:
    void OnUpdate() override;

    const Canvas& canvas;
};

}  // namespace PL
