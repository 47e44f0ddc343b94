/*
 * Wins levels and checks what the finish screen books, pays and shows, and when. Most tests play
 * the whole game through `GameFixture` and read balance, counter and widgets. `FinishKilled`
 * compares what is booked before and after kills. `RatingFinish` puts a second presenter and flow
 * beside the game's own and serves as their rating services itself, noting the calls it gets;
 * `Goals` does the same for the daily goals of a single finish view. The common thread is that a
 * win is credited when the screen opens, while the counter and the next level follow the claim.
 */
#include "core/utils/composite_bool.h"
#include "economy/reskin/reskin_service.h"
#include "engine/canvas/panel.h"
#include "rating_quest/quest_model.h"
#include "rating_quest/rating_constants.h"
#include "rating_quest/rating_quest_model.h"
#include "rating_quest/view/finish_leaderboard.h"
#include "screens/finish/default_finish_view.h"
#include "screens/game/game_type_views.h"
#include "screens/game_fixture.h"
#include "support/screen_shapes.h"
#include "ui/animations/view_animations.h"

namespace PL {
namespace {

using Finish = GameFixture;

TEST_F(Finish, BlocksInputCreditsOnOpeningAndCountsOnClaiming) {
    StartAt(5);
    Solve(*session);
    // Between the winning move and the finish screen there is nothing to tap, and the blocker is
    // the only popup.
    EXPECT_EQ(session->Popups(), Names{"InputBlocker"});
    EXPECT_EQ(session->Controls(), Names{});

    ASSERT_TRUE(Appears("finish.claim"));
    const UIShopCurrencyHandler& counter = *UI().shop.coinCounter;
    EXPECT_EQ(session->Controls(), Names{"finish.claim"});
    // The 20 coins are in the balance before anyone claims them, while the visible counter still
    // stands at 0. It catches up only after the tap below.
    EXPECT_EQ(Balance(), 20);
    EXPECT_EQ(counter.CurrentAmount(), 0);
    // A restart asked for under the open finish screen must be ignored. If it went through, the
    // level would be fresh and no longer completed.
    UI().screens.presenter.Restart("restart_use", 0);
    EXPECT_TRUE(session->Level()->IsCompleted());

    Tap("finish.claim");
    EXPECT_TRUE(session->RunUntil([&] { return counter.CurrentAmount() == 20; }, 1.2));
    ASSERT_TRUE(session->RunUntil([&] { return session->IsBoardReady(); }, 0.6));
    EXPECT_TRUE(Shows("Level 6"));
    EXPECT_EQ(counter.CurrentState(), UIShopCurrencyHandler::State::Menu);
}

TEST_F(Finish, ATallPhoneSpreadsTheScreenAsAPhoneOfTheDesignsShapeHasIt) {
    StartAt(5);
    Solve(*session);
    ASSERT_TRUE(Appears("finish.claim"));
    Widget& claim = *Screen().Find("finish.claim");
    const Ribbon* title = nullptr;
    // Climbs from the button to its finish view and searches for the ribbon only below that, so
    // ribbons of other screens are left out.
    claim.FindInParents<UIDefaultFinishView>()->ForEach<Ribbon>([&](const Ribbon& ribbon) { title = &ribbon; });
    ASSERT_NE(title, nullptr);
    // From the title to the button, as a share of the screen's height.
    std::vector<float> shares;
    for (const Vec2 size : screenShapes) {
        session->GetEngine().Resize(size);
        session->Wait(0.1);
        // Measured from centre to centre and divided by the height, so that shapes compare: 960 of
        // 1920 pixels are a share of 0.5.
        shares.push_back((title->ScreenBounds().Center().y - claim.ScreenBounds().Center().y) / size.y);
    }
    // Depends on the order of `screenShapes`: the first entry is the shape of the design, the
    // second one a tall phone.
    EXPECT_NEAR(shares[1], shares[0], 0.01) << "a tall phone";
    for (const float share : shares) {
        EXPECT_LE(share, shares[0] + 0.01f) << "no other shape spreads it further";
    }
}

TEST_F(Finish, ComesToRestWhileNobodyPlaysSoThatTheGameCanDoze) {
    StartAt(5);
    Solve(*session);
    ASSERT_TRUE(Appears("finish.claim"));
    EXPECT_TRUE(ComesToRest());
    Tap("finish.claim");
    // Resting must not cost the screen its input: the claim still has to work after the quiet
    // time.
    EXPECT_TRUE(session->RunUntil([&] { return session->IsBoardReady(); }, 2));
}

TEST_F(Finish, AQuestsFinishComesToRestToo) {
    StartOnAQuestLevel();
    Solve(*session);
    ASSERT_TRUE(Appears("finish.claim", 8));
    EXPECT_TRUE(ComesToRest());
}

TEST_F(Finish, TheWintersHatHangsOnTheTitlesRibbonClearOfEveryTitleOnEveryShape) {
    StartAt(5, "{}", "es");
    Project().reskin.service.AddSkin(ReskinLifecycle::holidayThemeId);
    Solve(*session);
    ASSERT_TRUE(Appears("finish.claim"));
    session->Wait(1);
    const Image* hat = nullptr;
    Screen().Root(CanvasLayer::Popups).ForEach<Image>([&](const Image& image) {
        // Looks at the image and its direct parent, and at the opacity too, since a hat faded out
        // entirely would still be active.
        const bool shown = image.IsActive() && image.Parent()->IsActive() && image.opacity > 0;
        const bool onARibbon = dynamic_cast<const Ribbon*>(image.Parent()) != nullptr;
        if (shown && onARibbon && image.image == session->GetEngine().assets.GetPicture("holiday/hat")) {
            hat = &image;
        }
    });
    ASSERT_NE(hat, nullptr);
    const auto* ribbon = dynamic_cast<const Ribbon*>(hat->Parent());
    ASSERT_NE(ribbon, nullptr);
    // The titles are put into the label by hand, which tests each of them without having to win
    // until it comes up.
    for (const char* title : {"¡Nivel superado!", "¡Bien jugado!", "¡Todo en orden!", "¡Impecable!"}) {
        ribbon->label.SetText(title);
        for (const Vec2 size : screenShapes) {
            SCOPED_TRACE(testing::Message() << title << " at " << size.x << "x" << size.y);
            session->GetEngine().Resize(size);
            session->Wait(0.1);
            // The words themselves, which stand in the middle of the label's box.
            const Rect box = ribbon->label.ScreenBounds();
            // The layout's size is in the label's own units, and box width over label width turns
            // it into pixels. With a box of 400 for a label of 200, words 150 wide come out at
            // 300, so half is 150.
            const Vec2 half = ribbon->label.Layout().size * (box.Width() / ribbon->label.Size().x) / 2.0f;
            const Rect words{box.Center() - half, box.Center() + half};
            // The label's whole box may well reach under the hat. Only the words have to stay
            // clear of it.
            EXPECT_FALSE(hat->ScreenBounds().Overlaps(words));
        }
    }
}

class FinishKilled : public GameFixture {
protected:
    /// What a win books: the progress of the day's goals and, while a quest runs, its levels and the stars that wait
    /// to become points.
    std::vector<int> Booked() const {
        // Adding up all the goals is enough: a retry booked for any one of them changes the sum.
        int progress = 0;
        for (const auto& goal : UI().goals.service.CurrentGoals()) {
            progress += goal->DoneRetries();
        }
        const QuestModel* quest = Project().ratingQuest ? Project().ratingQuest->model.CurrentQuest() : nullptr;
        // -1 stands for "no quest runs", which keeps it apart from a quest with nothing done yet.
        // The order is goals, levels, stars, and tests address the entries by index.
        return {progress, quest != nullptr ? quest->PlayerCompletedLevels() : -1,
                quest != nullptr ? quest->SavedStarsAmount() : -1};
    }

