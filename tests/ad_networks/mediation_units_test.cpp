/*
 * Checks the units that wrap a mediation SDK (interstitials, rewarded ads, banners) and the
 * preloader that bids ahead of them. SilentNetworks stands behind the units as both mediation and
 * bid service: it lists the calls it records, and the test raises the callbacks by hand. The
 * tests' own callbacks note their answers in the same list, so one expected string fixes what
 * happened and in which order. Take empties the list, so each expectation covers what came since
 * the one before.
 */
#include "ad_networks/mediation/banner_unit.h"
#include "ad_networks/mediation/bid_preloader.h"
#include "ad_networks/mediation/fullscreen_units.h"
#include "ad_networks/view/ads_banner_panel.h"
#include "base/enum.h"
#include "support/service_fixture.h"

namespace PL {
namespace {

using Texts = std::vector<std::string>;

/// Notes its calls and answers nothing: the test raises the callbacks.
struct SilentNetworks final : IMediation, IBidService {
    void SetSdkKey(std::string) override {}
    void Initialize(std::vector<std::string>) override {}
    void SetUserId(std::string) override {}
    void SetMuted(bool) override {}
    void SetHasUserConsent(bool) override {}
    void SetDoNotSell(bool) override {}
    void SetVerboseLogging(bool) override {}
    bool IsVerboseLogging() const override { return false; }
    void ShowDebugger() override {}
    bool IsTablet() const override { return isTablet; }
    void SetExtraParameter(const std::string&, const std::string& key, const std::string& value) override {
        calls.push_back(key + "=" + value);
    }
    void SetLocalExtraParameter(const std::string& id, const std::string& key, BidOutcome) override {
        calls.push_back(id + " " + key);
    }
    void Load(MediationFormat, const std::string& id) override {
        calls.push_back("load " + id);
        // A load can lose the ready ad but cannot bring one: tests set isReady themselves, and
        // with keepsAdOnLoad off a load drops the ad.
        isReady = isReady && keepsAdOnLoad;
    }
    bool IsReady(MediationFormat, const std::string&) const override { return isReady; }
    void Show(MediationFormat, const std::string&, const std::string& placement) override {
        calls.push_back("show " + placement);
    }
    void CreateBanner(const std::string&, BannerPosition) override {}
    void SetBannerBackgroundColor(const std::string&, Color) override {}
    void SetBannerPlacement(const std::string&, const std::string&) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    float AdaptiveBannerHeight() const override { return 50; }

    void Initialize(std::string) override {}
    void SetMediationNetwork(std::string) override {}
    void RequestBid(BidRequest request, std::function<void(const BidOutcome&)> answer) override {
        calls.push_back("bid " + request.slotId + " " + std::to_string(request.width));
        answerBid = std::move(answer);
    }

    bool isReady = false;
    bool keepsAdOnLoad = true;
    bool isTablet = false;
    Texts calls;
    std::function<void(const BidOutcome&)> answerBid;
};

class MediationUnits : public ServiceFixture {
protected:
    std::string Take() { return Join(std::exchange(networks.calls, {}), ", "); }
    void Note(const std::string& text) { networks.calls.push_back(text); }

    AdCallback Answer(const std::string& who) {
        return [this, who](const AdCallbackResult& result) {
            Note(who + " " + (result.success ? "ok" : EnumName(result.failure.reason)));
        };
    }

