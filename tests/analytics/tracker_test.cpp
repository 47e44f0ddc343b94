/*
 * Checks which events reach Firebase and which reach Adjust, with which parameters and in which
 * order. The tests change the settings the tracker reads, call the tracker or one of the
 * catalogue's functions, and compare the journal's lines in full. Take and Events without a name
 * give the Firebase side, and "attribution" gives the Adjust side. Because whole lines are
 * compared, a renamed, dropped or moved parameter fails a test.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "api/ads/ad_result.h"
#include "api/analytics/ad_reports.h"
#include "core/analytics/tracking_catalogue.h"
#include "support/log_capture.h"
#include "support/service_fixture.h"
#include "support/test_analytics.h"

namespace PL {
namespace {

using Lines = std::vector<std::string>;
using enum AffectedAnalytics;

struct Tracker : ServiceFixture {
    TestAnalytics analytics{*this};
    // Both references point into analytics, which therefore has to be declared first. A change to
    // data takes effect in the tracker's later calls.
    BasicEventTracker& tracker = analytics.tracker;
    AnalyticsData& data = analytics.settings.data;
    // The fields hold different values, so two that were swapped on the way would show in the
    // expected lines.
    AdShowInfo impression{.revenue = 0.25,
                          .currency = "EUR",
                          .placement = "p",
                          .adFormat = "rewarded",
                          .network = "n",
                          .networkPlacementId = "i",
                          .adReviewCreativeId = "c",
                          .additionalParameters = {{"extra", 3}},
                          .adUnitIdentifier = "u",
                          .mediation = "m"};
};

TEST_F(Tracker, EveryShippedEventHasItsOwnNameAndCanBeDelivered) {
    std::set<std::string> names;
    // Going through the JSON form finds the events without listing them by hand, so a new one is
    // checked as soon as it is in the settings. Values that are not objects, such as the milestone
    // lists, are skipped.
    const Json described = ParseJson(ToJson(data));
    for (const auto& [field, value] : described.items()) {
        if (value.is_object()) {
            const auto event = FromJsonValue<AnalyticEvent>(value);
            EXPECT_TRUE(IncludesFirebase(event.affectedAnalytics)) << field;
            // The Adjust flag and a token must come together: a flag without a token fails here,
            // and so does a token without the flag.
            EXPECT_EQ(IncludesAdjust(event.affectedAnalytics), !event.GetAdjustToken().empty()) << field;
            EXPECT_FALSE(event.EventName().empty()) << field;
            names.emplace(event.EventName());
        }
    }
    // The set keeps one copy of a name, so two events sharing a name would bring the count below
    // 65. Adding an event means raising this number.
    EXPECT_EQ(names.size(), 65U);
}

TEST_F(Tracker, FlagsChooseTheBackEnds) {
    // Events doesn't empty the list, so the returned count runs on over the calls: 0, 0, 1, 2.
    const auto send = [this](AffectedAnalytics flags, const char* token) {
        tracker.NewEvent({flags, " name ", token})
            .Add("missing", std::nullopt)
            .Add("empty", "")
            .Add("share", 0.5)
            .Track();
        return analytics.Events().size();
    };
    EXPECT_EQ(send(AppMetrica, "t"), 0U);
    EXPECT_EQ(send(Adjust, " t "), 0U);
    // A blank token keeps the event from Adjust even with its flag set, and in the next call a
    // token without the flag does the same.
    EXPECT_EQ(send(Firebase | Adjust, " "), 1U);
    EXPECT_EQ(send(Firebase, "t"), 2U);
    EXPECT_EQ(analytics.Events("name").size(), 2U);
    // This is the " t " call alone, with its token trimmed. The parameter without a value is left
    // out, while the empty text is sent as "empty=".
    EXPECT_EQ(analytics.Take("attribution"), Lines{"event token=t empty= share=0.5"});
}

TEST_F(Tracker, TheBuilderKeepsTheOrderOfEveryKindOfValue) {
    const AnalyticParameter pair[] = {{"b", "two"}, {"c", 3}};
    // Add accepts a whole array as well as a single value, so the builder holds 1 + 2 + 1 = 4
    // parameters, in the order they were added.
    auto& builder = tracker.NewEvent({Firebase, "built", ""}).Add("a", int64_t{1}).Add(pair).Add("d", 4.5);
    EXPECT_EQ(builder.ParamsToTrack().size(), 4U);
    builder.Track();
    EXPECT_EQ(analytics.Take(), Lines{"built a=1 b=two c=3 d=4.5"});
}

TEST_F(Tracker, AnExitFirstSendsTheStatisticsThroughTheSameBuilder) {
    // Neither this event nor the hint is sent, as Track isn't called on them. Making them is still
    // enough to start the level's time and count the hint, as hints_used=1 shows.
    tracker.LevelStartEvent("abc", "12", "main", "new");
    tracker.HintUseEvent("abc", "undo");
    RunFor(2.5);
    // The statistics go out before the exit event and leave none of their parameters in it. 2.5
    // seconds are cut to 2 in both lines.
    tracker.LevelExitEvent("abc", "12", "main").Track();
    EXPECT_EQ(
        analytics.Take(),
        (Lines{"level_stats level_id=abc position=12 time_spent=2 hints_used=1 placement=main moves_count=0 fps=0",
               "level_exit level_id=abc position=12 placement=main time_spent=2 hints_used=1"}));
}

TEST_F(Tracker, ConsentAndClicksReachBothServices) {
    // The click is given a token and both flags here, so that it can go to either service.
    data.eventMonetizationAdClick = {Firebase | Adjust, "click", "t"};
    const auto report = [this](bool hasConsent) {
        tracker.SetConsent(hasConsent);
        tracker.TrackAdClick({"banner", "n", "p", "i", "c"});
    };
    const std::string click = " ad_format=banner network=n placement=p placement_id=i ad_review_creative_id=c";
    // A refusal is itself reported, and the click still reaches Firebase.
    report(false);
    EXPECT_EQ(analytics.Take(), (Lines{"consent analytics_storage=denied", "click" + click}));
    report(true);
    // Adjust hears of the consent in two separate messages, both ahead of the click.
    EXPECT_EQ(analytics.Take("attribution"),
              (Lines{"measurement_consent granted=true", "third_party_sharing enabled=true", "event token=t" + click}));
}

TEST_F(Tracker, TheCatalogueFixesNamesAndOrder) {
    const LevelIndex level{"abc", 12};
    const LevelIndex special{"sp", 2};
    TrackShopPopupClose(tracker, level);
    TrackShopOpen(tracker, level);
    // An absent optional leaves its parameter out altogether; the missing pack id of the gift
    // claim below does the same.
    TrackItemApply(tracker, level, std::nullopt, "balls_03");
    TrackFreeCoinsTap(tracker, level, true);
    TrackSpecialLevelExitShow(tracker, special);
    // Two levels go into one event: the special one fills level_id and position, the main one
    // position_main.
    TrackSpecialLevelPopupSkip(tracker, special, level);
    TrackDailyGoalsTaskStart(tracker, "t", 2, "p", "hard");
    TrackDailyGoalsGiftClaim(tracker, 2, std::nullopt, "hard");
    // The order of arguments is not the order sent: rating comes before position.
    TrackRateUsPopupRating(tracker, level, 4);
    TrackNotificationPermissionShow(tracker);
    TrackAbTestGroup(tracker, 3);
    EXPECT_EQ(analytics.Take(), (Lines{
                                    "shop_popup_close placement=12",
                                    "shop_open position=12",
                                    "item_apply position=12 item_id=balls_03",
                                    "free_coins_tap position=12 is_actvie=1",
                                    "special_level_exit_show level_id=sp position=2",
                                    "special_level_popup_skip level_id=sp position=2 position_main=12",
                                    "daily_goals_task_start task_id=t quest_number=2 pack_id=p pack_type=hard",
                                    "daily_goals_gift_claim quest_number=2 pack_type=hard",
                                    "rate_us_popup_rating rating=4 position=12",
                                    "notification_permission_show",
                                    "ab_test_group variant_id=3",
                                }));
}

TEST_F(Tracker, MilestonesFireOnTheirCountWithinTheirDays) {
    // Level 5 is listed twice, but the entry with the flag None sends nothing, so one event goes
    // out. Its name has at least two digits: 5 gives 05, and 150 stays as it is. Level 4 is not
    // listed and is passed over.
    data.levelReachedData = {{Firebase, 5}, {None, 5}, {Firebase, 150}};
    data.eventIntersImpressionPerDays = {{{Firebase, "five"}, 5, 3}};
    // As the settings would give them; the shipped ones leave the other two kinds empty.
    data.eventAdImpressionPerDays = FromJson<std::vector<AdImpressionPerDaysData>>(
        R"([{"eventName": "ten", "affectedAnalytics": 1, "adsCount": 10, "days": 2}])");
    data.eventAdRevenuePerDays = FromJson<std::vector<AdRevenuePerDaysData>>(
        R"([{"eventName": "dollar", "affectedAnalytics": 1, "revenue": 1, "days": 7}])");
    for (const int level : {4, 5, 150}) {
        tracker.TrackLevelReachedIfNecessary(level);
    }
    for (const auto& [count, days] : {std::pair(5, 2), std::pair(5, 3), std::pair(4, 2), std::pair(5, -1)}) {
        TrackIntersImpressionPerDays(tracker, count, days);
    }
    // The day limit is exclusive: with days set to 2, the tenth ad on day 2 sends nothing, while
    // on day 1 it sends "ten".
    TrackAdImpressionPerDays(tracker, 10, 2);
    TrackAdImpressionPerDays(tracker, 10, 1);
    EXPECT_EQ(analytics.Take(), (Lines{"complete_level_05", "complete_level_150", "five", "five", "ten"}));
    EXPECT_EQ(data.GetAdImpressionPerDaysEvent(10, 1)->eventName, "ten");
    // The number of ads has to match as well: 5 does not fit an entry for 10.
    EXPECT_FALSE(data.GetAdImpressionPerDaysEvent(10, 2) || data.GetAdImpressionPerDaysEvent(5, 1));
    // A revenue of 1 fits on day 6 of 7, but 0.99 falls short and day 7 is too late.
    EXPECT_EQ(data.GetAdRevenuePerDaysEvent(1, 6)->eventName, "dollar");
    EXPECT_FALSE(data.GetAdRevenuePerDaysEvent(0.99f, 0) || data.GetAdRevenuePerDaysEvent(1, 7));
}

TEST_F(Tracker, AnAdThatWasNotShownIsReportedToBoth) {
    data.eventMonetizationAdNotShown = {Firebase | Adjust, "missed", "t"};
    // Both values "dropped" have to stay out of the sent event, which goes out with an empty
    // mediation. The text from ToString does show the mediation.
    const AdFailureInfo failure{.failure = {AdFailureReason::FailedToLoad, -7, "n", {.name = "dropped"}},
                                .adFormat = Ad::Interstitial,
                                .placement = "level_finish",
                                .adUnit = "u",
                                .mediation = "dropped"};
    const std::string common =
        "placement=level_finish count_in_row=0 reason=failed_to_load error_code=-7 ad_format=interstitial network=n "
        "mediation=";
    EXPECT_EQ(failure.ToString(),
              "Ad failure: FailedToLoad for Interstitial in  at level_finish at mediation dropped with ad unit u");
    TrackAndNotShown(tracker, failure, "main");
    EXPECT_EQ(analytics.Take(), Lines{"missed " + common + " ad_unit_name=u mode=main"});
    TrackAndNotShown(tracker, failure, "");
    // The attribution line ends at the empty mediation: it has no ad_unit_name and, as the mode is
    // empty, no mode either.
    EXPECT_EQ(analytics.Take("attribution"), Lines{"event token=t " + common});
}

TEST_F(Tracker, RevenueReachesBothButBannersOnlyWhereWanted) {
    const std::string revenue =
        " ad_source=n ad_format=rewarded value=0.25 currency=EUR placement=p placement_id=i ad_review_creative_id=c "
        "ad_unit_name=u mediation=m extra=3";
    tracker.TrackRevenue(impression);
    // One impression makes two Firebase events with the same parameters, except that ad_impression
    // also gets ad_platform, taken from the mediation.
    EXPECT_EQ(analytics.Take(), (Lines{"ad_revenue" + revenue, "ad_impression" + revenue + " ad_platform=m"}));

    const LogCapture log;
    // This setting applies to banners, so the rewarded impression above went to Firebase
    // regardless of it, while the one below goes to Adjust alone.
    data.bannerMonetizationTrackers = Adjust;
    impression.adFormat = "Banner";
    impression.mediation = "AdMob";
    // Without a currency the revenue is still sent, as USD, and a line is logged about it.
    impression.currency.reset();
    tracker.TrackRevenue(impression);
    EXPECT_TRUE(analytics.Events().empty());
    EXPECT_EQ(analytics.Take("attribution"),
              Lines{"ad_revenue source=admob_sdk revenue=0.25 currency=USD network=n unit=u placement=p "
                    "ad_format=Banner placement_id=i ad_review_creative_id=c extra=3"});
    EXPECT_TRUE(log.Has("without currency code"));

    FirebaseImpressionRevenueTracker(analytics.service, false).Track("ad_revenue", impression);
    // Equal counts mean that nothing besides ad_impression was sent, so the false given above
    // turns the ad_revenue event off.
    EXPECT_EQ(analytics.Events("ad_impression").size(), analytics.Events().size());
}

TEST_F(Tracker, TheAnalyticsServiceGetsTypedValues) {
    // Keeps the latest value of every parameter with its type, which the journal's text lines
    // can't show. A later event overwrites an earlier one of the same name, so each value is read
    // before the next call.
    struct Typed final : IAnalyticsService {
        Task<DependencyStatus> CheckAndFixDependencies() override { co_return DependencyStatus::Available; }
        void SetUserProperty(std::string_view, const std::optional<std::string>&) override {}
        void SetAnalyticsStorageConsent(bool) override {}
        void LogEvent(std::string_view, std::span<const EventParameter> parameters) override {
            for (const auto& [name, value] : parameters) {
                last[name] = value;
            }
        }

        std::map<std::string, decltype(EventParameter::value)> last;
    } service;
    FirebaseRevenueTracker revenue(service);
    FirebaseEventTracker backEnd(service, revenue);
    backEnd.Init(data);

    const WaterfallInfo waterfall{.latency = 40};
    // Missing names are printed as null, and the text ends in a space.
    EXPECT_EQ(waterfall.ToString(),
              "waterfallName=null, waterfallTestName=null, waterfallLatency=40, waterfallNetworkName=null, "
              "waterfallNetworkLatency=0 ");
    impression.additionalParameters = WaterfallParameters{waterfall}.GetWaterfallParameters();
    backEnd.TrackRevenue(impression);
    EXPECT_EQ(std::get<double>(service.last["value"]), 0.25);
    // std::get throws if the variant holds another type, so these lines check the type too. With
    // revenue the latency travels as a whole number; in the report of an ad not shown, the same 40
    // is text.
    EXPECT_EQ(std::get<int64_t>(service.last["waterfall_latency"]), 40);
    backEnd.TrackAdNotShown({.waterfallInfo = waterfall});
    EXPECT_EQ(std::get<std::string>(service.last["waterfall_latency"]), "40");
}

}  // namespace
}  // namespace PL
