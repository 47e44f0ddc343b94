/*
 * Tests the controller around its commands: error codes, start and consent, the pacing of loads,
 * session counts, the banner, plugins, cheats and the observers that listen to it. Most tests
 * script the units and the config, call Start(), and then compare the trace or the calls that the
 * units recorded. Session values and conditions are fixture members that the controller was given
 * by reference or pointer, so a test can change a rule between two requests and read the counts
 * directly.
 */
#include <limits>

#include "ads/ads_debug.h"
#include "ads/ads_observers.h"
#include "ads/mediation_failures.h"
#include "ads/units/no_ads_provider.h"
#include "ads_fixture.h"
#include "sdk/ads/mediation.h"

namespace PL {
namespace {

using Texts = std::vector<std::string>;

TEST(AdResults, ErrorCodesBecomeReasonsAndReasonsReportTexts) {
    using enum AdFailureReason;
    const std::pair<int, AdFailureReason> loads[] = {
        {-1009, NoConnection}, {-1001, NoConnection}, {-1000, NoConnection}, {204, NoFill}, {-5001, FailedToLoad}};
    // Only the last code keeps the reason passed in: -5001 has no mapping of its own, so
    // FailedToLoad comes through.
    for (const auto& [code, reason] : loads) {
        EXPECT_EQ(LoadFailure(code, FailedToLoad), (AdFailure{reason, code, "", {}, "AppLovin"}));
    }
    EXPECT_EQ(ToLogString(Timeout), "timeout");
    EXPECT_EQ(ToLogString(Dismissed), "Unknown");
    EXPECT_EQ(ToLogString(AdChannel{}), "unknown");
    EXPECT_EQ(AdsDebug::SoftFail(std::string("unknown")), "unknown");
    EXPECT_EQ(GetAdErrorReason(-5205), "ad_not_ready");
    // A code without a text keeps its number in the result, so that different unknown errors can
    // still be told apart.
    EXPECT_EQ(GetAdErrorReason(5), "unknown_error 5");
}

TEST(AdResults, DisplayErrorNamesTheFirstOfTheSlowestNetworks) {
    // X and Y tie at 80 and both beat W at 30; the first of the two, X, is the one named.
    const MediationWaterfall waterfall{"A", "", 120, {{"W", 30}, {"X", 80}, {"Y", 80}}};
    const auto failure = DisplayFailure({.code = 204, .waterfall = waterfall}, {.networkName = "Net"});
    // For a load, code 204 would mean NoFill; a display error keeps its own reason whatever the
    // code.
    EXPECT_EQ(failure.reason, AdFailureReason::FailedToDisplay);
    EXPECT_EQ(failure.network, "Net");
    EXPECT_EQ(failure.waterfallInfo.ToString(),
              "waterfallName=A, waterfallTestName=null, waterfallLatency=120, waterfallNetworkName=X, "
              "waterfallNetworkLatency=80 ");
    // Without any networks the whole info stays empty, the waterfall's name included.
    EXPECT_EQ(WaterfallInfoOf({.waterfall = {.name = "A"}}), RevenueWaterfallInfo{});
}

class AdsControllerTest : public AdsFixture {
protected:
    void ExpectPlayGoesOnWithoutAds() {
        // Ready units make sure that NotReady comes from the failed start and not from a lack of
        // ads.
        units["mi"].ready = units["mr"].ready = true;
        EXPECT_FALSE(Start());
        ads.ShowInterstitial("level_finish", Answer());
        // Even a request without a deadline has to be answered here, since no load is under way
        // that could end it.
        ads.LoadAndShowRewardedAd("undo_add", -1, Answer());
        ads.ShowBanner("bottom");
        ads.HideBanner();
        RunFor(10);
        EXPECT_EQ(TakeTrace(), "answer NotReady, answer NotReady");
        EXPECT_FALSE(ads.IsInterstitialPossibleToShow("") || ads.IsInterstitialReady() || ads.IsRewardedAdReady());
        EXPECT_EQ(units["mi"].loads + units["mr"].loads + units["b"].loads, 0);
        EXPECT_TRUE(units["b"].bannerCalls.empty());
    }
};

TEST_F(AdsControllerTest, InvalidUnitsLeaveTheGamePlayable) {
    config.adUnits.bannerAdUnitId = "";
    ExpectPlayGoesOnWithoutAds();
    // The ids are checked before the provider hears anything.
    EXPECT_TRUE(units.providerCalls.empty());
}

TEST_F(AdsControllerTest, FailedStartLeavesTheGamePlayable) {
    // Here the config is in order and it is the provider that fails to start.
    units.starts = false;
    ExpectPlayGoesOnWithoutAds();
}

TEST_F(AdsControllerTest, ConsentReachesTheProviderBeforeItStartsAndAtOnceAfterwards) {
    ads.SetDoNotSell(false);
    ads.SetHasUserConsent(true);
    Start();
    ads.SetIsAgeRestrictedUser(false);
    // Values set early are kept and passed on just before the start, not in the order of the
    // calls: consent was set last but arrives first.
    EXPECT_EQ(units.providerCalls, (Texts{"consent 1", "do_not_sell 0", "start 1", "restricted 0"}));
}

TEST_F(AdsControllerTest, LoadsUnitsOneByOneOnGameTimeAndOtherChannelsOnRealTime) {
    config.adUnits.interstitialAdUnitIds = {"manual", "mi", "mi2"};
    config.useReserveAdChannel = config.canFallbackToDoubleInterstitial = true;
    conditions.manualUnit = "manual";
    const auto loads = [this] {
        std::string counts;
        for (const char* id : {"manual", "mi", "mi2", "mr", "b", "ri", "rr", "si"}) {
            // One digit per unit, in the order of the list, which works as long as no count
            // reaches 10.
            counts += std::to_string(units[id].loads);
        }
        return counts;
    };
    // Game time stands still while real time goes on. "01011000" says that mi, mr and b are loaded
    // at the start; ri and si follow by 3 and rr by 6, although the game is paused. The second
    // main unit, mi2, waits until the scale is 1 again, and the manual unit isn't loaded at all.
    scheduler.timeScale = 0;
    Start();
    EXPECT_EQ(loads(), "01011000");
    RunFor(3);
    EXPECT_EQ(loads(), "01011101");
    RunFor(3);
    EXPECT_EQ(loads(), "01011111");
    scheduler.timeScale = 1;
    RunFor(5);
    EXPECT_EQ(loads(), "01111111");
    EXPECT_TRUE(ads.AdUnits().HasMultiUnits());
}

TEST_F(AdsControllerTest, AFormatIsFreeOnlyWhileAdsAreOffAndItIsMarked) {
    Start();
    TraceEvents();
    ads.DisableAd(Ad::Interstitial);
    // The mark alone changes nothing while ads are on. In the same way, turning the ads off leaves
    // Rewarded enabled until it is marked too.
    EXPECT_TRUE(ads.IsAdFormatEnabled(Ad::Interstitial));
    ads.SetIsAdsEnabled(false);
    EXPECT_EQ(units["b"].bannerCalls, Texts{"hide"});
    EXPECT_TRUE(ads.IsAdFormatEnabled(Ad::Rewarded));
    ads.DisableAd(Ad::Rewarded);
    ads.ShowInterstitial("level_finish", Answer());
    ads.LoadAndShowRewardedAd("undo_add", 5, Answer());
    // Both conditions hold for both formats now, so the requests succeed without an ad, an event
    // or a counted trigger.
    EXPECT_EQ(TakeTrace(), "answer ok, answer ok");
    EXPECT_EQ(session.TriggerCount(), 0);
}

TEST_F(AdsControllerTest, BusyIsAnUncountedFailureAndSkippedACountedSilence) {
    Start();
    TraceEvents();
    MonetizationArea area(ads.MonetizationAreaHandling());
    area.Activate();
    // Activating twice holds the counter once, so the single Deactivate() below frees it.
    area.Activate();
    ads.ShowInterstitial("level_finish", Answer());
    EXPECT_EQ(TakeTrace(), "error interstitial - Busy, failed Busy, answer Busy busy");
    area.Deactivate();
    conditions.allowsInterstitials = false;
    ads.ShowInterstitial("level_finish", Answer());
    EXPECT_EQ(TakeTrace(), "answer Skipped");
    // Only the skipped request was counted; the busy one left the count alone.
    EXPECT_EQ(session.GetInterstitialTriggerCount("level_finish"), 1);
}

TEST_F(AdsControllerTest, OnlyWatchedAdsStartACooldownAndAFallbackCountsAsRewarded) {
    // Stands for "not shown yet", since 0 would be a valid time.
    constexpr double never = std::numeric_limits<double>::lowest();
    config.canFallbackToInterstitial = true;
    // Replaces the whole script, its unit pointer included, so it belongs before Start().
    units["mr"] = {.ready = true, .showResult = AdCallbackResult::Dismissed()};
    units["mi"].ready = true;
    Start();
    RunFor(2);
    ads.LoadAndShowRewardedAd("undo_add", 0, nullptr);
    EXPECT_EQ(session.GetLastTimeAdWasShown(Ad::Rewarded), never);
    units["mr"].ready = false;
    ads.LoadAndShowRewardedAd("undo_add", 0, nullptr);
    // The ad on screen was mi, but the time 2 is booked under Rewarded, and the interstitial
    // cooldown doesn't start.
    EXPECT_NEAR(session.GetLastTimeAdWasShown(Ad::Rewarded), 2, 1e-6);
    EXPECT_EQ(session.GetLastTimeAdWasShown(Ad::Interstitial), never);

    ads.ShowInterstitial("restart_use", nullptr);
    EXPECT_EQ(ads.SessionValues().GetLastShownAdPlacement(Ad::Interstitial), "restart_use");
    // Clears the times but not the count: the trigger of "restart_use" is still there below.
    ads.ResetSessionValues();
    EXPECT_EQ(session.GetLastTimeAdWasShown(Ad::Interstitial), never);
    EXPECT_EQ(session.TriggerCount(), 1);
}

TEST_F(AdsControllerTest, ADoubleCountsAsOneOnlyIfBothAdsWereShown) {
    config.useDoubleInterstitials = true;
    Start();
    // The counter carries over from call to call, so the order of the checks matters: one ad alone
    // adds 1, no ad adds nothing, and both together set it back to 0.
    const auto countAfter = [this](bool firstIsReady, bool secondIsReady) {
        units["mi"].ready = firstIsReady;
        units["si"].ready = secondIsReady;
        ads.ShowInterstitial("level_finish", nullptr);
        RunFor(1);
        return session.interstitialsSinceLastDouble;
    };
    EXPECT_EQ(countAfter(true, false), 1);
    EXPECT_EQ(countAfter(false, true), 2);
    EXPECT_EQ(countAfter(false, false), 2);
    EXPECT_EQ(countAfter(true, true), 0);
}

TEST_F(AdsControllerTest, BannerFollowsItsHoldersOnceHoweverOftenItWasLoaded) {
    config.bannerRefreshRate = 30;
    Start();
    ads.LoadBanner();
    ads.ShowBanner("bottom");
    // A holder that says false hides the banner; its release brings it back at the same position
    // without another ShowBanner().
    ads.IsBannerEnabled().GetDependency(this, false);
    ads.IsBannerEnabled().Release(this);
    EXPECT_EQ(units["b"].bannerCalls, (Texts{"rate", "show bottom", "hide", "show bottom"}));
}

TEST_F(AdsControllerTest, BlankIdsCostOnlyTheirOwnUnits) {
    config.adUnits.bannerAdUnitId = config.adUnits.reserveInterstitialAdUnitId = " ";
    config.useReserveAdChannel = true;
    config.bannerRefreshRate = 30;
    EXPECT_TRUE(Start());
    ads.ShowBanner("bottom");
    RunFor(6);
    // These are mi, mr and rr; the blank reserve interstitial gets no unit.
    EXPECT_EQ(ads.AdUnits().AllFullscreenAdUnits().size(), 3);
    EXPECT_FALSE(ads.AdUnits().HasMultiUnits());
    // Ids are matched without regard to case.
    EXPECT_EQ(ads.AdUnits().FindUnit("RR"), units["rr"].unit);
    EXPECT_THROW(ads.AdUnits().Get(Ad::Rewarded, AdChannel::SecondInter), std::out_of_range);
}

struct RecordingPlugin final : AdsPluginBase {
    explicit RecordingPlugin(IAdsController& ads) : AdsPluginBase(ads, "RecordingPlugin") {}

