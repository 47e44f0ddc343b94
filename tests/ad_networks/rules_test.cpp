/*
 * Checks the rules that decide which ad units a run uses and when an ad may be shown. The first
 * tests follow the live path: remote values, level and retention day go into the provider, which
 * prepares the units at boot, and the conditions then judge each show from the session's history.
 * Others cover rules built from data, the plugin for early interstitials with its stored
 * discounts, and a revenue milestone that is sent once. State that must outlive a run goes through
 * the store, so these tests build their objects anew to act as the next launch.
 */
#include "ad_networks/ads_installer.h"
#include "ad_networks/early_interstitials.h"
#include "ad_networks/ecpm_tracker.h"
#include "ad_networks/rules/configurable_conditions.h"
#include "support/scripted_ads.h"
#include "support/service_fixture.h"
#include "support/test_analytics.h"
#include "support/test_remote_config.h"

namespace PL {
namespace {

using Texts = std::vector<std::string>;

class AdRules : public ServiceFixture, public IRetentionDayService {
protected:
    RetentionUserData RetentionData() const override { return {retentionDay}; }
    AdsControllerConfigProvider Provider() { return {AdsSettings::Load(settings).sources, remote, preferences, *this}; }
    // Builds a fresh provider on each call, so every call acts as a new boot with the remote
    // values of that moment.
    AdUnitsConfig UnitsOfTheRun() { return Provider().PrepareOnBoot().adUnits; }

    uint32_t retentionDay = 0;
    TestRemoteConfig remote;
    AdsSessionValues session{scheduler};
    AdsHistory history{session};
    AdsAppValues appValues{preferences};
    AdsControllerConfigProvider provider = Provider();
    ApplovinAdsConditions conditions{remote, history, appValues, provider};
};

TEST_F(AdRules, RetentionCountsTheDatesPlayedOn) {
    const auto startAfter = [this](double hours) {
        clock.Advance(TimeSpan::FromHours(hours));
        return RetentionDayService(store, clock).RetentionData().retentionDay;
    };
    // The first launch is day 0, and each later date played on adds one, however long the gap. One
    // hour past the first launch crosses midnight and gives 1, 23 hours more stay on that date, a
    // whole week adds just one, and a clock set back adds none.
    EXPECT_EQ(startAfter(16), 0);
    EXPECT_EQ(startAfter(1), 1);
    EXPECT_EQ(startAfter(23), 1);
    EXPECT_EQ(startAfter(24 * 7), 2);
    EXPECT_EQ(startAfter(-24), 2);
    EXPECT_EQ(store.GetString("retention_user_data"), R"({"RetentionDay":2,"LastLaunch":"2026-06-18T00:00:00+02:00"})");
    // A record that cannot be read, lacks either field or holds a negative day counts as none, so
    // the next launch is day 0 again.
    for (const char* damaged : {"", "{", "null", "[1]", R"({"RetentionDay":-1})", "{}", R"({"RetentionDay":2})",
                                R"({"LastLaunch":"2026-06-18T00:00:00+02:00"})"}) {
        store.SetString("retention_user_data", damaged);
        EXPECT_EQ(startAfter(24), 0) << damaged;
    }
}

TEST_F(AdRules, UnitsOfARunFollowProgressAndRetention) {
    preferences.SetTotalLevelIndex(9);
    // The index counts from zero, so 9 is level 10. A limit of 10 still includes the alternative
    // unit, while 9 and 0 leave the regular one alone. At -1 both are in the list, and the
    // conditions choose between them.
    for (const auto& [max, count] : {std::pair{10, 2}, {9, 1}, {0, 1}, {-1, 2}}) {
        remote.Set(Keys::maxLevelForAlternativeInter, max);
        EXPECT_EQ(UnitsOfTheRun().interstitialAdUnitIds.size(), count) << max;
    }
    remote.Set(Keys::isActiveRetentionDayAdUnits, true);
    for (const auto& [day, id] : {std::pair{7, "week"}, {8, "month"}, {30, "month"}, {31, "loyal"}}) {
        retentionDay = day;
        EXPECT_EQ(UnitsOfTheRun().rewardedAdUnitIds, (Texts{"rewarded-main", std::string("rewarded-") + id}));
        // Two units with one id would both report its revenue.
        const auto ids = UnitsOfTheRun().EnumerateAllAdUnitIds();
        EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
    }
}

TEST_F(AdRules, RegionalOverridesApplyInOrderToTheFirstMatchOfEachSlot) {
    // The overrides for EU run in order, so "a" becomes "b" and then "c". The list of
    // interstitials holds "a" twice and just the first is replaced, while the reserve is a slot of
    // its own and changes too. The entry for "eu" does not match, as case counts, and an empty id
    // is no target for an override.
    Configure(R"({"ads": {
        "mediation": {"interstitial": "a", "reserve_interstitial": "a", "rewarded": "a", "postbid_interstitial": ""},
        "alternative_interstitials": ["a"],
        "geo_overrides": [
            {"geo": "EU", "overrides": [{"ad_type": "Interstitial", "original": "a", "target": "b"}]},
            {"geo": "eu", "overrides": [{"ad_type": "Rewarded", "original": "a", "target": "x"}]},
            {"geo": "EU", "overrides": [{"ad_type": "Interstitial", "original": "b", "target": "c"},
                                        {"ad_type": "Interstitial", "original": "", "target": "x"}]}]}})");
    remote.Set(Keys::maxLevelForAlternativeInter, -1);
    remote.Set(Keys::adGeo, std::string("EU"));
    const auto units = UnitsOfTheRun();
    EXPECT_EQ(units.interstitialAdUnitIds, (Texts{"c", "a"}));
    EXPECT_EQ(units.reserveInterstitialAdUnitId, "c");
    EXPECT_EQ(units.rewardedAdUnitIds, Texts{"a"});
    EXPECT_EQ(units.postbidInterstitialAdUnitId, "");
}

