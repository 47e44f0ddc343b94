#pragma once

#include "engine/canvas/image.h"

namespace PL {

class ILeaderboardProgressBarModel;
class IRatingQuestModel;

/// A still row of the three stars that the level of the quest has earned so far, such as the restart popup shows
/// when it offers the level again.
class LevelStarsUI final : public Node {
public:
    struct Stars {
        /// All three must live as long as this node.
        Image& star1;
        Image& star2;
        Image& star3;
    };

    LevelStarsUI(Node& parent, const Stars& stars, const ILeaderboardProgressBarModel& progressBar,
                 const IRatingQuestModel& model);

    /// Leaves the stars as they are while no quest runs or no level of it has been set up.
    void UpdateView();

    PictureRef emptyStar = "ui/star_empty";
    PictureRef filledStar = "ui/star";

private:
    const Stars stars;
    const ILeaderboardProgressBarModel& progressBar;
    const IRatingQuestModel& model;
};

}  // namespace PL
