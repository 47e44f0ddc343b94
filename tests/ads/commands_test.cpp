/*
 * Checks the interstitial and rewarded commands by the exact order of what they tell. Two tables
 * run through one parameterised fixture: the options shape the config, the loaded words script the
 * units, one request is made, and the whole trace is compared as text. The tests after the tables
 * cover what a row can't express: wait limits, late or competing load answers, throwing listeners
 * and shutdown. Those make their requests themselves and mostly do without TraceEvents(), so their
 * traces hold little more than the answers.
 */
#include <stdexcept>

#include "ads/mediation_failures.h"
#include "ads_fixture.h"

namespace PL {
namespace {

/// One request, and all that the controller tells about it.
struct Case {
    const char* name;
    /// Words that shape the configuration.
    std::string options;
    /// The units that hold an ad; one marked "!" fails to display, one marked "?" is closed early.
    std::string loaded;
    std::string trace;
};

class CommandTest : public AdsFixture, public testing::WithParamInterface<Case> {
protected:
    // Config and scripts have to be in place before Start(), and tracing begins after it, so that
    // events of the start itself stay out of the expected trace.
    CommandTest() {
        Arrange(GetParam().options);
        for (auto word : Split(GetParam().loaded, ' ')) {
            // Cuts the mark off, so "mi!" scripts the unit mi. Without a mark find_first_of gives
            // npos and substr takes the whole word.
            auto& unit = units[std::string(word.substr(0, word.find_first_of("!?")))];
            unit.ready = true;
            if (word.ends_with('!') || word.ends_with('?')) {
                unit.showResult = word.ends_with('!') ? DisplayFailure() : AdCallbackResult::Dismissed();
            }
        }
        // The higher revenue lets mi2 win over mi, and a postbid unit over the main one, in the
        // cases where several units hold an ad.
        units["mi2"].revenue = units["mr2"].revenue = units["pi"].revenue = units["pr"].revenue = 0.02;
        Start();
        TraceEvents();
    }

    void Arrange(const std::string& options) {
        // A plain substring search: an option word that contained another one would switch both
        // on.
        const auto has = [&](const char* word) { return options.find(word) != std::string::npos; };
        config.useReserveAdChannel = has("reserve");
        config.canFallbackToInterstitial = has("fallback");
        config.useDoubleInterstitials = has("double");
        config.canFallbackToDoubleInterstitial = has("double");
        config.postbid = {.enabled = has("postbid"), .consecutiveShowLimit = 1};
        device.onlineOverride = !has("offline");
        if (has("multi")) {
            config.adUnits.interstitialAdUnitIds = {"mi", "mi2"};
            config.adUnits.rewardedAdUnitIds = {"mr", "mr2"};
        }
        // Comes after "multi" and so overrides its lists. A single space is an id that yields no
        // unit, which is why such steps print "-".
        if (has("blank")) {
            config.adUnits.interstitialAdUnitIds = config.adUnits.rewardedAdUnitIds = {" "};
        }
        if (has("nosecond")) {
            config.adUnits.secondInterstitialAdUnitIds = {};
        }
    }

