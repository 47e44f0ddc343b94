/*
 * Checks what is remembered of a window between runs: its size when not maximised, and whether it
 * was maximised. PlacementTracker takes the window's events and holds a new size as provisional
 * until Settled, so that a maximisation can still take it back. Within fits a saved placement to
 * the screen, and Save and Load carry it through a PreferenceStore.
 */
#include "engine/platform/window_placement.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/services/preference_store.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

// The placement that each tracker starts from, and the size that maximising must not lose.
constexpr WindowPlacement left{{600, 900}, false};
constexpr Vec2 screenSize{1280, 1052};

// Whatever order the window manager tells a maximisation in, the size kept is the one that the window goes back to.
TEST(WindowPlacement, KeepsTheSizeToRestoreToThroughTheSystemsEvents) {
    struct Case {
        const char* name;
        std::function<void(PlacementTracker&)> events;
        WindowPlacement expected;
    };
    const Case cases[] = {
        {"resized", [](auto& t) { t.Resized({700, 800}, false); }, {{700, 800}, false}},
        {"maximised, then its resize",
         [](auto& t) {
             t.Maximised();
             t.Resized(screenSize, true);
         },
         {left.size, true}},
        {"the resize of a maximisation, told first",
         [](auto& t) {
             // This resize looks like one by the user, since it is not flagged as maximised. The
             // Maximised that follows before Settled reveals it, and the size goes back to 600 x
             // 900.
             t.Resized(screenSize, false);
             t.Maximised();
         },
         {left.size, true}},
        {"resized, and maximised later",
         [](auto& t) {
             t.Resized({700, 800}, false);
             // Settling makes 700 x 800 final, so the later maximisation keeps it as the size to
             // restore.
             t.Settled();
             t.Maximised();
         },
         {{700, 800}, true}},
        {"maximised and restored",
         [](auto& t) {
             t.Resized(screenSize, false);
             t.Maximised();
             t.Settled();
             t.Restored();
             t.Resized(left.size, false);
         },
         left},
        {"minimised", [](auto& t) { t.Resized({0, 0}, true); }, left},
    };
    for (const Case& c : cases) {
        PlacementTracker tracker(left);
        c.events(tracker);
        // Ends the last batch of events, so a size that is still provisional counts.
        tracker.Settled();
        EXPECT_EQ(tracker.Placement(), c.expected) << c.name;
    }
}

TEST(WindowPlacement, AWindowLargerThanTheScreenShrinksToItKeepingItsShape) {
    constexpr float titleBar = 48;
    struct Case {
        const char* name;
        WindowPlacement saved;
        Vec2 room;
        WindowPlacement expected;
    };
    // The title bar comes off the height first: 1052 - 48 = 1004. The tighter axis then scales
    // both: 3000 x 900 shrinks by 1280 / 3000 to 1280 x 384, and 600 x 4000 by 1004 / 4000 to 151
    // x 1004, with 150.6 rounded. For 2560 x 1600 in 1280 x 976 the width asks for 0.5 and the
    // height for 0.61, so 0.5 is used. The maximised flag passes through unchanged.
    const Case cases[] = {
        {"within the room", left, screenSize, left},
        {"as large as the room", {{1280, 1052 - titleBar}, false}, screenSize, {{1280, 1052 - titleBar}, false}},
        {"too wide", {{3000, 900}, true}, screenSize, {{1280, 384}, true}},
        {"too tall", {{600, 4000}, false}, screenSize, {{151, 1004}, false}},
        {"a tall phone's shape on a low screen", {{1080, 2340}, false}, {1280, 1024}, {{450, 976}, false}},
        {"too large both ways, the width the tighter", {{2560, 1600}, false}, {1280, 1024}, {{1280, 800}, false}},
    };
    for (const Case& c : cases) {
        const WindowPlacement fitted = c.saved.Within(c.room, titleBar);
        EXPECT_EQ(fitted, c.expected) << c.name;
        EXPECT_LE(fitted.size.x, c.room.x) << c.name;
        EXPECT_LE(fitted.size.y, c.room.y - titleBar) << c.name;
    }
}

TEST(WindowPlacement, IsKeptBetweenRunsAndOnlyWhenItCanBeUsed) {
    const TempFolder folder;
    const std::string path = folder / "prefs.db";
    EXPECT_EQ(WindowPlacement::Load(PreferenceStore(path)), std::nullopt) << "a first start";
    {
        // The inner scope closes this store before another one opens the same file, so the
        // placement must come from the disk.
        PreferenceStore store(path);
        WindowPlacement{{700, 1100}, true}.Save(store);
    }
    EXPECT_EQ(WindowPlacement::Load(PreferenceStore(path)), (WindowPlacement{{700, 1100}, true}));

    PreferenceStore store;
    // One side that is zero or negative discards the whole placement, not just that side.
    for (const auto& [width, height] : {std::pair{0, 900}, std::pair{600, -1}}) {
        store.SetInt("window_width", width);
        store.SetInt("window_height", height);
        EXPECT_EQ(WindowPlacement::Load(store), std::nullopt) << width << "x" << height;
    }
    store.SetString("window_width", "wide");
    EXPECT_EQ(WindowPlacement::Load(store), std::nullopt);
}

}  // namespace
}  // namespace PL
