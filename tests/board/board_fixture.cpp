/*
 * Compares a board at rest with its level model, column by column and ring by ring. Expected
 * places, pictures and locks are worked out from the model, then looked for among the enabled
 * sprites below each view. Tests run the clock until movement has ended before they ask for this
 * comparison, since rings in flight would fail it.
 */
#include "board_fixture.h"

#include <glm/geometric.hpp>

#include "board/view/item_view.h"
#include "board/view/stick_view.h"
#include "engine/scene/sprite.h"

namespace PL {

int BoardTest::CountShown(Node& root, const Picture& picture) const {
    return static_cast<int>(std::ranges::count(Shown<Sprite>(root), picture, &Sprite::image));
}

void BoardTest::ExpectViewsShowModel() {
    const ILevelModel& level = *levels.level;
    // The ASSERT checks leave this method early, which keeps the indexing below within the lists.
    ASSERT_EQ(board.gameView.Children().size(), level.Columns().size());
    EXPECT_EQ(board.transferService.Count(), 0U);
    for (const auto& model : level.Columns()) {
        SCOPED_TRACE("column " + std::to_string(model->Index()));
        ColumnViewBase& view = View(model->Index());
        const auto* question = dynamic_cast<const QuestionColumnModel*>(model.get());
        const bool isSelected = level.SelectedColumn() == model.get();
        ASSERT_EQ(std::ssize(view.ItemViews()), model->ItemCount());
        for (int i = 0; i < model->ItemCount(); ++i) {
            ItemViewBase& ring = *view.ItemViews()[i];
            // The last item is the top ring, and selecting a column lifts that one alone.
            const bool isLifted = isSelected && i + 1 == model->ItemCount();
            const bool isHidden = question && question->IsHidden(i);
            const RingSprite look = board.itemSettings.GetMaterialFor(model->Items()[i].colorId);
            const Vec3 place = isLifted ? view.HoverPosition() : view.ItemPositionForIndex(i);
            EXPECT_LT(glm::distance(ring.WorldPosition(), place), 1e-4f) << "ring " << i;
            EXPECT_EQ(CountShown(ring, look.whole), isHidden ? 0 : 1) << "ring " << i;
            EXPECT_EQ(CountShown(ring, ringSkins.skin->questionMaterial.whole), isHidden ? 1 : 0) << "ring " << i;
            EXPECT_EQ(CountShown(ring, look.glow), isLifted ? 1 : 0) << "ring " << i;
            EXPECT_EQ(ring.sortingOrder > 0, isLifted) << "ring " << i;
        }
        // Solving a receive-only column breaks its ice, though the model still calls it
        // receive-only.
        const bool isIced = model->IsReceiveOnly() && !model->IsSolved();
        EXPECT_EQ(view.position, board.gameView.Layout().PositionForColumn(model->Index()));
        EXPECT_EQ(view.Stick().IsClosed(), model->IsSolved());
        // There is one block of ice per ring. The surface on top has one picture above rings and
        // another for an empty stick.
        EXPECT_EQ(CountShown(view, "board/ice_front"), isIced ? model->ItemCount() : 0);
        EXPECT_EQ(CountShown(view, "board/ice_top"), isIced && !model->IsEmpty() ? 1 : 0);
        EXPECT_EQ(CountShown(view, "board/ice_lid_top"), isIced && model->IsEmpty() ? 1 : 0);
        EXPECT_EQ(CountShown(view, "board/cloth") > 0, model->LockByColor() != noColorLock);
        EXPECT_EQ(CountShown(view, "board/bush") > 0, model->IsLockedByNeighbors());
        // No available places marks an extra column that hasn't been opened yet.
        EXPECT_EQ(CountShown(view, "board/plus") > 0, model->AvailableItemsCount() == 0);
        EXPECT_TRUE(view.IsTouchable());
    }
}

}  // namespace PL
