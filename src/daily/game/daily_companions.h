#pragma once

#include "api/daily/daily_game.h"
#include "api/daily/daily_game_hints.h"
#include "base/scope.h"
#include "core/app_settings.h"
#include "core/persistence/game_stats.h"

namespace PL {

class DailyCooldownHelper;
class IAnalyticsTracker;
class IDefaultLevelsController;
class ILevelsController;
class ILimitMovesService;
class IRemoteConfigValues;
class UIPopupManager;

/// Decides after every level load whether the daily button is shown, and whether it can be pressed.
class IEnterDailyGameButtonActivator {
public:
    virtual ~IEnterDailyGameButtonActivator() = default;

    /// Raised after each check.
    Event<> onCheckButtonActivation;

    /// The position from which the daily opens; negative hides the button.
    virtual int StartLevel() const = 0;
    virtual bool IsDailyButtonActive() const = 0;
    virtual bool IsInteractableButton() const = 0;
};

class EnterDailyGameButtonActivator final : public IEnterDailyGameButtonActivator {
public:
    EnterDailyGameButtonActivator(const IRemoteConfigValues& remote, const ILevelsController& levels);

    int StartLevel() const override { return startLevel; }
    bool IsDailyButtonActive() const override;
    bool IsInteractableButton() const override;

private:
    const IRemoteConfigValues& remote;
    const ILevelsController& levels;
    int startLevel = 0;
    Connection levelLoaded;
};

/// A popup that has work to do before it can be shown.
class IPreparedPopupView {
public:
    virtual ~IPreparedPopupView() = default;

    virtual Task<> PrepareView() = 0;
};

/// Explains a refused entry with the popup of the car and the countdown, once that is ready.
class DailyGamePopupProvider final {
public:
    DailyGamePopupProvider(Scheduler& scheduler, IDailyGameService& daily, UIPopupManager& popups);

private:
    Task<> ShowNotReady();

    UIPopupManager& popups;
    Connection notReady;
    Scope scope;
};

/// Points at the daily button after a few main levels while the day's run waits, until the first run starts.
class DailyGameHintsService final : public IDailyGameHintService {
public:
    static constexpr int levelsAmountToShowFingerHint = 3;

    DailyGameHintsService(const ILevelsController& levels, const IEnterDailyGameButtonActivator& activator,
                          IDailyGameService& daily);

    bool IsExtraHardGuidePopupWasShowed() const override;

private:
    void OnLevelCompleted();
    void OnLevelLoaded();

    const ILevelsController& levels;
    const IEnterDailyGameButtonActivator& activator;
    IDailyGameService& daily;
    int fingerCounter = 0;
    Connections fingerListeners;
    Connection tutorialShowed;
};

/// Reports the moments of the daily game. The reports that it makes send nothing yet, but their arguments are ready.
class DailyGameAnalyticsTracker final {
public:
    struct Services {
        IAppSettings& appSettings;
        const IDefaultLevelsController& mainLevels;
        IDailyGameService& daily;
        const IGameContext& gameContext;
        IAnalyticsTracker& tracker;
    };

    explicit DailyGameAnalyticsTracker(const Services& services);

    void TrackDailyEventOpen() const;
    void TrackDailyEventExit() const;
    void TrackDailyEventTutorialShow() const;
    void TrackDailyEventTutorialTap() const;
    void TrackDailyEventCompleteShow() const;
    void TrackDailyEventCompleteContinue() const;
    void TrackDailyEventCompletePlay(bool isFinishScreen) const;
    /// The position of the level completed last, as text.
    std::string CompletedPosition() const;

private:
    std::string MainPosition() const;
    std::string DailyPosition() const;
    std::string Pack() const;

    const Services services;
    Connection exited;
};

/// The daily game's actions for the service menu.
class DailyGameDebug final : public IDailyGameDebug {
public:
    DailyGameDebug(DailyCooldownHelper& cooldown, ILimitMovesService& moves) : cooldown(cooldown), moves(moves) {}

    void SetCompletedYesterday() override;
    void SetMinimalMovesCount() override;

private:
    DailyCooldownHelper& cooldown;
    ILimitMovesService& moves;
};

}  // namespace PL
