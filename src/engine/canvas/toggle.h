#pragma once

#include <string>

#include "engine/canvas/button.h"

namespace PL {

/// A switch whose knob slides between off and on.
class Toggle : public Button {
public:
    struct Props {
        std::string name;
        Vec2 at{0};
        Anchors anchor;
        bool isOn = true;
        /// False leaves it to a listener of `clicked` to set the state that really holds.
        bool flipsOnClick = true;
    };

    Toggle(Node& parent, const Props& props);

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);

    /// The player has flipped it.
    Event<bool> toggled;
    Image& track;

private:
    Image& knob;
    bool isOn = false;
    Tween slide;
};

}  // namespace PL
