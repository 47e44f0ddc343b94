/*
 * Runs the installed advertising on a test stage: settings go in as JSON, time moves on with
 * `RunFor`, controls are tapped by name, and the outcome is read from the journal, the analytics
 * and the screen. `Start` builds the installer, the link to the game and the views, in that order,
 * and has to come before `ads`, `link` or `ui` is used. Requests are tasks that stay pending while
 * an ad is up, and `CloseAfter` carries one from its wait through the tap to its result.
 */
#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>

#include "ad_networks/ads_installer.h"
#include "ad_networks/view/ads_banner_panel.h"
#include "core/persistence/preferences.h"
#include "core/persistence/prefs_persistence.h"
#include "core/time/pause_checker.h"
#include "core/time/time_source.h"
#include "sdk/crash_reporter.h"
#include "support/fake_device_services.h"
#include "support/fake_levels_controller.h"
#include "support/scripted_ads.h"
#include "support/stage.h"
#include "support/test_analytics.h"
#include "support/test_remote_config.h"
#include "ui/popup_installer.h"

namespace PL {
namespace {

using Texts = std::vector<std::string>;

/// The shipped advertising on a real canvas, over a screen with one button.
class InstalledAds : public testing::Test, public Stage, IGameTypeController {
protected:
    InstalledAds() : Stage({.size = {810, 1440}}) {
        // Stands for the game itself: while an ad or a popup covers the screen, this button cannot
        // be tapped.
        Screens().Add<Button>({.name = "game", .text = "Game"});
        // Preferences and levels are given the same index. Index 12 appears in the revenue reports
        // as level 13.
        preferences.SetTotalLevelIndex(12);
        levels.totalLevelIndex = 12;
        screens.consentSettled.Set();
    }

    bool Start(std::string_view adsSettings = "{}") {
        // The argument becomes the member "ads", so `{"fill": false}` is merged as
        // `{"ads":{"fill": false}}`.
        settings.Merge(R"({"ads":)" + std::string(adsSettings) + "}", "test settings");
        // On a second start this destroys the previous installer first, so `ui` and `link`, which
        // were built on it, must be reset beforehand.
        ads.emplace(
            *this, AdsInstaller::Services{journal, crashReporter, preferences, gameContext, remote, analytics.tracker});
        auto started = ads->Initialize();
        RunUntil([&] { return started.IsDone(); });
        // The fixture inherits this interface privately, so the conversion has to happen here,
        // inside the class, and not within `emplace`.
        const IGameTypeController& gameType = *this;
        link.emplace(ads->controller, levels, gameType);
        ui.emplace(*this, AdsUIInstaller::Services{*ads, pauseChecker, popups, remote, screens, screens});
        RunFor(1);
        return started.Result();
    }

    Task<AdCallbackResult> Interstitial(const char* placement) {
        return ShowInterstitialAsync(ui->presenter, placement);
    }
    Task<AdCallbackResult> Rewarded() { return LoadAndShowRewardedAdAsync(ui->presenter, "undo_add"); }

    // Leaves the ad after `seconds`, which must be enough for its close button to work. The task
    // is taken by value, so a test that kept its request moves it in.
    AdCallbackResult CloseAfter(double seconds, Task<AdCallbackResult> request) {
        RunFor(seconds);
        EXPECT_TRUE(request.IsPending());
        EXPECT_TRUE(TapControl("ad.close"));
        RunFor(0.4);
        // Without an answer there is no result to return, so the test ends with an exception.
        return request.IsDone() ? request.Result() : throw std::runtime_error("The request was not answered");
    }

    // One text for each ad shown, in journal order, such as "interstitial restart_use". The banner
    // is listed too.
    Texts Shown() {
        Texts shown;
        for (const auto& entry : journal.Entries("mediation", "show")) {
            shown.push_back(entry.Param("format") + " " + entry.Param("placement"));
        }
        return shown;
    }

    GameType CurrentType() const override { return GameType::Default; }
    ILevelsController& LevelsController() const override { return levels; }
    void SetGameType(GameType) override {}

