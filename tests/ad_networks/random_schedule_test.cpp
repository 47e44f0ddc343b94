/*
 * Plays random but repeatable sessions against the whole advertising stack and checks that each
 * request is answered exactly once, with success just when its ad was watched. A seed drives
 * everything in a Schedule: the configuration, the requests, the state of the network, and the
 * exceptions thrown from listeners, plugin and callbacks. Play takes random turns and then winds
 * down without new requests, after which Check looks at the final state. The test runs the seeds
 * in batches and also demands that each batch has reached a list of outcomes and steps.
 */
#include <deque>
#include <set>
#include <stdexcept>

#include "ad_networks/mediation/bid_preloader.h"
#include "ad_networks/mediation/mediation_provider.h"
#include "ads/ads_session_values.h"
#include "base/enum.h"
#include "sdk/ads/local_bid_service.h"
#include "sdk/ads/local_mediation.h"
#include "support/scripted_ads.h"
#include "support/service_fixture.h"
#include "support/test_remote_config.h"

namespace PL {
namespace {

struct Mischief : std::runtime_error {
    Mischief() : std::runtime_error("mischief") {}
};

/// What all schedules together have reached, so that a change cannot make the test blind unnoticed.
using Coverage = std::set<std::string>;

/// One game's advertising, real from the presenter down to the mediation, under a player, a network, listeners, a
/// plugin and callbacks that do whatever a seed says.
class Schedule final : IHouseAdScreen, IApplovinNetworkInitializer {
public:
    Schedule(uint64_t seed, TestRemoteConfig& remote, Coverage& coverage)
        : random(seed), remote(remote), coverage(coverage) {
        // Any exception other than Mischief that the scheduler catches is a real error and fails
        // the test.
        scope.Listen(scheduler.errorCaught,
                     [](const std::exception_ptr& error) { EXPECT_EQ(Describe(error), "mischief"); });
        AddUnrulyListeners();
        // After them, so that it suffers from their exceptions.
        presenter.emplace(AdsPresenter::Setup{scheduler, device, ads, remote, screens, screens, screens});
        ads.RegisterPlugin(plugin);
        // Seldom enough to leave the rewarded ads' own fallbacks room.
        config.canFallbackToDoubleInterstitial = random.Chance(0.3);
        ads.DisableAd(Ad::Interstitial);
        ads.DisableAd(Ad::Rewarded);
        house.startFails = random.Chance(0.03);
        conditions.refusedUnit = random.Pick(std::array{"", "mr", "mi", "si"});
        conditions.manualUnit = random.Pick(std::array{"", "", "mr", "mi"});
        // As the boot does, which goes on after asking.
        scheduler.Guard([this] {
            ads.Initialize(config, [this](bool) {
                // Counted before the possible throw, so that Check sees the start even when this
                // callback fails.
                ++starts;
                ThrowSometimes();
            });
        });
        conditions.onAsked = [this] { ThrowSometimes(); };
    }

    // The plugin is declared after the controller and so is destroyed before it; it has to be
    // unregistered while both are alive.
    ~Schedule() override { ads.UnregisterPlugin(plugin); }

    void Play() {
        for (int turn = 0; turn < 80; ++turn) {
            TakeTurn();
        }
        // The network stays as bad as it is: the answers must not depend on its recovering.
        isWindingDown = true;
        // Gives open requests 60 more seconds to be answered. Exceptions go on, but Misbehave asks
        // for nothing new, as a late request might have no time left for its answer.
        for (int turn = 0; turn < 60; ++turn) {
            FinishAd(random.Chance(0.5));
            scheduler.Step(1);
        }
    }

