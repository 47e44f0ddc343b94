/*
 * Plays short levels through taps, moves and undos, lets simulated time pass, and checks what the
 * column views show, sound and allow. Levels are sketched as text with columns parted by spaces
 * and rings listed from bottom to top. Lower-case letters are hidden rings, a dash is an empty
 * column, and the marks *, # and % add ice, a cloth and bushes. Sounds are recorded and emptied by
 * each look at them, so the order of the checks matters. The last tests replay random input from
 * fixed seeds and compare the views with the model after each round.
 */
#include "board/view/item_view.h"
#include "board/view/lock_overlays.h"
#include "board/view/stick_view.h"
#include "board_fixture.h"
#include "engine/effects/line.h"
#include "engine/effects/particle_system.h"
#include "engine/render/draw_list.h"
#include "engine/scene/sprite.h"
#include "ui/controls/badges.h"

namespace PL {
namespace {

using ColumnTest = BoardTest;

size_t ParticlesOf(Node& root) {
    size_t count = 0;
    // Counts live particles, so a system that has run out adds nothing.
    root.ForEach<ParticleSystem>([&](const ParticleSystem& system) { count += system.ParticleCount(); });
    return count;
}

TEST_F(ColumnTest, LiftsOnlyTheTopRingAndPutsItBack) {
    Play("BAAA ABBB");
    TapColumn(0);
    RunFor(0.5);
    ExpectViewsShowModel();
    TapColumn(0);
    RunFor(1);
    ExpectViewsShowModel();
    EXPECT_EQ(sounds.Take(), (Heard{"ItemMoveUp", "ItemMoveDown0"}));
    EXPECT_EQ(haptics.Take(), (Heard{"Selection", "LightImpact"}));
    EXPECT_FALSE(DrawsEveryFrame());
    // A ring in the top place of a stick turns once, any lower one twice.
    const ColumnViewBase& column = View(0);
    EXPECT_EQ(column.ItemRotationTimesForIndex(column.MaxItemsCount() - 1), 1);
    EXPECT_EQ(column.ItemRotationTimesForIndex(column.MaxItemsCount() - 2), 2);
}

TEST_F(ColumnTest, ARunLandsInOrderWithItsFirstRingInTime) {
    Play("BAAA ABBB -");
    Move(0, 2);
    // At 0.35 s the first of three rings has landed and the other two are still under way; the
    // sounds tell them apart by the number of rings already on the stick.
    RunFor(0.35);
    EXPECT_TRUE(DrawsEveryFrame());
    EXPECT_EQ(sounds.Take(), (Heard{"ItemMoveUp", "ItemMoveDownEmpty"}));
    RunFor(1);
    EXPECT_EQ(sounds.Take(), (Heard{"ItemMoveDown1", "ItemMoveDown2"}));
    // A run of three rings counts as one move.
    EXPECT_EQ(analytics.moves, 1);
    EXPECT_FALSE(DrawsEveryFrame());
    ExpectViewsShowModel();
}

TEST_F(ColumnTest, AnUndoneRingClimbsOffItsStickBeforeItCrosses) {
    Play("BA -");
    Move(0, 1);
    RunFor(1);
    // The reference outlives the undo because the same view travels back; it isn't made anew.
    const ItemViewBase& ring = *View(1).ItemViews()[0];
    Undo();
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        const Vec3 at = ring.WorldPosition();
        // A ring may be off both sticks only at hover height or above. Cutting the corner would
        // draw it passing through a stick.
        const bool isOnAStick =
            std::abs(at.x - View(0).position.x) < 1e-4f || std::abs(at.x - View(1).position.x) < 1e-4f;
        EXPECT_TRUE(isOnAStick || at.y >= View(0).HoverPosition().y) << "frame " << frame;
    }
    // The undo is counted as a move too.
    EXPECT_EQ(analytics.moves, 2);
}

TEST_F(ColumnTest, CelebratesAfterHalfASecondAndCapsAfterTheLastLanding) {
    Play("BAAA A BBB");
    Move(0, 1);
    // The checks fall at 0.45, 0.53 and 0.73 s after the move: nothing yet, then the sound with
    // the stick still open, then the cap and the particles.
    RunFor(0.45);
    EXPECT_EQ(ParticlesOf(View(1)), 0U);
    EXPECT_EQ(TimesHeard("ColumnComplete"), 0);
    RunFor(0.08);
    EXPECT_EQ(TimesHeard("ColumnComplete"), 1);
    EXPECT_TRUE(View(1).IsMoveAnimationPlaying());
    EXPECT_FALSE(View(1).Stick().IsClosed());
    RunFor(0.2);
    EXPECT_TRUE(View(1).Stick().IsClosed());
    EXPECT_GT(ParticlesOf(View(1)), 0U);
}

TEST_F(ColumnTest, AnUndoAtAnyMomentOfASolvingMoveLeavesTheColumnOpenAndIced) {
    // Undoes after 0 to 49 frames, so the undo meets the solving move in flight, during landing
    // and around the celebration.
    for (int frames = 0; frames < 50; ++frames) {
        SCOPED_TRACE(frames);
        Play("BAAA A* BBB");
        Move(0, 1);
        RunFrames(frames);
        Undo();
        // Drops what was heard before the undo; a celebration that had already begun is allowed.
        sounds.Take();
        RunFor(1.5);
        ExpectViewsShowModel();
        // Matching the ending catches "IceColumnComplete" as well as the plain sound.
        EXPECT_TRUE(
            std::ranges::none_of(sounds.Take(), [](const std::string& s) { return s.ends_with("ColumnComplete"); }));
    }
}

TEST_F(ColumnTest, AColumnLoadedSolvedIsCappedInSilenceAndThenStandsStill) {
    Play("AAAA B");
    EXPECT_TRUE(View(0).Stick().IsClosed());
    RunFor(0.2);
    EXPECT_GT(ParticlesOf(View(0)), 0U);
    RunFor(3);
    EXPECT_EQ(sounds.Take(), Heard{});
    EXPECT_FALSE(DrawsEveryFrame());

    // Equal draw lists 0.3 s apart show that nothing keeps moving once the board has stopped
    // drawing every frame.
    const DrawList before = BuildDrawList();
    RunFor(0.3);
    EXPECT_TRUE(before == BuildDrawList());
}

TEST_F(ColumnTest, AnUndoBeforeTheFirstFrameIsShown) {
    // The saved state is one move past its initial data: the single A of column 0 already lies on
    // the iced column. Undoing straight after loading must work although no frame has run.
    levels.state = {.initialData = SketchLevel("A AAA*"),
                    .columns = SketchLevel("- AAAA*").columns,
                    .undoHistory = {{.fromIndex = 0, .toIndex = 1, .count = 1}}};
    levels.LoadLevel();
    Undo();
    RunFor(1);
    ExpectViewsShowModel();
}

TEST_F(ColumnTest, RingsThatDropInHoldBackTapsAndSoundOnTheFullestColumnOnly) {
    levels.state = {.initialData = SketchLevel("A AB BB")};
    levels.LoadLevel();
    for (ColumnViewBase* column : board.gameView.Columns()) {
        // Switched on after loading and before the first frame, so the rings drop in from the
        // start.
        column->animationEnabled = true;
    }
    RunFor(0.5);
    EXPECT_TRUE(View(0).IsTouchable());
    EXPECT_FALSE(View(1).IsTouchable());
    RunFor(1);
    // Five rings drop in, but one column of two gives the sounds.
    EXPECT_EQ(sounds.Take(), (Heard{"ItemMoveDownEmpty", "ItemMoveDown1"}));
    ExpectViewsShowModel();
}

TEST_F(ColumnTest, HiddenRingsBetrayNothing) {
    RingsSkinSettings turned = *ringSkins.skin;
    // Gives colours different turns. A hidden ring drawn with its own colour's turn would make the
    // two lists differ, although both levels show the same D on top.
    turned.rotations = {0, 180, 40};
    ringSkins.Select(turned);
    Play("abcD");
    const DrawList first = BuildDrawList();
    Play("ccbD");
    EXPECT_TRUE(first == BuildDrawList());
}

TEST_F(ColumnTest, ARingIsRevealedOnceAndCanBeHiddenAgain) {
    Play("abbC - -");
    Move(0, 1);
    // The rings that left are in the list of the column they are bound for before the move returns.
    EXPECT_TRUE(board.transferService.Items().empty());
    RunFor(0.1);
    EXPECT_GT(ParticlesOf(View(0)), 0U);
    RunFor(1);
    ExpectViewsShowModel();
    Undo();
    RunFor(0.1);
    // The ring came back on top without a second burst, since revealing is celebrated once.
    EXPECT_EQ(ParticlesOf(View(0)), 0U);

    hiddenContent.SetVisibility(false);
    RunFor(1);
    EXPECT_EQ(CountShown(View(0), ringSkins.skin->questionMaterial.whole), 0);
    hiddenContent.SetVisibility(true);
    RunFor(1);
    ExpectViewsShowModel();
    // Looks for fades cut short: a node that is still enabled must have reached full opacity.
    View(0).ItemViews()[0]->ForEach([](const Node& node) { EXPECT_TRUE(!node.IsEnabled() || node.opacity == 1); });
}

TEST_F(ColumnTest, TheExtraColumnAsksForAUseUntilItIsOpen) {
    int asked = 0;
    std::vector<Vec3> spawned;
    // Both signals are connected before the level loads, so nothing raised while loading is
    // missed.
    const Connection onAsk = levelSignals.tryUseExtraColumn.Connect([&] { ++asked; });
    const Connection onSpawn = board.signals.extraColumnSpawned.Connect([&](Vec3 at) { spawned.push_back(at); });
    Play("AB BA", 2);
    TapColumn(2);
    levels.level->AddItem();
    Move(0, 2);
    // The tap on the closed column asked once; after AddItem the same column takes a ring without
    // asking.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(View(2).ItemViews().size(), 1U);
    EXPECT_EQ(Shown<Line>(View(2)).size(), 1U);

    // The first AddItem above opened one place. These three fill up the four, which makes the next
    // extra column appear as column 3.
    for (int slot = 1; slot < 4; ++slot) {
        levels.level->AddItem();
    }
    // The booster takes its price only after the next column has been made.
    preferences.SetExtraItemsCount(7);
    RunFor(1);
    EXPECT_EQ(Shown<UIBadge>(View(3)).at(0)->Value(), 7);
    preferences.SetExtraItemsCount(9);
    // The badge follows the stored count when this signal is raised.
    levelSignals.refreshGameHud.Raise();
    EXPECT_EQ(Shown<UIBadge>(View(3)).at(0)->Value(), 9);
    EXPECT_EQ(Shown<Line>(View(2)).size(), 0U);
    EXPECT_EQ(spawned, (std::vector{View(2).position, View(3).position}));
    EXPECT_EQ(board.extraColumnTarget.ColumnTarget(), &View(3));
    ExpectViewsShowModel();
}

TEST_F(ColumnTest, TheClothRefusesTapsWhileItLifts) {
    Play("AAA A BC#A");
    Move(1, 0);
    // The move solves colour A, which the cloth waits for. It still blocks at 1.6 s and is gone by
    // 1.8 s.
    RunFor(1.6);
    EXPECT_FALSE(View(2).IsTouchable());
    RunFor(0.2);
    EXPECT_EQ(TimesHeard("ClothUp"), 1);
    ExpectViewsShowModel();
}

TEST_F(ColumnTest, BushesRustleOncePerAccentAndRefuseTapsWhileTheyBurst) {
    Play("A AAA BC%");
    // A move from the column onto itself gives one accent, and the tap 0.25 s later gives the
    // second.
    Move(2, 2);
    RunFor(0.25);
    TapColumn(2);
    EXPECT_EQ(sounds.Take(), (Heard{"BushAccent", "BushAccent"}));

    // Solving column 1 frees its neighbour. Taps are refused at 2.1 s and accepted at 2.3 s, while
    // the effect may go on after that.
    Move(0, 1);
    RunFor(2.1);
    EXPECT_FALSE(View(2).IsTouchable());
    RunFor(0.2);
    EXPECT_TRUE(View(2).IsTouchable());
    RunFor(2);
    EXPECT_EQ(TimesHeard("BushDestroy"), 1);
    ExpectViewsShowModel();
}

TEST_F(ColumnTest, BushesHideEveryRingOfAColumnOfAnySize) {
    const auto top = [](Node& root) {
        float highest = -1e9f;
        root.ForEach<Sprite>([&](const Sprite& sprite) {
            if (sprite.IsEnabled() && sprite.visible && sprite.opacity > 0) {
                // Takes the bounds into world space first, so that turned or scaled sprites are
                // measured as they appear.
                highest = std::max(highest, BoxAround(sprite.Bounds(), sprite.WorldTransform()).max.y);
            }
        });
        return highest;
    };
    for (int capacity = 2; capacity <= 12; ++capacity) {
        std::string mixed;
        for (int ring = 0; ring < capacity; ++ring) {
            // Alternating colours keep the column unsolved at each size, so it isn't capped.
            mixed += ring % 2 == 0 ? 'A' : 'B';
        }
        Load(SketchLevel(mixed + "% " + mixed + " -", capacity));
        RunFor(1);
        float rings = -1e9f;
        for (ItemViewBase* ring : View(0).ItemViews()) {
            rings = std::max(rings, top(*ring));
        }
        // Starts far below the board, so a column without bushes fails the comparison instead of
        // passing unnoticed.
        float bushes = -1e9f;
        View(0).ForEach<BushItemView>([&](BushItemView& bush) { bushes = std::max(bushes, top(bush)); });
        EXPECT_GE(bushes, rings) << capacity << " rings";
    }
}

TEST_F(ColumnTest, IceShakesFreezesRingByRingAndBreaksWhenSolved) {
    Play("BAAA -* A");
    Move(1, 1);
    EXPECT_EQ(sounds.Take(), Heard{"ItemFrozen"});

    Move(0, 1);
    // Stops at the first frozen ring: one block shows, and the top surface waits for the rest of
    // the run.
    ASSERT_TRUE(RunUntil([&] { return CountShown(View(1), "board/ice_front") > 0; }));
    EXPECT_EQ(CountShown(View(1), "board/ice_front"), 1);
    EXPECT_EQ(CountShown(View(1), "board/ice_top"), 0);
    Move(2, 1);
    // The fourth ring is refused while the run is still landing, so the list stays at three.
    EXPECT_EQ(View(1).ItemViews().size(), 3U);
    RunFor(1);
    ExpectViewsShowModel();

    // Column 2 is still selected from the refused move, so this one tap sends its ring over and
    // solves the column.
    TapColumn(1);
    RunFor(1);
    EXPECT_EQ(TimesHeard("IceColumnComplete"), 4);
    ExpectViewsShowModel();
}

TEST_F(ColumnTest, ShowAllRevealsTheHiddenRings) {
    Play("abbC - -");
    RunFor(1);
    const Picture& question = ringSkins.skin->questionMaterial.whole;
    EXPECT_EQ(CountShown(View(0), question), 3);
    hiddenContent.ShowBalls();
    RunFor(1);
    EXPECT_EQ(CountShown(View(0), question), 0);
}

TEST_F(ColumnTest, ShowAllChangesOnlyTheLook) {
    Play("AB#B B*");
    hiddenContent.ShowBalls();
    RunFor(2);
    EXPECT_EQ(CountShown(World(), "board/cloth") + CountShown(World(), "board/ice_front"), 0);
    TapColumn(0);
    // The cloth is out of sight, but the lock in the model holds and the tap selects nothing.
    EXPECT_EQ(levels.level->SelectedColumn(), nullptr);
}

TEST_F(ColumnTest, ANewRingSkinReachesRingsTagsAndIceButNotAClosedCap) {
    Play("AAAA BC#D B*");
    // Kept from before the change, because the cap of the solved column must hold on to it.
    const Color capColor = ringSkins.skin->colors[0];
    EXPECT_EQ(CountShown(View(2), "board/ice_rim"), 1);

    RingsSkinSettings other = *ringSkins.skin;
    other.id = "balls_04";
    // Reversing the lists gives the same colour ids other pictures and colours.
    std::ranges::reverse(other.sprites);
    std::ranges::reverse(other.colors);
    ringSkins.Select(other);
    ExpectViewsShowModel();
    // Column 1 holds B and C, so the single picture for D is the tag of its cloth.
    EXPECT_EQ(CountShown(View(1), other.sprites[3].whole), 1);
    EXPECT_EQ(CountShown(View(2), "board/ice_rim"), 0);
    EXPECT_EQ(std::ranges::count(Shown<Sprite>(View(0)), capColor, &Sprite::color), 1);
}

TEST_F(ColumnTest, AStickSkinChangesTheViewTypeOnlyWithTheMainSprite) {
    Play("AB");
    StickSkinSettings other = *stickSkins.skin;
    // The main sprite is unchanged here, so the new view type has no effect until the second
    // Select brings another sprite.
    other.mainSpriteViewType = StickViewType::Both;
    stickSkins.Select(other);
    EXPECT_EQ(CountShown(View(0), other.closedOverlaySprite), 0);
    other.mainSprite = other.capSprite;
    stickSkins.Select(other);
    EXPECT_EQ(CountShown(View(0), other.closedOverlaySprite), 1);
}

TEST_F(ColumnTest, AColourOutsideThePaletteIsNeutralAndDoesNoHarm) {
    const Column odd{.items = std::vector<Item>(4, {40}), .maxItemsCount = 4};
    Load({.columns = {odd}});
    RunFor(0.5);
    EXPECT_TRUE(View(0).Stick().IsClosed());
    // An id past the end and a negative one fall back to the same neutral colour.
    EXPECT_EQ(board.itemSettings.GetColorFor(40), board.itemSettings.GetShineColorFor(-1));
}

/// Taps, undos, boosters and restarts in consecutive frames. Most moves are legal, so that rings are in flight and
/// columns get solved.
class FastFingersTest : public BoardTest, public testing::WithParamInterface<int> {
protected:
    // Draws random pairs until one is legal and gives up after 30 tries, so a board with no moves
    // left can't hang the test. Deselecting first lets the move start with no ring lifted by an
    // earlier tap.
    void PlayALegalMove() {
        const auto& columns = levels.level->Columns();
        for (int attempt = 0; attempt < 30; ++attempt) {
            const ColumnModelBase& from = *chance.Pick(columns);
            const ColumnModelBase& to = *chance.Pick(columns);
            if (&from != &to && from.CanMoveItems(to)) {
                levels.level->Deselect();
                return Move(from.Index(), to.Index());
            }
        }
    }

