#include "daily/game/daily_game_service.h"

#include <stdexcept>

#include "api/ads/ads_presenter.h"
#include "core/dev_log.h"
#include "core/persistence/preferences.h"
#include "core/persistence/prefs_persistence.h"
#include "core/time/time_source.h"
#include "daily/game/daily_cooldown.h"
#include "daily/game/daily_rules.h"

namespace PL {

DailyGameService::DailyGameService(const Services& services)
    : services(services),
      states(services.preferences.DailyGameState().value_or(DailyGameStates())),
      cooldownReady(services.cooldown.readyToPlay.Connect([this] { readyToPlay.Raise(); })),
      scope(services.scheduler) {
    for (IDailyRule* rule : services.rules) {
        rules[rule->Type()] = rule;
    }
}

bool DailyGameService::IsReadyToPlay() const {
    return services.cooldown.IsReadyToPlay();
}

bool DailyGameService::IsTodayCompleted() const {
    return services.cooldown.IsTodayCompleted() && !PendingExtra();
}

bool DailyGameService::IsExtraDailyAvailable() const {
    return !services.cooldown.IsExtraDailyLaunchedToday();
}

DailyGameState DailyGameService::State(DailyGameType type) const {
    const auto found = states.find(type);
    return found == states.end() ? DailyGameState::None : found->second;
}

Task<bool> DailyGameService::TryLaunchExtraDaily(DailyGameType type) {
    if (services.cooldown.IsExtraDailyLaunchedToday()) {
        DevLog::Info("Extra daily is already launched today");
        co_return false;
    }
    const DateTime today = services.timeSource.Today();
    const AdCallbackResult result = co_await LoadAndShowRewardedAdAsync(services.ads, AdPlacements::extraDaily);
    if (!result.success) {
        co_return false;
    }
    {
        // The day's one extra run is marked taken only with the run itself, or a kill between would lose what the ad
        // paid for.
        const auto transaction = services.persistence.BeginTransaction();
        services.cooldown.SetExtraDailyLaunchDate(today);
        services.preferences.SetExtraDailyState(ExtraDailyState{type});
    }
    lastLaunchType = DailyLaunchType::Extra;
    // The ad answers while its caller's screen is still open; the entry belongs to this service, not to that screen.
    scope.Run(Enter(type));
    co_return true;
}

void DailyGameService::EnterDaily(DailyGameType type) {
    if (const std::optional<ExtraDailyState> extra = PendingExtra()) {
        DevLog::Info("Launch extra daily with type {}. Param type will be ignored", EnumName(type));
        lastLaunchType = DailyLaunchType::Extra;
        type = extra->type;
    } else if (services.cooldown.IsReadyToPlay()) {
        lastLaunchType = DailyLaunchType::Default;
    } else {
        DevLog::Info("Daily is not ready");
        notReady.Raise();
        return;
    }
    scope.Run(Enter(type));
}

Task<> DailyGameService::Enter(DailyGameType type) {
    IDailyRule& rule = RuleOf(type);
    const int entry = ++entries;
    if (currentRule != nullptr) {
        ExitDaily();
    }
    currentRule = &rule;
    ruleListeners += rule.started.Connect([this] {
        SetState(activeDailyType, DailyGameState::InProgress);
        services.cooldown.StartDaily();
    });
    ruleListeners += rule.resumed.Connect([this] { SetState(activeDailyType, DailyGameState::InProgress); });
    ruleListeners += rule.failed.Connect([this] { SetState(activeDailyType, DailyGameState::Failed); });
    ruleListeners += rule.completed.Connect([this] { OnCompleted(); });
    if (!services.cooldown.IsFirstLaunchDaily() && services.cooldown.IsNewDay()) {
        StartNewDay();
    }
    activeDailyType = type;
    const DailyGameState state = State(type);
    if (co_await rule.TryShowTutorialPopup()) {
        tutorialShowed.Raise(rule.Type());
    }
    // Another entry, of this kind or another, or a leave may have come while the guide was open; entering the rule
    // twice would count every level twice.
    if (entry != entries || currentRule != &rule) {
        co_return;
    }
    // A run lost and then left, by a quit, a kill or a kill during the ad for more moves, keeps its won levels: it
    // comes back where it was lost, and starts over only when the player asks.
    state == DailyGameState::Failed ? rule.EnterLost() : rule.Enter(state == DailyGameState::InProgress);
    startDailyGame.Raise();
}

void DailyGameService::StartNewDay() {
    const std::optional<ExtraDailyState> extra = PendingExtra();
    for (const auto& [type, rule] : rules) {
        const DailyGameState state = State(type);
        if ((state == DailyGameState::InProgress || state == DailyGameState::Failed) &&
            !(extra && extra->type == type)) {
            DevLog::Info("StartNewDay for daily game type: {}", EnumName(type));
            rule->StartNewDay();
            SetState(type, DailyGameState::ReadyToPlay);
        }
    }
}

void DailyGameService::ExitDaily() {
    if (currentRule == nullptr) {
        DevLog::Error("No active daily game to exit");
        return;
    }
    IDailyRule& rule = *std::exchange(currentRule, nullptr);
    rule.Exit();
    ruleListeners.Clear();
    activeDailyType = DailyGameType::None;
    exitDailyGame.Raise();
}

int DailyGameService::GetPosition(DailyGameType type) const {
    return RuleOf(type).Position();
}

bool DailyGameService::IsTutorialShowed(DailyGameType type) const {
    return RuleOf(type).IsTutorialShowed();
}

void DailyGameService::SetState(DailyGameType type, DailyGameState state) {
    states[type] = state;
    services.preferences.SetDailyGameState(states);
}

void DailyGameService::OnCompleted() {
    SetState(activeDailyType, DailyGameState::Completed);
    if (!PendingExtra()) {
        services.cooldown.SetReadyTime(services.timeSource.Today().AddDays(1));
    }
    services.preferences.SetExtraDailyState(std::nullopt);
    completed.Raise();
}

IDailyRule& DailyGameService::RuleOf(DailyGameType type) const {
    const auto found = rules.find(type);
    if (found == rules.end()) {
        throw std::invalid_argument("No daily rule of this type");
    }
    return *found->second;
}

std::optional<ExtraDailyState> DailyGameService::PendingExtra() const {
    std::optional<ExtraDailyState> extra = services.preferences.ExtraDailyState();
    // No game sold a run of a kind it lacks, and one that was stored so must not keep the daily game shut.
    if (extra && !rules.contains(extra->type)) {
        return std::nullopt;
    }
    return extra;
}

}  // namespace PL