    void Check() {
        // Gives delayed steps time to finish. Doubles and rewarded requests answer while the
        // controller is still busy, so the counter is checked once everything is over.
        RunFor(1);
        EXPECT_EQ(TakeTrace(), GetParam().trace);
        EXPECT_FALSE(ads.IsAdsBusy());
    }
};

// GoogleTest accepts letters, digits and underscores here and needs each name to be unique within
// its table, so Case::name has to follow that.
std::string NameOf(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

using InterstitialCommands = CommandTest;

TEST_P(InterstitialCommands, TellTheirStepsInOrder) {
    ads.ShowInterstitial("level_finish", Answer());
    Check();
}

// The final failure is the main unit's own, whatever the reserve does later: in
// FailedReserveKeepsTheMainFailure mi ends with NoFill and ri with FailedToDisplay, and both
// "failed" and "answer" say NoFill. A single multi-unit request holds its error back until the
// reserve has had its turn, so a rescue leaves no error in the trace. A double runs its second
// step even after a failed first one; one shown ad is enough for "answer ok", but "both shown"
// needs two.
const Case interstitialCases[] = {
    {"Shows", "", "mi", "ShowMain mi, shown, answer ok"},
    {"UnreadyUnitGivesItsOwnFailure", "", "ri",
     "ShowMain mi, error interstitial mi NoFill, failed NoFill, answer NoFill"},
    {"ReserveRescues", "reserve", "ri", "ShowMain mi, error interstitial mi NoFill, ShowReserve ri, shown, answer ok"},
    {"FailedReserveKeepsTheMainFailure", "reserve", "ri!",
     "ShowMain mi, error interstitial mi NoFill, ShowReserve ri, error interstitial ri FailedToDisplay, "
     "failed NoFill, answer NoFill"},
    {"NoMainUnit", "blank", "", "ShowMain -, error interstitial - NotReady, failed NotReady, answer NotReady"},
    {"NoMainUnitButAReserve", "blank reserve", "ri",
     "ShowMain -, error interstitial - NotReady, ShowReserve ri, shown, answer ok"},
    {"MultiShowsTheBestPaid", "multi", "mi mi2", "ShowMain mi2, shown, answer ok"},
    {"MultiAnnouncesPostbidAsMain", "postbid", "mi pi", "ShowMain pi, shown, answer ok"},
    {"MultiAnnouncesNoUnreadyUnit", "multi reserve", "",
     "error interstitial mi NotReady, failed NotReady, answer NotReady"},
    {"MultiReportsNothingWhenRescued", "multi reserve", "mi! ri", "ShowMain mi, ShowReserve ri, shown, answer ok"},
    {"MultiReportsOnlyTheMainFailure", "multi reserve", "ri!",
     "ShowReserve ri, error interstitial mi NotReady, failed NotReady, answer NotReady"},
    {"DoubleShowsBoth", "double", "mi si",
     "curtain 1, ShowFirstAd mi, shown, ShowSecondAd si, shown, both shown, answer ok busy, curtain 0"},
    {"DoubleGoesOnAfterAFailedFirst", "double reserve", "mi! ri! si",
     "curtain 1, ShowFirstAd mi, error interstitial mi FailedToDisplay, ShowFirstAd ri, "
     "error interstitial ri FailedToDisplay, failed FailedToDisplay, ShowSecondAd si, shown, answer ok busy, curtain "
     "0"},
    {"DoubleWithoutUnits", "double blank nosecond", "",
     "curtain 1, ShowFirstAd -, error interstitial - NotReady, failed NotReady, ShowSecondAd -, "
     "error interstitial - NotReady, failed NotReady, answer NotReady busy, curtain 0"},
    {"MultiDoubleKeepsQuietAboutAMissingUnit", "double multi reserve nosecond", "ri",
     "curtain 1, ShowFirstAd mi, error interstitial mi NotReady, ShowFirstAd ri, shown, failed NotReady, "
     "answer ok busy, curtain 0"},
};

// The aliases give one fixture two suite names, which keeps each table with its own test body.
INSTANTIATE_TEST_SUITE_P(Table, InterstitialCommands, testing::ValuesIn(interstitialCases), NameOf);

using RewardedCommands = CommandTest;

TEST_P(RewardedCommands, TellTheirStepsInOrder) {
    // A limit of 0 doesn't wait: a unit without an ad fails within the call, and the fallbacks
    // start at once.
    ads.LoadAndShowRewardedAd("undo_add", 0, Answer());
    Check();
}

// Openings shared by the rows below. They have to stand before the table, because these objects
// are initialised in the order of their definition and the rows read them. In the multi-unit forms
// the load step names no unit, while the error names the first one, mr.
const std::string mainLoaded = "LoadMainRewarded mr, spinner 1, spinner 0, ShowMainRewarded mr, will show, ";
const std::string mainMissing = "LoadMainRewarded mr, spinner 1, error rewarded mr NotReady, spinner 0, ";
const std::string multiLoaded = "LoadMainRewarded -, spinner 1, spinner 0, ";
const std::string multiMissing = "LoadMainRewarded -, spinner 1, error rewarded mr NotReady, spinner 0, ";

// A fallback follows a failure, but not an ad that was closed early: Dismissed ends the chain
// although rr and mi are ready. "will show" comes once per request, before the first ready ad,
// even if that one then fails to display. If the fallbacks fail too, the main reason stays: in
// FailedFallbacksKeepTheMainFailure ri ends with FailedToDisplay, yet the answer is mr's NotReady.
// In a double fallback one shown ad earns the reward: mi isn't ready, si is shown, and the answer
// is ok.
const Case rewardedCases[] = {
    {"Pays", "", "mr", mainLoaded + "shown ok, answer ok busy"},
    {"ClosingEarlyEndsTheChain", "reserve fallback", "mr? rr mi",
     mainLoaded + "shown Dismissed, answer Dismissed busy"},
    {"Offline", "offline", "",
     "LoadMainRewarded mr, spinner 1, error rewarded mr NoConnection, spinner 0, failed NoConnection, "
     "answer NoConnection busy"},
    {"NoMainUnit", "blank", "",
     "LoadMainRewarded -, spinner 1, error rewarded - NotReady, spinner 0, failed NotReady, answer NotReady busy"},
    {"WillShowIsToldOnce", "reserve", "mr! rr",
     mainLoaded + "error rewarded mr FailedToDisplay, ShowReserveRewarded rr, shown ok, answer ok busy"},
    {"InterstitialEarnsTheReward", "fallback", "mi",
     mainMissing + "ShowMainInterstitial mi, will show, shown ok, answer ok busy"},
    {"FailedFallbacksKeepTheMainFailure", "reserve fallback", "ri!",
     mainMissing + "ShowReserveRewarded rr, error rewarded rr NotReady, ShowMainInterstitial mi, "
                   "error interstitial mi NotReady, ShowReserveInterstitial ri, will show, "
                   "error interstitial ri FailedToDisplay, failed NotReady, answer NotReady busy"},
    {"MultiShowsTheBestPaid", "multi", "mr mr2",
     multiLoaded + "ShowMainRewarded mr2, will show, shown ok, answer ok busy"},
    {"MultiShowsPostbidAfterAFailedLoad", "postbid", "pr",
     multiMissing + "ShowMainRewarded pr, will show, shown ok, answer ok busy"},
    {"MultiHasNoReserveRewardedStep", "multi reserve", "rr", multiMissing + "failed NotReady, answer NotReady busy"},
    {"MultiReportsFallbacksAsRewarded", "multi reserve fallback", "mi! ri!",
     multiMissing +
         "ShowMainInterstitial mi, will show, error rewarded mi FailedToDisplay, ShowReserveInterstitial ri, "
         "error rewarded ri FailedToDisplay, failed NotReady, answer NotReady busy"},
    {"DoubleFallbackWithPostbidFirst", "double fallback postbid", "si",
     "ShowPostbidRewarded pr, error rewarded pr NotReady, " + mainMissing +
         "ShowPostbidInterstitial pi, error interstitial pi NotReady, curtain 1, ShowDoubleInterstitialSubstep mi, "
         "error interstitial mi NotReady, ShowDoubleInterstitialSubstep si, curtain 0, shown ok, answer ok busy"},
    {"ReserveFollowsThePlainDoubleFallback", "double fallback reserve nosecond", "",
     mainMissing + "ShowReserveRewarded rr, error rewarded rr NotReady, curtain 1, ShowDoubleInterstitialSubstep mi, "
                   "error interstitial mi NotReady, ShowDoubleInterstitialSubstep -, error interstitial - NotReady, "
                   "curtain 0, ShowReserveInterstitial ri, error interstitial ri NotReady, failed NotReady, "
                   "answer NotReady busy"},
    {"NothingFollowsTheMultiDoubleFallback", "double fallback reserve multi nosecond", "",
     multiMissing + "curtain 1, ShowDoubleInterstitialSubstep mi, error interstitial mi NotReady, curtain 0, "
                    "failed NotReady, answer NotReady busy"},
};

INSTANTIATE_TEST_SUITE_P(Table, RewardedCommands, testing::ValuesIn(rewardedCases), NameOf);

using RewardedLoad = AdsFixture;

// With a limit of 3, the failed load at 0 ends nothing, at 2.9 the trace is still empty, and by
// 3.1 the request has timed out. The second round shows that its clock starts afresh.
TEST_F(RewardedLoad, WithALimitWaitsThroughFailuresAndEachRequestHasItsOwnDeadline) {
    Start();
    for (int request = 1; request <= 2; ++request) {
        ads.LoadAndShowRewardedAd("undo_add", 3, Answer());
        units["mr"].unit->loadFailed.Raise(*units["mr"].unit, LoadFailure(204, AdFailureReason::NotReady));
        RunFor(2.9);
        EXPECT_EQ(TakeTrace(), "");
        RunFor(0.2);
        EXPECT_EQ(TakeTrace(), "answer Timeout busy");
        // Each timeout stops the load once, so the count equals the number of requests so far.
        EXPECT_EQ(units["mr"].stops, request);
    }
    // A fill after the timeout finds no request left to answer.
    units["mr"].fill();
    EXPECT_EQ(TakeTrace(), "");
}

// A limit of -1 sets no deadline: after 100 the request still holds the busy counter, and the
// unit's failed load is what ends it.
TEST_F(RewardedLoad, WithoutALimitEndsAtTheFirstFailedLoad) {
    Start();
    ads.LoadAndShowRewardedAd("undo_add", -1, Answer());
    RunFor(100);
    EXPECT_TRUE(ads.IsAdsBusy());
    // Code 204 turns into NoFill; the reason passed along serves codes that have no mapping of
    // their own.
    units["mr"].unit->loadFailed.Raise(*units["mr"].unit, LoadFailure(204, AdFailureReason::NotReady));
    EXPECT_EQ(TakeTrace(), "answer NoFill busy");
    EXPECT_FALSE(ads.IsAdsBusy());
}

/// Hears a command that runs without the controller.
struct StepTrace final : RewardedCommand::IListener {
    // Load and error calls are ignored, so that the list holds just the steps, "will show" and the
    // outcome.
    void OnLoadStarted() override {}
    void OnLoadEnded() override {}
    void OnWillShow(const std::string&) override { steps.emplace_back("will show"); }
    void OnFail(const std::string&, const AdCallbackResult& result) override { steps.push_back(Outcome(result)); }
    void OnSuccess(const std::string&, IAdUnit*, const AdCallbackResult& result) override {
        steps.push_back(Outcome(result));
    }
    void OnStepStarted(RewardedStep step, IAdUnit*) override { steps.push_back(EnumName(step)); }
    void OnError(const std::string&, Ad, IAdUnit*, const AdFailure&) override {}

    std::vector<std::string> steps;
};

TEST_F(RewardedLoad, APlainMultiUnitCommandHasNoDoubleToFallBackTo) {
    units["mi"].ready = true;
    Start();
    StepTrace listener;
    // Uses the units of the fixture's controller but reports to the local listener; only the
    // answer goes into the fixture's trace.
    MultiUnitRewardedCommand command(ads.Selection(), listener,
                                     {scheduler, ads.MonetizationAreaHandling(), "undo_add", Answer()},
                                     {.device = device,
                                      .timeoutSpan = 1,
                                      .strategy = {.fallbackToInterstitials = true, .useDoubleInterstitials = true}});
    const auto run = command.Execute();
    // Runs past the timeoutSpan of 1, so the load step gives up and a fallback would have its
    // chance.
    RunFor(2);
    // The doubles belong to the variants that own a double command; this one must not show a single instead.
    EXPECT_EQ(listener.steps, (std::vector<std::string>{"LoadMainRewarded", "Timeout"}));
    EXPECT_EQ(TakeTrace(), "answer Timeout busy");
    EXPECT_TRUE(run.IsDone());
}

TEST_F(RewardedLoad, FirstOfSeveralUnitsDecidesAndTheOthersMayAnswerLate) {
    config.adUnits.rewardedAdUnitIds = {"mr", "mr2", "mr3"};
    // The conditions refuse mr3, so the request leaves it unloaded and goes on with the other two.
    conditions.refusedUnit = "mr3";
    Start();
    ads.LoadAndShowRewardedAd("undo_add", 5, Answer());
    EXPECT_EQ(units["mr3"].loads, 0);
    units["mr2"].fill();
    EXPECT_EQ(TakeTrace(), "answer ok busy");
    units["mr"].fill();
    // Goes past the limit of 5 as well, to show that neither the late fill nor the deadline brings
    // a second answer.
    RunFor(6);
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(RewardedLoad, AFailureThatComesFirstDecidesToo) {
    config.adUnits.rewardedAdUnitIds = {"mr", "mr2"};
    Start();
    ads.LoadAndShowRewardedAd("undo_add", 5, Answer());
    // Begins after the request, so the load step and "spinner 1" are not in the trace.
    TraceEvents();
    units["mr2"].answerLoad(LoadFailureResult(204, AdFailureReason::NotReadyFailed));
    // It was mr2 that failed, yet the error names mr, the first unit of the list. The request ends
    // although mr has not answered and the limit of 5 is not used up.
    EXPECT_EQ(TakeTrace(), "error rewarded mr NoFill, spinner 0, failed NoFill, answer NoFill busy");
}

TEST_F(RewardedLoad, ASuccessfulLoadAloneEarnsNothing) {
    config.adUnits.rewardedAdUnitIds = {"mr", "mr2"};
    Start();
    ads.LoadAndShowRewardedAd("undo_add", 5, Answer());
    // Unlike fill(), this answers the load without making the unit ready, so the show step finds
    // nothing to show.
    units["mr2"].answerLoad(AdCallbackResult::Completed());
    EXPECT_EQ(TakeTrace(), "answer NotReady busy");

    // Nor when the steps are cut short between the load and the show.
    ads.LoadAndShowRewardedAd("undo_add", 5, Answer());
    // Set after the request, so the rule throws on the way to the show and not during the load.
    // The request still gets its answer, and the error is reported once.
    conditions.onAsked = [] { throw std::runtime_error("rule"); };
    units["mr2"].fill();
    EXPECT_EQ(TakeTrace(), "answer NotReady busy");
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(RewardedLoad, AnEarnedRewardSurvivesAThrowingListener) {
    units["mr"].ready = true;
    Start();
    // This event is told before the answer, so an exception here could cost the player the reward.
    // The answer has to come all the same, and the error must still reach the scheduler.
    scope.Listen(ads.rewardedDidShow, [] { throw std::runtime_error("listener"); });
    // As a tap would, so that the loop takes the listener's error.
    scheduler.Guard([&] { ads.LoadAndShowRewardedAd("undo_add", 5, Answer()); });
    EXPECT_EQ(TakeTrace(), "answer ok busy");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"listener"});
}

TEST_F(RewardedLoad, ShutdownDropsAnOpenRequestWithoutCallingAnyone) {
    // Declared before the controller, so the scripts outlive it and can answer a load after it is
    // gone.
    AdScripts ownUnits;
    std::optional<AdsController> owned(AdsController::Setup{scheduler, device, session, ownUnits.Factory()});
    owned->Initialize(config, nullptr);
    owned->LoadAndShowRewardedAd("undo_add", 5, Answer());
    // Listens only from here on: "spinner 1" is already over, and a call during the shutdown would
    // show up in the trace.
    scope.Listen(owned->rewardLoadingAction, [this] { Note("spinner"); });
    owned.reset();
    ownUnits["mr"].answerLoad(AdCallbackResult::Completed());
    // Passes the limit of 5, at which a leftover timer would fire.
    RunFor(6);
    EXPECT_EQ(TakeTrace(), "");
}

}  // namespace
}  // namespace PL
