#pragma once

#include <string>

#include "api/device/feedback_service.h"
#include "api/device/sound_service.h"

namespace PL {

class IAdsController;
class ICrashReporter;
class IExtraColumnService;
class IGameAnalytics;
class ILevelsController;
class IRatingService;
class IUndoService;

/// Carries out what the game screen's buttons ask for, as long as a level is being played.
class GameViewPresenter {
public:
    struct Services {
        ILevelsController& levels;
        IAdsController& ads;
        IGameAnalytics& analytics;
        ICrashReporter& crashReporter;
        ISoundService& sound;
        IFeedbackService& feedback;
        IRatingService& rating;
        IUndoService& undo;
        IExtraColumnService& extraColumn;
    };

    explicit GameViewPresenter(const Services& services) : services(services) {}

    /// The level restarts behind the interstitial, without waiting for it.
    void Restart(const std::string& placement, int addProgressBarMoves) const;
    void TapFeedback(Sound sound, FeedbackType feedback) const;
    void UndoStep() const;
    void AddItem() const;

    /// From the load of a level until its finish begins.
    bool isInGameView = false;

private:
    void RequestInterstitial(const std::string& placement) const;

    const Services services;
};

}  // namespace PL
