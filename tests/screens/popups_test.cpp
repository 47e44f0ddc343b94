/*
 * Plays whole sessions of the game and checks its popups: which one greets a level, what its
 * buttons lead to and how it fits the screen. A test starts at a level with remote settings that
 * decide what pops up, taps controls by name, then reads the popups, texts, balance or recorded
 * analytics. Many taps are hammered, since a popup that closes or opens under a quick second tap
 * must act once. Sent hands over what was recorded since it was last asked, so a bare call to it
 * clears the record before the part that counts.
 */
#include "core/persistence/preference_keys.h"
#include "economy/gifts/gift_animation.h"
#include "economy/gifts/gift_widget.h"
#include "engine/canvas/panel.h"
#include "rating_quest/rating_quest_model.h"
#include "rating_quest/view/leaderboard_widget.h"
#include "rating_quest/view/rating_popups.h"
#include "remote/keys.h"
#include "screens/game_fixture.h"
#include "screens/popups/poster.h"
#include "support/screen_shapes.h"
#include "ui/dialog_frame.h"

namespace PL {
namespace {

struct Popups : GameFixture {
    /// The standings of a new player, opened from the game screen once the quest's rules have been read.
    LeaderboardWidget* OpenTheStandings() {
        // The setting makes level 5 the leaderboard's first, so its rules greet the level. The
        // rules and then the hint have to be closed before the leaderboard's button can be tapped.
        StartAt(5, R"({"leaderboard_first_show": 5})");
        Tap("quest.rules.continue");
        Tap("quest.hint.continue");
        Tap("hud.leaderboard");
        // A null result stands for standings that did not open. The callers assert on it
        // themselves, because a fatal GoogleTest assertion cannot be used in a function that
        // returns a value.
        if (!Appears("quest.info")) {
            return nullptr;
        }
        LeaderboardWidget* standings = nullptr;
        Screen().ForEach<LeaderboardWidget>([&](LeaderboardWidget& found) { standings = &found; });
        return standings;
    }
};

// Starting at this level brings up the offer of a special level, while the main level that waits
// behind it reads "Level 7".
constexpr int firstSpecialOffer = 7;
// The rating list counts from zero, so its 4 falls on StartAt(5) and its 6 on StartAt(7). The
// request to rate therefore competes with the shop reminder at the first and with the special
// offer at the second.
constexpr char remindAtOnce[] = R"({"rate_us_show_levels": [4, 6],
    "shop_data": {"LevelCompleteReward": 20, "ShopPopupShowCount": 5, "ShopPopupFrequency": -1}})";

TEST_F(Popups, TheStandingsKeepTheirRulesButtonWithinThePanelAndClearOfTheRows) {
    const LeaderboardWidget* standings = OpenTheStandings();
    ASSERT_NE(standings, nullptr);
    Widget& button = *Screen().Find("quest.info");
    const Widget& panel = *button.FindInParents<Panel>();
    for (const Vec2 size : screenShapes) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        session->GetEngine().Resize(size);
        session->Wait(0.6);
        // Turns lengths of the design into lengths on the screen: at a factor of 2 the margin of
        // 32 below becomes 64.
        const float unit = Screen().ScaleFactor();
        // With the side that shows below its face, and the panel's margin all round.
        Rect face = button.ScreenBounds();
        // Y grows upwards here, so lowering the minimum stretches the face down over its side.
        face.min.y -= 13 * unit;
        const float margin = 32 * unit;
        const Rect room{panel.ScreenBounds().min + Vec2(margin), panel.ScreenBounds().max - Vec2(margin)};
        // The union stays equal to the room only if the face adds nothing to it, that is, lies
        // wholly inside.
        EXPECT_TRUE(room.Union(face) == room);
        EXPECT_FALSE(face.Overlaps(standings->ScreenBounds()));
    }
}

