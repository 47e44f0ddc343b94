/*
 * Declares the view that asks before it leaves a special level, along with the services it needs.
 */
#pragma once

#include "ui/view.h"

namespace PL {

class IAdsController;
class IAnalyticsTracker;
class IFeedbackService;
class ISoundService;
class ISpecialLevelsController;
class ISpecialModeService;
class UIPopupManager;

/// Gives a special level up, once the player has confirmed it.
class UISpecialModeBackButton final : public UIView {
public:
    struct Services {
        ISpecialModeService& specialMode;
        const ISpecialLevelsController& specialLevels;
        UIPopupManager& popups;
        IAdsController& ads;
        IAnalyticsTracker& tracker;
        IFeedbackService& feedback;
        ISoundService& sound;
    };

    UISpecialModeBackButton(Node& parent, const Props& place, const Services& services);

private:
    void AskForConfirmation();
    Task<> LeaveLevel();

    // The struct is copied but its members are references, so each service has to outlive the
    // view.
    const Services services;
};

}  // namespace PL
