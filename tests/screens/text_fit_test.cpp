/*
 * Walks through the game's screens and popups in two languages and checks at several shapes of
 * screen that the texts fit. The tests bring up a screen by playing or by creating its popup, then
 * hand it to LookOver, which resizes the window and runs the checks shared by all of them. Inspect
 * first waits for a control, and InspectAndTap goes on through it, so a chain of these calls
 * follows the player's path. A failure names the screen and the size at which it happened.
 */
#include <algorithm>
#include <limits>
#include <map>

#include "base/text.h"
#include "core/persistence/preference_keys.h"
#include "daily/goals/view/daily_goals_widget.h"
#include "screens/game_fixture.h"
#include "sdk/system_dialog.h"
#include "support/screen_shapes.h"

namespace PL {
namespace {

// The parameter is the language in which the game is launched.
class TextFit : public GameFixture, public testing::WithParamInterface<const char*> {
protected:
    /// Looks the screen over at 9:21, 3:4 and 9:16, once its entrance has played.
    void LookOver(const std::string& what) {
        session->Wait(0.5);
        // Taken before the first resize as the yardstick: the same controls have to be within
        // reach at all three shapes.
        const Names controls = session->Controls();
        // The window stays at the last of these sizes, so the test plays on at 9:16.
        for (const Vec2 size : {Vec2(540, 1260), Vec2(720, 960), Vec2(540, 960)}) {
            SCOPED_TRACE(testing::Message() << what << " at " << size.x << "x" << size.y);
            session->GetEngine().Resize(size);
            session->Wait(0.05);
            EXPECT_EQ(Screen().OverflowingTexts(), Names{});
            EXPECT_EQ(session->Controls(), controls);
            ExpectTranslated();
            ExpectClearOfTheBanner(controls);
            ExpectOneTextSizeForThePopupsButtons(controls);
        }
    }

    void Inspect(const std::string& control) {
        // A control that does not appear ends only this helper. The test itself goes on, so one
        // missing screen need not hide the findings on the next.
        ASSERT_TRUE(Appears(control)) << control;
        LookOver(control);
    }

    void InspectAndTap(const std::string& control) {
        Inspect(control);
        Tap(control);
    }

    /// At every shape of screen the buttons show their texts at the size that the lowest of them gives, since they
    /// widen first, and the tip of a pointing `finger`, whose hand lies right of and below it, is clear of a text.
    void ExpectWidenedRatherThanShrunk(const Names& buttons, const std::string& finger = "") {
        // Without a finger the picture stays empty, which switches off the check of the tip below.
        const Picture pointing = finger.empty() ? Picture() : session->GetEngine().assets.GetPicture(finger);
        const Vec2 before = session->GetEngine().display.Size();
        for (const Vec2 size : screenShapes) {
            session->GetEngine().Resize(size);
            session->Wait(0.3);
            // The first pass finds the smallest size that the buttons are given, the second
            // compares the size at which they are laid out with it. With given sizes of 40 and 36,
            // both texts must come out at 34.92 or more, so a slight shrinking is let through.
            float given = std::numeric_limits<float>::max();
            for (const std::string& name : buttons) {
                // All the names must be on the screen and belong to buttons: the result of the
                // search is used without a check, and the cast to a reference throws for another
                // type.
                given = std::min(given, dynamic_cast<const Button&>(*Screen().Find(name)).label.fontSize);
            }
            for (const std::string& name : buttons) {
                SCOPED_TRACE(testing::Message() << name << " at " << size.x << "x" << size.y);
                const auto* button = dynamic_cast<const Button*>(Screen().Find(name));
                ASSERT_NE(button, nullptr);
                const Label& label = button->label;
                EXPECT_GE(label.Layout().fontSize, 0.97f * given) << label.PlainText();
                const Rect box = label.ScreenBounds();
                // The layout is measured in the label's own units, and the ratio of widths turns
                // them into those of the screen. A text 200 wide in a label of 300 that takes up
                // 150 on the screen has a half width of 200 * 0.5 / 2 = 50.
                const Vec2 half = label.Layout().size * (box.Width() / label.Size().x) / 2.0f;
                const Rect words{box.Center() - half, box.Center() + half};
                Screen().ForEach<Image>([&](const Image& image) {
                    if (pointing && image.IsEnabled() && image.opacity > 0 && image.image == pointing) {
                        const Vec2 tip = Screen().ScreenPointOf(image);
                        // The hand spreads right and down from its tip, so the words are clear if
                        // the tip is to the right of them or below them; y grows upwards.
                        EXPECT_TRUE(tip.x > words.max.x || tip.y < words.min.y) << finger;
                    }
                });
            }
        }
        // Puts the former size back, since the callers play on after this check.
        session->GetEngine().Resize(before);
        session->Wait(0.3);
    }

private:
    /// A text that is missing shows as its key.
    void ExpectTranslated() const {
        for (const std::string& text : Screen().VisibleTexts()) {
            // A key has a dot before its last character and neither a space nor a slash:
            // "shop.free" is one, while "Done." is not, as its only dot comes last. A text without
            // a dot is no key either, and an empty one passes too, because both sides of the
            // comparison are then the largest number.
            const bool isKey = text.find('.') < text.size() - 1 && text.find_first_of(" /") == std::string::npos;
            EXPECT_FALSE(isKey) << text;
        }
    }