    /// Wins the level over a kill between its winning move and its finish screen, which brings the board back, and
    /// then over a kill on the finish screen: the win is booked once, as the screen showed it.
    void WinOverKills() {
        const std::vector<int> before = Booked();
        Solve(*session);
        session->Wait(0.1);
        KillAndStartAgain();
        // The win was cut off before its finish screen, so no goal, level or star may have moved.
        EXPECT_EQ(Booked(), before);

        Solve(*session);
        ASSERT_TRUE(Appears("finish.claim", 8));
        const std::vector<int> shown = Booked();
        // Makes sure that the win counted for the goals at all. Otherwise two unchanged records
        // would be equal after the kill and prove nothing. It also means that the starting level
        // must be one where goals run.
        EXPECT_GT(shown[0], before[0]);
        KillAndStartAgain();
        EXPECT_EQ(Booked(), shown);
    }
};

TEST_F(FinishKilled, AWinBooksItsGoalsOnceThroughAKillAtEitherSideOfItsFinishScreen) {
    StartAt(9);
    ReachBoard(*session);
    WinOverKills();
}

TEST_F(FinishKilled, AQuestsWinBooksItsGoalsLevelAndStarsOnceThroughKills) {
    StartOnAQuestLevel();
    WinOverKills();
    // The level was solved twice, but the first win was lost with its kill, so the quest counts
    // one completed level.
    EXPECT_EQ(Booked()[1], 1);
}

TEST_F(Finish, KeepsCoinsAndProgressWhenTheGameIsLeftUnclaimed) {
    StartAt(5);
    Solve(*session);
    ASSERT_TRUE(Appears("finish.claim"));
    session->Restart();
    ReachBoard(*session);
    EXPECT_EQ(Levels().Position(), 6);
    EXPECT_EQ(Balance(), 20);
    EXPECT_TRUE(Shows("20"));
}

TEST_F(Finish, PaysAndLoadsOnceHoweverOftenItIsWonTappedOrHidden) {
    StartAt(11, R"({"interstitial_continue_cooldown": 0})");
    // Empties the record, so the start of level 11 is not among the events compared at the end.
    Sent("analytics");
    Solve(*session);
    // From here on the same win is pressed from several sides: completed again by a signal, tapped
    // many times, and its popup hidden while the ad is up. Each could pay or load a second time.
    Project().signals.debugLevelComplete.Raise();
    Hammer("finish.claim", 1);
    ASSERT_TRUE(Appears("ad.close"));
    EXPECT_EQ(session->Popups(), Names{"Finish"});
    UI().popups.factory.Create(UIPopup::Finish).Hide(true);
    ReachBoard(*session);
    // Leaves room for a late second load, which would add another "level_start" to the record.
    session->Wait(3);

    EXPECT_EQ(Sent("analytics", "level_", "position"), (Names{"level_stats 11", "level_finish 11", "level_start 12"}));
    EXPECT_EQ(Balance(), 20);
    EXPECT_TRUE(session->IsBoardReady());
}

TEST_F(Finish, ClosesAlsoWithoutAReward) {
    StartAt(5, R"({"shop_data": {"LevelCompleteReward": 0}})");
    // Without coins to count, the screen must still close and let the next level load.
    Play(*session, 1);
    EXPECT_EQ(Balance(), 0);
}

TEST_F(Finish, TheQuestsFinishOpensTheGoalsGiftAndNamesTheBonusPackOnEveryWinAfter) {
    StartAt(9, R"({"leaderboard_first_show": 5})");
    ASSERT_TRUE(Appears("quest.rules.continue"));
    Tap("quest.rules.continue");
    ASSERT_TRUE(Appears("quest.hint.continue"));
    Tap("quest.hint.continue");
    ReachBoard(*session);
    // Makes the gift due at the next win, without playing the goals.
    Project().signals.debugCompleteAllDailyGoals.Raise();
    Solve(*session);
    ASSERT_TRUE(Appears("gift.continue", 8));
    Tap("gift.continue");
    session->Wait(0.1);
    // The gift takes two taps, a moment apart, before the finish screen offers its claim.
    Tap("gift.continue");
    ASSERT_TRUE(Appears("finish.claim", 2));
    EXPECT_EQ(UI().goals.service.CurrentGoalsPackType(), GoalsPackType::Hard);
    EXPECT_TRUE(Shows("Bonus"));

    Tap("finish.claim");
    ReachBoard(*session);
    // This win has no gift to open. The label must come from the pack that is now current, not
    // from the gift's own sequence.
    Solve(*session);
    ASSERT_TRUE(Appears("finish.claim", 8));
    EXPECT_TRUE(Shows("Bonus"));
}

TEST_F(Finish, TheQuestsClimbEndsAsAListAroundThePlayersRowWithClaimClearBelowIt) {
    // Before the day's goals begin, so that nothing else asks for the room under the standings.
    StartAt(5, R"({"leaderboard_first_show": 5})");
    Tap("quest.rules.continue");
    Tap("quest.hint.continue");
    ReachBoard(*session);
    Solve(*session);
    ASSERT_TRUE(Appears("finish.claim", 8));
    session->Wait(0.5);
    const FinishLeaderboardList* list = nullptr;
    Screen().ForEach<FinishLeaderboardList>(
        [&](const FinishLeaderboardList& found) { list = found.IsEnabled() ? &found : list; });
    ASSERT_NE(list, nullptr);
    const Rect window = list->ScreenBounds();
    const Rect claim = Screen().Find("finish.claim")->ScreenBounds();
    std::vector<bool> shown;
    for (const FinishLeaderboardListItem* item : list->Items()) {
        const Rect row = item->ScreenBounds();
        // The union with the window equals the window only when the row lies wholly inside it, so
        // rows cut off at an edge are not counted, nor are rows without content.
        if (item->HasContent() && window.Union(row) == window) {
            shown.push_back(item->IsTargeted());
            EXPECT_GT(row.min.y, claim.max.y);
        }
    }
    const auto player = std::ranges::find(shown, true);
    ASSERT_NE(player, shown.end());
    // At least two rows stand above the player's. The distance to the end below includes the
    // player's own row, so 3 there means two rows beneath: index 2 of 5 rows just passes.
    EXPECT_GE(player - shown.begin(), 2);
    EXPECT_GE(shown.end() - player, 3);
}

TEST_F(Finish, TheQuestsFinishPaysStarsForAnAdAndCountsThePlayersRowUpToThem) {
    // Every third level of a quest from its second offers them.
    StartOnAQuestLevel(7);
    Solve(*session);
    ASSERT_TRUE(Appears("finish.extra_stars", 8));
    const PlayerRatingInfo& player = *Project().ratingQuest->model.SelfInfo();
    // Copied as a number, because `player` refers to the model's own record, which the ad is about
    // to change.
    const int before = player.points;
    Tap("finish.extra_stars");
    ASSERT_TRUE(Appears("ad.close"));
    session->Wait(5);
    Tap("ad.close");
    const int after = before + RatingQuestConstants::finishStateStarsAmountForAd;
    EXPECT_EQ(Project().ratingQuest->model.SelfInfo()->points, after);
    // The model has the points as soon as the ad closes, but the row still shows another number
    // and counts up to the new one afterwards.
    EXPECT_FALSE(Shows(std::to_string(after)));
    EXPECT_TRUE(session->RunUntil([&] { return Shows(std::to_string(after)); }, 1.5));
    EXPECT_FALSE(session->CanTap("finish.extra_stars"));
    Tap("finish.claim");
    ReachBoard(*session);
}

TEST_F(Finish, TheCoinCounterGoesAndComesBackAsTheScreenAsks) {
    StartAt(5);
    Solve(*session);
    ASSERT_TRUE(Appears("finish.claim"));
    UIGameTypeFinishViewBase* shown = nullptr;
    UI().popupsRoot->ForEach<UIGameTypeFinishViewBase>([&shown](UIGameTypeFinishViewBase& view) { shown = &view; });
    ASSERT_NE(shown, nullptr);
    const UIShopCurrencyHandler& counter = *UI().shop.coinCounter;
    shown->onActiveCoinsHandler.Raise(false);
    EXPECT_FALSE(counter.IsActive());
    shown->onActiveCoinsHandler.Raise(true);
    EXPECT_TRUE(counter.IsActive());
}

/// A running rating quest, with a flow of its own beside the game's.
class RatingFinish : public GameFixture, IRatingQuestModel, IRatingService, protected IRestartPopupService {
protected:
    // Sets up a presenter and a flow whose rating services are this fixture, and starts the flow.
    // `offersRestart` has to be set before, since the flow may ask for the restart popup while
    // this runs.
    void Complete() {
        StartAt(5);
        presenter.emplace(GameViewPresenter::Services{
            Levels(), Project().ads.controller, Gameplay().analytics, Project().crashReporter, Project().audio.sound,
            Project().audio.feedback, *this, UI().boosters.undo, UI().boosters.extraColumn});
        presenter->isInGameView = true;
        const GameSettings& timings = Gameplay().board.gameSettings;
        flow.emplace(session->GetEngine().scheduler,
                     LevelCompleteFlow::Services{
                         UI().popups.manager, Levels(), Project().persistence, Gameplay().analytics, *presenter,
                         timings, UI().popupsRoot->Add<UIFinishLevelParticles>(), *this, settings, *this, *this});
        flow->Start(UI().screensRoot->Add<UIDefaultGameTypeView>(timings));
        // Goes just past the finish delay, so that the flow has reached its decision about the
        // restart when the test takes over.
        session->Wait(timings.levelFinishDelay + 0.1);
    }

