/*
 * Drives the daily goals widget on a test stage and checks what a player would see: row counters,
 * countdown, gift and header. A test changes goals through the service, lets time pass, and then
 * reads the widget's own labels, icons and pictures. After a jump of the clock the tests show the
 * widget again or run frames before they read it. Sounds are collected in a fake, and taking them
 * empties the list for the next check.
 */
#include <gtest/gtest.h>

#include "core/persistence/prefs_persistence.h"
#include "core/time/time_source.h"
#include "daily/goals/view/daily_goals_widget.h"
#include "economy/gifts/gift_widget.h"
#include "engine/canvas/panel.h"
#include "goals_fixture.h"
#include "support/fake_device_services.h"
#include "support/stage.h"
#include "ui/controls/timer.h"

namespace PL {
namespace {

class GoalsViewTest : public testing::Test, public Stage {
protected:
    GoalsViewTest() {
        goals.service.SetActive(true);
        widget.ShowIfActivated();
        // What sounded during the first showing is dropped here, so that a later Take holds only
        // what the test itself caused.
        sounds.Take();
    }

    // A row whose progress label is hidden reads as "done", so one list covers both the running
    // counters and the finished goals.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& row : widget.Rows()) {
            texts.push_back(row->progressLabel.IsActive() ? row->progressLabel.PlainText() : "done");
        }
        return texts;
    }

    void Reach(GoalType type, int count) { goals.service.Apply(GoalChange{type, count, false}); }

public:
    PlayerPrefsPersistence persistence{store, clock};
    RealTimeSource timeSource{clock};

protected:
    // Members are built in the order they are declared, and this one receives the whole fixture,
    // so the persistence and the time source have to stand above it.
    GoalsServices goals{*this};
    FakeSound sounds;
    FakeFeedback haptics;
    DailyGoalsWidget& widget = Screens().Add<DailyGoalsWidget>(
        DailyGoalsWidget::Services{goals.service, goals.analytics, goals.gift, sounds, haptics, clock},
        DailyGoalsWidget::AnimationConfiguration{.animated = true,
                                                 .animation = RewardGiftDecorator::AnimationType::Punch,
                                                 .delayForUpdateGoalsInfoAnimation = 0.5f});
};

TEST_F(GoalsViewTest, ARowCountsUpFromWhatThePlayerSawLastAndTheGoalsReportTheirStart) {
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0/2", "0/10", "0/1"}));
    EXPECT_TRUE(Shows("Sort 10 yellow rings"));
    EXPECT_EQ(goals.state.GoalsTasksStartTracked().size(), 3U);

    Reach(GoalType::CollectYellowBalls, 3);
    EXPECT_EQ(Shown()[1], "0/10");
    // The configured delay is 0.5 s, so at 0.55 s the counting has just begun: its sound is out
    // while the label still reads 0/10. At 0.8 s in all the label has arrived at 3/10.
    RunFor(0.55);
    EXPECT_EQ(sounds.Take(), std::vector<std::string>{"IncreaseCounter"});
    EXPECT_EQ(Shown()[1], "0/10");
    RunFor(0.25);
    EXPECT_EQ(Shown()[1], "3/10");

    // A finish screen made later shows the same count without counting it up again.
    widget.Hide();
    widget.ShowIfActivated();
    RunFor(1);
    EXPECT_EQ(sounds.Take(), std::vector<std::string>{});

    Reach(GoalType::FinishLevel, 2);
    // Two finished levels meet the target of 0/2, so the row turns to done at once, and the second
    // that runs afterwards brings no counting sound.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"done", "3/10", "0/1"}));
    EXPECT_EQ(goals.state.GoalsTasksCompleteTracked(), std::vector<std::string>{"complete_levels_2"});
    RunFor(1);
    EXPECT_EQ(sounds.Take(), std::vector<std::string>{});
}

TEST_F(GoalsViewTest, TheCountdownStandsOutInTheLastTwoHoursWhileGoalsAreOpen) {
    const auto accented = [this] {
        widget.ShowIfActivated();
        return widget.Timer().accentBadge->IsActive();
    };
    EXPECT_FALSE(accented());
    EXPECT_TRUE(Shows("16h 29m") || Shows("16h 30m"));
    // About 16 h 30 min less 15 h leaves an hour and a half, which is inside the last two hours.
    clock.Advance(TimeSpan::FromHours(15));
    EXPECT_TRUE(accented());
    for (const auto& goal : goals.service.CurrentGoals()) {
        Reach(goal->Definition().goalType, goal->Definition().targetRetries);
    }
    // The time left is as short as before, so it is the finished goals alone that take the accent
    // away.
    EXPECT_FALSE(accented());
}