    // Points at the plugin's own member, so it is valid only as long as the plugin lives.
    IAdsConditions* ExtraConditions() override { return &conditions; }
    void OnEnabled() override { calls.emplace_back("on"); }
    void OnDisabled() override { calls.emplace_back("off"); }
    void OnAdLoaded(IAdUnit& unit) override { calls.push_back("loaded " + unit.adUnitId); }
    void OnAdLoadFailed(IAdUnit& unit, const AdFailure& failure) override {
        calls.push_back(unit.adUnitId + " " + EnumName(failure.reason));
    }

    FakeAdsConditions conditions;
    Texts calls;
};

TEST_F(AdsControllerTest, PluginsAreEnabledWithTheAdsAndTakeTheirConditionsAlong) {
    RecordingPlugin early(ads);
    RecordingPlugin late(ads);
    late.conditions.allowsInterstitials = false;
    ads.RegisterPlugin(early);
    // Registering before the start does not enable the plugin yet; Start() does, while a plugin
    // registered later is enabled at once.
    EXPECT_FALSE(early.IsEnabled());
    Start();
    ads.RegisterPlugin(late);
    EXPECT_FALSE(ads.IsInterstitialPossibleToShow(""));
    // Takes the plugin's veto away and ends its events too, so late hears nothing of the fill
    // below.
    ads.UnregisterPlugin(late);
    EXPECT_TRUE(ads.IsInterstitialPossibleToShow(""));
    units["mi"].fill();
    // A show goes to the plugins as well, and one that has no use for it is left as it was.
    ads.ShowInterstitial("level_finish", nullptr);
    EXPECT_EQ(early.calls, (Texts{"on", "loaded mi"}));
    EXPECT_EQ(late.calls, (Texts{"on", "off"}));
}

TEST_F(AdsControllerTest, APluginsFailingConditionSkipsTheInterstitialAndIsReported) {
    RecordingPlugin plugin(ads);
    // A rule that throws counts as a refusal: the filled ad isn't shown, the asker hears Skipped,
    // and the busy counter is free again.
    plugin.conditions.onAsked = [] { throw std::runtime_error("plugin rule"); };
    Start();
    ads.RegisterPlugin(plugin);
    units["mi"].fill();
    TraceEvents();
    // As a tap would, so that an error that escaped the controller would be caught and leave the asker waiting.
    scheduler.Guard([&] { ads.ShowInterstitial("level_finish", Answer()); });
    EXPECT_EQ(TakeTrace(), "answer Skipped");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"plugin rule"});
    EXPECT_FALSE(ads.IsAdsBusy());
}

