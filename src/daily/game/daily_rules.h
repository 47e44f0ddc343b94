#pragma once

#include "api/daily/daily_game_type.h"
#include "base/scope.h"
#include "core/app_settings.h"
#include "core/persistence/multiplier.h"
#include "core/persistence/one_time_invoker.h"
#include "core/persistence/preference_keys.h"

namespace PL {

class GameFieldOffset;
class IDailyLevelController;
class IGameTypeController;
class ILimitMovesLevelsController;
class ILimitMovesService;
class IPreferences;
class UIPopupManager;
struct GameSettings;

/// Turns one kind of daily run into play: its game type, its levels and its step progress, and what ends it. A rule
/// is passive until the daily game enters it, and `Enter` and `Exit` bracket all that it listens to.
class IDailyRule {
public:
    virtual ~IDailyRule() = default;

    /// A level of the run was loaded as the start of play, by an entry or a restart.
    Event<> started;
    /// The run's last level was finished, on its finish screen.
    Event<> completed;
    /// The run was lost.
    Event<> failed;
    /// Any level of the run but the last was won, and the progress has advanced.
    Event<> stepCompleted;
    /// A lost run goes on, with what was bought for it.
    Event<> resumed;

    virtual DailyGameType Type() const = 0;
    virtual int Position() const = 0;
    /// Every rule of ours keeps its guide behind a marker of its own, so none waits for this.
    virtual bool IsTutorialShowed() const { return true; }
    /// True when a guide was shown and has closed.
    virtual Task<bool> TryShowTutorialPopup() = 0;
    /// Skips the levels of one run.
    virtual void StartNewDay() = 0;
    virtual void Enter(bool hasProgress) = 0;
    /// Enters a run that was lost and left so: only a rule that can lose one does more than resume it.
    virtual void EnterLost() { Enter(true); }
    virtual void Exit() = 0;
};

/// What every rule is given.
struct DailyRuleServices {
    Scheduler& scheduler;
    IAppSettings& appSettings;
    IPreferences& preferences;
    IPrefsPersistence& persistence;
    IGameTypeController& gameTypeController;
    UIPopupManager& popups;
};

/// A run of a fixed number of levels, each followed by the finish screen, which loads the next.
class StepsLevelsDailyRule : public IDailyRule {
public:
    int Position() const override;
    void StartNewDay() override;
    void Enter(bool hasProgress) override;
    void Exit() override;

    virtual int LevelsCountToComplete() const = 0;
    virtual int CurrentStepProgress() const = 0;
    virtual void SetCurrentStepProgress(int value) = 0;

protected:
    /// Where the place of the level counted last is kept.
    virtual const char* CountedLevelKey() const = 0;

    StepsLevelsDailyRule(const DailyRuleServices& services, IDailyLevelController& levels)
        : services(services), levels(levels), scope(services.scheduler) {}

    void LoadRunLevel();
    void OnLevelCompleted();
    void OnLevelFinished();

    const DailyRuleServices services;
    IDailyLevelController& levels;
    Connections levelListeners;
    Scope scope;
};

/// The hardest boards, with a guide before the first run.
class ExtraHardDailyRule final : public StepsLevelsDailyRule {
public:
    ExtraHardDailyRule(const DailyRuleServices& services, IDailyLevelController& levels);

    DailyGameType Type() const override { return DailyGameType::ExtraHard; }
    int LevelsCountToComplete() const override { return services.appSettings.extraHardLevelsCountToComplete; }
    int CurrentStepProgress() const override;
    void SetCurrentStepProgress(int value) override;
    /// The guide's mark is stored as it opens, so quitting from it does not show it again.
    Task<bool> TryShowTutorialPopup() override;

private:
    const char* CountedLevelKey() const override { return PreferenceKeys::dailyExtraHardCountedLevelKey; }

    OneTimeInvoker guide;
};

/// Boards whose rings stay hidden until they are uncovered.
class KittyQuestionDailyRule final : public StepsLevelsDailyRule {
public:
    KittyQuestionDailyRule(const DailyRuleServices& services, IDailyLevelController& levels)
        : StepsLevelsDailyRule(services, levels) {}

    DailyGameType Type() const override { return DailyGameType::KittyQuestion; }
    int LevelsCountToComplete() const override { return services.appSettings.kittyQuestionLevelsCountToComplete; }
    int CurrentStepProgress() const override;
    void SetCurrentStepProgress(int value) override;
    Task<bool> TryShowTutorialPopup() override { co_return false; }

private:
    const char* CountedLevelKey() const override { return PreferenceKeys::dailyKittyQuestionCountedLevelKey; }
};

/// A run of levels against one budget of moves, played without a finish screen between them. Running out of moves
/// loses the run; more moves for an ad or a fresh start go on from there.
class LimitMovesDailyRule final : public IDailyRule {
public:
    struct Services {
        DailyRuleServices rule;
        ILimitMovesLevelsController& levels;
        ILimitMovesService& moves;
        GameFieldOffset& fieldOffset;
        const GameSettings& gameSettings;
    };

    explicit LimitMovesDailyRule(const Services& services);

    DailyGameType Type() const override { return DailyGameType::LimitMoves; }
    int Position() const override;
    Task<bool> TryShowTutorialPopup() override { co_return false; }
    void StartNewDay() override;
    void Enter(bool hasProgress) override;
    /// Back out of moves, at the lose popup, with the steps won and the offer as they were.
    void EnterLost() override;
    void Exit() override;

    /// 5, 10 and then 15 moves for each ad of one run.
    int AddMovesReward() const;
    /// The run goes on with the moves that the ad paid for.
    void AddMoves();
    void RestartDaily();

private:
    int LevelsCountToComplete() const { return services.rule.appSettings.limitMovesLevelsCountToComplete; }
    void ResetRun();
    void SetupStoredRun();
    void ListenToRun();
    void LoadRunLevel();
    void OnStepCompleted();
    void OnLevelFinished();
    void OnMovesEnded();

    const Services services;
    Multiplier addMovesMultiplier;
    Connections runListeners;
    Scope nextStep;
};

}  // namespace PL