    void Check() const {
        EXPECT_EQ(starts, 1);
        for (const auto& request : requests) {
            EXPECT_EQ(request.answers, 1) << "request " << request.placement;
            // Stays false if an exception from a listener or callback got through the call to the
            // code that asked.
            EXPECT_TRUE(request.askerWentOn) << "request " << request.placement;
        }
        EXPECT_FALSE(ads.IsAdsBusy());
        EXPECT_FALSE(screens.isLoading);
        EXPECT_FALSE(adOnScreen.has_value());
    }

private:
    struct Request {
        std::string placement;
        bool isRewarded = false;
        // Set when ads were disabled at the time of asking. Such a request may succeed without an
        // ad, so OnAnswer does not compare it with wasWatched.
        bool isFree = false;
        bool wasWatched = false;
        int answers = 0;
        bool askerWentOn = false;
    };

    /// Hears of every ad, and fails at it now and then.
    class UnrulyPlugin final : public AdsPluginBase {
    public:
        UnrulyPlugin(IAdsController& ads, Schedule& schedule) : AdsPluginBase(ads, "unruly"), schedule(schedule) {}

        void OnAdLoaded(IAdUnit&) override { schedule.ThrowSometimes(); }
        void OnAdLoadFailed(IAdUnit&, const AdFailure&) override { schedule.ThrowSometimes(); }
        void OnAdShown(IAdUnit&, const std::string&, const AdCallbackResult&) override { schedule.ThrowSometimes(); }

    private:
        void OnEnabled() override { schedule.ThrowSometimes(); }
        // Stays quiet, unlike the other hooks: the destructor of Schedule unregisters the plugin,
        // and an exception leaving a destructor would end the program.
        void OnDisabled() override {}

        Schedule& schedule;
    };

    std::vector<std::string> RandomIds(const std::string& id) {
        using Ids = std::vector<std::string>;
        // Repeated entries serve as weights: of the seven, three give one id, two give two
        // different ids, one gives the same id twice and one a blank id.
        return random.Pick(
            std::array{Ids{id}, Ids{id}, Ids{id}, Ids{id, id + "2"}, Ids{id, id + "2"}, Ids{id, id}, Ids{" "}});
    }

    AdsControllerConfig RandomConfig() {
        // Braced initialisers are evaluated from left to right, so the draws come in a fixed order
        // and a seed keeps its meaning from one compiler to the next.
        AdsControllerConfig made{.adUnits = OneUnitEach(),
                                 .postbid = {random.Chance(0.3), random.Chance(0.5) ? 1 : 1.5, 2, 0.3f},
                                 .useReserveAdChannel = random.Chance(0.6),
                                 .canFallbackToInterstitial = random.Chance(0.6),
                                 .canFallbackToDoubleInterstitial = random.Chance(0.7),
                                 .useDoubleInterstitials = random.Chance(0.4)};
        made.adUnits.interstitialAdUnitIds = RandomIds("mi");
        made.adUnits.rewardedAdUnitIds = RandomIds("mr");
        made.adUnits.secondInterstitialAdUnitIds = RandomIds("si");
        // No banner unit, as it takes no requests. An empty id also fails the start.
        made.adUnits.bannerAdUnitId = random.Chance(0.02) ? "" : " ";
        return made;
    }

    template <class... Events>
    void Disturb(const Events&... events) {
        (scope.Listen(events, [this] { Misbehave(); }), ...);
    }

    void AddUnrulyListeners() {
        const auto cover = [this](auto step, IAdUnit*) { coverage.insert(EnumName(step)); };
        scope.Listen(ads.interstitialStepStarted, cover);
        scope.Listen(ads.doubleInterstitialStepStarted, cover);
        scope.Listen(ads.rewardedStepStarted, cover);
        Disturb(ads.interstitialWillShow, ads.interstitialStepStarted, ads.interstitialDidShow, ads.interstitialDidFail,
                ads.interstitialAdLoaded, ads.doubleInterstitialCurtainAction, ads.doubleInterstitialStepStarted,
                ads.rewardedWillShow, ads.rewardedStepStarted, ads.rewardedDidShow, ads.rewardedDidFail,
                ads.rewardedAdLoaded, ads.rewardLoadingAction, ads.anyAdErrorOccured, ads.revenuePaid,
                ads.MonetizationAreaHandling().areaLeft);
    }

