#pragma once

#include "ui/controls/buttons.h"

namespace PL {

class IAnalyticsTracker;
class ILevelsController;
class IUndoService;
class UIPopupManager;

/// Shows the undo steps that are left and, once they are spent, how many an ad would give. Its click is the screen's.
class UIUndoButton final : public UIIconBadgeButton {
public:
    UIUndoButton(Node& parent, const Widget::Props& place, IUndoService& undoService);

    Label& undoCountText;

protected:
    void OnEnable() override;

private:
    void Redraw();

    IUndoService& undoService;
};

/// Opens the shop, except during the tutorial.
class UIShopButton final : public UIIconButton {
public:
    UIShopButton(Node& parent, const Widget::Props& place, const ILevelsController& levels, UIPopupManager& popups,
                 ISoundService& sound, IFeedbackService& feedback, IAnalyticsTracker& tracker);
};

}  // namespace PL