TEST_F(GoalsViewTest, AScreenLeftOpenPastMidnightShowsTheNewDaysGoalsWithoutTheAlert) {
    const GoalsList yesterday = goals.service.CurrentGoals();
    clock.Advance(TimeSpan::FromHours(16));
    widget.ShowIfActivated();
    ASSERT_TRUE(widget.Timer().accentBadge->IsActive());

    // About half an hour was left, so this hour ends some thirty minutes into the new day. The
    // widget is not shown again here: the frames of RunFor have to be enough for it to notice.
    clock.Advance(TimeSpan::FromHours(1));
    RunFor(1.1);
    EXPECT_NE(goals.service.CurrentGoals(), yesterday);
    EXPECT_FALSE(widget.Timer().accentBadge->IsActive());
    // The old countdown is still seen at zero; the new day's time, 24 h less the half hour already
    // gone, follows within the next second.
    EXPECT_TRUE(Shows("0m 0s"));
    RunFor(1);
    EXPECT_TRUE(Shows("23h 29m") || Shows("23h 30m"));
}

TEST_F(GoalsViewTest, TheGiftIsTheClosedBoxThatOpensInItsColoursOrGreyWhileLocked) {
    // How much of each part of the box shows in colour and how much greyed, once the frame has drawn them.
    const auto shades = [&](const char* address) {
        // The first number sums the opacity drawn in colour, the second the opacity drawn in grey.
        // A part drawn once at full strength gives 1 and 0 or 0 and 1, while one drawn half in
        // each would give 0.5 and 0.5.
        std::pair<float, float> shown{0, 0};
        widget.Gift().Preview()->ForEach<Image>([&](const Image& image) {
            if (image.IsEnabled() && image.image == assets.GetPicture(address)) {
                (image.material == ImageMaterial::Grey ? shown.second : shown.first) += image.opacity;
            }
        });
        return shown;
    };
    RunFor(0.1);
    for (const char* part : {"gifts/large_body", "gifts/large_lid"}) {
        EXPECT_EQ(shades(part), std::pair(0.0f, 1.0f)) << part << " locked";
    }

    for (const auto& goal : goals.service.CurrentGoals()) {
        Reach(goal->Definition().goalType, goal->Definition().targetRetries);
    }
    RunFor(2);
    for (const char* part : {"gifts/large_body", "gifts/large_lid"}) {
        EXPECT_EQ(shades(part), std::pair(1.0f, 0.0f)) << part << " ready";
    }
}

TEST_F(GoalsViewTest, TheGiftShowsLockedReadyOrClaimed) {
    RewardGiftDecorator& gift = widget.Gift();
    EXPECT_TRUE(gift.lockIcon.IsActive());
    EXPECT_EQ(gift.Preview()->Effect().colorFactor, 1);

    for (const auto& goal : goals.service.CurrentGoals()) {
        Reach(goal->Definition().goalType, goal->Definition().targetRetries);
    }
    EXPECT_FALSE(gift.lockIcon.IsActive());
    EXPECT_EQ(gift.Preview()->Effect().colorFactor, 0);
    RunFor(0.3);
    // At 0.3 s the punch animation is still under way, so the box is off its resting scale of 1.
    EXPECT_NE(gift.dummy.scale.x, 1);

    // The gift is gathered once for each pack. The change to the hard pack comes between the two,
    // and the check mark is looked for after both.
    for (const auto pack : {GoalsPackType::Default, GoalsPackType::Hard}) {
        goals.gift.GatherGiftOutput();
        if (pack == GoalsPackType::Default) {
            goals.service.ChangeGoalsPackToHard();
        }
    }
    widget.RefreshContent();
    EXPECT_TRUE(gift.checkMarkIcon.IsActive());
    EXPECT_TRUE(gift.Preview()->Effect().gradientEnabled);
    // The claimed gift's badge is the check mark, until the screen gives it another picture.
    EXPECT_EQ(&gift.trophyBadge.image, &gift.checkMarkIcon);
    EXPECT_EQ(gift.checkMarkIcon.image, assets.GetPicture("ui/badge_check"));
    // The badge refers to the same image object as the check mark, so a sprite set through one is
    // seen through the other.
    gift.trophyBadge.SetSprite("rating/trophy");
    EXPECT_EQ(gift.checkMarkIcon.image, assets.GetPicture("rating/trophy"));
}

TEST_F(GoalsViewTest, TheBonusLabelPushesTheTitleAlong) {
    const float x = widget.Header().At().x;
    widget.ActivateBonusLabel(true);
    EXPECT_TRUE(widget.BonusLabel().IsActive());
    EXPECT_EQ(widget.Header().At().x, x + 160);
    widget.ActivateBonusLabel(false);
    // The title returns to its exact start, so switching the label on and off leaves no shift
    // behind.
    EXPECT_EQ(widget.Header().At().x, x);
}

}  // namespace
}  // namespace PL