TEST_F(Popups, TheStandingsMarkTheRowsThatThePlayersPinnedRowSkips) {
    LeaderboardWidget* standings = OpenTheStandings();
    ASSERT_NE(standings, nullptr);
    session->Wait(1);
    const LeaderboardEntryView* pinned = standings->PinnedRow();
    ASSERT_NE(pinned, nullptr) << "the new player's row is out of sight below";
    const Rect row = pinned->ScreenBounds();
    const float unit = Screen().ScaleFactor();
    int marks = 0;
    standings->ForEach<Widget>([&](const Widget& part) {
        // Images inside the rows are left out, or the pinned row's own pictures could pass for the
        // mark. A part also counts as hidden when its direct parent is switched off.
        const bool isShown =
            part.IsEnabled() && part.Parent()->IsEnabled() && part.FindInParents<LeaderboardEntryView>() == nullptr;
        const Vec2 centre = part.ScreenBounds().Center();
        // On the row's top edge, in the column of the places.
        marks += isShown && dynamic_cast<const Image*>(&part) != nullptr &&
                 std::abs(centre.y - row.max.y) < 30 * unit && centre.x < row.min.x + 120 * unit;
    });
    // One image is enough; how many make up the mark is left open.
    EXPECT_GE(marks, 1);
}

TEST_F(Popups, TheResultsReadAloneOverTheStandingsAndShowTheFirstPlacesGiftAsTheBoxThatOpens) {
    StartOnAQuestLevel();
    // Enough points to finish first, since the gift checked below belongs to that place.
    UI().ratingQuest.players.AddCustomPointsToPlayer(1000);
    // The eight days pass while the game is paused, so the quest is found to be over on the
    // return, as after a long absence.
    session->SetPaused(true);
    session->JumpClock(8 * 24 * 3600);
    session->SetPaused(false);
    ReachBoard(*session);
    Tap("hud.leaderboard");
    ASSERT_TRUE(Appears("quest.results.claim"));
    session->Wait(1);
    UILeaderboardResultsPopup* results = nullptr;
    Screen().ForEach<UILeaderboardResultsPopup>([&](UILeaderboardResultsPopup& found) { results = &found; });
    ASSERT_NE(results, nullptr);
    // Nothing of the standings beneath comes through, since the rays over the backdrop light up any trace of them.
    const Backdrop* backdrop = nullptr;
    // Keeps the first backdrop found and passes over later ones, unlike the search above, which
    // ends with the last match.
    results->ForEach<Backdrop>([&](const Backdrop& found) { backdrop = backdrop ? backdrop : &found; });
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->color.a, 1);
    // A backdrop without a bottom colour of its own is judged by its main colour, so both ends of
    // a gradient have to be opaque.
    EXPECT_EQ(backdrop->bottomColor.value_or(backdrop->color).a, 1);

    Assets& assets = session->GetEngine().assets;
    // Tells whether the popup has a visible image with the picture at this address. An image that
    // is switched off, or whose parent is, does not count, so a hidden spare cannot satisfy the
    // check.
    const auto shows = [&](const char* address) {
        bool shown = false;
        results->ForEach<Image>([&](const Image& image) {
            shown = shown ||
                    (image.IsEnabled() && image.Parent()->IsEnabled() && image.image == assets.GetPicture(address));
        });
        return shown;
    };
    // The box that opens is put together from a body and a lid, so both must be there, and the
    // single picture of the gift must not be shown in their stead.
    EXPECT_TRUE(shows("gifts/large_body") && shows("gifts/large_lid")) << "the first place's box, lid and all";
    EXPECT_FALSE(shows("rating/gift_1"));
}

TEST_F(Popups, ADialogReadsAtAPhonesSizeInEveryShapeAndSoDoTheButtonsOfATablet) {
    StartAt(4);
    Tap("hud.menu");
    ASSERT_TRUE(Appears("settings.close"));
    const Panel& panel = Screen().Find("settings.close")->FindInParents<UIDialogFrame>()->panel;
    const Widget& menu = *Screen().Find("hud.menu");
    // Holds the widths at the first of the screen shapes, the yardstick for the rest, so the order
    // of that list matters. A panel 500 wide there has to be at least 450 wide in the other
    // shapes.
    std::optional<Vec2> phone;
    for (const Vec2 size : screenShapes) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        session->GetEngine().Resize(size);
        session->Wait(0.6);
        const Vec2 widths{panel.ScreenBounds().Width(), menu.ScreenBounds().Width()};
        phone = phone.value_or(widths);
        EXPECT_GE(widths.x, 0.9f * phone->x);
        // A window lower than a phone's has only its height for the board, and keeps the controls around it at that.
        if (size.y >= size.x) {
            EXPECT_GE(widths.y, 0.9f * phone->y);
        }
    }
}

