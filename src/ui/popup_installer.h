#pragma once

#include "ui/general_popups.h"
#include "ui/popup_manager.h"

namespace PL {

/// The popup framework with the general popups bound. Features bind their own in `factory`. The views live under
/// `root`, which must go before the services that they use.
struct PopupInstaller {
    PopupInstaller(Widget& root, IFeedbackService& feedback, ISoundService& sound);

    UIPopupFactory factory;
    UIPopupManager manager;
    UIAdsHudView::Factory hudViewFactory;
};

}  // namespace PL
