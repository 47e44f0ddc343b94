/*
 * Decides once whether a player's first interstitials reached the configured eCPM, and sends an
 * Adjust event if they did. Each interstitial adds its revenue to a saved list, and then, as after
 * each completed level, the same check runs. It goes on to a verdict only with a valid config, a
 * matching milestone, the exact number of completed levels and enough revenues. The attempt flag
 * is saved along with the revenues, so the verdict holds across restarts.
 */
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

// Empty or damaged text gives a fresh model, with no revenues and no attempt made.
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

void AdjustEcpmEventData::MapJson(JsonFields& f) {
    f("completed_levels", completedLevels);
    f("ecpm", ecpm);
    f("tier", tier);
    f("adjust_token", adjustToken);
}

void AdjustEcpmSaveModel::MapJson(JsonFields& f) {
    f("IsTrackAttempted", isTrackAttempted);
    f("InterRevenues", interRevenues);
}

const AdjustEcpmEventData* AdjustEcpmModel::FindMilestone() const {
    const auto found = std::ranges::find_if(eventDatas, [this](const AdjustEcpmEventData& data) {
        // All three values must match exactly, the eCPM included: a config with 12.5 does not find
        // an event listed with 12.51.
        return data.completedLevels == config.completedLevels && data.ecpm == config.ecpm && data.tier == config.tier;
    });
    if (found == eventDatas.end()) {
        DevLog::Error(category, "Event data not found: {}", config.ToString());
        return nullptr;
    }
    return &*found;
}

double AdjustEcpmModel::CurrentEcpm() const {
    // The clamp keeps the sum inside the list and leads an empty list or a count of zero to the 0
    // below. With shownInters at 5 and seven revenues, the first five count; if they add up to
    // 0.10, the eCPM is 0.10 / 5 * 1000 = 20.
    const auto count = std::clamp<ptrdiff_t>(config.shownInters, 0, std::ssize(interRevenues));
    return count == 0 ? 0
                      : std::accumulate(interRevenues.begin(), interRevenues.begin() + count, 0.0) /
                            static_cast<double>(count) * 1000;
}

AdjustEcpmEventTracker::AdjustEcpmEventTracker(const IAdjustEcpmEventsProvider& eventsProvider,
                                               IAnalyticsTracker& eventTracker,
                                               const IAdjustEcpmUserProgress& userProgress, PreferenceStore& store)
    : eventTracker(eventTracker), userProgress(userProgress), store(store) {
    auto saved = ReadSaved(store.GetString(saveKey).value_or(""));
    model = {saved.isTrackAttempted, std::move(saved.interRevenues), eventsProvider.GetEventDatas(), {}};
    // The config still has its defaults here, with a tier of -1, so this call cannot reach a
    // verdict.
    TryTrack();
}

void AdjustEcpmEventTracker::OnInterstitialShown(const AdRevenueInfoForAdjust& infoForAdjust) {
    if (infoForAdjust.adFormat != ToLogString(Ad::Interstitial)) {
        DevLog::Error(category, "Ad format is not interstitial: {} for AdjustEcpmEventTracker", infoForAdjust.adFormat);
        return;
    }
    model.interRevenues.push_back(infoForAdjust.revenue);
    Save();
    TryTrack();
}

void AdjustEcpmEventTracker::TryTrack() {
    const auto& config = model.config;
    DevLog::Info(category, "Try track Ecpm event for config:{}", config.ToString());
    if (model.isTrackAttempted) {
        DevLog::Info(category, "Ecpm event already has a track attempt");
        return;
    }
    // FindMilestone logs an error when nothing matches, so it is not asked about an invalid
    // config.
    const auto* milestone = config.IsConfigValid() ? model.FindMilestone() : nullptr;
    const int completed = userProgress.CompletedLevels();
    const auto shown = std::ssize(model.interRevenues);
    // The level count must be equal, not just reached: a jump from 19 to 21 completed levels skips
    // a milestone at 20. Judge stands last because it uses up the single attempt; if it returns
    // false, the log below still runs.
    if (milestone && completed == config.completedLevels && shown >= config.shownInters && Judge(*milestone)) {
        return;
    }
    DevLog::Info(category,
                 "Ecpm event not tracked, conditions not met: ConfigValid:{}, CompletedLevels:{} == {}, "
                 "ShownInters:{} >= {}, CurrentEcpm:{} >= {}",
                 config.IsConfigValid(), completed, config.completedLevels, shown, config.shownInters,
                 model.CurrentEcpm(), config.ecpm);
}

bool AdjustEcpmEventTracker::Judge(const AdjustEcpmEventData& milestone) {
    const auto& config = model.config;
    // The attempt is saved before the event goes out, so a stop in between loses the event rather
    // than sending it twice.
    model.isTrackAttempted = true;
    Save();
    DevLog::Info(category, "Current Ecpm: {}, Config Ecpm: {}", model.CurrentEcpm(), config.ecpm);
    if (model.CurrentEcpm() < config.ecpm) {
        return false;
    }
    const auto name =
        fmt::format("complete_{}_ecpm_{}_tier_{}", config.completedLevels, FormatNumber(config.ecpm), config.tier);
    eventTracker.NewEvent({AffectedAnalytics::Adjust, name, milestone.adjustToken}).Track();
    return true;
}

void AdjustEcpmEventTracker::Save() {
    store.SetString(saveKey, ToJson(AdjustEcpmSaveModel{model.isTrackAttempted, model.interRevenues}));
}

}  // namespace PL
