/*
 * Checks where columns stand and how the camera frames them, from the row arithmetic alone up to
 * whole boards. The first tests build a layout from settings or an empty level and compare
 * positions. The shipped levels then go through layout, bounds and framing to screen pixels
 * without a view. The last tests load a board in the fixture, run frames and project points of the
 * views back to the screen. Settings and game type live in the fixture and are set before the
 * board that depends on them is loaded.
 */
#include "base/json.h"
#include "board/layout/board_framing.h"
#include "board/view/item_view.h"
#include "board_fixture.h"
#include "engine/canvas/theme.h"
#include "engine/scene/sprite.h"
#include "stage/camera_controller.h"

namespace PL {
namespace {

using LayoutTest = BoardTest;
using Rows = HorizontalGameFieldLayoutSettings::RowSettings;

// Width to height 0.43, 0.56 and 0.75. The offsets test below shows the first treated as an
// elongated phone and the last as a tablet.
constexpr Vec2 shapes[] = {{540, 1260}, {540, 960}, {720, 960}};

// A level with nothing on its columns, enough to ask for a layout. The layouts made from it have
// one position more than columnCount: nine columns give ten positions.
LevelModel EmptyLevel(int columnCount, int layoutType) {
    const LevelData data{.columns = std::vector(columnCount, Column{.maxItemsCount = 4}), .layoutType = layoutType};
    return {{.initialData = data}, true, 4};
}

// Counts the columns of each row by starting a new count whenever y changes. It relies on
// positions being listed row by row, with exactly the same y within a row.
std::vector<int> RowWidths(const GameFieldLayout& layout) {
    std::vector<int> widths;
    for (size_t i = 0; i < layout.positions.size(); ++i) {
        if (i == 0 || layout.positions[i].y != layout.positions[i - 1].y) {
            widths.push_back(0);
        }
        ++widths.back();
    }
    return widths;
}

// The inner rectangle is shrunk by the slack on every side, so edges that touch, or miss by a
// rounding error, still count as held.
bool Holds(const Rect& outer, const Rect& inner) {
    constexpr Vec2 slack{0.01f};
    return outer.Contains(inner.min + slack) && outer.Contains(inner.max - slack);
}

TEST(HorizontalLayout, SharesColumnsAmongRows) {
    const struct {
        Rows rows;
        std::vector<int> widths;
        Vec3 first;
    } cases[] = {
        {{.value = 7, .rowCount = 2}, {4, 3}, {-1.2f, 2.25f, 2.25f}},
        {{.value = 12, .rowCount = 3}, {4, 4, 4}, {-1.2f, 4.5f, 4.5f}},
        {{.value = 15, .maxItemsInRow = 7, .rowCount = 3}, {7, 4, 4}, {-2.4f, 4.5f, 4.5f}},
        {{.value = 20, .maxItemsInRow = 7, .rowCount = 3}, {7, 7, 6}, {-2.4f, 4.5f, 4.5f}},
        {{.value = 3, .maxItemsInRow = 5}, {3}, {-1.6f, 0, 0}},
        {{.value = 2, .rowCount = 0}, {1, 1}, {0.4f, -6.75f, -6.75f}},
    };
    for (const auto& c : cases) {
        const auto layout = HorizontalGameFieldLayout(c.rows.value, {.rowSettings = {c.rows}}, DeviceShape::Phone);
        EXPECT_EQ(RowWidths(layout), c.widths) << c.rows.value;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_FLOAT_EQ(layout.PositionForColumn(0)[axis], c.first[axis]) << c.rows.value;
        }
    }
}

// With the extra column there are three, so column 1 is the middle one and its x is the sum of the
// offsets alone: 1 + 1 on the tablet, 10 + 10 on the elongated phone. The phone finds its offset
// in tabletSettings because that is the only table given.
TEST_F(LayoutTest, AddsTheDevicesOffsetsAndKeepsItsFirstTable) {
    // As the settings write it, with the offsets given once for the table and once for its row.
    gameplay.gameFieldLayouts.layoutSettings = FromJson<std::vector<GameFieldLayoutSettings>>(R"([{
        "layoutId": 4,
        "deviceHorizontal": {"tabletSettings": {
            "offsetData": {"tabletCenterOffset": [1, 0, 0], "elongatedPhoneCenterOffset": [10, 0, 0]},
            "rowSettings": [{"value": 9,
                             "offsetData": {"tabletCenterOffset": [1, 0, 0], "elongatedPhoneCenterOffset": [10, 0, 0]}}]
        }}}])");
    Resize({720, 960});
    EXPECT_EQ(layouts.Create(EmptyLevel(2, 4)).PositionForColumn(1).x, 2);
    Resize({540, 1260});
    EXPECT_EQ(layouts.Create(EmptyLevel(2, 4)).PositionForColumn(1).x, 20);
}