TEST_F(Popups, ALevelIsGreetedByOneOnlyAndTheOthersAreNotAsked) {
    StartAt(firstSpecialOffer, remindAtOnce);
    // The rating request and the shop reminder are set up as well, but the special offer takes the
    // level alone.
    EXPECT_EQ(session->Popups(), Names{"EnterSpecialLevel"});
    // A popup that was passed over must not have used up one of its showings.
    EXPECT_EQ(Project().preferences.ShowShopPopupReminderShowCount(), 0);
    Tap("special.skip");

    // Index 4 is level 5, where the reminder and the rating request compete with no special offer
    // above them.
    Levels().LoadLevelWithIndex(4);
    session->Wait(0.5);
    EXPECT_EQ(session->Popups(), Names{"ShopReminder"});
    // Read straight from the store: nothing written under this key shows that the rating request
    // was passed over without leaving a trace.
    EXPECT_EQ(session->GetEngine().store.GetString(PreferenceKeys::rateUsShowedLevelsJsonKey), std::nullopt);
}

TEST_F(Popups, NoShippedRateUsLevelIsTakenByAnotherPopup) {
    StartAt(5);
    // Played in order, the leaderboard's rules come at its own first level, before any of these.
    Project().persistence.Save("is_leaderboard_info_popup_shown", true);
    const auto listed = Project().remote.remoteConfig.GetValue(Keys::levelsToShowRateUs).value();
    // An empty list would let the loop below pass without checking a thing.
    ASSERT_FALSE(listed.empty());
    // The list counts finished levels, which equals the index of the level that follows: an entry
    // of 4 is checked on loading index 4, shown as level 5.
    for (const int finished : listed) {
        Levels().LoadLevelWithIndex(finished);
        EXPECT_TRUE(UI().popups.manager.IsPopupActive(UIPopup::RateUs)) << finished;
        // Gets past the popup, so that the next level is not loaded beneath it.
        ReachBoard(*session);
    }
}

TEST_F(Popups, ASpecialLevelIsResumedWonAndFollowedByTheMainLevel) {
    StartAt(firstSpecialOffer);
    EXPECT_TRUE(Shows("Play"));
    // However often the button is hit, the analytics below must hold a single tap.
    Hammer("special.play", 0.2);
    EXPECT_EQ(Sent("analytics", "special_level"), (Names{"special_level_popup_show", "special_level_popup_tap"}));
    EXPECT_TRUE(Appears("special.back"));
    EXPECT_FALSE(session->CanTap("hud.menu"));

    // The special level was entered but not finished, so after a restart its popup comes back with
    // "Continue" in place of "Play" and reports a different event.
    session->Restart();
    ASSERT_TRUE(Appears("special.play"));
    EXPECT_TRUE(Shows("Continue"));
    EXPECT_EQ(Sent("analytics", "special_level"), Names{"special_level_popup_continue"});
    Tap("special.play");
    Solve(*session);
    Tap("finish.claim");
    ASSERT_TRUE(session->RunUntil([&] { return session->IsBoardReady(); }, 3));
    EXPECT_EQ(Balance(), 100);
    // Winning the special level does not move the main count, which still stands at the level that
    // the offer interrupted.
    EXPECT_TRUE(Shows("Level 7"));
    EXPECT_TRUE(session->CanTap("hud.menu") && session->CanTap("hud.shop"));
    EXPECT_FALSE(session->CanTap("special.back"));
}

TEST_F(Popups, ASpecialLevelIsSkippedOrLeftOnce) {
    // With the cooldowns at zero, leaving the special level brings up an ad at once, which the
    // test closes on its way to the main level.
    StartAt(firstSpecialOffer, R"({"interstitial_continue_cooldown": 0, "interstitial_restart_cooldown": 0})");
    const ILevelsController& special = Gameplay().levels.specialLevels;
    Hammer("special.skip", 0.2);
    // Skipping uses up the special level, and by one step only, although the button was hammered.
    EXPECT_EQ(special.TotalLevelIndex(), 1);

    Levels().LoadLevelWithIndex(12);
    Tap("special.play");
    // Throws away the events so far, among them the showing of this popup, so that the check below
    // sees those of the exit alone.
    Sent("analytics");
    Tap("special.back");
    Hammer("confirm.no", 0.2);
    // Declining keeps the player in the special level, and the second tap of the hammering must
    // not reach anything behind the dialog.
    EXPECT_EQ(Levels().Type(), GameType::Special);
    Tap("special.back");
    Hammer("confirm.yes", 0.2);
    EXPECT_EQ(Sent("analytics", "special_level"), (Names{"special_level_exit_show", "special_level_exit_decline",
                                                         "special_level_exit_show", "special_level_exit_confirm"}));
    Tap("ad.close");
    EXPECT_TRUE(session->RunUntil([&] { return session->IsBoardReady(); }, 1));
    EXPECT_TRUE(Shows("Level 13"));
    // Leaving uses up a special level just as skipping does: the index went from 0 to 1 by the
    // skip and now to 2.
    EXPECT_EQ(special.TotalLevelIndex(), 2);
}

