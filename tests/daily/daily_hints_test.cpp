/*
 * Drives the daily back button, the finger hint on the main button and the daily service menu
 * against hand-written fakes whose public fields a test flips between steps. The DailyHints
 * fixture wires the hint service to fake levels, a fake button activator and a fake daily service,
 * then records what the service signals while level events are raised. Nothing is really played: a
 * level is won and the next one loaded by raising two events.
 */
#include <gtest/gtest.h>

#include "api/puzzle/boosters.h"
#include "daily/game/daily_companions.h"
#include "daily/game/daily_cooldown.h"
#include "daily/game/view/daily_buttons.h"
#include "support/fake_device_services.h"
#include "support/fake_levels_controller.h"
#include "support/service_fixture.h"
#include "support/stage.h"

namespace PL {
namespace {

// The fields are public so that a test can lock the button halfway through; the start level and
// the active flag stay fixed and cannot be what holds the finger back.
class FakeActivator final : public IEnterDailyGameButtonActivator {
public:
    int StartLevel() const override { return 1; }
    bool IsDailyButtonActive() const override { return true; }
    bool IsInteractableButton() const override { return interactable; }

    bool interactable = true;
};

/// The main levels, or another game type's when the test says so.
class SwitchingLevels final : public FakeLevelsController {
public:
    GameType Type() const override { return type; }

    GameType type = GameType::Default;
};

/// Today's run, as far as the hints ask about it.
class FakeDaily final : public IDailyGameService {
public:
    // Derived from the same flag as IsTodayCompleted, so the two answers cannot contradict each
    // other.
    bool IsReadyToPlay() const override { return !todayCompleted; }
    bool IsTodayCompleted() const override { return todayCompleted; }
    bool IsExtraDailyAvailable() const override { return true; }
    DailyLaunchType LastLaunchType() const override { return DailyLaunchType::None; }
    DailyGameType ActiveDailyType() const override { return DailyGameType::None; }
    DailyGameState State(DailyGameType) const override { return DailyGameState::None; }
    Task<bool> TryLaunchExtraDaily(DailyGameType) override { co_return false; }
    void EnterDaily(DailyGameType) override {}
    void ExitDaily() override {}
    int GetPosition(DailyGameType) const override { return 1; }
    bool IsTutorialShowed(DailyGameType) const override { return true; }

    bool todayCompleted = false;
};

/// Says whether the extra-hard guide has been shown, as the test wants.
struct GuideHints final : IDailyGameHintService {
    bool IsExtraHardGuidePopupWasShowed() const override { return shown; }

    bool shown = true;
};

TEST(DailyBackButton, PointsItselfOutOnceUnlessTheGuideHasDoneSo) {
    Stage stage;
    FakeDaily daily;
    GuideHints hints;
    FakeFeedback feedback;
    FakeSound sound;
    // Looks for the localized hint text on the stage, so it tells whether the player would see it,
    // not what the button believes.
    const auto pointedOut = [&] { return stage.Shows(stage.strings["daily.hint.press.to.return"]); };
    for (const bool guideShown : {true, false}) {
        hints.shown = guideShown;
        auto& button = stage.Screens().Add<UIDailyBackButton>(
            Widget::Props{}, UIDailyBackButton::Services{daily, hints, feedback, sound});
        // The hint comes with a delay: nothing after 0.4 seconds, and at 1.0 seconds it shows only
        // in the round where the guide was not shown.
        stage.RunFor(0.4);
        EXPECT_FALSE(pointedOut());
        stage.RunFor(0.6);
        EXPECT_EQ(pointedOut(), !guideShown);
        button.SetActive(false);
        // Six seconds hidden and one second visible again must not bring the hint back, which
        // proves it is given once per button and not once per activation.
        stage.RunFor(6);
        button.SetActive(true);
        stage.RunFor(1);
        EXPECT_FALSE(pointedOut());
        button.Destroy();
        stage.Step();
    }
}

class DailyHints : public ServiceFixture {
protected:
    /// Wins a level of the current type and loads the next, and tells what the finger did.
    std::vector<bool> PlayLevel() {
        levels.levelCompleted.Raise();
        levels.levelLoaded.Raise();
        // Hands over the recorded signals and leaves the list empty, so each call returns the
        // signals of its own level alone.
        return std::exchange(finger, {});
    }

