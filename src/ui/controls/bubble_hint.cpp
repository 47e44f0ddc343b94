/*
 * Builds a text bubble with three arrows, of which one shows at a time, and times its hiding:
 * OnStart hides it and picks the arrow, while ShowAnimated brings it in and starts the timer that
 * ends in HideAnimated.
 */
#include "ui/controls/bubble_hint.h"

namespace PL {

UIBubbleHint::UIBubbleHint(Node& parent, const Props& props)
    : UIAnimationView(parent, PlaceOf(props)),
      isUpArrow(props.isUpArrow),
      pointsRight(props.pointsRight),
      bubble(Add<Panel>({.anchor = Anchor::fill, .style = PanelStyle::Bubble})),
      upArrow(Add<Image>({.image = "ui/bubble_arrow_up", .at = {props.arrowOffset, 16}, .anchor = Anchor::top})),
      downArrow(
          Add<Image>({.image = "ui/bubble_arrow_down", .at = {props.arrowOffset, -12}, .anchor = Anchor::bottom})),
      rightArrow(
          Add<Image>({.image = "ui/bubble_arrow_right", .at = {12, props.arrowOffset}, .anchor = Anchor::right})),
      hintText(bubble.Add<Label>(
          {.text = props.text, .at = {0, 4}, .size = {-64, -40}, .anchor = Anchor::fill, .fontSize = 44})) {}

// pointsRight wins over isUpArrow. Both fields are public, so call this again after changing
// either.
void UIBubbleHint::SetArrowDirection() {
    upArrow.SetActive(isUpArrow && !pointsRight);
    downArrow.SetActive(!isUpArrow && !pointsRight);
    rightArrow.SetActive(pointsRight);
}

void UIBubbleHint::ShowAnimated() {
    UIAnimationView::ShowAnimated();
    // Without this an older timer would cut a repeat short: shown at 0 s and again at 3 s, the
    // bubble goes at 8 s, not at 5 s.
    autoHide.Kill();
    autoHide = DelayedCall(delayToHide, [this] { HideAnimated(); });
}

// A fade that was started before this runs on, and shows the bubble when it ends.
void UIBubbleHint::OnStart() {
    Hide();
    SetArrowDirection();
}

}  // namespace PL