TEST_F(AdRules, InterstitialsWaitForTheLevelAndForEveryCooldown) {
    remote.Set(Keys::interstitialStartShowingLevel, 5);
    remote.Set(Keys::interstitialContinueCooldown, 10);
    remote.Set(Keys::interstitialRestartCooldown, 20);
    remote.Set(Keys::interstitialAfterRewardCooldown, 30);
    const auto secondsRefused = [this] {
        int seconds = 0;
        for (; seconds < 99 && !conditions.CanShowInterstitial(""); ++seconds) {
            scheduler.Step(1);
        }
        return seconds;
    };
    preferences.SetTotalLevelIndex(5);
    // 99 is the cap of the loop and means that the show stayed refused. Before Configure the
    // conditions refuse even at a sufficient level.
    EXPECT_EQ(secondsRefused(), 99);
    conditions.Configure();
    EXPECT_EQ(secondsRefused(), 0);
    // The live rules keep every interstitial single, whatever the configuration allows.
    EXPECT_FALSE(conditions.CanShowDoubleInterstitial(""));
    session.InterstitialShown("");
    scheduler.AdvanceRealTime(1000);
    // The thousand seconds of real time do not count towards the cooldown. It has to be exceeded,
    // not just reached: after 10 seconds the show is still refused and the eleventh step allows
    // it, hence 11, 21 and 31.
    EXPECT_EQ(secondsRefused(), 11);
    session.InterstitialShown("");
    appValues.isLevelRestarted = true;
    EXPECT_EQ(secondsRefused(), 21);
    session.RewardedAdShown("");
    EXPECT_EQ(secondsRefused(), 31);
    preferences.SetTotalLevelIndex(4);
    EXPECT_EQ(secondsRefused(), 99);
}

TEST_F(AdRules, ACooldownOfTenSecondsIsOverAfterSixHundredFramesAndNotOneSooner) {
    remote.Set(Keys::interstitialStartShowingLevel, 0);
    remote.Set(Keys::interstitialRestartCooldown, 10);
    remote.Set(Keys::interstitialAfterRewardCooldown, 10);
    conditions.Configure();
    appValues.isLevelRestarted = true;
    // Whatever time the game has run for before, as the frames of 1/60 s that went by add up one by one.
    for (const long before : {0L, 1L, 599L, 7'777L, 216'000L}) {
        for (const bool afterRewarded : {false, true}) {
            session.Reset();
            scheduler.RunFor(static_cast<double>(before) / 60);
            afterRewarded ? session.RewardedAdShown("") : session.InterstitialShown("");
            for (int frame = 1; frame <= 601; ++frame) {
                scheduler.Step();
                if (frame >= 599) {
                    EXPECT_EQ(conditions.CanShowInterstitial(""), frame > 600)
                        << frame << " frames after a show, " << before << " frames in, rewarded " << afterRewarded;
                }
            }
        }
    }
}

