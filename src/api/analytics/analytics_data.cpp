/*
 * Picks the analytics event for a reached milestone and ties the analytics settings to their JSON
 * keys. The lookups walk the milestone lists from the front, take the first entry that fits and
 * return an event by value, or nothing when no entry fits. They change no state, so the same
 * arguments give the same answer again until the settings change.
 */
#include "api/analytics/analytics_data.h"

#include <fmt/format.h>

#include "api/analytics/ad_reports.h"
#include "base/json.h"
#include "base/text.h"

namespace PL {
namespace {

// Serves both impression lookups, so a change to the matching rule affects
// `GetAdImpressionPerDaysEvent` and `GetIntersImpressionPerDaysEvent` alike.
std::optional<AnalyticEvent> FindImpressionEvent(const std::vector<AdImpressionPerDaysData>& milestones, int adsCount,
                                                 int days) {
    for (const auto& milestone : milestones) {
        // The count must be hit exactly, while the day limit is exclusive. An entry with
        // `adsCount` 10 and `days` 3 matches the tenth ad at a day value of 2, but not at 3, and
        // it doesn't match an eleventh ad.
        if (milestone.adsCount == adsCount && milestone.days > days) {
            return milestone.event;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<AnalyticEvent> AnalyticsData::GetLevelReachedEvent(int levelNumber) const {
    for (const auto& milestone : levelReachedData) {
        if (milestone.levelIndex != levelNumber) {
            continue;
        }
        // The number is padded to at least two digits: level 5 gives complete_level_05 and level
        // 120 gives complete_level_120. The settings therefore hold no name for these events.
        return AnalyticEvent{milestone.affectedAnalytics, fmt::format("{}{:02}", levelReachedPrefix, levelNumber),
                             milestone.adjustToken};
    }
    return std::nullopt;
}

std::optional<AnalyticEvent> AnalyticsData::GetAdImpressionPerDaysEvent(int adsCount, int days) const {
    return FindImpressionEvent(eventAdImpressionPerDays, adsCount, days);
}

std::optional<AnalyticEvent> AnalyticsData::GetIntersImpressionPerDaysEvent(int adsCount, int days) const {
    return FindImpressionEvent(eventIntersImpressionPerDays, adsCount, days);
}

std::optional<AnalyticEvent> AnalyticsData::GetAdRevenuePerDaysEvent(float revenue, int days) const {
    for (const auto& milestone : eventAdRevenuePerDays) {
        // Unlike the impression count, revenue is a threshold, since a sum can jump past an exact
        // figure. An entry of 0.5 within 3 days matches a revenue of 0.75 at a day value of 2, and
        // matches again on a later call with 0.8.
        if (milestone.revenue <= revenue && milestone.days > days) {
            return milestone.event;
        }
    }
    return std::nullopt;
}

bool AnalyticsData::IsBannerMonetization(const AdShowInfo& adShowInfo) {
    // Letter case doesn't matter, so "BANNER" counts as well.
    return EqualsIgnoreCase(adShowInfo.adFormat, "banner");
}

AnalyticParameter AnalyticsData::InternetConnectionParameter(bool hasInternetConnection) {
    // A bool can't be passed on as it is, because that `AnalyticParameter` constructor is deleted;
    // 1 or 0 goes out as a whole number.
    return {paramInternetConnection, hasInternetConnection ? 1 : 0};
}

void LevelReachedData::MapJson(JsonFields& f) {
    f("affectedAnalytics", affectedAnalytics);
    f("levelIndex", levelIndex);
    f("adjustToken", adjustToken);
}

void AdImpressionPerDaysData::MapJson(JsonFields& f) {
    // The event maps its fields through the same `f` without a key of its own, so they sit beside
    // `adsCount` and `days` rather than in a nested object.
    event.MapJson(f);
    f("adsCount", adsCount);
    f("days", days);
}

void AdRevenuePerDaysData::MapJson(JsonFields& f) {
    event.MapJson(f);
    f("revenue", revenue);
    f("days", days);
}

// The keys are the contract with the stored settings: a member can be renamed without touching
// them, but a changed key no longer finds its old value. A new event needs a line here too, or it
// keeps its defaults.
void AnalyticsData::MapJson(JsonFields& f) {
    f("eventMonetizationAdNotShown", eventMonetizationAdNotShown);
    f("eventMonetizationAdRevenue", eventMonetizationAdRevenue);
    f("eventMonetizationAdClick", eventMonetizationAdClick);
    f("eventLevelStarted", eventLevelStarted);
    f("eventLevelStats", eventLevelStats);
    f("eventLevelExited", eventLevelExited);
    f("eventLevelFinished", eventLevelFinished);
    f("eventButtonTap", eventButtonTap);
    f("eventSessionStart", eventSessionStart);
    f("eventHintUse", eventHintUse);
    f("eventAbTestGroup", eventAbTestGroup);
    f("eventRestartUse", eventRestartUse);
    f("eventExtraStandUse", eventExtraStandUse);
    f("eventNotificationPermissionShow", eventNotificationPermissionShow);
    f("eventNotificationPermissionAccept", eventNotificationPermissionAccept);
    f("eventNotificationPermissionDecline", eventNotificationPermissionDecline);
    f("eventPushOpen", eventPushOpen);
    f("eventShopPopupClose", eventShopPopupClose);
    f("eventShopPopupTap", eventShopPopupTap);
    f("eventShopPopupShow", eventShopPopupShow);
    f("eventItemApply", eventItemApply);
    f("eventFreeCoinsTap", eventFreeCoinsTap);
    f("eventShopTap", eventShopTap);
    f("eventShopOpen", eventShopOpen);
    f("eventShopExit", eventShopExit);
    f("eventShopContentTap", eventShopContentTap);
    f("eventShopContentAchieve", eventShopContentAchieve);
    f("eventShopContentFail", eventShopContentFail);
    f("eventSpecialLevelExitShow", eventSpecialLevelExitShow);
    f("eventSpecialLevelExitConfirm", eventSpecialLevelExitConfirm);
    f("eventSpecialLevelExitDecline", eventSpecialLevelExitDecline);
    f("eventSpecialLevelPopupContinue", eventSpecialLevelPopupContinue);
    f("eventSpecialLevelPopupSkip", eventSpecialLevelPopupSkip);
    f("eventSpecialLevelPopupTap", eventSpecialLevelPopupTap);
    f("eventSpecialLevelPopupShow", eventSpecialLevelPopupShow);
    f("eventDailyGoalsTaskStart", eventDailyGoalsTaskStart);
    f("eventDailyGoalsGiftClaim", eventDailyGoalsGiftClaim);
    f("eventDailyGoalsTaskComplete", eventDailyGoalsTaskComplete);
    f("eventRateUsPopupShow", eventRateUsPopupShow);
    f("eventRateUsPopupRating", eventRateUsPopupRating);
    f("eventRateUsPopupClose", eventRateUsPopupClose);
    f("eventDailyEventCompleteShow", eventDailyEventCompleteShow);
    f("eventDailyEventCompleteContinue", eventDailyEventCompleteContinue);
    f("eventDailyEventCompletePlay", eventDailyEventCompletePlay);
    f("eventCarRepairFinish", eventCarRepairFinish);
    f("eventCarRepairStart", eventCarRepairStart);
    f("eventCarRepairShow", eventCarRepairShow);
    f("eventDailyEventTutorialShow", eventDailyEventTutorialShow);
    f("eventDailyEventTutorialTap", eventDailyEventTutorialTap);
    f("eventDailyEventExit", eventDailyEventExit);
    f("eventDailyEventOpen", eventDailyEventOpen);
    f("eventTermsPopupShow", eventTermsPopupShow);
    f("eventTermsPopupAccept", eventTermsPopupAccept);
    f("eventGdprPopupShow", eventGdprPopupShow);
    f("eventGdprPopupAccept", eventGdprPopupAccept);
    f("eventGdprPopupDecline", eventGdprPopupDecline);
    f("eventNativeAttPopupShow", eventNativeAttPopupShow);
    f("eventNativeAttPopupAccept", eventNativeAttPopupAccept);
    f("eventNativeAttPopupDecline", eventNativeAttPopupDecline);
    f("eventFeedbackPopupShow", eventFeedbackPopupShow);
    f("eventFeedbackPopupSend", eventFeedbackPopupSend);
    f("eventFeedbackPopupClose", eventFeedbackPopupClose);
    f("eventShopBackgroundsTap", eventShopBackgroundsTap);
    f("eventShopStickTap", eventShopStickTap);
    f("eventShopHoopsTap", eventShopHoopsTap);
    f("levelReachedData", levelReachedData);
    // A bare set of flags, not an event, so there is no name or token to map.
    f("bannerMonetizationTrackers", bannerMonetizationTrackers);
    f("eventAdImpressionPerDays", eventAdImpressionPerDays);
    f("eventIntersImpressionPerDays", eventIntersImpressionPerDays);
    f("eventAdRevenuePerDays", eventAdRevenuePerDays);
}

}  // namespace PL
