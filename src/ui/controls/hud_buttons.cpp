/*
 * Two HUD buttons that draw their state from services handed to them. The undo button redraws when
 * it is enabled and whenever undoStateChanged is raised, and shows either the steps in hand or an
 * offer badge, not both. The shop button reports a tap first and then decides whether the popup
 * may open, so taps during the tutorial are tracked too. Both keep references to their services,
 * which must outlive them.
 */
#include "ui/controls/hud_buttons.h"

#include "api/puzzle/boosters.h"
#include "api/puzzle/levels_controller.h"
#include "core/analytics/tracking_catalogue.h"
#include "ui/popup_manager.h"

namespace PL {
namespace {

/// The play symbol is always there, so that the offer is never mistaken for steps in hand.
class UndoOfferBadge final : public UILongBadge {
public:
    UndoOfferBadge(Node& parent, const Props& props) : UILongBadge(parent, props) {}

    // A value of 3 reads "+3"; at zero the number part is switched off and the symbol stands
    // alone.
    void UpdateBadge() override { ShowParts(true, Value() > 0, "+" + std::to_string(Value())); }
};

Button::Props HudButton(const Widget::Props& place, const char* name, Vec2 size, ButtonColor color, const char* icon) {
    // A zero size in the place asks for the button's default, such as 230 by 150 for undo.
    return {name, place.at, place.size == Vec2(0) ? size : place.size, place.anchor, place.pivot, color, icon};
}

}  // namespace

UIUndoButton::UIUndoButton(Node& parent, const Widget::Props& place, IUndoService& undoService)
    : UIIconBadgeButton(parent, HudButton(place, "hud.undo", {230, 150}, ButtonColor::Green, "ui/icon_undo"),
                        AddBadge<UndoOfferBadge>),
      undoCountText(face.Add<Image>({.image = "ui/badge", .at = badge.At(), .anchor = badge.anchor})
                        .Add<Label>({.width = 54, .style = TextStyle::Light, .fontSize = 42, .wrap = false})),
      undoService(undoService) {}

void UIUndoButton::OnEnable() {
    UIIconBadgeButton::OnEnable();
    WhileEnabled().Listen(undoService.undoStateChanged, [this] { Redraw(); });
    // Catches up with changes that were raised while the button was disabled and not listening.
    Redraw();
}

void UIUndoButton::Redraw() {
    undoCountText.SetText(std::to_string(undoService.UndoLeft()));
    undoService.IsUndoAvailable() ? HideBadge() : SetBadge(undoService.UndoCountForAd());
    // Read after the badge has been hidden or set, because the plate with the count takes the
    // badge's spot.
    undoCountText.Parent()->SetActive(!HasBadge());
}

UIShopButton::UIShopButton(Node& parent, const Widget::Props& place, const ILevelsController& levels,
                           UIPopupManager& popups, ISoundService& sound, IFeedbackService& feedback,
                           IAnalyticsTracker& tracker)
    : UIIconButton(parent, HudButton(place, "hud.shop", Theme::iconButtonSize, ButtonColor::Orange, "ui/icon_shop")) {
    Listen(clicked, [&] {
        TrackShopTap(tracker, levels.CurrentLevelIndex());
        if (!levels.IsTutorial()) {
            popups.Create(UIPopup::Shop, true);
            PlayTapFeedback(sound, feedback);
        }
    });
}

}  // namespace PL