    SilentNetworks networks;
    ApplovinStaticAdsSettings account{.bannerAdUnitId = "b", .interstitialAdUnitId = "i", .rewardedAdUnitId = "r"};
    MediationAccess access{scheduler, networks, account};
    MediationCallbacks& onInterstitial = networks.Callbacks(MediationFormat::Interstitial);
    MediationCallbacks& onRewarded = networks.Callbacks(MediationFormat::Rewarded);
    ApplovinInterstitialProvider interstitial{"i", AdChannel::Main, access};
    ApplovinRewardedAdProvider rewarded{"r", AdChannel::Main, access};
    Scope scope{scheduler};
};

TEST_F(MediationUnits, RetriesDoubleTheirDelayUpToALimitAndAFillResetsIt) {
    // Gives the seconds from a failure to the next recorded call. Take also consumes that call, so
    // the next round starts from an empty list, and the cap of 200 ends the loop if no retry
    // comes.
    const auto secondsToRetry = [this] {
        onInterstitial.loadFailed.Raise({"i", 204});
        int seconds = 0;
        for (; Take().empty() && seconds < 200; ++seconds) {
            scheduler.Step(1);
        }
        return seconds;
    };
    for (const int expected : {2, 4, 8, 16, 32, 64, 64}) {
        EXPECT_EQ(secondsToRetry(), expected);
    }
    // A refused show names the last load failure. After a successful load that reason is gone, and
    // as networks.isReady is still false the answer becomes NotReady.
    interstitial.Show("p", Answer("show"));
    EXPECT_EQ(Take(), "show NoFill");
    onInterstitial.loaded.Raise({"i"});
    interstitial.Show("p", Answer("show"));
    EXPECT_EQ(Take(), "show NotReady");
    EXPECT_EQ(secondsToRetry(), 2);
}

TEST_F(MediationUnits, FloorsAreSentPerThousandWithTiesToEven) {
    // The floor is multiplied by 1000 and sent with at most two decimals: 0.0012345 becomes
    // 1.2345, then 1.23. The ties show the rounding, as 0.125 goes down to 0.12 and 0.375 up to
    // 0.38, each to an even last digit.
    const std::pair<double, std::string> cases[] = {
        {0.0012345, "1.23"}, {0.0015, "1.5"}, {0.000125, "0.12"}, {0.000375, "0.38"}, {0.02, "20"}};
    for (const auto& [cpi, text] : cases) {
        interstitial.SetPriceFloor(cpi);
        interstitial.Load();
        EXPECT_EQ(Take(), "jC7Fp=" + text + ", load i");
    }
    interstitial.SetPriceFloor(std::nullopt);
    interstitial.Load();
    EXPECT_EQ(Take(), "load i");
}

TEST_F(MediationUnits, RewardedCallersShareOneLoad) {
    scope.Listen(rewarded.loaded, [this] { Note("loaded"); });
    rewarded.Load(Answer("a"));
    // Gives up on the waiting caller, who hears Timeout, but not on the load under way: b and c
    // join it, so "load r" appears once.
    rewarded.StopLoading();
    rewarded.Load(Answer("b"));
    rewarded.Load(Answer("c"));
    onRewarded.loaded.Raise({"another unit"});
    onRewarded.loaded.Raise({"r"});
    EXPECT_EQ(Take(), "load r, a Timeout, b ok, c ok, loaded");
}

TEST_F(MediationUnits, WithoutAutoloadAFailureStopsTheUnitAndAnswersItsCallers) {
    rewarded.autoload = false;
    rewarded.Load(Answer("a"));
    onRewarded.loadFailed.Raise({"r", -5001});
    // Longer than the 64 seconds at which the retry delay stops growing, so a retry would show up
    // in the list.
    RunFor(70);
    EXPECT_EQ(Take(), "load r, a NotReadyFailed");
    EXPECT_FALSE(rewarded.IsAlive());
}

TEST_F(MediationUnits, ARewardCountsForOneShowOnly) {
    networks.isReady = true;
    scope.Listen(rewarded.shown, [this](IAdUnit&, const std::string& placement, const AdCallbackResult&) {
        Note("shown " + placement);
    });
    rewarded.Show("p", Answer("a"));
    EXPECT_EQ(rewarded.Placement(), "p");
    onRewarded.rewardReceived.Raise({"r"}, "1");
    onRewarded.hidden.Raise({"r"});
    EXPECT_EQ(Take(), "show p, shown p, a ok, load r");
    EXPECT_EQ(rewarded.Placement(), "");
    // The reward of the first show must not carry over, so b hears Dismissed. No second "load r"
    // is expected, because the load asked for after the first show has not been answered yet.
    rewarded.Show("q", Answer("b"));
    onRewarded.hidden.Raise({"r"});
    EXPECT_EQ(Take(), "show q, shown q, b Dismissed");
}

TEST_F(MediationUnits, CallbacksMayAskTheSameUnitAgain) {
    networks.isReady = true;
    interstitial.Show("p", Answer("a"));
    // Showing q while p is open answers a with Busy before q goes out. When q is hidden, b shows
    // again from within its own answer, so the unit must have let go of b's callback by then, or c
    // would be lost.
    interstitial.Show("q", [this](const AdCallbackResult& result) {
        Answer("b")(result);
        interstitial.Show("again", Answer("c"));
    });
    onInterstitial.hidden.Raise({"i"});
    onInterstitial.displayFailed.Raise({"i", -1009}, {"i"});
    EXPECT_EQ(Take(), "show p, a Busy, show q, b ok, show again, load i, c NoConnection, load i");

    // The first load has to be over before its callers are answered. Otherwise the load asked for
    // from within the answer would join it, and no second "load r" would go out for d.
    rewarded.Load([this](const AdCallbackResult&) { rewarded.Load(Answer("d")); });
    onRewarded.loaded.Raise({"r"});
    onRewarded.loaded.Raise({"r"});
    EXPECT_EQ(Take(), "load r, load r, d ok");
}

TEST_F(MediationUnits, ReportsWaitTheWholeTimeoutForAMissingCreativeId) {
    scope.Listen(interstitial.revenuePaid, [this](const RevenuePaidInfo& info) {
        Note("paid " + info.placement + " " + info.adReviewCreativeId);
    });
    onInterstitial.revenuePaid.Raise({.adUnitId = "i", .revenue = -0.01});
    onInterstitial.revenuePaid.Raise({.adUnitId = "i", .placement = "p"});
    EXPECT_EQ(Take(), "paid p ");

    // The unit reads the timeout when the event comes, so a change after its construction counts.
    // The creative id arrives early, yet the report still waits the full 2 seconds.
    account.adReviewCreativeIdTimeout = 2;
    onInterstitial.revenuePaid.Raise({.adUnitId = "i", .placement = "p"});
    onInterstitial.creativeIdGenerated.Raise({"i"}, "c1");
    RunFor(1.9);
    EXPECT_EQ(Take(), "");
    RunFor(0.1);
    EXPECT_EQ(Take(), "paid p c1");
}

TEST_F(MediationUnits, BannerTakesAnyLoadButOnlyItsOwnRevenue) {
    ApplovinBannerAdUnit banner("b", AdChannel::Main, access);
    auto& onBanner = networks.Callbacks(MediationFormat::Banner);
    scope.Listen(banner.revenuePaid, [this](const RevenuePaidInfo& info) { Note("paid " + info.placement); });
    scope.Listen(banner.bannerLoadFailed, [this](IAdUnit&, const std::string& placement,
                                                 const AdCallbackResult& result) { Answer(placement)(result); });
    banner.SetRefreshRate(2.5);
    banner.SetRefreshRate(3.5);
    banner.Show("bottom");
    EXPECT_EQ(banner.Placement(), "bottom");
    onBanner.loaded.Raise({"other"});
    EXPECT_TRUE(banner.IsReady());
    onBanner.revenuePaid.Raise({"other"});
    onBanner.revenuePaid.Raise({"b"});
    onBanner.loadFailed.Raise({"b", 204});
    EXPECT_FALSE(banner.IsReady());
    // The revenue event was raised before the load failure, yet its report is expected after it,
    // so it is not delivered from within the raise.
    scheduler.Step();
    EXPECT_EQ(Take(), "ad_refresh_seconds=2, ad_refresh_seconds=4, bottom NoFill, paid bottom");

    EXPECT_TRUE(banner.SetPriceFloor(0.002));
    banner.Load();
    EXPECT_FALSE(banner.Burn());
    EXPECT_EQ(Take(), "jC7Fp=2");
}

// The mediation lets a loaded ad meet the floor of every new load, so a burn is a load under the floor in force.
TEST_F(MediationUnits, ABurnLoadsUnderTheFloorInForceAndTellsWhetherTheAdWent) {
    for (IFullscreenAdUnit* unit : std::initializer_list<IFullscreenAdUnit*>{&interstitial, &rewarded}) {
        SCOPED_TRACE(unit->adUnitId);
        unit->SetPriceFloor(0.018);
        networks.isReady = false;
        EXPECT_FALSE(unit->Burn());
        EXPECT_EQ(Take(), "");

        networks.isReady = true;
        networks.keepsAdOnLoad = true;
        EXPECT_FALSE(unit->Burn());
        EXPECT_EQ(Take(), "jC7Fp=18, load " + unit->adUnitId);
        (unit == &interstitial ? onInterstitial : onRewarded).loaded.Raise({unit->adUnitId});

        // The loaded event above has closed the previous load; without it the rewarded unit would
        // join that load instead of sending a new one. This time the load drops the ad, so Burn
        // returns true.
        networks.keepsAdOnLoad = false;
        EXPECT_TRUE(unit->Burn());
        EXPECT_EQ(Take(), "jC7Fp=18, load " + unit->adUnitId);
        EXPECT_FALSE(unit->IsReady());
        EXPECT_FALSE(unit->LoadedAdDetails());
    }
}

TEST(BannerPanel, ReservesWholeUnitsAtAWholeDensity) {
    EXPECT_EQ(AdsBannerPanel::ReservedHeight(50, 480, 2.25f), 67);
    EXPECT_EQ(AdsBannerPanel::ReservedHeight(50, 400, 1), 100);
}

TEST_F(MediationUnits, EachFormatBidsOnceAndAPreloadDuringTheBidIsDropped) {
    const AmazonAdsSettings slots{"app", "inter", "video", "phone", "tablet"};
    const AmazonAdsPreloaderFactory factory{networks, slots, access};
    const auto preloader = factory(AdChannel::Main);
    // The second preload comes while the bid is open and is dropped along with its callback. Once
    // the bid has failed, the third is called back without a new bid, so an error also uses up the
    // format's one bid.
    preloader->PreloadRewardedAd([this] { Note("first"); });
    preloader->PreloadRewardedAd([this] { Note("second"); });
    networks.answerBid(BidError{"none"});
    scheduler.Step();
    preloader->PreloadRewardedAd([this] { Note("third"); });
    EXPECT_EQ(Take(), "bid video 320, r amazon_ad_error, first, third");

    // Read when the bid is requested, not when the preloader is made: the banner bids for the
    // tablet slot at width 728.
    networks.isTablet = true;
    preloader->PreloadBanner(nullptr);
    networks.answerBid(BidResponse{});
    factory(AdChannel::Reserve)->PreloadBanner([this] { Note("reserve"); });
    EXPECT_EQ(Take(), "bid tablet 728, b amazon_ad_response, reserve");
}

}  // namespace
}  // namespace PL
