/*
 * Shows a number on a pill and animates its rise. SetValueAnimated builds one sequence that waits,
 * sets off the bounce and writes the numbers on the way through SetValue, ending on the exact
 * target. A further animated call completes the running sequence first, so that its rise is
 * measured from a settled value.
 */
#include "ui/controls/currency_counter.h"

#include "core/utils/tween_extensions.h"

namespace PL {

// The colours are declared ahead of container and text, so their defaults are set before they are
// read here.
UIDailyCurrencyCounter::UIDailyCurrencyCounter(Node& parent, const Props& props)
    : Widget(parent, PlaceOf(props)),
      container(Add<Image>({.image = "ui/rounded", .anchor = Anchor::fill, .color = normalContainerColor})),
      icon(Add<Image>({.image = props.icon,
                       .at = {size.y / 2, 0},
                       .size = Vec2(size.y * 1.15f),
                       .anchor = Anchor::left,
                       .preserveAspect = true})),
      text(Add<Label>({.text = "0",
                       .at = {size.y * 0.4f, 0},
                       .size = {size.x - size.y * 1.4f, size.y},
                       .style = TextStyle::Light,
                       .color = normalTextColor,
                       .wrap = false})) {}

void UIDailyCurrencyCounter::SetValue(int value, bool stopAnimation) {
    if (stopAnimation) {
        // This must come before the write below, because completing a count writes that count's
        // own target.
        sequence.Kill(true);
    }
    currentValue = value;
    text.SetText(std::to_string(value));
}

void UIDailyCurrencyCounter::SetValueAnimated(int value) {
    sequence.Kill(true);
    const Sequence steps = NewSequence().AppendInterval(delay).AppendCallback([this] { PlayBounce(); });
    const int rise = value - currentValue;
    // From 3 to 7 there are four steps of 0.125 s at the default 0.5 s. A rise of zero or less
    // skips the loop, and the division with it, leaving just the final write.
    for (int step = 0; step < rise; ++step) {
        steps.AppendCallback([this] { SetValue(currentValue + 1, false); })
            .AppendInterval(bounceDuration / static_cast<float>(rise));
    }
    sequence = steps.OnComplete([this, value] { SetValue(value, false); });
}

void UIDailyCurrencyCounter::PlayBounce() {
    for (Node* part : std::initializer_list<Node*>{&container, &icon, &text}) {
        DOBounceScaleInSequence(*part, bounceDuration, Vec3(1), containerBounceScale);
    }
    Flash(container.color, bounceContainerColor, normalContainerColor);
    Flash(text.look.color, bounceTextColor, normalTextColor);
}

void UIDailyCurrencyCounter::Flash(Color& color, Color bounce, Color normal) {
    // This is not kept in `sequence`, so killing a count doesn't stop a flash under way. By
    // default its two halves take 0.25 s each.
    NewSequence()
        .Append(TweenTo(color, bounce, bounceDuration / 2).SetEase(Ease::InOutSine))
        .Append(TweenTo(color, normal, bounceDuration / 2).SetEase(Ease::InOutSine));
}

}  // namespace PL
