/*
 * Checks the services that run around a launch: session counting, the attribution id, callbacks
 * that arrive on another thread, and the crash reporter's user id. Building a service a second
 * time over the same store or folder stands for the next launch, so whatever carries over must
 * have been saved. Waiting for an answer means stepping the scheduler, which also delivers what
 * other threads have posted.
 */
#include <thread>

#include "ads/ads_session_values.h"
#include "analytics/adjust_callbacks.h"
#include "analytics/adjust_id_config.h"
#include "analytics/analytics_session.h"
#include "analytics/firebase_init.h"
#include "support/service_fixture.h"
#include "support/temp_folder.h"
#include "support/test_analytics.h"

namespace PL {
namespace {

using Lines = std::vector<std::string>;

struct StartUp : ServiceFixture {
    // Only real time passes while away; no frame is run between the pause and the return.
    void StayAway(AnalyticsSession& session, double seconds) {
        session.OnPause();
        scheduler.AdvanceRealTime(seconds);
        session.OnReturn();
    }

    // Each config made here shares the fixture's store, and the ids it hands to mediation gather
    // in one list across launches.
    AdjustIdConfig IdConfig() {
        return {store, analytics.service, [this](const std::string& id) { mediationIds.push_back(id); }};
    }

    TestAnalytics analytics{*this};
    AdsSessionValues ads{scheduler};
    Lines mediationIds;
};

TEST_F(StartUp, ASessionBeginsWithEachLaunchAndEachLongAbsence) {
    AnalyticsSession session(scheduler, persistence, ads, analytics.tracker);
    // The session is counted on construction, while its event waits for Initialize.
    EXPECT_EQ(ads.session, 1);
    session.Initialize();
    // 299.9 seconds continue the session and exactly 300 begin a new one.
    StayAway(session, 299.9);
    StayAway(session, 300);
    EXPECT_EQ(ads.session, 2);
    // A second object stands for a relaunch: the count goes on to 3 and the type is new again, not
    // restored.
    AnalyticsSession(scheduler, persistence, ads, analytics.tracker).Initialize();
    EXPECT_EQ(analytics.Take(), (Lines{"start_session session_count=1 session_type=new",
                                       "start_session session_count=2 session_type=restored",
                                       "start_session session_count=3 session_type=new"}));
}

TEST_F(StartUp, AReturnDuringTheStartUpIsNotASession) {
    AnalyticsSession session(scheduler, persistence, ads, analytics.tracker);
    // 400 seconds would be enough for a new session, but before Initialize the absence is ignored.
    StayAway(session, 400);
    session.Initialize();
    EXPECT_EQ(analytics.Take(), Lines{"start_session session_count=1 session_type=new"});
}

TEST_F(StartUp, TheAttributionIdIsIssuedOnceAndPublishedWhenEachServiceIsReady) {
    const TempFolder folder;
    const auto launch = [&](uint64_t seed) {
        LocalAttributionService service(scheduler, analytics.journal, folder.path, seed);
        auto config = IdConfig();
        const AdjustConfigurator configurator(scheduler, service, config, "abcdefgh1234");
        // The id has time to arrive, yet nothing may be sent until the config is initialized.
        RunFor(11);
        EXPECT_TRUE(analytics.Events().empty());
        // An empty id must not be published; the single user_property below carries the service's
        // id.
        config.SetupAdId("");
        config.Initialize();
        EXPECT_EQ(analytics.Take(), Lines{"user_property adjust_id=" + service.Adid()});
        return service.Adid();
    };
    const std::string id = launch(1);
    // Lines(2, id) is two copies of the id, not a list of two different values. Mediation hears it
    // twice in the first launch and once more in the second.
    EXPECT_EQ(mediationIds, Lines(2, id));
    // A different seed with the same folder still yields the first id, so it was read back and not
    // issued anew.
    EXPECT_EQ(launch(2), id);
    EXPECT_EQ(mediationIds, Lines(3, id));
    EXPECT_EQ(store.GetString("com.pl.cached.adid"), id);
}

TEST_F(StartUp, AnAnswerAfterTheConfiguratorHasGoneIsDropped) {
    {
        auto config = IdConfig();
        // Both objects leave scope before the scheduler moves, the configurator first. The answer
        // then arrives with nobody to take it, and must not reach the destroyed config; the filled
        // Adid below shows that it did arrive.
        const AdjustConfigurator configurator(scheduler, analytics.attribution, config, "abcdefgh1234");
    }
    RunFor(11);
    EXPECT_FALSE(analytics.attribution.Adid().empty());
    EXPECT_TRUE(mediationIds.empty());
}

TEST_F(StartUp, TheRelayBringsCallbacksToTheMainThread) {
    AdjustCallbacks callbacks(scheduler);
    const RetainedAdjustAttribution retained(analytics.attribution, callbacks);
    AttributionConfig config;
    callbacks.Bind(config);
    // After join the call has fully returned, so an empty value on the next line means that it
    // waits for a frame, not that the thread is slow.
    std::thread(config.attributionChanged, Attribution{.network = "Paid APPLOVIN"}).join();
    EXPECT_FALSE(retained.Value());
    scheduler.Step();
    EXPECT_TRUE(IsUserFromApplovinSource(retained.Value().value()));

    std::vector<std::string> heard;
    const Connection success = callbacks.sessionSuccess.Connect([&](const auto&) { heard.emplace_back("success"); });
    const Connection failure = callbacks.sessionFailure.Connect([&](const auto&) { heard.emplace_back("failure"); });
    const Connection link = callbacks.deferredDeeplink.Connect([&](const std::string& url) { heard.push_back(url); });
    // Three calls from one thread are delivered in a single step and in the order they were made.
    std::thread([&config] {
        config.sessionSuccess(AttributionSession{});
        config.sessionFailure(AttributionSession{});
        config.deferredDeeplink(std::string("com.pellarin.ringlet://open"));
    }).join();
    EXPECT_TRUE(heard.empty());
    scheduler.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"success", "failure", "com.pellarin.ringlet://open"}));
}

TEST_F(StartUp, CrashReportsAreSwitchedOnForThisInstallation) {
    crashReporter.SetCollectionEnabled(false);
    FirebaseInit init(analytics.service, crashReporter, device);
    Await(init.Initialize());
    // at throws when no user_id was written, so a missing entry fails the test instead of reading
    // past the end.
    EXPECT_EQ(journal.Entries("crash", "user_id").at(0).params.at(0).second, device.uniqueIdentifier);
}

}  // namespace
}  // namespace PL