TEST_F(AdsControllerTest, CheatsFindUnitsByAliasAndForgiveNonsense) {
    RecordingPlugin plugin(ads);
    Start();
    ads.RegisterPlugin(plugin);
    // Codes are trimmed, ignore case, and name a unit by its id or by an alias such as
    // "main-interstitial".
    for (const char* code : {"  BURN main-interstitial ", "cpi MR 0.5", "fail mi", "load-fail mi no-fill", "help"}) {
        EXPECT_TRUE(ads.Cheat(code)) << code;
    }
    // A doubled space between the words is refused, and so is a price that isn't a number. Each of
    // these returns false instead of throwing.
    for (const char* code : {"", "burn", "burn  mi", "burn si", "cpi mr cheap", "fail nobody", "dance"}) {
        EXPECT_FALSE(ads.Cheat(code)) << code;
    }
    EXPECT_EQ(units["mi"].burns, 1);
    EXPECT_EQ(units["mr"].floor, 0.5);
    EXPECT_EQ(plugin.calls, (Texts{"on", "mi NotReady", "mi NoFill"}));
}

TEST_F(AdsControllerTest, WithoutANetworkEveryAdIsWatchedAtOnce) {
    AdsController quiet({scheduler, device, session, [] { return std::make_unique<NoAdsProvider>(); }});
    quiet.Initialize(config, nullptr);
    // Listens to the unit itself, since the events traced by the fixture belong to its own
    // controller and not to this one.
    auto& unit = *quiet.AdUnits().First(Ad::Interstitial, AdChannel::Main);
    scope.Listen(unit.shown, [this] { Note("shown"); });
    quiet.ShowInterstitial("level_finish", Answer());
    quiet.LoadAndShowRewardedAd("undo_add", 0, Answer());
    EXPECT_EQ(TakeTrace(), "shown, answer ok, answer ok");
    EXPECT_EQ(GetLogDetails(unit), "type=interstitial, channel=main, network=TestNetwork");
    EXPECT_FALSE(unit.Burn() || unit.SetPriceFloor(1));

    // Consent, the debugger and the banner have nobody to reach, and nothing may fail for that.
    quiet.SetHasUserConsent(true);
    quiet.SetDoNotSell(true);
    quiet.SetIsAgeRestrictedUser(true);
    quiet.OpenDebugMenu();
    quiet.ShowBanner("bottom");
    quiet.HideBanner();
    auto& banner = *quiet.AdUnits().Banner();
    EXPECT_TRUE(banner.IsReady());
    EXPECT_FALSE(banner.Burn());
    auto& rewarded = *quiet.AdUnits().GetRewardedAds(AdChannel::Main).front();
    rewarded.StopLoading();
    // Loading succeeds right away, even after StopLoading().
    EXPECT_TRUE(LoadAsync(rewarded).Result().success);
    EXPECT_FALSE(rewarded.SetPriceFloor(1));
    NoAdsProvider provider;
    EXPECT_TRUE(InitializeAsync(provider).Result());
}

