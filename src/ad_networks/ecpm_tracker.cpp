#include "ad_networks/ecpm_tracker.h"

#include <algorithm>
#include <numeric>

#include "api/ads/ad_result.h"
#include "api/analytics/analytics_tracker.h"
#include "base/json.h"
#include "core/dev_log.h"
#include "engine/services/preference_store.h"

namespace PL {
namespace {

constexpr LogCategory category{"AdjustEcpm"};

AdjustEcpmSaveModel ReadSaved(const std::string& text) {
    try {
        return text.empty() ? AdjustEcpmSaveModel{} : FromJson<AdjustEcpmSaveModel>(text);
    } catch (const JsonError& error) {
        DevLog::LogException(category, error);
        return {};
    }
}

}  // namespace

std::string AdjustEcpmRemoteConfig::ToString() const {
    return fmt::format("Tier: {}, Ecpm: {}, CompletedLevels: {}, ShownInters: {} - IsConfigValid:{}", tier, ecpm,
                       completedLevels, shownInters, IsConfigValid());
}

void AdjustEcpmRemoteConfig::MapJson(JsonFields& f) {
    f("completed_levels", completedLevels);
    f("shown_inters", shownInters);
    f("tier", tier);
    f("ecpm", ecpm);
}

void AdjustEcpmSaveModel::MapJson(JsonFields& f) {
    f("IsTrackAttempted", isTrackAttempted);
    f("InterRevenues", interRevenues);
}

AdjustEcpmEventTracker::AdjustEcpmEventTracker(const IAdjustEcpmEventsProvider& eventsProvider,
                                               IAnalyticsTracker& eventTracker,
                                               const IAdjustEcpmUserProgress& userProgress, PreferenceStore& store)
    : eventTracker(eventTracker),
      userProgress(userProgress),
      store(store),
      eventDatas(eventsProvider.GetEventDatas()),
      state(ReadSaved(store.GetString(saveKey).value_or(""))) {
    TryTrack();
}

void AdjustEcpmEventTracker::OnInterstitialShown(const AdRevenueInfoForAdjust& infoForAdjust) {
    if (infoForAdjust.adFormat != ToLogString(Ad::Interstitial)) {
        DevLog::Error(category, "Ad format is not interstitial: {} for AdjustEcpmEventTracker", infoForAdjust.adFormat);
        return;
    }
    state.interRevenues.push_back(infoForAdjust.revenue);
    Save();
    TryTrack();
}

void AdjustEcpmEventTracker::TryTrack() {
    DevLog::Info(category, "Try track Ecpm event for config:{}", config.ToString());
    if (state.isTrackAttempted) {
        DevLog::Info(category, "Ecpm event already has a track attempt");
        return;
    }
    const auto* milestone = config.IsConfigValid() ? FindMilestone() : nullptr;
    const int completed = userProgress.CompletedLevels();
    const auto shown = std::ssize(state.interRevenues);
    if (milestone && completed == config.completedLevels && shown >= config.shownInters && Judge(*milestone)) {
        return;
    }
    DevLog::Info(category,
                 "Ecpm event not tracked, conditions not met: ConfigValid:{}, CompletedLevels:{} == {}, "
                 "ShownInters:{} >= {}, CurrentEcpm:{} >= {}",
                 config.IsConfigValid(), completed, config.completedLevels, shown, config.shownInters, CurrentEcpm(),
                 config.ecpm);
}

bool AdjustEcpmEventTracker::Judge(const AdjustEcpmEventData& milestone) {
    state.isTrackAttempted = true;
    Save();
    DevLog::Info(category, "Current Ecpm: {}, Config Ecpm: {}", CurrentEcpm(), config.ecpm);
    if (CurrentEcpm() < config.ecpm) {
        return false;
    }
    const auto name =
        fmt::format("complete_{}_ecpm_{}_tier_{}", config.completedLevels, FormatNumber(config.ecpm), config.tier);
    eventTracker.NewEvent({AffectedAnalytics::Adjust, name, milestone.adjustToken}).Track();
    return true;
}

const AdjustEcpmEventData* AdjustEcpmEventTracker::FindMilestone() const {
    const auto found = std::ranges::find_if(eventDatas, [this](const AdjustEcpmEventData& data) {
        return data.completedLevels == config.completedLevels && data.ecpm == config.ecpm && data.tier == config.tier;
    });
    if (found == eventDatas.end()) {
        DevLog::Error(category, "Event data not found: {}", config.ToString());
        return nullptr;
    }
    return &*found;
}

double AdjustEcpmEventTracker::CurrentEcpm() const {
    const auto& revenues = state.interRevenues;
    const auto count = std::clamp<std::ptrdiff_t>(config.shownInters, 0, std::ssize(revenues));
    return count == 0
               ? 0
               : std::accumulate(revenues.begin(), revenues.begin() + count, 0.0) / static_cast<double>(count) * 1000;
}

void AdjustEcpmEventTracker::Save() {
    store.SetString(saveKey, ToJson(state));
}

}  // namespace PL