    void Misbehave() {
        // Asking from inside an event makes requests nest: an answer may lead to the next request
        // before the first call has returned. The low chance lets such chains die out.
        if (!isWindingDown && random.Chance(0.04)) {
            Ask();
        }
        ThrowSometimes();
    }

    void ThrowSometimes() {
        if (random.Chance(0.04)) {
            throw Mischief();
        }
    }

    void TakeTurn() {
        const int roll = random.Range(0, 100);
        if (roll < 22) {
            // The branches take about 22, 18, 8 and 6 turns in a hundred, and the rest let time
            // pass. Without fullscreen units the fourth share goes to time as well.
            scheduler.Guard([this] { Ask(); });
        } else if (roll < 40) {
            FinishAd(random.Chance(0.7));
        } else if (roll < 48) {
            ChangeTheWeather();
        } else if (const auto units = ads.AdUnits().AllFullscreenAdUnits(); roll < 54 && !units.empty()) {
            // As an old retry timer does.
            random.Pick(units)->Load();
        } else {
            scheduler.Step(random.Pick(std::array{0.016, 0.2, 1.0, 4.0}));
        }
    }

    void ChangeTheWeather() {
        house.fill = random.Chance(0.6);
        house.displayFails = random.Chance(0.25);
        house.loadDelay = random.Pick(std::array{0.f, 0.3f, 3.0f, 12.0f});
        device.onlineOverride = random.Chance(0.85);
        conditions.allowsInterstitials = random.Chance(0.9);
        ads.SetIsAdsEnabled(random.Chance(0.95));
    }

    void Ask() {
        // The callback keeps a reference to the request while later and nested calls add more. A
        // deque leaves references to its elements valid on emplace_back; a vector would not. The
        // placement is the request's index as text, by which FinishAd finds it again.
        auto& request =
            requests.emplace_back(std::to_string(requests.size()), random.Chance(0.55), !ads.IsAdsEnabled());
        const auto callback = [this, &request](const AdCallbackResult& result) { OnAnswer(request, result); };
        const int limit = random.Pick(std::array{-1, 0, 2, 10});
        remote.Set(Keys::attemptLoadRewardedTimeLimit, limit);
        if (!request.isRewarded) {
            presenter->ShowInterstitial(request.placement, callback);
        } else if (ads.IsAdsBusy() && random.Chance(0.5)) {
            // The presenter would refuse it first.
            ads.LoadAndShowRewardedAd(request.placement, static_cast<float>(limit), callback);
        } else {
            presenter->LoadAndShowRewardedAd(request.placement, callback);
        }
        // The answer may have come within the call, and its handler may have thrown: the asker goes on all the same.
        request.askerWentOn = true;
    }

    void OnAnswer(Request& request, const AdCallbackResult& result) {
        ++request.answers;
        coverage.insert(result.success ? "Completed" : EnumName(result.failure.reason));
        if (!request.isFree) {
            // Success must match the watching in both directions: no reward without a watched ad,
            // and no watched ad without its reward.
            EXPECT_EQ(result.success, request.wasWatched) << "request " << request.placement;
        }
        Misbehave();
    }

    void FinishAd(bool toTheEnd) {
        // Emptied before the callbacks run, because closing one ad may bring up the next at once,
        // and ShowFullscreen expects an empty screen.
        if (const auto ad = std::exchange(adOnScreen, std::nullopt)) {
            if (toTheEnd || !ad->isRewarded) {
                // The ad itself does not say whose it is, so the latest "show" entry in the
                // journal gives the placement. The mark is set before onWatched, as the answer may
                // come from within that call. An interstitial counts as watched however it is
                // closed.
                requests.at(std::stoul(journal.Entries("mediation", "show").back().Param("placement"))).wasWatched =
                    true;
                ad->onWatched();
            }
            ad->onClosed();
        }
    }