TEST_F(LayoutTest, ALayoutThatCannotBeBuiltIsReportedAndReplaced) {
    EXPECT_EQ(layouts.Create(EmptyLevel(9, 3)).positions.size(), 10U);
    EXPECT_TRUE(journal.Entries("crash").empty());

    // An unknown id, a custom layout without room for the extra column, and a table that ends too soon.
    size_t reports = 0;
    for (const auto [columnCount, layoutType] : {std::pair{5, 7}, {10, 3}, {21, 4}}) {
        const LevelModel level = EmptyLevel(columnCount, layoutType);
        // Both calls build the default layout, but only Create reports: the journal grows by one
        // entry a turn, not two.
        EXPECT_EQ(layouts.Create(level).positions, layouts.CreateDefault(level).positions);
        EXPECT_EQ(journal.Entries("crash").size(), ++reports);
    }
    EXPECT_EQ(RowWidths(layouts.Create(EmptyLevel(21, 0))), (std::vector{5, 5, 5, 5, 2}));
}

// Asserts rather than expects, so the first bad level ends the run instead of flooding it; the
// trace names its file and hash.
TEST_F(LayoutTest, EveryShippedLevelFitsAndFillsEveryScreen) {
    size_t checked = 0;
    for (const std::string& file : files.List("levels", ".txt")) {
        for (const LevelData& data : ShippedLevels(file)) {
            SCOPED_TRACE(file + " " + data.hash);
            const LevelModel level({.initialData = data}, true, data.LargestCapacity());
            const GameFieldLayout layout = layouts.Create(level);
            const Rect footprint = gameplay.columnSettings.Footprint(data.LargestCapacity());
            std::vector<Rect> columns;
            for (const Vec2 foot : layout.positions) {
                const Rect column{foot + footprint.min, foot + footprint.max};
                // Compared with the columns placed before it, which covers each pair once.
                ASSERT_TRUE(std::ranges::none_of(columns, [&](const Rect& other) { return other.Overlaps(column); }));
                columns.push_back(column);
            }
            for (const Vec2 screen : shapes) {
                const Rect bounds = BoardBounds(level, layout, gameplay.columnSettings);
                // The whole screen is passed as the area, so the room left for controls has to
                // come out of the camera settings.
                const BoardFraming framing = FrameBoard(bounds, screen, {{0, 0}, screen}, gameplay.camera);
                const auto onScreen = [&](Vec2 p) {
                    // The framing's center lands in the middle of the screen, and y grows upwards
                    // as it does in the world.
                    return (p - framing.center) * framing.pixelsPerUnit + screen / 2.0f;
                };
                // What the controls leave over: 200 pixels are kept at the bottom and 100 at the
                // top.
                const Rect free{{0, 200}, screen - Vec2(0, 100)};
                for (const Rect& column : columns) {
                    ASSERT_TRUE(Holds(free, {onScreen(column.min), onScreen(column.max)}));
                }
                // A board is limited by either its width or its height, so only the larger share
                // has to pass 0.7. This catches a framing that fits merely because it is far too
                // small.
                const Vec2 share = bounds.Size() * framing.pixelsPerUnit / free.Size();
                ASSERT_GT(std::max(share.x, share.y), 0.7f);
                ASSERT_GE(footprint.Width() * framing.pixelsPerUnit * 2, Theme::minTapSize);
            }
            ++checked;
        }
    }
    // Without a count, an empty file list would pass. The empty journal shows that no level fell
    // back to the default layout.
    EXPECT_GT(checked, 1500U);
    EXPECT_TRUE(journal.Entries("crash").empty());
}

// The capacities of 8 and 12 exceed the 4 that the empty levels above use, so the rows need more
// height than usual.
TEST_F(LayoutTest, ColumnsTallerThanTheirLayoutExpectsStillStandClearOfEachOther) {
    for (const auto& [count, capacity, layoutType] : {std::tuple{12, 8, 0}, {9, 12, 3}, {20, 12, 4}}) {
        Load({.columns = std::vector(count, SketchLevel("AB", capacity).columns[0]), .layoutType = layoutType});
        const Rect footprint = gameplay.columnSettings.Footprint(capacity);
        std::vector<Rect> columns;
        for (const Vec2 foot : board.gameView.Layout().positions) {
            // The upper corner is pulled in a little, so columns that just touch are not taken for
            // overlapping.
            const Rect column{foot + footprint.min, foot + footprint.max - Vec2(0.01f)};
            ASSERT_TRUE(std::ranges::none_of(columns, [&](const Rect& other) { return other.Overlaps(column); }));
            columns.push_back(column);
        }
    }
}

