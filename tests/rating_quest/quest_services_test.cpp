/*
 * Runs the quest's services together while the test plays the game around them: it loads levels,
 * raises moves, wins, closes popups and moves the clock. The first quest starts with the rules
 * popup, and a later level load resumes it or starts the next one. Won stars wait in the quest
 * until they are applied, and a finished quest leaves results that wait to be claimed. Calling
 * Start again builds the services anew on the same store, which shows what outlives a run;
 * listeners then have to be connected again.
 */
#include <limits>

#include "quest_fixture.h"
#include "rating_quest/rating_constants.h"
#include "support/log_capture.h"

namespace PL {
namespace {

using namespace RatingQuestConstants;

// Start is left to the tests, as one of them has to write to the store before the services read
// it.
class QuestServicesTest : public testing::Test, protected QuestGame {};

TEST_F(QuestServicesTest, OpensTheRulesOnceAtTheFirstFreshLevelThatMayRunAQuest) {
    Start();
    // The fixture sets the first level for a quest to 10, so 9 is too early. Level 10 is then
    // loaded with a move in its history, so it is not fresh.
    levels.Load(9);
    EXPECT_FALSE(ui->rating.TryToShowInfoPopup());
    levels.Load(10, true);
    EXPECT_FALSE(ui->rating.TryToShowInfoPopup());
    EXPECT_FALSE(IsActive());

    levels.Load(11);
    EXPECT_TRUE(ui->rating.TryToShowInfoPopup());
    EXPECT_TRUE(Shows(UIPopup::RatingQuestInfo));
    EXPECT_TRUE(IsActive());
    EXPECT_EQ(Model().ParticipantsCount(), 20);
    EXPECT_FALSE(ui->rating.TryToShowInfoPopup());

    // Another game type ends it, and the way back starts it again at once.
    levels.SetGameType(GameType::LimitMoves);
    EXPECT_FALSE(IsActive());
    levels.SetGameType(GameType::Default);
    EXPECT_TRUE(IsActive());
}

TEST_F(QuestServicesTest, KeepsTheWonStarsPendingUntilTheyAreAppliedAndTracksThePlace) {
    Start();
    levels.Load(10);
    ui->rating.TryToShowInfoPopup();
    const int placeBefore = Model().MainPlayerPosition();
    Win(0);
    EXPECT_EQ(Model().CurrentQuest()->SavedStarsAmount(), 3);
    EXPECT_EQ(Points(), 0);

    levels.Load(11);
    Win(40);
    // A second win before the stars are applied replaces the pending amount: 3 becomes 1, not 4.
    // The 201 points below are that 1 and the 200 added by hand.
    EXPECT_EQ(Model().CurrentQuest()->SavedStarsAmount(), 1);
    // Both wins are booked on day 1, whatever became of their stars.
    EXPECT_EQ(Model().CurrentQuest()->LevelsPerDay().back(), (LevelsPerDayData{1, 2}));

    std::vector<bool> moves;
    const Connection listener = ui->players.onPlayerChangedPosition.Connect([&](bool up) { moves.push_back(up); });
    ui->players.TryToApplyPointsToPlayer();
    ui->players.AddCustomPointsToPlayer(200);
    EXPECT_EQ(Points(), 201);
    EXPECT_EQ(Model().MainPlayerPosition(), 1);
    EXPECT_LT(Model().MainPlayerPosition(), placeBefore);
    // Points were added twice, but the place was reported once, with true for a move up.
    EXPECT_EQ(moves, std::vector<bool>{true});

    // The pending stars and the points outlive the run.
    Start();
    levels.Load(12);
    EXPECT_TRUE(IsActive());
    EXPECT_EQ(Points(), 201);
    EXPECT_EQ(Model().CurrentQuest()->SavedStarsAmount(), 0);
}

TEST_F(QuestServicesTest, EndsAQuestThatRanOutWhileTheGameWasClosedAndStartsTheNext) {
    Start();
    levels.Load(10);
    ui->rating.TryToShowInfoPopup();
    ui->players.AddCustomPointsToPlayer(500);
    // The clock passes the seven days without the stage running, so the end is left for the next
    // run to find.
    stage.clock.Advance(TimeSpan::FromDays(8));

    Start();
    levels.Load(11);
    EXPECT_TRUE(IsActive());
    ASSERT_NE(Model().CurrentQuest(), nullptr);
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(Model().QuestTimeRange()->StartTime(), kept.timeSource.Today());
    // The list of a quest that follows another opens with the carried day 0, which its own count
    // of levels leaves out.
    EXPECT_EQ(Model().CurrentQuest()->LevelsPerDay().front().day, 0);
    ASSERT_TRUE(ui->results.ContainReward());
    EXPECT_EQ(ui->results.Results()->place, 1);

    // The popup is offered once per start; the second call declines although the results still
    // wait for their claim.
    EXPECT_TRUE(ui->results.TryToShowResultsPopupOnAppStart());
    EXPECT_FALSE(ui->results.TryToShowResultsPopupOnAppStart());
    ui->results.ApplyRewardsAndClear();
    EXPECT_EQ(gifts.gifts, std::vector<std::string>{firstPlaceGiftId});
    EXPECT_FALSE(ui->results.Available());
}

TEST_F(QuestServicesTest, TheDebugPageMovesTheQuestThroughItsDaysUntilItEnds) {
    Start();
    levels.Load(10);
    ui->rating.TryToShowInfoPopup();
    const auto day = [this] { return Model().QuestTimeRange()->GetClampedRatingDayHour().day; };
    const DateTime start = Model().QuestTimeRange()->StartTime();
    ui->debugger.NextDay();
    // The debug page leaves the clock alone and moves the quest's start back, so a day forward is
    // a start 24 hours earlier.
    EXPECT_EQ(Model().QuestTimeRange()->StartTime(), start.AddHours(-24));
    EXPECT_EQ(day(), 2);
    // LastDay goes six days forward from wherever the quest is: day 2 becomes day 8, beyond the
    // seven, so the quest ends and the next one starts.
    ui->debugger.LastDay();
    EXPECT_TRUE(ui->results.Available()) << "six days on from the second is past the end";
    EXPECT_EQ(Model().QuestTimeRange()->StartTime(), kept.timeSource.Today()) << "the next quest";
    EXPECT_EQ(day(), 1);
    // From day 1 the same six days lead to day 7, which still belongs to the quest.
    ui->debugger.LastDay();
    EXPECT_TRUE(Model().IsQuestRun());
    EXPECT_EQ(day(), 7);
}

TEST_F(QuestServicesTest, TheDebugPageCostsAStarAddsMovesAndDumpsTheBotsAndThePushes) {
    Start();
    levels.Load(10);
    ui->rating.TryToShowInfoPopup();
    levels.Load(11);
    // The values are read afresh at each call, and they are there only while a level is loaded.
    const auto stars = [this] { return project->progressBar.Values()->currentStarState; };
    ui->debugger.AddMoves(2);
    EXPECT_EQ(ui->counter.MovesCount(), 2);
    EXPECT_EQ(stars(), ProgressBarStarState::ThreeStars);
    ui->debugger.RemoveStar();
    const int threeStars = project->progressBar.LevelStarsSettings()->ThreeStarsStepsAmount();
    // A star is taken by setting the moves one past the limit of three stars, not by adding to the
    // 2 made so far.
    EXPECT_EQ(ui->counter.MovesCount(), threeStars + 1);
    EXPECT_EQ(stars(), ProgressBarStarState::TwoStars);

    // The capture has to exist before the debug calls whose lines are looked up in it.
    const LogCapture log;
    const DateTime start = Model().QuestTimeRange()->StartTime();
    ui->debugger.NextHour();
    EXPECT_EQ(Model().QuestTimeRange()->StartTime(), start.AddHours(-1));
    EXPECT_TRUE(log.Has("BotsNextHour"));
    EXPECT_TRUE(log.Has("---DebugBots---"));
    ui->players.AddCustomPointsToPlayer(500);
    ui->debugger.PushesInfo();
    EXPECT_TRUE(log.Has("Player points: 500 (#1 place)"));
    EXPECT_TRUE(log.Has("Gift places info: "));
    EXPECT_TRUE(log.Has("Third place bot points through time: "));
}

TEST_F(QuestServicesTest, LetsTheLastQuestEndWhenNewOnesAreOffAndSurvivesALateFinish) {
    Start();
    levels.Load(10);
    ui->rating.TryToShowInfoPopup();
    // A first level of 0 turns new quests off, but the one already running goes on through the
    // next load.
    remote.Set(RatingQuestRemoteKeys::leaderboardFirstShowLevel, 0);
    levels.Load(11);
    EXPECT_TRUE(IsActive());

    // The end arrives during the finish of a level, which still clears the level's count.
    ui->counter.SetExtraMoves(5);
    levels.itemsMovedOnLevel.Raise();
    // The finish is requested while the quest runs and completed after it has ended, so
    // FinishLevel meets no current quest. It must still clear the moves and the extra moves.
    ui->rating.RequestFinishLevel();
    stage.clock.Advance(TimeSpan::FromDays(7));
    stage.RunFor(2);
    EXPECT_FALSE(IsActive());
    EXPECT_EQ(Model().CurrentQuest(), nullptr);
    ui->rating.FinishLevel();
    EXPECT_EQ(ui->counter.MovesCount(), 0);
    EXPECT_EQ(ui->counter.ExtraMoves(), 0);
    // With no quest there is nobody to credit, and the call must do no harm.
    ui->rating.AddCustomPointsToPlayer(10);
    EXPECT_TRUE(ui->results.Available());

    levels.Load(12);
    EXPECT_FALSE(IsActive());
    EXPECT_FALSE(ui->rating.TryToShowInfoPopup());
}

TEST_F(QuestServicesTest, MovesTheOpponentsOnlyOnAReturnAndKeepsWhatThePlayerHas) {
    Start();
    levels.Load(10);
    ui->rating.TryToShowInfoPopup();
    Win(0);
    // Keyed by id, so a change in the order of the standings does not count as a difference. The
    // player is taken out, which leaves the opponents alone to be compared.
    const auto botPoints = [&] {
        std::map<int, int> points;
        for (const PlayerRatingInfo& participant : Model().CurrentQuest()->Participants()) {
            points[participant.id] = participant.points;
        }
        points.erase(playerDefaultId);
        return points;
    };
    // Plays an absence as the device reports it: pause, time passing, the end of the pause, then
    // focus. The clock moves inside the pause, as that is the time that counts as away.
    const auto leaveFor = [&](TimeSpan away) {
        stage.pauseChanged.Raise(true);
        stage.clock.Advance(away);
        stage.pauseChanged.Raise(false);
        stage.focusChanged.Raise(true);
    };
    const auto before = botPoints();
    // Thirty hours with the game open pass a whole day, yet the opponents stay where they are
    // because nobody returned.
    stage.clock.Advance(TimeSpan::FromHours(30));
    stage.RunFor(2);
    EXPECT_EQ(botPoints(), before);

    // A day away moves every opponent; the pending stars and the day's level stay.
    leaveFor(TimeSpan::FromHours(25));
    EXPECT_NE(botPoints(), before);
    EXPECT_EQ(Model().CurrentQuest()->SavedStarsAmount(), 3);
    EXPECT_EQ(Model().CurrentQuest()->LevelsPerDay().front(), (LevelsPerDayData{1, 1}));
    // Moving the opponents also saves the quest with the present moment as its update time.
    EXPECT_EQ(Model().LastSavedQuestInfo()->lastUpdatedTime, kept.timeSource.Now());

    // Nor do they move on a return while the quest is not active.
    const auto moved = botPoints();
    // Another game type makes the quest inactive, so the same 25 hours away now change nothing.
    levels.SetGameType(GameType::LimitMoves);
    leaveFor(TimeSpan::FromHours(25));
    EXPECT_EQ(botPoints(), moved);
}

TEST_F(QuestServicesTest, HoldsPointsAndLevelsAtTheEndOfTheRangeWhateverIsStoredOrGranted) {
    constexpr int most = std::numeric_limits<int>::max();
    Start();
    levels.Load(10);
    ui->rating.TryToShowInfoPopup();
    // One below the limit plus the limit would overflow an int; the sum has to stop at the limit
    // instead.
    Model().SelfInfo()->points = most - 1;
    ui->players.AddCustomPointsToPlayer(most);
    EXPECT_EQ(Points(), most);
    EXPECT_EQ(Model().MainPlayerPosition(), 1);

    ui->management.DebugCompleteLevels(most);
    // Day 1 is full already, so one more level must leave its count as it is.
    ui->management.DebugCompleteLevels(1);
    stage.clock.Advance(TimeSpan::FromDays(1));
    // This level goes to day 2, so no single day overflows but the total over the days would, and
    // it is held as well.
    ui->management.DebugCompleteLevels(1);
    EXPECT_EQ(Model().CurrentQuest()->LevelsPerDay().front(), (LevelsPerDayData{1, most}));
    EXPECT_EQ(Model().CurrentQuest()->PlayerCompletedLevels(), most);
}

TEST_F(QuestServicesTest, KeepsABetterResultThatWaitsOverAWorseOne) {
    Start();
    // The third argument is the place and the fourth the points.
    ui->results.SumUp(0, 5, 2, 40, 7);
    int prepared = 0;
    const Connection listener = ui->results.resultsPrepared.Connect([&] { ++prepared; });
    // Place 5 is worse than the waiting place 2 in spite of its 60 points, so it is dropped and
    // the listener hears nothing.
    ui->results.SumUp(0, 5, 5, 60, 7);
    EXPECT_EQ(ui->results.Results()->place, 2);
    EXPECT_EQ(prepared, 0);
    // An equal place does replace the waiting result: the points go from 40 to 10.
    ui->results.SumUp(0, 5, 2, 10, 7);
    EXPECT_EQ(ui->results.Results()->points, 10);

    ui->results.Clear();
    // Place 10 earns no gift, so there are results to show but no reward to claim.
    ui->results.SumUp(0, 5, 10, 60, 7);
    EXPECT_TRUE(ui->results.Available());
    EXPECT_FALSE(ui->results.ContainReward());
    EXPECT_THROW(ui->results.SumUp(3, 5, 1, 60, 7), std::out_of_range);
}

TEST_F(QuestServicesTest, RestsTheRestartOfferAfterFourDeclines) {
    Start();
    levels.Load(10);
    ui->rating.TryToShowInfoPopup();
    // Loads a level afresh, makes the moves and says whether a restart was offered. An offer is
    // answered before returning, with a decline unless `accepts` is set, so that the next call
    // finds none open.
    const auto offerAt = [&](int moves, bool accepts = false) {
        levels.Load(11);
        for (int i = 0; i < moves; ++i) {
            levels.itemsMovedOnLevel.Raise();
        }
        const bool offered = ui->restartPopup.TryToShow();
        if (offered && accepts) {
            ui->restartPopup.Restart();
        } else if (offered) {
            ui->restartPopup.SkipRestart();
        }
        return offered;
    };
    std::vector<bool> offers;
    // Four declines bring three levels without an offer, the one with 40 moves included, and the
    // eighth level is offered again. The ninth has no moves and so gets no offer, which does not
    // keep the tenth from having one.
    for (const int moves : {20, 20, 20, 20, 20, 40, 20, 20, 0, 20}) {
        offers.push_back(offerAt(moves));
    }
    EXPECT_EQ(offers, (std::vector<bool>{true, true, true, true, false, false, false, true, false, true}));

    // An accepted restart clears the count of declines at once, and says that it was chosen.
    std::vector<bool> answers;
    const Connection hidden =
        ui->restartPopup.restartPopupHide.Connect([&](bool restart) { answers.push_back(restart); });
    offers.clear();
    // Two declines before the accepted offer and four after it make six, more than the four that
    // bring a rest. All seven levels are offered because accepting starts the count again.
    for (const bool accepts : {false, false, true, false, false, false, false}) {
        offers.push_back(offerAt(20, accepts));
    }
    EXPECT_EQ(offers, std::vector<bool>(7, true));
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true, false, false, false, false}));
}

