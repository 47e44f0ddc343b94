/*
 * Checks how many of three pictures are lit for the stars a level still earns, and when the row
 * leaves them alone. The fixture plays both the quest model and the progress bar model: a test
 * changes `active` or `values`, calls UpdateView and reads the pictures back as text such as
 * "**.".
 */
#include "rating_quest/view/level_stars.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "api/rating_quest/rating_quest_model.h"
#include "core/utils/composite_bool.h"
#include "support/stage.h"

namespace PL {
namespace {

using enum ProgressBarStarState;

class LevelStars : public testing::Test, IRatingQuestModel, ILeaderboardProgressBarModel {
protected:
    const ObservableBool& IsActive() const override { return active; }
    const RatingQuestRemoteData& RemoteConfigData() const override { return remote; }
    std::optional<ProgressBarValues> Values() const override { return values; }

    // The row draws once as it is added, so the quest and the state must be set before this call
    // if the first drawing matters.
    LevelStarsUI& Row() {
        return stage.Screens().Add<LevelStarsUI>(LevelStarsUI::Stars{*images[0], *images[1], *images[2]},
                                                 static_cast<const ILeaderboardProgressBarModel&>(*this),
                                                 static_cast<const IRatingQuestModel&>(*this));
    }

    /// Which of the three show the lit star; "?" for a picture that is neither.
    std::string Lit() {
        std::string lit;
        for (const Image* image : images) {
            lit += image->image == stage.assets.GetPicture("ui/star")         ? '*'
                   : image->image == stage.assets.GetPicture("ui/star_empty") ? '.'
                                                                              : '?';
        }
        return lit;
    }

    void SetState(ProgressBarStarState state) {
        values = ProgressBarValues{};
        values->currentStarState = state;
    }

    Stage stage{{.size = {1080, 1920}}};
    std::vector<Image*> images = {&stage.Screens().Add<Image>({}), &stage.Screens().Add<Image>({}),
                                  &stage.Screens().Add<Image>({})};
    ObservableBool active;
    RatingQuestRemoteData remote;
    std::optional<ProgressBarValues> values;
};

TEST_F(LevelStars, LightAsManyAsTheLevelStillEarnsFromTheLeft) {
    active.SetValue(true);
    SetState(OneStar);
    auto& row = Row();
    EXPECT_EQ(Lit(), "*..");
    // The order goes up to three stars and back down to one, so stars must go out as well as light
    // up.
    for (const auto& [state, lit] : {std::pair(TwoStars, "**."), {ThreeStars, "***"}, {OneStar, "*.."}}) {
        SetState(state);
        row.UpdateView();
        EXPECT_EQ(Lit(), lit) << static_cast<int>(state);
    }
}

TEST_F(LevelStars, LeaveTheStarsAsTheyAreWithoutAQuestALevelOrAKnownState) {
    auto& row = Row();
    EXPECT_EQ(Lit(), "???");

    SetState(ThreeStars);
    row.UpdateView();
    EXPECT_EQ(Lit(), "???");

    active.SetValue(true);
    values.reset();
    row.UpdateView();
    EXPECT_EQ(Lit(), "???");

    SetState(TwoStars);
    row.UpdateView();
    SetState(static_cast<ProgressBarStarState>(0));
    row.UpdateView();
    EXPECT_EQ(Lit(), "**.");
    SetState(static_cast<ProgressBarStarState>(4));
    row.UpdateView();
    EXPECT_EQ(Lit(), "**.");

    // A quest that ends keeps the last stars on show.
    active.SetValue(false);
    SetState(OneStar);
    row.UpdateView();
    EXPECT_EQ(Lit(), "**.");
}

}  // namespace
}  // namespace PL
