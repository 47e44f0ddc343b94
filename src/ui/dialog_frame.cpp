/*
 * Builds a dialog's shared parts and scales the panel on two nodes, so that the two scales
 * multiply without overwriting each other: canvas growth goes on the panel's parent, the opening
 * and closing motion on the panel itself. Both motions share one tween handle, and each kills what
 * it holds before starting. Being enabled or the popup's show event starts the opening; only the
 * popup's hide event starts the closing.
 */
#include "ui/dialog_frame.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "ui/popup_view.h"

namespace PL {

UIDialogFrame::UIDialogFrame(Node& parent, const Props& props)
    : Widget(parent, {.anchor = Anchor::fill}),
      backdrop(Add<Backdrop>()),
      panel(Add<Widget>().Add<Panel>({.size = props.size})),
      ribbon(panel.Add<Ribbon>({.text = props.title,
                                .at = {0, -4},
                                .width = std::min(props.size.x - 110, 780.0f),
                                .anchor = Anchor::top,
                                .color = props.ribbon,
                                .fontSize = Theme::popupTitleSize})),
      closeButton(panel.Add<Button>({.name = props.closeName,
                                     .at = {-22, -6},
                                     .size = {104, 98},
                                     .anchor = Anchor::topRight,
                                     .color = props.ribbon == RibbonColor::Red ? ButtonColor::Violet : ButtonColor::Red,
                                     .icon = "ui/icon_close",
                                     .onClick = props.onClose})),
      stand(static_cast<Widget&>(*panel.Parent())) {
    ribbon.SetActive(!props.title.empty());
    closeButton.SetActive(!props.closeName.empty());
    // Without a popup above it, the frame still springs up when enabled but never runs Leave.
    if (const auto* popup = parent.FindInParents<UIPopupView>()) {
        // A popup that is shown again during its fade-out is never enabled anew.
        Listen(popup->onShow, [this] { Enter(); });
        Listen(popup->onHide, [this] { Leave(); });
    }
}

void UIDialogFrame::Enter() {
    motion.Kill();
    // A killed motion leaves the scales wherever they were, so the start is set by hand. The
    // ribbon's part ends at 0.36 s, after the panel's 0.3 s.
    panel.scale = Vec3(0.78f);
    ribbon.scale = {0.6f, 0.85f, 1};
    motion = NewSequence()
                 .Append(panel.ScaleTo(1, 0.3f).SetEase(Ease::OutBack))
                 .Insert(0.04f, ribbon.ScaleTo(1, 0.32f).SetEase(Ease::OutBack));
}

void UIDialogFrame::OnLateUpdate() {
    // Needs a Canvas among the parents, since the result is used unchecked.
    const float growth = FindInParents<Canvas>()->GrowthFor(panel.size);
    if (stand.scale.x != growth) {
        stand.scale = {growth, growth, 1};
    }
}

void UIDialogFrame::Leave() {
    motion.Kill();
    // Starts from the current scale, so hiding halfway through the opening makes no jump.
    motion = panel.ScaleTo(0.88f, 0.25f);
}

}  // namespace PL
