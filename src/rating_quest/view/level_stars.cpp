/*
 * Copies the earned star count of the running quest's level onto three images, once when the node
 * is built and then whenever UpdateView is called.
 */
#include "rating_quest/view/level_stars.h"

#include "api/rating_quest/rating_quest_model.h"
#include "core/utils/composite_bool.h"

namespace PL {

LevelStarsUI::LevelStarsUI(Node& parent, const Stars& stars, const ILeaderboardProgressBarModel& progressBar,
                           const IRatingQuestModel& model)
    : Node(parent), stars(stars), progressBar(progressBar), model(model) {
    UpdateView();
}

void LevelStarsUI::UpdateView() {
    const auto values = progressBar.Values();
    if (!model.IsActive().Value() || !values) {
        return;
    }
    const int earned = static_cast<int>(values->currentStarState);
    // A state outside 1 to 3 leaves the images untouched. A state of 2 fills the first two and
    // empties the third.
    if (earned < 1 || earned > 3) {
        return;
    }
    stars.star1.SetImage(filledStar);
    stars.star2.SetImage(earned >= 2 ? filledStar : emptyStar);
    stars.star3.SetImage(earned == 3 ? filledStar : emptyStar);
}

}  // namespace PL