TEST_F(AdsControllerTest, OneFailureReportForEachFailedRequest) {
    using enum AdFailureReason;
    Start();
    AdsFailureTracker tracker(ads);
    scope.Listen(tracker.onAdFailure, [this](const AdFailureInfo& info) {
        Note("{} {} {}", EnumName(info.failure.reason), info.adUnit, info.placement);
    });
    // Two errors make up one failed request. FailedToDisplay outweighs the other reason wherever
    // it stands, and among equals the first is kept. The report takes its unit from the chosen
    // error but its placement from rewardedDidFail, hence "undo_add" and not "x".
    const auto report = [&](AdFailureReason first, AdFailureReason second) {
        ads.anyAdErrorOccured.Raise("x", Ad::Rewarded, units["mr"].unit, {first});
        ads.anyAdErrorOccured.Raise("x", Ad::Interstitial, units["mi"].unit, {second});
        ads.rewardedDidFail.Raise("undo_add", {});
        // The first failure used up the remembered errors, so this repeat reports nothing.
        ads.rewardedDidFail.Raise("undo_add", {});
        return TakeTrace();
    };
    EXPECT_EQ(report(FailedToLoad, FailedToDisplay), "FailedToDisplay mi undo_add");
    EXPECT_EQ(report(FailedToDisplay, FailedToLoad), "FailedToDisplay mr undo_add");
    EXPECT_EQ(report(FailedToLoad, FailedToLoad), "FailedToLoad mr undo_add");

    ads.anyAdErrorOccured.Raise("x", Ad::Rewarded, nullptr, {Timeout});
    // An ad shown after the error leaves nothing to report for the failure that follows.
    ads.interstitialDidShow.Raise("x");
    ads.interstitialDidFail.Raise("x", {});
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(AdsControllerTest, CrashKeysNameTheAdOnlyWhileItIsOnScreen) {
    // Without a show result the ad stays on screen until closeAd() ends it below.
    units["mi"] = {.ready = true, .showResult = std::nullopt};
    Start();
    // Has to exist before the show, as it learns about the ad from the controller.
    const AdsCrashlyticsReporter reporter(ads, crashReporter);
    const auto networkInReport = [this] {
        // The keys are read from a report, so each check records an exception first and then looks
        // at the newest entry.
        crashReporter.RecordException(std::runtime_error("crash"));
        return journal.Entries("crash", "exception").back().Param("ad_network");
    };
    ads.ShowInterstitial("level_finish", nullptr);
    EXPECT_EQ(networkInReport(), "Net");
    units["mi"].closeAd(AdCallbackResult::Completed());
    EXPECT_EQ(networkInReport(), "");
}

}  // namespace
}  // namespace PL
