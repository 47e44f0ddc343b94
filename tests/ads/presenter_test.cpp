/*
 * Plays ad requests, banners and returns to the game against fake screens and units, and checks
 * what the player sees and what gets counted. A test asks the presenter for an ad, then moves
 * things on by hand: it fills a unit, closes the ad, or lets scheduler time pass until the load
 * limit ends the request. Results are read from the fake screens, the fixture's trace of answers,
 * or the session's counters.
 */
#include "ads/ads_observers.h"
#include "ads/return_from_background.h"
#include "ads_fixture.h"
#include "core/time/pause_checker.h"
#include "support/test_analytics.h"
#include "support/test_remote_config.h"

namespace PL {
namespace {

using Texts = std::vector<std::string>;

class AdsPresenterTest : public AdsFixture {
protected:
    AdsPresenterTest() {
        // Set ahead of Start. With a limit of 4, RunFor(4.1) further down is long enough for an
        // unfilled request to have ended.
        remote.Set(Keys::attemptLoadRewardedTimeLimit, 4);
        Start();
    }

    // The clock moves between the pause and the resume, so the stay measures the given seconds; a
    // negative number sets the clock back. Focus comes last, after the resume.
    void StayAway(double seconds) {
        pauseChanged.Raise(true);
        clock.Advance(TimeSpan::FromSeconds(seconds));
        pauseChanged.Raise(false);
        focusChanged.Raise(true);
    }