    // Members are built from top to bottom and destroyed in reverse, so each stands below what it
    // is given: `ui` goes before `link`, and `link` before `ads`.
    Journal journal;
    LocalCrashReporter crashReporter{journal};
    PlayerPrefsPersistence persistence{store, clock};
    Preferences preferences{persistence, clock, device.application.version};
    GameContext gameContext;
    TestRemoteConfig remote;
    RealTimeSource timeSource{clock};
    PauseChecker pauseChecker{scheduler, timeSource, pauseChanged, focusChanged};
    TestAnalytics analytics{*this};
    // Mutable because `LevelsController` is const and yet hands it out by non-const reference.
    mutable FakeLevelsController levels;
    FakeAdScreens screens;
    FakeSound sound;
    FakeFeedback feedback;
    // Declared after `sound` and `feedback`, so that the popups under it are destroyed before the
    // services they use.
    OwnedNode<Widget> popupsRoot = canvas.Root(CanvasLayer::Popups).Add<Widget>({.anchor = Anchor::fill});
    PopupInstaller popups{*popupsRoot, feedback, sound};
    // These three stay empty until `Start`, so that each test can choose its settings first.
    std::optional<AdsInstaller> ads;
    std::optional<ApplovinAdsController::GameLink> link;
    std::optional<AdsUIInstaller> ui;
};

TEST_F(InstalledAds, AnInterstitialHoldsTheScreenForTwoSecondsAndStartsItsCooldown) {
    Start();
    auto request = Interstitial("restart_use");
    EXPECT_FALSE(CanTap("game"));
    // The close button is still dead at 1.9 seconds, and the 0.1 that `CloseAfter` adds makes the
    // full two.
    RunFor(1.9);
    EXPECT_FALSE(CanTap("ad.close"));
    EXPECT_TRUE(CloseAfter(0.1, std::move(request)).success);
    EXPECT_TRUE(CanTap("game"));
    EXPECT_EQ(Shown(), (Texts{"banner gameplay_bottom", "interstitial restart_use"}));
    EXPECT_TRUE(ads->appValues.isLevelRestarted);
    // The result is read without letting time pass: a request during the cooldown is answered at
    // once, as skipped.
    EXPECT_TRUE(Interstitial("level_finish").Result().IsSkipped());

    // With the cooldown at zero the same placement shows again, and finishing a level clears the
    // restart flag that `restart_use` had set.
    remote.Set(Keys::interstitialRestartCooldown, 0);
    remote.Announce();
    RunFor(1);
    EXPECT_TRUE(CloseAfter(2, Interstitial("level_finish")).success);
    EXPECT_FALSE(ads->appValues.isLevelRestarted);
}

TEST_F(InstalledAds, ARewardedAdPaysAfterFiveSecondsOnScreenAndCanBeLeftBefore) {
    Start();
    auto request = Rewarded();
    SetPaused(true);
    // Ten seconds in the pause do not count. If they did, the 4.8 that follow would be well past
    // the five needed, and the ad would pay.
    RunFor(10);
    SetPaused(false);
    EXPECT_TRUE(CloseAfter(4.8, std::move(request)).IsDismissed());
    EXPECT_TRUE(Shows(strings["ads.failure.cancelled"]));
    EXPECT_TRUE(TapControl("error.close"));
    EXPECT_TRUE(CloseAfter(5, Rewarded()).success);
    EXPECT_TRUE(CanTap("game"));
}

TEST_F(InstalledAds, ComingBackAfterAWhileShowsAnInterstitialUnlessAPopupIsOpen) {
    Start();
    remote.Set(Keys::isInterstitialFromBackgroundEnabled, true);
    // Leaves the game and comes back, then returns the last ad shown, which is the old one if
    // coming back brought none.
    const auto comeBackAfter = [this](double seconds) {
        SetFocus(false);
        SetPaused(true);
        RunFor(seconds);
        SetPaused(false);
        SetFocus(true);
        RunFor(0.1);
        return Shown().back();
    };
    const std::string fromBackground = "interstitial return_from_background";
    // Twenty seconds away are too few and forty are enough, as the last line shows. In between,
    // forty bring nothing because the error popup from the abandoned rewarded ad is open.
    EXPECT_NE(comeBackAfter(20), fromBackground);
    CloseAfter(1, Rewarded());
    EXPECT_TRUE(Shows(strings["ads.failure.cancelled"]));
    EXPECT_NE(comeBackAfter(40), fromBackground);
    EXPECT_TRUE(TapControl("error.close"));
    RunFor(0.4);
    EXPECT_EQ(comeBackAfter(40), fromBackground);
}

TEST_F(InstalledAds, RevenueIsReportedWithTheLevelItWasEarnedOn) {
    Start();
    const auto reportFor = [this](const char* placement) {
        // Empties the list, so that the first event read below is the one raised here.
        analytics.Take();
        ads->controller.revenuePaid.Raise({.ad = Ad::Interstitial, .currency = "USD", .placement = placement});
        const auto report = analytics.Events("ad_revenue").at(0);
        return report.Param("level_id") + " " + report.Param("position") + " " + report.Param("mode");
    };
    CloseAfter(2, Interstitial("restart_use"));
    EXPECT_EQ(analytics.Events("ad_revenue").back().Param("waterfall_network_name"), "House");

    // The completed game now differs from the current one. `restart_use` is reported with the
    // current level, index 12 in the main mode, and `level_finish` with the completed one.
    gameContext = {LevelIndex{"won", 3}, GameType::Special};
    EXPECT_EQ(reportFor("restart_use"), "level 13 main");
    EXPECT_EQ(reportFor("level_finish"), "won 3 special");
    // Without the link to the game the report still goes out, with an empty level id, position 0
    // and mode "none".
    link.reset();
    EXPECT_EQ(reportFor("restart_use"), " 0 none");
}

TEST_F(InstalledAds, ARevenueReportThatFailsIsReportedAndTheAdStillPays) {
    Start();
    int errors = 0;
    const Connection listening = scheduler.errorCaught.Connect([&] { ++errors; });
    // `level_finish` is the placement whose report reads the completed game, so this value, which
    // is no game type, makes the report fail. The error is caught once and the request succeeds
    // all the same.
    gameContext.completedGameType = static_cast<GameType>(99);
    EXPECT_TRUE(CloseAfter(2, Interstitial("level_finish")).success);
    EXPECT_EQ(errors, 1);
}

TEST_F(InstalledAds, NonsenseInTheRemoteValuesStopsNoRequest) {
    // Set before `Start`, so that the initialization has to cope with these values as well as the
    // requests.
    for (const auto key : {Keys::attemptLoadRewardedTimeLimit, Keys::interstitialStartShowingLevel,
                           Keys::interstitialContinueCooldown, Keys::maxLevelForAlternativeInter}) {
        remote.Set(key, std::string("soon"));
    }
    remote.Set(Keys::interstitialAfterRewardCooldown, std::numeric_limits<int>::min());
    remote.Set(Keys::isActiveRetentionDayAdUnits, std::vector{1, 2});
    remote.Set(Keys::adGeo, 7);
    EXPECT_TRUE(Start());
    EXPECT_TRUE(CloseAfter(5, Rewarded()).success);
    EXPECT_TRUE(CloseAfter(2, Interstitial("level_finish")).success);
}

TEST_F(InstalledAds, WithoutFillTheSpinnerGivesWayToAnErrorAndOneReport) {
    Start(R"({"fill": false})");
    EXPECT_TRUE(Interstitial("level_finish").Result().IsNoFill());
    auto request = Rewarded();
    // The rewarded request gives up at ten seconds: at 9.9 the game is still covered, and at 10.4
    // the answer is a timeout.
    RunFor(9.9);
    EXPECT_FALSE(CanTap("game"));
    RunFor(0.5);
    EXPECT_EQ(request.Result().failure.reason, AdFailureReason::Timeout);
    EXPECT_TRUE(TapControl("error.close"));
    RunFor(0.4);
    EXPECT_TRUE(CanTap("game"));
    // One report for each of the two requests.
    EXPECT_EQ(analytics.Events("ad_not_shown").size(), 2);
    EXPECT_EQ(Shown(), Texts{});
}

TEST_F(InstalledAds, TheRemoteSwitchDecidesWhetherAnInterstitialMayStandIn) {
    Start(
        R"({"mediation": {"rewarded": " ", "reserve_rewarded": ""}, "controller": {"can_fallback_to_interstitial": true}})");
    // The settings already allow the fallback, yet the request fails until the remote switch is on
    // as well.
    EXPECT_FALSE(Rewarded().Result().success);
    remote.Set(Keys::isShowInterstitialAfterFailedReward, true);
    // Two seconds are enough to be paid here, since the ad on screen is an interstitial. It is
    // left out of the count of interstitials shown.
    EXPECT_TRUE(CloseAfter(2, Rewarded()).success);
    EXPECT_EQ(preferences.TotalInterstitialsShownCount(), 0);
}

TEST_F(InstalledAds, AdsComeBackWithTheNetwork) {
    device.onlineOverride = false;
    Start();
    EXPECT_EQ(Interstitial("level_finish").Result().failure.reason, AdFailureReason::NoConnection);
    device.onlineOverride = true;
    // No new request is made: the banner and the next interstitial must load by themselves once
    // the network is back.
    RunFor(50);
    EXPECT_EQ(Shown(), Texts{"banner gameplay_bottom"});
    EXPECT_TRUE(ui->presenter.IsInterstitialReady());
}

TEST_F(InstalledAds, DuplicateIdsDoNotMultiplyTheirRetries) {
    Start(R"({"fill": false, "mediation": {"reserve_interstitial": "interstitial-main"}})");
    for (int second = 0; second < 600; ++second) {
        Step(1);
    }
    // The count takes in the loads of all formats. Fewer than 50 in 600 seconds means more than 12
    // seconds between loads on average.
    EXPECT_LT(journal.Entries("mediation", "load").size(), 50);
}

TEST_F(InstalledAds, TheNoAdsProviderShowsNothingAndPaysAtOnce) {
    EXPECT_TRUE(Start(R"({"provider": "NoAds"})"));
    // Read without running the clock, so the reward has to be there as soon as it is asked for.
    EXPECT_TRUE(Rewarded().Result().success);
    EXPECT_TRUE(journal.Entries("mediation").empty());
}

TEST_F(InstalledAds, ConsentGivenInOneRunHoldsInTheNext) {
    Start();
    ads->controller.SetHasUserConsent(true);
    // Ends the first run. The preferences and the journal belong to the fixture and last into the
    // second, so the journal then holds both initializations, in order.
    ui.reset();
    link.reset();
    Start();
    const auto starts = journal.Entries("mediation", "initialize");
    EXPECT_EQ(starts.at(0).Param("consent"), "false");
    EXPECT_EQ(starts.at(1).Param("consent"), "true");
}

TEST_F(InstalledAds, TheNextRunGoesOnWithTheNextTip) {
    // Each round is a run of its own, left with the ad still on screen, and the second must show
    // the second text.
    for (const char* text : {"house_ad.spare_stick.text", "house_ad.runs.text"}) {
        Start();
        auto request = Rewarded();
        RunFor(1);
        EXPECT_TRUE(Shows(strings[text])) << text;
        ui.reset();
        link.reset();
    }
}

TEST_F(InstalledAds, TheSettingsMilestoneIsJudgedOnItsLevelByTheInterstitialsBefore) {
    Start(R"({"ecpm_milestone": {"config": {"completed_levels": 13, "shown_inters": 1, "tier": 2, "ecpm": 5},
                                 "events": [{"completed_levels": 13, "ecpm": 5, "tier": 2, "adjust_token": "t0k"}]}})");
    // This is the one interstitial that the milestone asks for, shown before its level is reached.
    CloseAfter(2, Interstitial("restart_use"));
    // Drops what has been recorded so far, so that the checks below see just what the change of
    // level sends.
    analytics.Take("attribution");
    preferences.SetTotalLevelIndex(13);
    RunFor(0.1);
    EXPECT_EQ(analytics.Take("attribution"), Texts{"event token=t0k"});
    // Past level 13 the milestone must stay silent.
    preferences.SetTotalLevelIndex(14);
    RunFor(0.1);
    EXPECT_EQ(analytics.Take("attribution"), Texts{});
}