TEST_F(AdRules, AlternativeUnitsServeUpToTheirLevelAndRegularOnesAfterIt) {
    remote.Set(Keys::maxLevelForAlternativeInter, 10);
    // The controller is handed the very configuration that the provider goes on amending.
    EXPECT_EQ(&provider.PrepareOnBoot(), &provider.GetConfig());
    const auto allowedOn = [this](int level) {
        // Turns the level into its zero-based index. The limit is read at each question, so the
        // change to -1 below works without another boot.
        preferences.SetTotalLevelIndex(level - 1);
        Texts allowed{"early", "main", "reserve"};
        std::erase_if(allowed, [&](const auto& id) { return !conditions.CanShowAdUnit("interstitial-" + id, {}); });
        return Join(allowed, " ");
    };
    EXPECT_EQ(allowedOn(10), "early reserve");
    EXPECT_EQ(allowedOn(11), "main reserve");
    remote.Set(Keys::maxLevelForAlternativeInter, -1);
    EXPECT_EQ(allowedOn(1), "main reserve");
}

TEST_F(AdRules, RulesFromDataSkipTheStartOfPlay) {
    const SkipAdCondition rule({.secondsInApp = 60, .secondsInSession = 10, .triggersCount = 1}, session);
    session.session = 2;
    scheduler.Step(10);
    EXPECT_FALSE(rule.IsMet(""));
    // Ten seconds in the session are not enough by themselves, as the rule also wants one trigger.
    // Below, the same state is refused again once the session is the first.
    session.InterstitialTriggered("a");
    EXPECT_TRUE(rule.IsMet(""));
    EXPECT_FALSE(SkipAdCondition({.firstSessionsCount = 2}, session).IsMet(""));
    session.session = 1;
    EXPECT_FALSE(rule.IsMet(""));
}

TEST_F(AdRules, RulesFromDataGiveEachPlacementItsOwnPace) {
    const auto config = FromJson<AdsConfig>(R"({"defaultMinimumDelay": 10, "defaultRewardedMinimumDelay": 50,
        "doubleInterstitialConfig": {"enable": true, "placements": ["custom"], "frequency": 1},
        "placementConfigs": {"third": {"showEvery": 3, "ignoreMinimumDelay": true}, "custom": {"customMinimumDelay": 30}}})");
    const CompositeAdCondition rules(config.CreateShowInterstitialConditions(history));
    const CompositeAdCondition doubles(config.CreateShowDoubleInterstitialConditions(history));
    session.session = 1;
    session.RewardedAdShown("");
    scheduler.Step(31);
    // 31 seconds after a rewarded ad the placement's own delay of 30 is over, while "other" still
    // waits for the default of 50.
    EXPECT_TRUE(rules.IsMet("custom"));
    EXPECT_FALSE(rules.IsMet("other"));

    std::string verdicts;
    for (int i = 0; i < 5; ++i) {
        // The trigger comes before the question, and the verdict is reported back as a request or
        // a skip, since the rule counts on both. With showEvery at 3, triggers 1 and 4 pass.
        session.InterstitialTriggered("third");
        verdicts += rules.IsMet("third") ? 'y' : 'n';
        verdicts.back() == 'y' ? session.InterstitialDidRequest("third") : session.InterstitialSkipped("third");
    }
    EXPECT_EQ(verdicts, "ynnyn");
    EXPECT_EQ(session.GetConsecutiveSkips("third"), 1);
    EXPECT_EQ(session.GetConsecutiveSkips("custom"), 0);

    EXPECT_FALSE(doubles.IsMet("custom"));
    session.InterstitialShown("long");
    EXPECT_TRUE(doubles.IsMet("custom"));
    EXPECT_FALSE(doubles.IsMet("other"));
    scheduler.Step(6);
    // The cooldown belongs to the placement shown last, not to the one that asks. Six seconds
    // after "long", its 60 seconds still block "short"; in the next line "long" has just the
    // default of 5, and the 60 of "short" do not matter.
    EXPECT_FALSE(CooldownPerPlacementAdCondition({{{"long", 60}}, 5}, history).IsMet("short"));
    EXPECT_TRUE(CooldownPerPlacementAdCondition({{{"short", 60}}, 5}, history).IsMet("short"));
}

