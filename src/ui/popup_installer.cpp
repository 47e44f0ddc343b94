/*
 * Binds the general popups, with the confirmation and the reward error built anew for each request
 * and the input blocker kept as one shared instance.
 */
#include "ui/popup_installer.h"

#include "api/device/feedback_service.h"
#include "api/device/sound_service.h"

namespace PL {

// `manager` takes `factory` by reference, so the struct declares `factory` first.
PopupInstaller::PopupInstaller(Widget& root, IFeedbackService& feedback, ISoundService& sound)
    : factory(root), manager(factory), hudViewFactory([&root]() -> UIAdsHudView& { return root.Add<UIAdsHudView>(); }) {
    factory.BindNew(UIPopup::Confirmation, PopupTemplate<UIConfirmationView>(feedback, sound));
    factory.BindNew(UIPopup::RewardError, PopupTemplate<UIAdsFailureView>(feedback, sound));
    factory.BindSingle(UIPopup::InputBlocker, PopupTemplate<UIInputBlockerView>());
}

}  // namespace PL