TEST_F(Popups, ASecondLessonSurvivesTheDoubleTapThatClosedTheFirst) {
    StartAt(21);
    EXPECT_TRUE(Shows("New: Cloth"));
    UIPopupManager& popups = UI().popups.manager;
    // Opens the second lesson at the very moment the first one hides, right under the finger that
    // is still tapping. The handler disconnects itself first; if it stayed connected, closing the
    // second lesson would open yet another and the list of popups would not end up empty.
    Connection next = popups.popupHide.Connect([&] {
        next.Disconnect();
        popups.Create<UIPopupView>(UIPopup::NewMechanicTutor, NewMechanicsTutorViewParams{{}, Mechanics::Bush});
    });
    Hammer("mechanic.close", 0.3);
    EXPECT_TRUE(Shows("New: Bush"));
    EXPECT_FALSE(Shows("New: Cloth"));
    Hammer("mechanic.close", 0.2);
    EXPECT_EQ(session->Popups(), Names{});
}

TEST_F(Popups, ATapThroughOneThatFadesSpendsNoBooster) {
    StartAt(5);
    Tap("hud.extra");
    ASSERT_TRUE(Appears("hud.extra_slot"));
    // The point is taken while the button can be reached. Later taps go to these bare coordinates,
    // so they land there whatever lies on top.
    const Vec2 slotButton = Screen().ReachablePoint("hud.extra_slot").value();
    Tap("hud.menu");
    Tap("settings.close");
    session->Tap(slotButton);
    // The tap fell while the settings were still fading, and the count stays at 1. The same tap a
    // quarter of a second later makes it 2, which proves that the point does hit the button.
    EXPECT_EQ(UI().boosters.extraColumn.ExtraItemsCount(), 1);

    session->Wait(0.25);
    session->Tap(slotButton);
    EXPECT_EQ(UI().boosters.extraColumn.ExtraItemsCount(), 2);
}

TEST_F(Popups, TheShopReminderLeadsToTheShopOrHandsTheCounterBack) {
    StartAt(5, remindAtOnce);
    const UIShopCurrencyHandler& counter = *UI().shop.coinCounter;
    // One counter serves both the popup and the menu, so closing the reminder has to give it back.
    EXPECT_EQ(counter.CurrentState(), UIShopCurrencyHandler::State::Popup);
    Hammer("reminder.close", 0.2);
    EXPECT_EQ(counter.CurrentState(), UIShopCurrencyHandler::State::Menu);

    // Index 5 is not in the rating list, and the reminder comes up a second time.
    Levels().LoadLevelWithIndex(5);
    // Coins enough for a purchase, so that a second tap falling through to a card of the shop
    // would show in the balance.
    UI().shop.service.AddBalance(5000, "test");
    Hammer("reminder.shop", 0.25);
    EXPECT_EQ(session->Popups(), Names{"Shop"});
    EXPECT_EQ(Balance(), 5000) << "the second tap bought the card that appeared under it";
    EXPECT_EQ(Sent("analytics", "shop_popup"),
              (Names{"shop_popup_show", "shop_popup_close", "shop_popup_show", "shop_popup_tap"}));
}

TEST_F(Popups, SettingsSwitchSoundAndVibrationForGood) {
    StartAt(5);
    Tap("hud.menu");
    session->ForgetSounds();
    Tap("settings.sound");
    // The switch acts before the tap's own sound is due: turning the sound off is silent, and
    // turning it on, further below, is heard.
    EXPECT_EQ(session->Sounds(), Names{});
    Tap("settings.vibration");

    session->Restart();
    // One tap on each switch left the sound off and the vibration on, and the new run has to read
    // both back from what was saved.
    EXPECT_FALSE(Project().audio.sound.IsEnabled());
    EXPECT_TRUE(Project().audio.feedback.IsEnabled());
    Tap("hud.menu");
    Tap("settings.sound");
    EXPECT_EQ(session->Sounds(), Names{"SystemTap"});
}