TEST(AdRuleFamily, ComparisonsCampaignsAndRetentionCooldowns) {
    const auto three = [] { return 3; };
    std::string verdicts;
    // Both sides are 3, so a "y" marks an operator that holds for equal values.
    for (const auto& comparison : enumerators<IntAdConditionConfig::Operator>) {
        verdicts += IntAdCondition({three, comparison.value, three}).IsMet("") ? 'y' : 'n';
    }
    EXPECT_EQ(verdicts, "nyyyn");

    const auto passes = [&](const std::string& network) {
        // The level is 3: too low for the usual minimum of 10, but enough for the 2 of a network
        // whose name contains "rush" in any case.
        return ImpatientCampaignsMinLevelCondition({10, 2, {"rush"}, three, [=] { return network; }}).IsMet("");
    };
    EXPECT_TRUE(passes("Spring RUSH ads"));
    EXPECT_FALSE(passes("Organic") || passes(""));

    // An entry applies within its days, the last one included, and to its ad type if it names one.
    // Day 3 gives 20; day 4 gives 40 for interstitials, and 60, the default, for rewarded ads.
    const RetentionBasedCooldownConfig byDay{60, {{20, 0, 3}, {40, 4, std::nullopt, Ad::Interstitial}}};
    EXPECT_EQ(byDay.SelectCooldown(3, Ad::Rewarded), 20);
    EXPECT_EQ(byDay.MakeCooldownConditionConfig(4, Ad::Interstitial).cooldown, 40);
    EXPECT_EQ(byDay.SelectCooldown(4, Ad::Rewarded), 60);
    EXPECT_TRUE(byDay.IsDynamicCooldownActive());
    // The extra pair of parentheses keeps the macro from taking the commas inside the braces as
    // its own.
    EXPECT_FALSE((RetentionBasedCooldownConfig{60, {{20, 0, 3}}}.IsDynamicCooldownActive()));
}

/// One run of a game that has the early-interstitials plugin, registered before the ads start.
struct EarlyRun final : EarlyInterstitialsPlugin::IDataSource {
    EarlyRun(TestServices& services, int startLevel)
        : level(startLevel),
          session(services.scheduler),
          ads({services.scheduler, services.device, session, units.Factory()}),
          plugin(ads, *this, {{"EARLY"}, {"late", "early"}, {{0.01, 10}, {0.02, 5}}, 0.5, 2}, services.store) {
        config.adUnits.interstitialAdUnitIds = {"late", "early"};
        units["early"].ready = units["late"].ready = true;
        ads.RegisterPlugin(plugin);
        ads.Initialize(config, nullptr);
    }

    int CurrentLevel() const override { return level; }
    void Reach(int next) { currentLevelChanged.Raise(level = next); }
    bool MayShow(const char* id) { return ads.AdsConditions().CanShowAdUnit(id, {}); }

    int level;
    AdScripts units;
    AdsControllerConfig config{.adUnits = OneUnitEach()};
    AdsSessionValues session;
    AdsController ads;
    EarlyInterstitialsPlugin plugin;
};

TEST_F(AdRules, EarlyDiscountsOutliveTheRunButNotTheStage) {
    {
        EarlyRun run(*this, 3);
        EXPECT_EQ(run.units["early"].floor, 0.02);
        run.ads.ShowInterstitial("", nullptr);
        run.ads.ShowInterstitial("", nullptr);
        // Two shows halve the floor twice, so the multiplier is 0.25. The block then ends the
        // first run, and the second one can learn of the discount from the store alone.
        EXPECT_EQ(store.GetString("early_inters_price_floor_state"), R"([{"AdUnitId":"early","Multiplier":0.25}])");
    }
    EarlyRun run(*this, 3);
    run.Reach(4);
    // 0.02 times the stored 0.25. At level 5 the next stage begins with its full floor of 0.01,
    // and without the plugin the unit has no floor and the record is empty.
    EXPECT_EQ(run.units["early"].floor, 0.005);
    run.Reach(5);
    EXPECT_EQ(run.units["early"].floor, 0.01);
    run.ads.UnregisterPlugin(run.plugin);
    EXPECT_EQ(run.units["early"].floor, std::nullopt);
    EXPECT_EQ(store.GetString("early_inters_price_floor_state"), "[]");
}