TEST_F(QuestServicesTest, TeachesEachHintOnceAfterTheRules) {
    Start();
    int firstRule = 0;
    int lostStar = 0;
    // Start makes new hints, so the listeners are connected again after it, while the two counters
    // go on across the runs.
    const auto listen = [&] {
        Connections listeners;
        listeners += ui->hints.onFirstRuleHint.Connect([&] { ++firstRule; });
        listeners += ui->hints.onLostStarHint.Connect([&] { ++lostStar; });
        return listeners;
    };
    Connections listeners = listen();
    // A star lost before any quest has begun teaches nothing and must not use up the hint.
    project->progressBar.UpdateProgressBar({.currentStarState = ProgressBarStarState::TwoStars});
    EXPECT_EQ(lostStar, 0);

    levels.Load(10);
    ui->rating.TryToShowInfoPopup();
    // Closing some other popup is not enough; the first hint waits for the rules to be closed.
    popups.manager.Create(UIPopup::Restart).Hide(false);
    EXPECT_EQ(firstRule, 0);
    // The rules are closed twice, and the hint comes once.
    for (int shown = 0; shown < 2; ++shown) {
        popups.manager.Create(UIPopup::RatingQuestInfo).Hide(false);
    }
    EXPECT_EQ(firstRule, 1);

    // Three stars teach nothing; the first lost star does, and only once for good.
    Win(10);
    EXPECT_EQ(lostStar, 0);
    levels.Load(11);
    Win(40);
    EXPECT_EQ(lostStar, 1);
    // What was taught is kept in the store: losing a star and closing the rules in a new run leave
    // both counters at 1.
    Start();
    listeners = listen();
    levels.Load(12);
    Win(40);
    popups.manager.Create(UIPopup::RatingQuestInfo).Hide(false);
    EXPECT_EQ(lostStar, 1);
    EXPECT_EQ(firstRule, 1);
}