    /// Of the buttons that can be tapped now, those of one popup or dialog show their texts at one size.
    void ExpectOneTextSizeForThePopupsButtons(const Names& controls) const {
        // Maps a popup or dialog to the label of the first button met in it, with which the later
        // ones are compared.
        std::map<const Widget*, const Label*> first;
        Screen().ForEach<Button>([&](const Button& button) {
            const Widget* popup = button.FindInParents<UIPopupView>();
            popup = popup != nullptr ? popup : button.FindInParents<SystemDialog>();
            // Left out are buttons outside popups, those switched off, those without a text and
            // those that were not among the controls within reach.
            if (popup == nullptr || !button.IsEnabled() || button.label.Text().empty() ||
                std::ranges::find(controls, button.name) == controls.end()) {
                return;
            }
            // An entry that exists is kept, so the first button is compared with itself and the
            // others with it.
            const Label& shown = *first.try_emplace(popup, &button.label).first->second;
            EXPECT_EQ(button.label.Layout().fontSize, shown.Layout().fontSize)
                << button.label.PlainText() << " beside " << shown.PlainText();
        });
    }

    void ExpectClearOfTheBanner(const Names& controls) const {
        const Rect screen = Screen().ScreenBounds();
        // The part of the screen above the banner, whose height is given in design units and
        // scaled here.
        const Rect free{{0, Theme::bannerHeight * Screen().ScaleFactor()}, screen.max};
        for (const std::string& name : controls) {
            // A control that is no longer on the screen is passed over here; LookOver reports the
            // change in the list itself.
            if (const Widget* control = Screen().Find(name)) {
                EXPECT_TRUE(free.Union(control->ScreenBounds()) == free) << name;
            }
        }
    }
};

TEST_P(TextFit, FromTheFirstStartToTheFirstSkin) {
    // Consent is required and ads between levels start early without a cooldown, so one short run
    // meets all these dialogs.
    Launch(R"({"consent": {"required": true}, "remote_config": {"defaults": {"start_showing_interstitial_level": 2,
               "interstitial_continue_cooldown": 0}}})",
           GetParam());
    Inspect("terms.agree");
    // The links read at the size of the other dialogs' texts, in two lines.
    const auto* terms = dynamic_cast<const Label*>(Screen().Find("terms"));
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(terms->Layout().fontSize, PresetOf(TextStyle::Body).fontSize);
    // Compared at the last shape that was looked over, the narrow 540x960.
    EXPECT_EQ(terms->Layout().lineCount, 2);
    Tap("terms.agree");
    InspectAndTap("consent.accept");
    for (int lesson = 0; lesson < 2; ++lesson) {
        ReachBoard(*session);
        session->TapColumn(0);
        LookOver("tutorial");
        Solve(*session);
    }
    ReachBoard(*session);
    Solve(*session);
    Tap("finish.claim");
    InspectAndTap("ad.close");
    ReachBoard(*session);

    Tap("hud.shop");
    // There are not yet coins enough for this skin, which brings up the notice to be looked over.
    // The same tap works further below, once coins have been added.
    Tap("shop.item.balls_01");
    LookOver("too few coins");
    Tap("shop.free");
    Inspect("ad.close");
    // The ad is looked over twice, as it begins and again after five seconds have run.
    session->Wait(5);
    InspectAndTap("ad.close");
    UI().shop.service.AddBalance(1000, "test");
    Tap("shop.item.balls_01");
    Inspect("shop.apply");
}

TEST_P(TextFit, OnEveryScreenAndPopup) {
    // Has to be set before the game starts, so that asking for an ad later ends in the error
    // dialog.
    hasAds = false;
    // A level number of four digits, like the six-digit amount set below, makes for wide texts.
    // The limit of 1 keeps the wait for an ad short.
    StartAt(1001, R"({"attempt_load_rewarded_time_limit": 1})", GetParam());
    UIPopupManager& popups = UI().popups.manager;
    ReachBoard(*session);
    UI().shop.coinCounter->SetAmount(123456);
    Tap("hud.extra");
    InspectAndTap("hud.menu");
    ExpectWidenedRatherThanShrunk({"settings.support", "settings.terms", "settings.privacy"});
    InspectAndTap("settings.support");
    session->Wait(0.5);
    session->Send(std::string("A ring is stuck"));
    InspectAndTap("support.save");
    InspectAndTap("support.close");
    for (const char* page : {"settings.terms", "settings.privacy"}) {
        Tap(page);
        InspectAndTap("page.close");
    }
    Tap("settings.close");

    popups.Create(UIPopup::RateUs);
    InspectAndTap("rate.star.2");
    InspectAndTap("feedback.send");
    InspectAndTap("thanks.close");

    for (const Mechanics mechanic : {Mechanics::Cloth, Mechanics::Ice, Mechanics::Bush}) {
        popups.Create<UIPopupView>(UIPopup::NewMechanicTutor, NewMechanicsTutorViewParams{{}, mechanic});
        InspectAndTap("mechanic.close");
    }

    popups.Create(UIPopup::ShopReminder);
    InspectAndTap("reminder.shop");
    Inspect("shop.close");
    Tap("shop.free");
    LookOver("the wait for an ad");
    InspectAndTap("error.close");
    Tap("shop.close");

    popups.Create(UIPopup::EnterSpecialLevel);
    InspectAndTap("special.play");
    InspectAndTap("special.back");
    InspectAndTap("confirm.no");
    // The offer is created anew and accepted a second time, now to reach the finish of a special
    // level.
    popups.Create(UIPopup::EnterSpecialLevel);
    InspectAndTap("special.play");
    // Completes the level directly, as only its finish is of interest here.
    Levels().CompleteLevel();
    Inspect("finish.claim");
}

