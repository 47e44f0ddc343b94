/*
 * Shows an on/off state as a track picture with a sliding knob. Construction, clicks and outside
 * callers all go through `SetIsOn`, which keeps state, picture and knob in step.
 */
#include "engine/canvas/toggle.h"

namespace PL {
namespace {

constexpr Vec2 trackSize{176, 92};
// The knob rests this far to either side, so a flip moves it 84 units.
constexpr float knobTravel = 42;

}  // namespace

Toggle::Toggle(Node& parent, const Props& props)
    : Button(
          parent,
          {.name = props.name, .at = props.at, .size = trackSize, .anchor = props.anchor, .color = ButtonColor::None}),
      track(face.Add<Image>({.image = "ui/toggle_off"})),
      knob(track.Add<Image>({.image = "ui/knob"})) {
    SetIsOn(props.isOn);
    if (props.flipsOnClick) {
        Listen(clicked, [this] {
            SetIsOn(!isOn);
            // Raised after the change, so a listener that asks `IsOn` gets the new state.
            toggled.Raise(isOn);
        });
    }
}

void Toggle::SetIsOn(bool value) {
    isOn = value;
    track.overrideImage = isOn ? Load("ui/toggle_on") : Picture();
    slide.Kill();
    slide = knob.MoveTo(Vec2(isOn ? knobTravel : -knobTravel, -1), 0.16f).SetEase(Ease::OutBack);
    if (!IsEnabled()) {
        slide.Complete();
    }
}

}  // namespace PL