TEST_F(AdRules, EarlyFloorsSurviveBadRecords) {
    // A broken record means no discount, and a multiplier is held between 0 and 1: 4 leaves the
    // floor at 0.02 and -1 brings it to 0. The entry for an unknown unit does not spoil the one
    // after it.
    const std::pair<const char*, double> cases[] = {
        {"{oops", 0.02},
        {R"([{"AdUnitId":"early","Multiplier":4}])", 0.02},
        {R"([{"AdUnitId":"gone"},{"AdUnitId":"early","Multiplier":-1}])", 0}};
    for (const auto& [record, floor] : cases) {
        store.SetString("early_inters_price_floor_state", record);
        EXPECT_EQ(EarlyRun(*this, 3).units["early"].floor, floor) << record;
    }
}

TEST_F(AdRules, LateUnitsTakeOverAfterTheLastStageOrWhenMuted) {
    EarlyRun run(*this, 1);
    EXPECT_FALSE(run.ads.IsInterstitialPossibleToShow("") || run.MayShow("late"));
    // A late unit may still stand in for a rewarded ad, as the plugin holds it back from
    // interstitial shows alone.
    EXPECT_TRUE(run.ads.AdsConditions().CanShowAdUnit("late", AdShowContext::RewardedAd("")));
    // The units of a double are interstitials like any other.
    EXPECT_FALSE(run.ads.AdsConditions().CanShowAdUnit("late", AdShowContext::DoubleInterstitial("")));
    run.plugin.SetMute(true);
    EXPECT_TRUE(run.plugin.Mute());
    EXPECT_TRUE(run.ads.IsInterstitialPossibleToShow("") && run.MayShow("late") && !run.MayShow("early"));
    // The plugin leaves doubles to the other rules.
    EXPECT_TRUE(run.plugin.ExtraConditions()->CanShowDoubleInterstitial(""));
    run.plugin.SetMute(false);
    // Level 10 ends the last stage. The late unit takes over, and the early one, last in the
    // configured list, stops loading by itself and loses its floor.
    run.Reach(10);
    EXPECT_TRUE(run.MayShow("late"));
    EXPECT_FALSE(run.ads.AdUnits().GetInterstitials(AdChannel::Main).back()->autoload);
    EXPECT_EQ(run.units["early"].floor, std::nullopt);
}

class EcpmMilestone : public ServiceFixture, IAdjustEcpmEventsProvider, IAdjustEcpmUserProgress {
protected:
    std::vector<AdjustEcpmEventData> GetEventDatas() const override { return {{20, 12.5, 3, "token"}}; }
    int CompletedLevels() const override { return completedLevels; }

    /// A run in which these interstitials are seen, and then a level completed. Gives the number of events sent.
    size_t Play(std::vector<double> revenues, int level) {
        AdjustEcpmEventTracker tracker(*this, analytics.tracker, *this, store);
        tracker.UpdateConfig({.completedLevels = 20, .shownInters = 2, .tier = 3, .ecpm = 12.5});
        analytics.Take();
        // A rewarded ad must not count: its revenue of 9 would fill one of the two places and lift
        // any average over the limit.
        tracker.OnInterstitialShown({9, "rewarded"});
        for (const double revenue : revenues) {
            tracker.OnInterstitialShown({revenue, "interstitial"});
        }
        completedLevels = level;
        tracker.OnLevelCompleted();
        return analytics.Take("attribution").size();
    }

    int completedLevels = 0;
    TestAnalytics analytics{*this};
};

TEST_F(EcpmMilestone, IsSentOnceForTheFirstInterstitialsAtExactlyItsLevel) {
    store.SetString("ADJUST_ECPM_SAVE", "{damaged");
    // The damaged record counts as empty. Across the runs the first two interstitials bring 0.01
    // and 0.02, an average of 0.015 or 15 per thousand, which is over 12.5. Were the third, worth
    // 0, counted too, the average would be 10 and fail. Levels 19 and 21 send nothing and leave
    // the chance open; level 20 sends the event once.
    EXPECT_EQ(Play({0.01}, 19), 0);
    EXPECT_EQ(Play({0.02, 0}, 21), 0);
    EXPECT_EQ(Play({}, 20), 1);
    EXPECT_EQ(Play({1}, 20), 0);
}

TEST_F(EcpmMilestone, AMissIsFinal) {
    // Two times 0.01 make 10 per thousand, under 12.5. The attempt is stored all the same, so a
    // later run cannot try again.
    EXPECT_EQ(Play({0.01, 0.01}, 20), 0);
    EXPECT_EQ(store.GetString("ADJUST_ECPM_SAVE"), R"({"IsTrackAttempted":true,"InterRevenues":[0.01,0.01]})");
}

}  // namespace
}  // namespace PL