TEST_P(TextFit, InTheHintAtTheExtraColumn) {
    StartAt(5, "{}", GetParam());
    // Shows the hint's bubble by hand instead of playing up to the moment when it would come.
    UI().screensRoot->ForEach<UIExtraColumnButtonHint>(
        [](Node& hint) { hint.ForEach<UIAnimationView>([](UIAnimationView& bubble) { bubble.Show(); }); });
    Inspect("hint.close");
}

TEST_P(TextFit, InTheDailyGoalsPanelWithEveryGoal) {
    StartAt(9, "{}", GetParam());
    ReachBoard(*session);
    Solve(*session);
    ASSERT_TRUE(Appears("finish.claim"));
    std::vector<GoalInfoWidget*> rows;
    Screen().ForEach<GoalInfoWidget>([&](GoalInfoWidget& row) { rows.push_back(&row); });
    ASSERT_EQ(rows.size(), 3U);
    // The fourteen kinds of goal take turns on three rows. Kinds 1 and 2 fill two rows and are
    // looked over, then 3 to 5, 6 to 8, 9 to 11 and 12 to 14, so all of them are seen in five
    // rounds.
    for (int type = 1; type <= 14; ++type) {
        const std::string text = FillPlaceholders(Screen().Localize(DescriptionKeyOf(static_cast<GoalType>(type))),
                                                  std::vector<std::string>{"999"});
        // Catches a translation that has lost its placeholder, in which the number would not turn
        // up.
        EXPECT_NE(text.find("999"), std::string::npos) << text;
        rows[static_cast<size_t>(type) % 3]->Setup({.completedCount = 999, .targetCount = 999, .description = text});
        if (type % 3 == 2 || type == 14) {
            LookOver(text);
        }
    }
}

TEST_P(TextFit, InTheDailyGame) {
    // One level is enough to complete the day's game, so the second tap on the daily button finds
    // nothing ready and brings up that notice.
    Launch(R"({"remote_config": {"defaults": {"start_of_the_days_event": 2, "workshop_config": {"StorageItems": [
               {"Id": "car_06", "Category": 0, "Content": {"Rarity": 3, "UnlockType": 0, "Amount": 1}}]}}},
               "app": {"dailyGameType": "ExtraHard", "extraHardLevelsCountToComplete": 1}})",
           GetParam());
    session->GetEngine().store.SetInt(PreferenceKeys::gameTotalLevelIndexKey, 4);
    Tap("terms.agree");
    ReachBoard(*session);
    Tap("hud.daily");
    InspectAndTap("guide.close");
    ReachBoard(*session);
    Solve(*session);
    Inspect("workshop.hold");
    // Looked at before the hold begins, while the finger still points at the button.
    ExpectWidenedRatherThanShrunk({"workshop.hold"}, "tutorial/finger");
    session->HoldControl("workshop.hold", 6);
    InspectAndTap("finish.claim");
    Tap("finish.skip");
    InspectAndTap("finish.claim");
    ReachBoard(*session);
    Tap("hud.daily");
    InspectAndTap("notready.close");
    UI().popups.manager.Create(UIPopup::Lose);
    Inspect("lose.start_over");
}

TEST_P(TextFit, InTheLeaderboardQuest) {
    StartAt(5, R"({"leaderboard_first_show": 5})", GetParam());
    InspectAndTap("quest.rules.continue");
    InspectAndTap("quest.hint.continue");
    InspectAndTap("hud.leaderboard");
    Inspect("quest.close");
    Tap("quest.close");
    UI().popups.manager.Create(UIPopup::Restart);
    InspectAndTap("quest.restart.no");
    ReachBoard(*session);
    Solve(*session);
    Inspect("finish.claim");
    // Two levels on, the finish offers stars for an ad above a smaller way on.
    for (int level = 0; level < 2; ++level) {
        Tap("finish.claim");
        ReachBoard(*session);
        Solve(*session);
    }
    Inspect("finish.extra_stars");
    // Sums up a quest directly, so that the results popup has something to show without playing
    // one to its end.
    UI().ratingQuest.results.SumUp(0, 12, 2, 140, 7);
    UI().popups.manager.Create(UIPopup::LeaderboardResults);
    Inspect("quest.results.claim");
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, testing::Values("en", "es"));

}  // namespace
}  // namespace PL
