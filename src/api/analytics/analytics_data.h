/*
 * Holds the analytics settings: the events to report, the milestone lists and the fixed parameter
 * names. `MapJson` ties the members to their JSON keys. The lists start empty, so the lookups
 * answer with nothing until the settings have been filled in; after that they compare a player's
 * progress with the lists. An event found this way carries its own routing: its flags choose the
 * back ends, its name serves the analytics service and its token serves attribution.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/analytics/analytic_event.h"

namespace PL {

struct AdShowInfo;

/// A milestone that fires when the count of completed levels becomes `levelIndex`.
struct LevelReachedData {
    void MapJson(JsonFields& f);

    // Flags combine with `|`: Firebase and Adjust together are 1 | 2 = 3. With `None`, both are
    // left out.
    AffectedAnalytics affectedAnalytics = AffectedAnalytics::None;
    // Compared for equality, so a count that jumps past this number doesn't match.
    int levelIndex = 0;
    // There is no name beside it: `GetLevelReachedEvent` makes one from `levelReachedPrefix` and
    // the level number.
    std::string adjustToken{};
};

/// A milestone that fires on the `adsCount`th impression, if it comes within the player's first `days` days.
struct AdImpressionPerDaysData {
    void MapJson(JsonFields& f);

    AnalyticEvent event;
    // Matched exactly, so the lookup has to be asked at each new impression; asking at 9 and then
    // at 11 misses a milestone of 10.
    int adsCount = 0;
    // An exclusive limit on the `days` argument: 1 accepts a day value of 0 but not 1. The default
    // of 0 accepts no day value from 0 up.
    int days = 0;
};

/// A milestone for having earned `revenue` within the player's first `days` days.
struct AdRevenuePerDaysData {
    void MapJson(JsonFields& f);

    AnalyticEvent event;
    // A lower bound, not an exact figure: 0.5 is met by 0.5 and by anything above it. The default
    // of 0 is met by a revenue of 0.
    float revenue = 0;
    int days = 0;
};

/// The designers' side of analytics: what each event is called and where it goes. Parameter names are fixed in code.
struct AnalyticsData {
    // These views refer to string literals, which live as long as the program, so they can be
    // kept. `AnalyticParameter` copies the name it is given.
    static constexpr std::string_view paramLevelId = "level_id";
    static constexpr std::string_view paramPosition = "position";
    static constexpr std::string_view paramPlacement = "placement";
    static constexpr std::string_view paramLevelState = "level_state";
    static constexpr std::string_view paramTimeSpent = "time_spent";
    static constexpr std::string_view paramHintUsed = "hints_used";
    static constexpr std::string_view paramHintType = "hint_type";
    static constexpr std::string_view paramResult = "result";
    static constexpr std::string_view paramButtonName = "button_name";
    static constexpr std::string_view paramSessionCount = "session_count";
    static constexpr std::string_view paramSessionType = "session_type";
    static constexpr std::string_view paramInternetConnection = "internet_connection";
    static constexpr std::string_view paramHardwareScore = "hardware_score";
    static constexpr std::string_view paramFps = "fps";
    static constexpr std::string_view paramStarsAmount = "stars";
    static constexpr std::string_view paramMovesCount = "moves_count";
    static constexpr std::string_view paramStandPart = "stand_part";
    static constexpr std::string_view paramPartsTotal = "parts_total";
    static constexpr std::string_view paramPushType = "push_type";
    static constexpr std::string_view paramRating = "rating";
    static constexpr std::string_view paramItemId = "item_id";
    static constexpr std::string_view paramIsActive = "is_actvie";  ///< Reports depend on this spelling.
    static constexpr std::string_view paramPositionMain = "position_main";
    static constexpr std::string_view paramVariantId = "variant_id";
    static constexpr std::string_view paramTaskId = "task_id";
    static constexpr std::string_view paramQuestNumber = "quest_number";
    static constexpr std::string_view paramPackId = "pack_id";
    static constexpr std::string_view paramPackType = "pack_type";
    static constexpr std::string_view paramCountInRow = "count_in_row";
    static constexpr std::string_view paramReason = "reason";
    static constexpr std::string_view paramErrorCode = "error_code";
    static constexpr std::string_view paramAdFormat = "ad_format";
    static constexpr std::string_view paramNetwork = "network";
    // The text sent differs from the constant's name; `paramPlacement` is a separate parameter,
    // sent as "placement".
    static constexpr std::string_view paramNetworkPlacementId = "placement_id";
    static constexpr std::string_view paramAdReviewCreativeId = "ad_review_creative_id";
    static constexpr std::string_view paramMediation = "mediation";
    static constexpr std::string_view paramGameMode = "mode";
    // These five go together: `WaterfallParameters::GetWaterfallParameters` returns them as one
    // set.
    static constexpr std::string_view paramWaterfallName = "waterfall_name";
    static constexpr std::string_view paramWaterfallTestName = "waterfall_test_name";
    static constexpr std::string_view paramWaterfallLatency = "waterfall_latency";
    static constexpr std::string_view paramWaterfallNetworkName = "waterfall_network_name";
    static constexpr std::string_view paramWaterfallNetworkLatency = "waterfall_network_latency";

    static constexpr std::string_view defaultCurrency = "USD";
    // The same text as `AdsConstants::platformAdmob`, held separately, so a change to one doesn't
    // reach the other.
    static constexpr std::string_view platformAdmob = "AdMob";
    static constexpr std::string_view valueNew = "new";
    static constexpr std::string_view valueRestored = "restored";
    static constexpr std::string_view valueContinued = "continued";
    static constexpr std::string_view valueLocal = "local";
    // The level number follows with at least two digits, so level 7 is reported as
    // complete_level_07.
    static constexpr std::string_view levelReachedPrefix = "complete_level_";

    /// Each lookup answers with the first milestone that matches.
    std::optional<AnalyticEvent> GetLevelReachedEvent(int levelNumber) const;
    std::optional<AnalyticEvent> GetAdImpressionPerDaysEvent(int adsCount, int days) const;
    // Follows the rule of `GetAdImpressionPerDaysEvent` but reads its own list,
    // `eventIntersImpressionPerDays`.
    std::optional<AnalyticEvent> GetIntersImpressionPerDaysEvent(int adsCount, int days) const;
    std::optional<AnalyticEvent> GetAdRevenuePerDaysEvent(float revenue, int days) const;

    static bool IsBannerMonetization(const AdShowInfo& adShowInfo);
    static AnalyticParameter InternetConnectionParameter(bool hasInternetConnection);

    void MapJson(JsonFields& f);

    // A fresh event has no back ends, an empty name and an empty token, so `IncludesFirebase` and
    // `IncludesAdjust` both say no until the settings fill it in.
    AnalyticEvent eventMonetizationAdNotShown;
    AnalyticEvent eventMonetizationAdRevenue;
    AnalyticEvent eventMonetizationAdClick;

    AnalyticEvent eventLevelStarted;
    AnalyticEvent eventLevelStats;
    AnalyticEvent eventLevelExited;
    AnalyticEvent eventLevelFinished;
    AnalyticEvent eventButtonTap;
    AnalyticEvent eventSessionStart;
    AnalyticEvent eventHintUse;

    AnalyticEvent eventAbTestGroup;
    AnalyticEvent eventRestartUse;
    AnalyticEvent eventExtraStandUse;
    AnalyticEvent eventNotificationPermissionShow;
    AnalyticEvent eventNotificationPermissionAccept;
    AnalyticEvent eventNotificationPermissionDecline;
    AnalyticEvent eventPushOpen;
    AnalyticEvent eventShopPopupClose;
    AnalyticEvent eventShopPopupTap;
    AnalyticEvent eventShopPopupShow;
    AnalyticEvent eventItemApply;
    AnalyticEvent eventFreeCoinsTap;
    AnalyticEvent eventShopTap;
    AnalyticEvent eventShopOpen;
    AnalyticEvent eventShopExit;
    AnalyticEvent eventShopContentTap;
    AnalyticEvent eventShopContentAchieve;
    AnalyticEvent eventShopContentFail;
    AnalyticEvent eventSpecialLevelExitShow;
    AnalyticEvent eventSpecialLevelExitConfirm;
    AnalyticEvent eventSpecialLevelExitDecline;
    AnalyticEvent eventSpecialLevelPopupContinue;
    AnalyticEvent eventSpecialLevelPopupSkip;
    AnalyticEvent eventSpecialLevelPopupTap;
    AnalyticEvent eventSpecialLevelPopupShow;
    AnalyticEvent eventDailyGoalsTaskStart;
    AnalyticEvent eventDailyGoalsGiftClaim;
    AnalyticEvent eventDailyGoalsTaskComplete;
    AnalyticEvent eventRateUsPopupShow;
    AnalyticEvent eventRateUsPopupRating;
    AnalyticEvent eventRateUsPopupClose;

    // Reserved for the reports that send nothing.
    AnalyticEvent eventDailyEventCompleteShow;
    AnalyticEvent eventDailyEventCompleteContinue;
    AnalyticEvent eventDailyEventCompletePlay;
    AnalyticEvent eventCarRepairFinish;
    AnalyticEvent eventCarRepairStart;
    AnalyticEvent eventCarRepairShow;
    AnalyticEvent eventDailyEventTutorialShow;
    AnalyticEvent eventDailyEventTutorialTap;
    AnalyticEvent eventDailyEventExit;
    AnalyticEvent eventDailyEventOpen;
    AnalyticEvent eventTermsPopupShow;
    AnalyticEvent eventTermsPopupAccept;
    AnalyticEvent eventGdprPopupShow;
    AnalyticEvent eventGdprPopupAccept;
    AnalyticEvent eventGdprPopupDecline;
    AnalyticEvent eventNativeAttPopupShow;
    AnalyticEvent eventNativeAttPopupAccept;
    AnalyticEvent eventNativeAttPopupDecline;
    AnalyticEvent eventFeedbackPopupShow;
    AnalyticEvent eventFeedbackPopupSend;
    AnalyticEvent eventFeedbackPopupClose;
    AnalyticEvent eventShopBackgroundsTap;
    AnalyticEvent eventShopStickTap;
    AnalyticEvent eventShopHoopsTap;

    // If two entries share a `levelIndex`, the earlier one hides the later.
    std::vector<LevelReachedData> levelReachedData;
    /// Banners earn little and often, so only these back ends hear of their revenue.
    AffectedAnalytics bannerMonetizationTrackers = AffectedAnalytics::None;
    // Order matters when entries share an `adsCount`: with limits of 7 and 1 days in that order,
    // the first takes every day value below 7 and the second is never reached.
    std::vector<AdImpressionPerDaysData> eventAdImpressionPerDays;
    std::vector<AdImpressionPerDaysData> eventIntersImpressionPerDays;
    // The order decides here, not the size: with amounts of 0.5 and 1.0 in that order and equal
    // day limits, a revenue of 1.2 gives the 0.5 entry.
    std::vector<AdRevenuePerDaysData> eventAdRevenuePerDays;
};

}  // namespace PL
