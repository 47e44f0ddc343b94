#pragma once

#include <map>
#include <vector>

#include "api/daily/daily_game.h"
#include "base/scope.h"

namespace PL {

class DailyCooldownHelper;
class IAdsPresenter;
class IDailyRule;
class IPreferences;
class IPrefsPersistence;
class ITimeSource;

/// The single entry to the daily game. It keeps one state for each kind of run, moves unfinished runs on when a new
/// day has begun, starts the cooldown after a completed run and sells one extra run a day for an ad.
class DailyGameService final : public IDailyGameService {
public:
    struct Services {
        Scheduler& scheduler;
        IPreferences& preferences;
        IPrefsPersistence& persistence;
        std::vector<IDailyRule*> rules;
        DailyCooldownHelper& cooldown;
        IAdsPresenter& ads;
        const ITimeSource& timeSource;
    };

    explicit DailyGameService(const Services& services);

    bool IsReadyToPlay() const override;
    bool IsTodayCompleted() const override;
    bool IsExtraDailyAvailable() const override;
    DailyLaunchType LastLaunchType() const override { return lastLaunchType; }
    DailyGameType ActiveDailyType() const override { return activeDailyType; }
    DailyGameState State(DailyGameType type) const override;

    Task<bool> TryLaunchExtraDaily(DailyGameType type) override;
    void EnterDaily(DailyGameType type) override;
    void ExitDaily() override;
    int GetPosition(DailyGameType type) const override;
    bool IsTutorialShowed(DailyGameType type) const override;

private:
    Task<> Enter(DailyGameType type);
    void StartNewDay();
    void SetState(DailyGameType type, DailyGameState state);
    void OnCompleted();
    IDailyRule& RuleOf(DailyGameType type) const;
    std::optional<ExtraDailyState> PendingExtra() const;

    const Services services;
    std::map<DailyGameType, IDailyRule*> rules;
    std::map<DailyGameType, DailyGameState> states;
    IDailyRule* currentRule = nullptr;
    DailyGameType activeDailyType = DailyGameType::None;
    DailyLaunchType lastLaunchType = DailyLaunchType::None;
    /// Entries begun in this run of the game; only the latest may go on past the guide.
    int entries = 0;
    Connections ruleListeners;
    Connection cooldownReady;
    Scope scope;
};

}  // namespace PL