TEST(QuestAnalytics, TheOpenPointsHaveTheirTextsAndNoOther) {
    using enum RatingQuestAnalytics::OpenPoint;
    EXPECT_EQ(RatingQuestAnalytics::GetOpenPointValue(Gameplay), "gameplay");
    EXPECT_EQ(RatingQuestAnalytics::GetOpenPointValue(MainMenu), "main_menu");
    // 7 is no open point, and it must throw rather than be reported under some text.
    EXPECT_THROW(RatingQuestAnalytics::GetOpenPointValue(RatingQuestAnalytics::OpenPoint{7}), std::out_of_range);
}

TEST_F(QuestServicesTest, ReportsTheStandingAndTheLevelWithEachEvent) {
    Start();
    levels.Load(10);
    ui->rating.TryToShowInfoPopup();
    ui->players.AddCustomPointsToPlayer(500);
    // Twelve moves cost the level its first star, hence stars=2 in the popup's event. The
    // stars=500 of the opened rating are the player's points in the quest.
    for (int i = 0; i < 12; ++i) {
        levels.itemsMovedOnLevel.Raise();
    }
    // Taking the events also empties the log, so the comparison below sees only what is tracked
    // after this.
    analytics.Take();
    ui->analytics.TrackRestartPopupShow();
    ui->analytics.TrackRatingRulesTap();
    ui->analytics.TrackRatingOpen(RatingQuestAnalytics::OpenPoint::MainMenu);
    ui->analytics.TrackRatingStarsTap(9);
    ui->analytics.TrackRatingFinalShow(4, 70);
    ui->analytics.TrackRatingGiftClaim(thirdPlaceGiftId, 60, 3);
    EXPECT_EQ(analytics.Take(),
              (std::vector<std::string>{
                  "stars_popup_show level_id=level position=10 stars=2",
                  "rating_rules_tap position=10",
                  "rating_open place=1 stars=500 position=10",
                  "rating_stars_tap stars=9 position=10",
                  "rating_final_show place=4 stars=70 position=10",
                  "rating_gift_claim place=3 stars=60 gift_id=3rd_place_giftbox_rating_quest position=10",
              }));

    // The last quest may end while the standings are open.
    remote.Set(RatingQuestRemoteKeys::leaderboardFirstShowLevel, 0);
    levels.Load(11);
    // With new quests off nothing follows the finished one, so the closing event finds no standing
    // and reports place and stars as 0.
    ui->management.DebugForceFinishQuest();
    analytics.Take();
    ui->analytics.TrackRatingClose();
    EXPECT_EQ(analytics.Take(), std::vector<std::string>{"rating_close place=0 stars=0 position=11"});
}

