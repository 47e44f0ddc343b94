/*
 * Checks where a level caption stands with and without an active rating quest, and how the
 * animations at a level's start move the caption and fade the bar. The fixture itself plays the
 * quest model, so a test flips one flag and raises the level signal instead of running a quest.
 * The animation tests run the stage for spans taken from the controller's own delays, looking
 * before, during and after a move.
 */
#include "rating_quest/view/level_caption.h"

#include <gtest/gtest.h>

#include "api/rating_quest/rating_quest_model.h"
#include "core/utils/composite_bool.h"
#include "support/fake_levels_controller.h"
#include "support/stage.h"

namespace PL {
namespace {

constexpr Vec2 questPlace{0, -48};
constexpr Vec2 plainPlace{0, -62};

// The model is a private base, so the cast to it has to be made inside this class, which Place
// does.
class LevelCaption : public testing::Test, IRatingQuestModel {
protected:
    const ObservableBool& IsActive() const override { return active; }
    const RatingQuestRemoteData& RemoteConfigData() const override { return remote; }

    // The captions are put in place as the component is added, so a test sets `active` before
    // calling this.
    LeaderboardLevelCaptionPosition& Place() {
        return stage.Screens().Add<LeaderboardLevelCaptionPosition>(
            LeaderboardLevelCaptionPosition::Places{hardCaption, caption, questPlace, plainPlace}, levels,
            static_cast<const IRatingQuestModel&>(*this));
    }

    Stage stage{{.size = {1080, 1920}}};
    // Starting at -200, which is neither place, lets a check of the position prove that the
    // caption was moved.
    Widget& caption = stage.Screens().Add<Widget>({.at = {0, -200}, .anchor = Anchor::top});
    Widget& hardCaption = stage.Screens().Add<Widget>({.at = {0, -200}, .anchor = Anchor::top});
    Widget& bar = stage.Screens().Add<Widget>({.size = {260, 88}});
    FakeLevelsController levels;
    ObservableBool active;
    RatingQuestRemoteData remote;
};

TEST_F(LevelCaption, StandsAsTheQuestDidWhenTheLevelLoadedWhileTheHardCaptionKeepsItsPlace) {
    active.SetValue(true);
    auto& place = Place();
    EXPECT_EQ(caption.At(), questPlace);
    EXPECT_EQ(hardCaption.At(), plainPlace);

    // The quest may end during a level; the caption moves with the next one.
    active.SetValue(false);
    EXPECT_EQ(caption.At(), questPlace);
    levels.levelLoaded.Raise();
    EXPECT_EQ(caption.At(), plainPlace);

    // Nor does it follow the levels while it is off.
    active.SetValue(true);
    place.SetActive(false);
    levels.levelLoaded.Raise();
    EXPECT_EQ(caption.At(), plainPlace);
    place.SetActive(true);
    levels.levelLoaded.Raise();
    EXPECT_EQ(caption.At(), questPlace);
    EXPECT_EQ(hardCaption.At(), plainPlace);
}

TEST_F(LevelCaption, StepsUpFromItsPlainPlaceAfterADelayAndAgainWhenAskedTwice) {
    auto& animations = stage.Screens().Add<ProgressBarStartAnimationsController>(caption, bar);
    animations.leaderboardDefaultYPosition = -62;
    animations.leaderboardYPosition = -48;
    // At x 40 and already at the quest's height, the caption shows that playing resets both
    // coordinates to {0, -62} at once.
    caption.SetAt({40, -48});
    animations.PlayProgressBarAnimation();
    EXPECT_EQ(caption.At(), plainPlace);
    stage.RunFor(animations.delayToMove - 0.05);
    EXPECT_EQ(caption.At(), plainPlace);
    // This ends 0.1 past the delay, inside the move, so the height lies between the two places.
    stage.RunFor(0.15);
    EXPECT_GT(caption.At().y, -62);
    EXPECT_LT(caption.At().y, -48);

    // Asked again halfway, it starts over rather than running two moves at once.
    animations.PlayProgressBarAnimation();
    EXPECT_EQ(caption.At(), plainPlace);
    stage.RunFor(animations.delayToMove + animations.moveDuration + 0.1);
    EXPECT_EQ(caption.At(), questPlace);
}

TEST_F(LevelCaption, AHardLevelsBarFadesInAndAnyOtherShowsAtOnce) {
    auto& animations = stage.Screens().Add<ProgressBarStartAnimationsController>(caption, bar);
    animations.PlayHardLevelAnimation(true);
    EXPECT_EQ(bar.opacity, 0);
    stage.RunFor(animations.fadeDelay + animations.fadeDuration / 2);
    EXPECT_GT(bar.opacity, 0);
    EXPECT_LT(bar.opacity, 1);

    // A plain level that loads during the fade ends it with the bar at full strength.
    animations.PlayHardLevelAnimation(false);
    EXPECT_EQ(bar.opacity, 1);
    // A fade left running would change the opacity during this second.
    stage.RunFor(1);
    EXPECT_EQ(bar.opacity, 1);

    animations.PlayHardLevelAnimation(true);
    stage.RunFor(animations.fadeDelay + animations.fadeDuration + 0.1);
    EXPECT_EQ(bar.opacity, 1);
}

}  // namespace
}  // namespace PL
