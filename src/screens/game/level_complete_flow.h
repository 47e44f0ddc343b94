#pragma once

#include "base/scope.h"

namespace PL {

class GameViewPresenter;
class IGameAnalytics;
class ILevelsController;
class IPrefsPersistence;
class IRatingQuestModel;
class IRatingService;
class IRestartPopupService;
class UIFinishLevelParticles;
class UIGameTypeViewBase;
class UIPopupManager;
class UIPopupView;
struct GameSettings;
struct RatingQuestSettings;

/// The way from the winning move to the finish screen, during which nothing can be tapped.
class LevelCompleteFlow {
public:
    struct Services {
        UIPopupManager& popups;
        ILevelsController& levels;
        IPrefsPersistence& persistence;
        IGameAnalytics& analytics;
        GameViewPresenter& presenter;
        const GameSettings& gameSettings;
        UIFinishLevelParticles& levelFinishParticle;
        const IRatingQuestModel& ratingQuest;
        const RatingQuestSettings& ratingQuestSettings;
        IRatingService& rating;
        IRestartPopupService& restartPopup;
    };

    LevelCompleteFlow(Scheduler& scheduler, const Services& services);

    /// A level is won once: further calls do nothing until the next has loaded.
    void Start(UIGameTypeViewBase& currentView);

private:
    Task<> Complete(UIGameTypeViewBase& currentView);
    Task<> DefaultFinish();
    Task<> RatingFinish();
    Task<bool> OfferRestart();
    void PlayCompletionEffects() const;
    void OpenFinishPopup() const;

    const Services services;
    Handle<UIPopupView> inputBlockerPopup;
    bool hasStarted = false;
    Scope scope;
};

}  // namespace PL