TEST_F(QuestServicesTest, RestsTheStarsButtonForADayAcrossRuns) {
    Start();
    EXPECT_EQ(ui->starsForReward.GetStarsAmount(), 9);
    // The amounts come from the list {9, 12}: the first tap moves on to 12, and the second uses up
    // the list and starts a rest of one day.
    ui->starsForReward.IncreaseButtonTap();
    EXPECT_EQ(ui->starsForReward.GetStarsAmount(), 12);
    ui->starsForReward.IncreaseButtonTap();
    EXPECT_TRUE(ui->starsForReward.IsInCooldown());
    EXPECT_EQ(ui->starsForReward.CooldownEndTime(), kept.timeSource.Now().AddDays(1));

    stage.clock.Advance(TimeSpan::FromHours(10));
    Start();
    EXPECT_TRUE(ui->starsForReward.IsInCooldown());
    // Ten hours before the new start and fifteen after it make 25, just past the day, so the rest
    // is counted from its stored start and not from the run.
    stage.clock.Advance(TimeSpan::FromHours(15));
    stage.RunFor(0.1);
    EXPECT_FALSE(ui->starsForReward.IsInCooldown());
    EXPECT_EQ(ui->starsForReward.GetStarsAmount(), 9);

    // A list shortened remotely gives its last amount, and the next advertisement starts the rest; so does a count
    // at the end of the range, while one below zero starts the series.
    for (const int stored : {5, std::numeric_limits<int>::max(), -7}) {
        // Two days end the rest that the round before may have started, so the rounds do not
        // affect one another.
        stage.clock.Advance(TimeSpan::FromDays(2));
        stage.RunFor(0.1);
        kept.persistence.Save(leaderboardStarsButtonTouchesAmount, stored);
        EXPECT_EQ(ui->starsForReward.GetStarsAmount(), stored < 0 ? 9 : 12) << stored;
        // A tap adds one to the stored count, which at the highest int must not wrap around to a
        // negative one and start the series again.
        ui->starsForReward.IncreaseButtonTap();
        EXPECT_EQ(ui->starsForReward.IsInCooldown(), stored > 0) << stored;
    }
    // The last round stored -7, which counts as the start of the series, so its single tap has
    // moved on to the second amount.
    EXPECT_EQ(ui->starsForReward.GetStarsAmount(), 12);
}

TEST_F(QuestServicesTest, AnUnreadableStartOfTheStarsButtonsRestIsNoRest) {
    // The text "12abc" begins with digits, so reading just the number in front would wrongly
    // accept it.
    for (const char* stored : {"tomorrow", "", "12abc"}) {
        // The text has to be in the store before Start, as the services made there read it.
        stage.store.SetString(leaderboardStarsButtonCooldownStartTime, stored);
        // Whatever Start prints to stderr about the text is caught and dropped, which keeps it out
        // of the test's output. The capture has to be closed before the next round opens another.
        testing::internal::CaptureStderr();
        Start();
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(ui->starsForReward.IsInCooldown()) << stored;
        EXPECT_EQ(ui->starsForReward.GetStarsAmount(), 9) << stored;
    }
}

}  // namespace
}  // namespace PL