TEST_F(Popups, TheSettingsPanelRestsInOnePlaceHoweverFastItIsReopened) {
    StartAt(5);
    for (int i = 0; i < 4; ++i) {
        UIPopupView& settings = UI().popups.manager.Create(UIPopup::Settings);
        session->Wait(0.1);
        settings.Hide();
        // The pause after hiding grows from 0.1 through 0.15 and 0.2 to 0.25 seconds, so the
        // reopening catches the closing movement at a different point in each round.
        session->Wait(0.05 * i + 0.1);
    }
    Tap("hud.menu");
    session->Wait(1);
    EXPECT_EQ(session->Popups(), Names{"Settings"});
    // Compared exactly: a panel that took its starting place from a movement cut short would come
    // to rest a little off.
    EXPECT_EQ(Screen().Find("settings.close")->FindInParents<UIDialogFrame>()->panel.At(), Vec2(0));
}

TEST_F(Popups, ALowRatingAsksForFeedbackAndTakesOneAnswer) {
    StartAt(5, R"({"rate_us_show_levels": [4]})");
    Sent("analytics");
    Hammer("rate.star.3", 0.5);
    // The rating is on record as soon as a star is tapped, before the feedback has been sent.
    EXPECT_TRUE(Project().preferences.IsUserRatedApp());
    Tap("feedback.text");
    session->Send(std::string("Too hard"));
    EXPECT_TRUE(Shows("Too hard"));
    Hammer("feedback.send", 0.5);
    Tap("thanks.close");
    // The stars were hammered for half a second, yet one rating is reported.
    EXPECT_EQ(Sent("analytics", "", "rating"), Names{"rate_us_popup_rating 3"});

    // Opens the request by hand, to see that the feedback page comes up empty and not with the
    // text already sent.
    UI().popups.manager.Create(UIPopup::RateUs);
    Tap("rate.star.1");
    ASSERT_TRUE(Appears("feedback.close"));
    EXPECT_FALSE(Shows("Too hard"));
    // Low ratings stay within the game: neither of the two asked the review service for anything.
    EXPECT_EQ(Sent("review"), Names{});
}

TEST_F(Popups, APosterShowsItsPictureFromTheFirstFrame) {
    StartAt(5);
    for (const UIPopup popup : {UIPopup::RateUs, UIPopup::ShopReminder}) {
        UIPopupView& view = UI().popups.manager.Create(popup);
        // Twelve frames at 60 a second cover the first 0.2 seconds of the opening.
        for (int frame = 0; frame < 12; ++frame) {
            session->Wait(1.0 / 60);
            view.ForEach<UIPoster>([&](const UIPoster& poster) {
                if (!poster.IsEnabled()) {
                    return;
                }
                float opacity = 1;
                // Multiplies the opacities from the picture up to the poster, leaving out the
                // poster's own, so the popup as a whole may still fade in. A picture at 1 inside a
                // holder at 0.5 gives 0.5 and fails. The walk relies on the picture lying
                // somewhere below its poster.
                for (const Node* node = &poster.picture; node != &poster; node = node->Parent()) {
                    opacity *= node->opacity;
                }
                EXPECT_EQ(opacity, 1) << EnumName(popup) << " at frame " << frame;
                // The picture may spring up in size, but from no less than three quarters.
                EXPECT_GE(poster.picture.scale.x, 0.75f) << EnumName(popup) << " at frame " << frame;
            });
        }
        view.Hide();
        session->Wait(1);
    }
}

TEST_F(Popups, APageTakesATapFromItsFirstFrameWhileItSpringsUp) {
    StartAt(5, R"({"rate_us_show_levels": [4]})");
    Tap("rate.star.1");
    ASSERT_TRUE(Appears("feedback.close", 2));
    // Follows at once on the page's appearance with no wait between, so the tap falls while the
    // page is still moving.
    session->TapControl("feedback.close");
    session->Wait(0.5);
    EXPECT_EQ(session->Popups(), Names{});
}

TEST_F(Popups, AHighRatingGoesToTheReviewAndThenThanks) {
    StartAt(5, R"({"rate_us_show_levels": [4]})");
    Hammer("rate.star.4", 0.5);
    Tap("thanks.close");
    // Both steps of the review happen once and in this order, in spite of the repeated taps on the
    // star.
    EXPECT_EQ(Sent("review"), (Names{"request", "launch"}));
    EXPECT_EQ(session->Popups(), Names{});
}

}  // namespace
}  // namespace PL