    SwitchingLevels levels;
    FakeActivator activator;
    FakeDaily daily;
    // Declared after the three fakes it is built from, because members are constructed in this
    // order and destroyed in reverse.
    DailyGameHintsService hints{levels, activator, daily};
    std::vector<bool> finger;
    // The lambda writes to finger, so this connection has to come after that vector and be
    // destroyed before it.
    Connection fingerListener = hints.onMainButtonFingerHintActive.Connect([this](bool on) { finger.push_back(on); });
};

TEST_F(DailyHints, TheFingerPointsAfterEveryThirdMainLevelWhileTodaysRunWaits) {
    // Each level yields exactly one signal. The finger points after the third win and next after
    // the seventh, so a pointing is followed by three levels without one.
    const std::vector<std::vector<bool>> expected{{false}, {false}, {true}, {false}, {false}, {false}, {true}};
    for (const auto& shown : expected) {
        EXPECT_EQ(PlayLevel(), shown);
    }
}

TEST_F(DailyHints, TheFingerCountsNeitherADoneDayNorALockedButtonAndRestartsInOtherModes) {
    PlayLevel();
    PlayLevel();
    // Two wins are already counted here, so a finished day or a locked button that still counted
    // would make the finger point.
    daily.todayCompleted = true;
    EXPECT_EQ(PlayLevel(), std::vector{false});
    daily.todayCompleted = false;
    activator.interactable = false;
    EXPECT_EQ(PlayLevel(), std::vector{false});
    activator.interactable = true;

    // A level of another type drops the count of two. Had it survived, the finger would point on
    // the first level back, and the third would answer false.
    levels.type = GameType::KittyQuestion;
    EXPECT_EQ(PlayLevel(), std::vector{false});
    levels.type = GameType::Default;
    PlayLevel();
    PlayLevel();
    EXPECT_EQ(PlayLevel(), std::vector{true});
}

TEST_F(DailyHints, AfterTheFirstDailyStartTheFingerStaysAway) {
    daily.startDailyGame.Raise();
    for (int level = 0; level < 4; ++level) {
        // An empty list differs from a list holding false: after the first daily start the service
        // stays silent. Four levels go past the third, where the finger would otherwise point.
        EXPECT_EQ(PlayLevel(), std::vector<bool>());
    }
}

TEST_F(DailyHints, TheGuideIsReportedClosedOnceAndOnlyForTheExtraHardRun) {
    int closed = 0;
    const Connection listener = hints.hideGuidePopup.Connect([&] { ++closed; });
    // The first event has the wrong type and must be ignored; of the two that follow, just one may
    // be passed on.
    daily.tutorialShowed.Raise(DailyGameType::KittyQuestion);
    daily.tutorialShowed.Raise(DailyGameType::ExtraHard);
    daily.tutorialShowed.Raise(DailyGameType::ExtraHard);
    EXPECT_EQ(closed, 1);
}

/// A move budget that only remembers what it was set to.
class RecordingMoves final : public ILimitMovesService {
public:
    int LeftMoves() const override { return left; }
    int MaxMoves() const override { return max; }
    // The maximum comes first and the remaining moves second; swapping them would still compile.
    void Setup(int maxMoves, int leftMoves) override {
        max = maxMoves;
        left = leftMoves;
    }
    void AddAvailableMoves(int count) override { left += count; }

    int max = 40;
    // Starts away from five, so the test can tell a menu that set the value from one that did
    // nothing.
    int left = 23;
};

TEST_F(DailyHints, TheServiceMenuLeavesARunFiveMovesAndMakesTodayYesterday) {
    Event<bool> pauseChanged;
    DailyCooldownHelper cooldown(scheduler, preferences, timeSource, pauseChanged);
    // Puts the next run six hours ahead, so that being ready afterwards has to come from the menu
    // call.
    cooldown.SetReadyTime(clock.Now().AddHours(6));
    RecordingMoves moves;
    DailyGameDebug debug(cooldown, moves);

    debug.SetMinimalMovesCount();
    EXPECT_EQ(moves.left, 5);
    EXPECT_EQ(moves.max, 40);

    debug.SetCompletedYesterday();
    EXPECT_TRUE(cooldown.IsReadyToPlay());
    EXPECT_TRUE(cooldown.IsNewDay());
    EXPECT_FALSE(cooldown.IsExtraDailyLaunchedToday());
}

}  // namespace
}  // namespace PL