TEST_F(InstalledAds, SettingsThatWouldHoldTheStartAreRefused) {
    // The exception has to come before `Start` waits for the initialization, which this delay
    // would hold up for a billion seconds.
    EXPECT_THROW(Start(R"({"start_delay": 1e9})"), SettingsError);
}

TEST_F(InstalledAds, TheBannerFillsExactlyTheStripKeptForIt) {
    // A recognizable key, which the loop below looks for among the values of each mediation entry
    // and must not find.
    Start(R"({"mediation": {"sdk_key": "secret-key"}})");
    const auto& panel = Screens().Add<AdsBannerPanel>(ads->mediation);
    EXPECT_NEAR(panel.ScreenBounds().max.y, canvas.Find("banner")->ScreenBounds().max.y, 1);
    for (const auto& entry : journal.Entries("mediation")) {
        EXPECT_EQ(std::ranges::count(entry.params, "secret-key", &JournalParams::value_type::second), 0);
    }
}

// Set RINGLET_GALLERY to the start of a file name to look at them.
TEST_F(InstalledAds, EveryTipFitsInEveryLanguage) {
    Start();
    for (int serial = 0; serial < 8; ++serial) {
        // Serials 0 to 3 are checked in English and 4 to 7 in Spanish.
        strings.SetLocale(serial < 4 ? "en" : "es");
        // The check for overflowing texts runs each time, and the picture is taken just when the
        // variable is set. With the prefix "x", the ad of serial 5 is saved as "xad5.png".
        const auto look = [&](const char* what) {
            EXPECT_EQ(canvas.OverflowingTexts(), Texts{});
            if (const char* prefix = std::getenv("RINGLET_GALLERY")) {
                Screenshot(prefix + (what + std::to_string(serial)) + ".png");
            }
        };
        ads->houseAdScreen.ShowBanner(serial, {});
        RunFor(0.3);
        look("banner");
        // The flag is false for serials 0, 3 and 6, and the time is 3 seconds for even serials and
        // 0.5 for odd ones, so the layouts are seen in different combinations.
        ads->houseAdScreen.ShowFullscreen(
            {serial, serial % 3 != 0, serial % 2 == 0 ? 3.0f : 0.5f, [] {}, [] {}, [] {}});
        RunFor(1);
        look("ad");
        EXPECT_TRUE(Shows(strings["house_ad.mark"]));
        // With the second before it this makes three, the longer of the two times, so the close
        // button must work for every serial.
        RunFor(2);
        EXPECT_TRUE(TapControl("ad.close"));
    }
}

}  // namespace
}  // namespace PL