    void DoSomething() {
        // Of 100 rolls, 45 are moves, 25 taps, 18 undos, 4 added places, 2 reloads and 6 pauses of
        // 1 to 34 frames.
        const int roll = chance.Range(0, 100);
        if (roll < 45) {
            PlayALegalMove();
        } else if (roll < 70) {
            TapColumn(chance.Range(0, static_cast<int>(levels.level->Columns().size())));
        } else if (roll < 88) {
            Undo();
        } else if (roll < 92) {
            levels.level->AddItem();
        } else if (roll < 94) {
            levels.ReloadLevel();
        } else {
            RunFrames(chance.Range(1, 35));
        }
    }

    // Seeded from the parameter, so a failing case replays the same choices.
    Random chance{static_cast<uint64_t>(GetParam())};
};

TEST_P(FastFingersTest, TheViewsEndUpShowingTheModel) {
    const bool hidesRings = GetParam() % 2 == 1;
    // Both sketches hold the same rings; odd seeds hide some of them.
    Play(hidesRings ? "baaA C* abbB dCCC - eddE% eeD#A -" : "BAAA C* ABBB DCCC - EDDE% EED#A -", 2);
    // Ends after the first round that fails, as later rounds would repeat the same mismatch.
    for (int round = 0; round < 8 && !HasFailure(); ++round) {
        for (int action = chance.Range(3, 40); action > 0; --action) {
            DoSomething();
        }
        // Lets the longest effects end, since the comparison holds only for a board at rest.
        RunFor(4.3);
        ExpectViewsShowModel();
        EXPECT_FALSE(DrawsEveryFrame());
    }
}

// The end is excluded: seeds 0 to 7, four with hidden rings and four without.
INSTANTIATE_TEST_SUITE_P(Seeds, FastFingersTest, testing::Range(0, 8));

}  // namespace
}  // namespace PL