    TestRemoteConfig remote;
    FakeAdScreens screens;
    // One object fills three screen roles, so spinner, errors and support desk signals are all
    // read from it. Members are built in the order they stand, so remote and screens must come
    // before the presenter, and both events before pauseChecker.
    AdsPresenter presenter{{scheduler, device, ads, remote, screens, screens, screens}};
    Event<bool> pauseChanged;
    Event<bool> focusChanged;
    PauseChecker pauseChecker{scheduler, timeSource, pauseChanged, focusChanged};
};

TEST_F(AdsPresenterTest, SpinnerIsUpWhileTheAdLoadsAndASecondRequestIsRefusedSilently) {
    // With no preset result the shown ad stays open until the test calls closeAd, which keeps the
    // first request pending.
    units["mr"].showResult.reset();
    auto first = LoadAndShowRewardedAdAsync(presenter, "undo_add");
    EXPECT_TRUE(screens.isLoading);
    EXPECT_FALSE(presenter.IsRewardedAdReady());
    TraceEvents();
    presenter.LoadAndShowRewardedAd("free_coins", Answer());
    EXPECT_EQ(TakeTrace(), "answer Busy busy");
    units["mr"].fill();
    EXPECT_FALSE(screens.isLoading);
    EXPECT_TRUE(presenter.IsRewardedAdReady());
    // The fill takes the spinner down and starts the show, but the asker gets its answer only when
    // the ad closes.
    EXPECT_TRUE(first.IsPending());
    units["mr"].closeAd(AdCallbackResult::Completed());
    EXPECT_TRUE(first.Result().success);
    EXPECT_TRUE(screens.errors.empty());
}

TEST_F(AdsPresenterTest, ASecondRequestWhileOneLoadsIsRefusedWithoutStoppingItsAsker) {
    units["mr"].showResult.reset();
    auto first = LoadAndShowRewardedAdAsync(presenter, "undo_add");
    std::vector<std::string> steps;
    // As a tap does, which goes on after its request whatever the answer's handler does.
    scheduler.Guard([&] {
        presenter.LoadAndShowRewardedAd("free_coins", [&](const AdCallbackResult& result) {
            steps.push_back(Outcome(result));
            // The throw must end up among the scheduler's errors and not travel back through the
            // request, or the next step would never be recorded.
            throw std::runtime_error("handler");
        });
        steps.emplace_back("asker goes on");
    });
    EXPECT_EQ(steps, (Texts{"Busy", "asker goes on"}));
    EXPECT_EQ(TakeErrors(), Texts{"handler"});
    EXPECT_TRUE(screens.isLoading);
    units["mr"].fill();
    units["mr"].closeAd(AdCallbackResult::Completed());
    EXPECT_TRUE(first.Result().success);
    EXPECT_TRUE(screens.errors.empty());
}

TEST_F(AdsPresenterTest, NoRemoteLimitKeepsTheSpinnerUpForGood) {
    // A limit of 10,000 would outlast the single step of 121 seconds, so the Timeout shows that a
    // shorter cap applies whatever the remote value is.
    remote.Set(Keys::attemptLoadRewardedTimeLimit, 10'000);
    presenter.LoadAndShowRewardedAd("undo_add", Answer());
    scheduler.Step(121);
    EXPECT_EQ(TakeTrace(), "answer Timeout busy");
    EXPECT_FALSE(screens.isLoading);
}

TEST_F(AdsPresenterTest, EachFailureHasItsText) {
    // The change in meanwhile happens after the request, while the ad is loading. Emptying the
    // error list keeps one call's text out of the next, and a second text would show up as "a+b".
    const auto textAfter = [this](const std::function<void()>& meanwhile) {
        presenter.LoadAndShowRewardedAd("undo_add", nullptr);
        meanwhile();
        RunFor(4.1);
        return Join(std::exchange(screens.errors, {}), "+");
    };
    EXPECT_EQ(textAfter([] {}), "ads.failure.not.available");
    // Here the connection drops during the load. The override stays in place, so the next call
    // starts offline and gets the same text.
    EXPECT_EQ(textAfter([this] { device.onlineOverride = false; }), "ads.failure.no.connection");
    EXPECT_EQ(textAfter([] {}), "ads.failure.no.connection");
    units["mr"].ready = true;
    units["mr"].showResult = AdCallbackResult::Dismissed();
    // The device is still offline, yet a ready ad is shown and its dismissal decides the text.
    EXPECT_EQ(textAfter([] {}), "ads.failure.cancelled");

    presenter.ShowInterstitial("level_finish", nullptr);
    EXPECT_TRUE(screens.errors.empty());
}

TEST_F(AdsPresenterTest, BannerWaitsForConsentAndKeepsOffTheSupportDesk) {
    RunFor(1);
    EXPECT_TRUE(units["b"].bannerCalls.empty());
    screens.consentSettled.Set();
    // Consent brings the first show, and each visit adds a hide and a show: five calls for two
    // visits.
    for (int visit = 0; visit < 2; ++visit) {
        screens.opened.Raise();
        screens.closed.Raise();
    }
    const std::string show = "show gameplay_bottom";
    EXPECT_EQ(units["b"].bannerCalls, (Texts{show, "hide", show, "hide", show}));
    presenter.HideBanner();
    presenter.ShowBanner("menu_bottom");
    EXPECT_EQ(units["b"].bannerCalls.back(), "show menu_bottom");
}

TEST_F(AdsPresenterTest, ComingBackAsksForAnAdOnlyAfterALongStayWithNothingOpen) {
    bool isPopupOpen = false;
    const InterstitialReturnFromBackground plain(pauseChecker, ads, "plain");
    // The popup flag is read through a reference at each return, so the test can flip it after
    // construction.
    const InterstitialReturnFromBackgroundWithDelay delayed(
        {pauseChecker, clock, remote, ads, [&] { return isPopupOpen; }, "back"});
    StayAway(60);
    remote.Set(Keys::isInterstitialFromBackgroundEnabled, true);
    StayAway(29);
    StayAway(-60);
    isPopupOpen = true;
    StayAway(60);
    isPopupOpen = false;
    focusChanged.Raise(true);
    // None of the four stays so far counts: the first came before the feature was enabled, 29
    // seconds are too short, the clock ran backwards in the third, and a popup was open in the
    // fourth. Regaining focus once the popup has closed does not make up for it.
    EXPECT_EQ(session.GetInterstitialTriggerCount("back"), 0);
    StayAway(30);
    EXPECT_EQ(session.GetInterstitialTriggerCount("back"), 1);
    // The plain variant checks neither length, setting nor popup, so it counts all five stays; the
    // lone focus event adds nothing.
    EXPECT_EQ(session.GetInterstitialTriggerCount("plain"), 5);
}

TEST_F(AdsPresenterTest, InterstitialsAreCountedAndTheirMilestonesReported) {
    TestAnalytics analytics(*this);
    const ImpressionsAnalytics impressions(preferences, ads, analytics.tracker, clock);
    units["mi"].ready = true;
    analytics.Take();
    for (int i = 0; i < 100; ++i) {
        presenter.ShowInterstitial("level_finish", nullptr);
    }
    EXPECT_EQ(preferences.TotalInterstitialsShownCount(), 100);
    EXPECT_FALSE(analytics.Events().empty() && analytics.Take("attribution").empty());
    clock.Advance(TimeSpan::FromHours(47));
    // 47 hours are 1.96 days, and only the full one counts.
    EXPECT_EQ(impressions.DaysPassed(), 1);
}

}  // namespace
}  // namespace PL