    const ObservableBool& IsActive() const override { return isActive; }
    const RatingQuestRemoteData& RemoteConfigData() const override { return remoteData; }
    bool TryToShow() override { return offersRestart; }
    void SkipRestart() override {}
    void Restart() override {}
    bool TryToShowInfoPopup() override { return false; }
    void AddCustomPointsToPlayer(int /*customPoints*/) override {}
    void RequestFinishLevel() override { calls.emplace_back("request"); }
    // Notes the position at the time of the call: "finish 5" shows that the scores were asked for
    // before the level advanced to 6.
    void FinishLevel() override { calls.push_back("finish " + std::to_string(Levels().Position())); }
    void RestartLevel(int moves) override { calls.push_back("restart " + std::to_string(moves)); }

    ObservableBool isActive{true};
    // The 7 comes back in the log as "restart 7", which shows that the extra moves of an accepted
    // restart are taken from here.
    RatingQuestRemoteData remoteData{.restartPopupExtraMoves = 7};
    RatingQuestSettings settings;
    bool offersRestart = true;
    Names calls;
    // Declared before the flow, which works on it: members are destroyed in reverse order, so the
    // flow goes first.
    std::optional<GameViewPresenter> presenter;
    std::optional<LevelCompleteFlow> flow;
};

TEST_F(RatingFinish, AnAcceptedRestartReloadsTheLevelAndFinishesNothing) {
    Complete();
    EXPECT_EQ(session->Popups(), Names{"InputBlocker"});
    restartPopupHide.Raise(true);
    // The second answer arrives after the restart was accepted and must do nothing. If it were
    // heard, "request" would join the log and the finish screen might open.
    restartPopupHide.Raise(false);
    session->Wait(4);
    EXPECT_EQ(calls, Names{"restart 7"});
    EXPECT_TRUE(session->IsBoardReady());
    EXPECT_EQ(Levels().Position(), 5);
}

TEST_F(RatingFinish, ADeclinedRestartWaitsForTheStarsAndScoresBeforeTheLevelAdvances) {
    Complete();
    restartPopupHide.Raise(false);
    EXPECT_FALSE(Appears("finish.claim", 2.3));
    // The first wait has already used up 2.3 seconds, so the button has to come between 2.3 and
    // about 2.7 seconds after the offer was declined.
    EXPECT_TRUE(Appears("finish.claim", 0.4));
    EXPECT_EQ(calls, (Names{"request", "finish 5"}));
}

TEST_F(RatingFinish, GoesStraightOnWithoutAnOffer) {
    offersRestart = false;
    Complete();
    // No answer is needed here: the finish is requested by the time `Complete` returns, and no
    // restart is logged.
    EXPECT_EQ(calls, Names{"request"});
}

/// Goals whose gift is due, which note what the finish screen asks of them.
struct Goals final : IDailyGoalsService,
                     IDailyGoalsAnalytics,
                     IDailyGoalsFinishViewsFactory,
                     IDailyGoalsWidget,
                     IGiftPopupProvider,
                     IDailyGoalsFinishViewAnimation {
    GoalsPackType CurrentGoalsPackType() const override { return pack; }
    void ChangeGoalsPackToHard() override { pack = GoalsPackType::Hard; }
    void TrackDailyGoalsGiftClaim() override { calls += "track "; }
    // Hands out the same object in all three roles, so that everything the view asks for lands in
    // one log, in the order of the calls.
    DailyGoalsFinishViews Create(Widget&, Widget&) override { return {*this, *this, *this}; }
    void ShowIfActivated() override {}
    bool IsShown() const override { return false; }
    void Hide() override {}
    void ActivateBonusLabel(bool) override { calls += "bonus "; }
    void RefreshContent() override { calls += "refresh "; }
    void PlayClaimAnimation() override { calls += "claimed "; }
    void PlayAccentScaleAnimation() override { calls += "accent "; }
    bool IsDailyGiftPopupCanBeShown() override { return true; }
    void AddCoinsToBalance() override { calls += "gift "; }
    void ShowDailyEventGiftPopup() override {}
    void PlayStartAnimation() override {}
    void PlayHideElementsAnimation() override {}
    // Calls back at once, so what follows the animation happens without any time passing.
    void PlayShowElementsAnimation(std::function<void()> done) override { done(); }

    GoalsPackType pack = GoalsPackType::Default;
    std::string calls;
};

TEST_F(Finish, CreditsAGoalsGiftFirstAndMovesOnToTheBonusPack) {
    StartAt(5);
    // Declared before the view, which keeps references to it, so that the view is destroyed first.
    Goals goals;
    const OwnedNode view = UI().popupsRoot->Add<UIDefaultFinishView>(
        UIDefaultFinishView::Services{Levels(), Gameplay().levels.gameTypeController, Gameplay().onDemandRendering,
                                      Project().audio.feedback, Project().audio.sound, goals, goals, goals});
    view->Listen(view->onReceivedCoins, [&] { goals.calls += "reward "; });
    view->Enter();
    goals.hideGift.Raise();
    // Raised a second time to show that the closing of the gift is not paid again: "gift" and
    // "reward" are each logged once, and both come before the move to the bonus pack.
    goals.hideGift.Raise();
    EXPECT_EQ(goals.calls, "gift reward track bonus refresh accent track claimed ");
}

TEST_F(Finish, PaysTheDaysGiftOnceOpensItsBoxAndGoesOnWithTheBonusPack) {
    StartAt(9);
    ReachBoard(*session);
    Project().signals.debugCompleteAllDailyGoals.Raise();
    Solve(*session);
    ASSERT_TRUE(Appears("gift.continue"));
    // 20 for the level and 60 for the gift are both in the balance while the gift is still closed.
    EXPECT_EQ(Balance(), 80);
    const UIShopCurrencyHandler& counter = *UI().shop.coinCounter;
    const double before = counter.CurrentAmount();

    Tap("gift.continue");
    session->Wait(0.1);
    Tap("gift.continue");
    ASSERT_TRUE(Appears("finish.claim", 2));
    // Only the gift's 60 are counted up here. The level's own 20 wait for the claim.
    EXPECT_TRUE(session->RunUntil([&] { return counter.CurrentAmount() == before + 60; }, 1.5));
    EXPECT_EQ(UI().goals.service.CurrentGoalsPackType(), GoalsPackType::Hard);
    EXPECT_TRUE(Shows("Bonus"));
    // The claim is reported under the pack that earned the gift, although the current pack is
    // already the hard one.
    EXPECT_EQ(Sent("analytics", "daily_goals_gift", "pack_type"), Names{"daily_goals_gift_claim default"});

    session->Restart();
    ReachBoard(*session);
    Solve(*session);
    ASSERT_TRUE(Appears("finish.claim"));
    // The second win adds its 20 to the 80 kept over the restart. A gift paid again would make it
    // 160.
    EXPECT_EQ(Balance(), 100);
    EXPECT_FALSE(UI().popups.manager.IsPopupActive(UIPopup::GiftPopup));
}

}  // namespace
}  // namespace PL