    void ShowFullscreen(FullscreenHouseAd ad) override {
        // Throws before the ad is stored, so a failed show leaves the screen empty and there is
        // nothing to finish.
        ThrowSometimes();
        EXPECT_FALSE(adOnScreen.has_value());
        EXPECT_TRUE(ads.IsAdsBusy());
        adOnScreen = std::move(ad);
    }

    void Initialize(const MediationConfiguration&) override { ThrowSometimes(); }

    void ShowBanner(int, Color) override {}
    void HideBanner() override {}
    float BannerHeight() const override { return 0; }

    // The order of the members matters. RandomConfig draws from random while config is being
    // initialised, and the later objects are built on references to the earlier ones, so each must
    // be declared after what it uses.
    Random random;
    TestRemoteConfig& remote;
    Coverage& coverage;
    std::deque<Request> requests;
    std::optional<FullscreenHouseAd> adOnScreen;
    int starts = 0;
    bool isWindingDown = false;

    Scheduler scheduler;
    Device device;
    PreferenceStore store;
    Journal journal;
    HouseAdsSettings house;
    LocalMediation mediation{scheduler, device, store, journal, house, *this};
    LocalBidService bids{scheduler, device, journal, house};
    const ApplovinStaticAdsSettings account{.sdkKey = "key"};
    const AmazonAdsSettings bidAccount;
    const MediationAccess access{scheduler, mediation, account};
    AdsControllerConfig config = RandomConfig();
    FakeAdsConditions conditions;
    AdsSessionValues session{scheduler};
    FullAdsController ads{{scheduler, device, session,
                           [this] {
                               return std::make_unique<ApplovinAdsProvider>(
                                   access, std::vector<IApplovinNetworkInitializer*>{this});
                           },
                           AmazonAdsPreloaderFactory{bids, bidAccount, access}, &conditions}};
    UnrulyPlugin plugin{ads, *this};
    FakeAdScreens screens;
    std::optional<AdsPresenter> presenter;
    // Declared last and so destroyed first, which ends the listening before the objects that raise
    // the events go away.
    Scope scope{scheduler};
};

// In batches, so that they can run side by side.
constexpr int seedsPerBatch = 500;
using RandomSchedules = testing::TestWithParam<int>;

TEST_P(RandomSchedules, EveryRequestIsAnsweredOnceAndNoRewardIsFree) {
    TestRemoteConfig remote;
    Coverage coverage;
    // Stops at the first seed that fails, and the trace names it; running that seed alone repeats
    // the same draws.
    for (int seed = GetParam(); seed < GetParam() + seedsPerBatch && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Schedule schedule(seed, remote, coverage);
        schedule.Play();
        schedule.Check();
    }
    // Coverage is judged after a full batch, as one cut short would also report outcomes it had no
    // chance to reach. Each batch has its own set, so its 500 seeds must reach everything by
    // themselves.
    ASSERT_FALSE(HasFailure());
    for (const char* reached :
         {"Completed", "Dismissed", "Busy", "Skipped", "Timeout", "NoFill", "NoConnection", "NotReady",
          "FailedToDisplay", "ShowMain", "ShowReserve", "ShowFirstAd", "ShowSecondAd"}) {
        EXPECT_TRUE(coverage.contains(reached)) << reached;
    }
    // Goes through the enumeration itself, so a step added later fails here until some schedule
    // reaches it.
    for (const auto& step : enumerators<RewardedStep>) {
        EXPECT_TRUE(coverage.contains(std::string(step.name))) << step.name;
    }
}

// Gives the first seeds 0, 500, 1000 and 1500, so seeds 0 to 1999 are played in four batches.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomSchedules, testing::Range(0, 4 * seedsPerBatch, seedsPerBatch));

}  // namespace
}  // namespace PL