TEST_F(LayoutTest, TheCameraKeepsALiftedRingClearOfTheControlsThroughResizes) {
    Load({.columns = std::vector(14, SketchLevel("ABCD").columns[0])});
    TapColumn(0);
    // Gives the lifted ring time to reach its height before it is measured.
    RunFor(0.5);
    for (const Vec2 screen : shapes) {
        Resize(screen);
        // The camera needs a frame to take in the new size; points projected before it would
        // belong to the old framing.
        Step();
        const Rect free{{0, 200}, screen - Vec2(0, 100)};
        for (const ColumnViewBase* column : board.gameView.Columns()) {
            EXPECT_TRUE(free.Contains(ScreenPointOf(*column, {-0.39f, 0, 0})));
            EXPECT_TRUE(free.Contains(ScreenPointOf(*column, {0.39f, 0, 0})));
        }
        // The last item view is the ring that was lifted, the highest point of the board; 0.22
        // above its middle must be clear too.
        EXPECT_TRUE(free.Contains(ScreenPointOf(*View(0).ItemViews().back(), {0, 0.22f, 0})));

        const Sprite& sky = *Shown<Sprite>(board.background).front();
        // The sky has to cover the screen, so here the screen is the inner rectangle.
        EXPECT_TRUE(Holds({ScreenPointOf(sky, {sky.Bounds().min, 0}), ScreenPointOf(sky, {sky.Bounds().max, 0})},
                          {{0, 0}, screen}));
    }
}

TEST_F(LayoutTest, ALimitedMovesBoardStaysClearOfTheMovesAndTheStepsOnEveryScreen) {
    levels.SetGameType(GameType::LimitMoves);
    gameplay.camera = FromJson<FramingSettings>(R"({"limitMovesTopControls": 520})");
    for (const Vec2 screen : shapes) {
        Resize(screen);
        Load({.columns = std::vector(8, SketchLevel("ABCD").columns[0])});
        // The controls are given in design units. The smaller ratio turns them into pixels, as for
        // a canvas that must fit both ways.
        const float scale = std::min(screen.x / Theme::designSize.x, screen.y / Theme::designSize.y);
        const float top = screen.y - gameplay.camera.limitMovesTopControls * scale;
        for (const ColumnViewBase* column : board.gameView.Columns()) {
            // Measured at the top of a column's footprint, with half a pixel allowed for rounding.
            EXPECT_LE(ScreenPointOf(*column, {0, gameplay.columnSettings.Footprint(4).max.y, 0}).y, top + 0.5f)
                << screen.x << "x" << screen.y;
        }
    }
}

TEST_F(LayoutTest, OnlyTheStepsOfALimitedMovesRunPan) {
    levels.SetGameType(GameType::LimitMoves);
    Play("AB BA");
    const Vec2 home = board.gameView.ColumnScreenPoint(0).value();
    // A handle, as the next board replaces this column and may destroy it while the test still
    // asks about it.
    const Handle<ColumnViewBase> old = View(0);

    board.gameFieldOffset.IncreaseOffset();
    Play("AB BA");
    // Checked before any time has run: the new step starts beyond the right edge and slides in
    // from there.
    EXPECT_GT(board.gameView.ColumnScreenPoint(0)->x, display.Size().x);
    RunFor(0.5);
    // Halfway through, the old column still exists for the pan but must not take touches.
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->IsTouchable());

    board.gameFieldOffset.IncreaseOffset();
    Play("AB BA");
    RunFor(1.1);
    EXPECT_NEAR(board.gameView.ColumnScreenPoint(0)->x, home.x, 0.01f);
    // The same count as after the plain load below, so nothing of the earlier steps is left
    // behind.
    EXPECT_EQ(board.gameView.Children().size(), 3U);
    EXPECT_FALSE(DrawsEveryFrame());

    board.gameFieldOffset.ResetOffset();
    levels.SetGameType(GameType::Default);
    Play("AB BA");
    // No time is run here, so a board that panned would still be off its place.
    EXPECT_NEAR(board.gameView.ColumnScreenPoint(0)->x, home.x, 0.01f);
    EXPECT_EQ(board.gameView.Children().size(), 3U);
}

}  // namespace
}  // namespace PL
