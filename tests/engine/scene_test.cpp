/*
 * Drives node trees, pointer input, the display and the frame clock through a Stage, and checks
 * mostly the order of lines in a log. Each Probe writes its callbacks to the fixture's log and
 * then runs the hook a test hung on that callback, so a test can change the tree in the middle of
 * a walk. Queued work waits until the test moves time on with Step or RunFor. Take empties the log
 * as it reads it, so the next expectation covers only what came after.
 */
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "support/stage.h"

namespace PL {
namespace {

using Log = std::vector<std::string>;

/// Writes down its callbacks, and runs a test's own code inside them.
class Probe : public Node {
public:
    Probe(Node& parent, Log& log, std::string name, const std::function<void(Probe&)>& build = {})
        : Node(parent, {.name = std::move(name)}), log(log) {
        // This still runs inside the constructor, before Add has returned, so children are added
        // to an unfinished parent and an exception leaves through Add.
        if (build) {
            build(*this);
        }
    }

    // Keyed by the word given to Note, such as "enable". Under an active parent the first enable
    // comes before Add returns, too early for a hook set afterwards.
    std::map<std::string, std::function<void()>> hooks;

private:
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& callback) {
        log.push_back(name + ' ' + callback);
        // Looked up first because the subscript would insert an empty function, and calling that
        // throws.
        if (hooks.contains(callback)) {
            hooks[callback]();
        }
    }

    Log& log;
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(actual[axis], expected[axis], 1e-3) << "axis " << axis;
    }
}

class SceneTest : public testing::Test {
protected:
    Log Take() { return std::exchange(log, {}); }

    // Declared before the stage and so destroyed after it: probes hold a reference to this log and
    // may still write as the stage goes down.
    Log log;
    Stage stage;
};

TEST_F(SceneTest, ANodeGoesThroughItsLifeInOrder) {
    auto& a = stage.World().Add<Probe>(log, "a", [&](Probe& self) {
        self.Add<Probe>(log, "b");
        EXPECT_TRUE(log.empty()) << "enabled under a parent that is half built";
    });
    const Handle<Node> child = *a.Children()[0];
    EXPECT_EQ(Take(), (Log{"a enable", "b enable"}));

    stage.Step();
    EXPECT_EQ(Take(), (Log{"a start", "b start", "a update", "b update"}));

    // The frame stepped while inactive logs no update, and enabling again brings no second start.
    a.SetActive(false);
    stage.Step();
    a.SetActive(true);
    EXPECT_EQ(Take(), (Log{"a disable", "b disable", "a enable", "b enable"}));

    // Only asks for destruction: the handle stays valid, and both nodes still get their update in
    // the frame that removes them.
    a.Destroy();
    EXPECT_TRUE(child);
    stage.Step();
    EXPECT_EQ(Take(), (Log{"a update", "b update", "a disable", "b disable", "a destroy", "b destroy"}));
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, ANodeMadeLateInAFrameStartsBeforeItIsDrawn) {
    // World and log are parameters, not captures: the closure dies with this statement while the
    // coroutine still waits, and its captures would die with it.
    stage.World().Run([](Node& world, Log& log) -> Task<> {
        co_await world.EndOfFrame();
        world.Add<Probe>(log, "late");
    }(stage.World(), log));
    stage.Step();
    EXPECT_EQ(Take(), (Log{"late enable", "late start"}));
}

TEST_F(SceneTest, DisablingEndsOnlyWhatWasTiedToBeingEnabled) {
    Node& node = stage.World().Add();
    Event<> event;
    node.WhileEnabled().Listen(event, [&] { log.emplace_back("heard"); });
    node.WhileEnabled().After(0.1, [&] { log.emplace_back("timer"); });
    // Started on the node itself and not through WhileEnabled, so it reaches x = 1 although the
    // node is inactive.
    node.MoveTo({1, 0, 0}, 0.1f);
    node.SetActive(false);
    event.Raise();
    stage.RunFor(0.2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(node.position.x, 1);
}

TEST_F(SceneTest, DelayedDestructionSparesAChildThatMovedAway) {
    Node& old = stage.World().Add();
    const Handle<Node> stays = old.Add();
    const Handle<Node> leaves = old.Add();
    old.Destroy(0.5f);
    // The later time does not save this child: it goes with its parent, between 0.4 and 0.6
    // seconds.
    stays->Destroy(5);
    stage.RunFor(0.4);
    ASSERT_TRUE(stays);
    leaves->SetParent(stage.World());
    stage.RunFor(0.2);
    EXPECT_FALSE(stays);
    EXPECT_TRUE(leaves);
}

TEST_F(SceneTest, CallbacksMayRearrangeTheTreeThatIsBeingWalked) {
    // Inactive at first, so that the hooks are in place before the first enable.
    Node& root = stage.World().Add({.active = false});
    auto& first = root.Add<Probe>(log, "first");
    auto& second = root.Add<Probe>(log, "second");
    auto& third = root.Add<Probe>(log, "third");
    // The front is the end of the child list, so third is disabled before first below. The walk
    // neither visits first twice nor enables second, which therefore logs a destroy without a
    // disable.
    first.hooks["enable"] = [&] {
        first.MoveToFront();
        second.DestroyNow();
    };
    // Root is already being destroyed here. The child added now is never enabled, but it is
    // destroyed with the rest, and the extra request must do no harm in the next Step.
    third.hooks["destroy"] = [&] {
        root.Destroy();
        root.Add<Probe>(log, "orphan");
    };
    root.SetActive(true);
    EXPECT_EQ(Take(), (Log{"first enable", "second destroy", "third enable"}));

    root.DestroyNow();
    EXPECT_EQ(Take(), (Log{"third disable", "first disable", "third destroy", "first destroy", "orphan destroy"}));
    stage.Step();
    EXPECT_TRUE(stage.World().Children().empty());
}

TEST_F(SceneTest, ANodeCannotEscapeFromItsLastCallbacks) {
    Node& pool = stage.World().Add();
    auto& parent = stage.World().Add<Probe>(log, "parent");
    auto& child = parent.Add<Probe>(log, "child");
    parent.hooks["disable"] = [&] { parent.SetParent(pool); };
    child.hooks["destroy"] = [&] { child.SetParent(pool); };
    // Both hooks try to move a dying node into the pool; afterwards the pool is empty and is the
    // world's only child.
    parent.Destroy();
    stage.Step();
    EXPECT_TRUE(pool.Children().empty());
    EXPECT_EQ(stage.World().Children().size(), 1U);
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnCall) {
    int errors = 0;
    const Connection onError = stage.scheduler.errorCaught.Connect([&] { ++errors; });
    stage.World().Add<Probe>(log, "bad").hooks["update"] = [] { throw std::runtime_error("update"); };
    stage.World().Add<Probe>(log, "good");
    stage.Step();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(log.back(), "good update");

    // Throws with a child already attached; the half built node must leave the world with only bad
    // and good in it.
    const auto failingBuild = [&](Probe& self) {
        self.Add<Probe>(log, "child");
        throw std::runtime_error("build");
    };
    EXPECT_THROW(stage.World().Add<Probe>(log, "unbuilt", failingBuild), std::runtime_error);
    EXPECT_EQ(stage.World().Children().size(), 2U);
}

TEST_F(SceneTest, AnOwnerTakesItsNodeAlongAndMayOutliveIt) {
    {
        const OwnedNode<Probe> owned = stage.World().Add<Probe>(log, "a");
    }
    EXPECT_EQ(Take(), (Log{"a enable", "a disable", "a destroy"}));

    // Here the node goes first, so the owner has nothing left to destroy when it leaves scope.
    const OwnedNode<> owned = stage.World().Add();
    owned->Destroy();
    stage.Step();
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlace) {
    Node& from = stage.World().Add({.at = {1, 2, 3}, .scale = Vec3(2)});
    from.rotation.z = 90;
    Node& to = stage.World().Add({.at = {-4, 0, 0}, .scale = Vec3(0.5f)});
    Node& node = from.Add({.at = {1, 0, 0}});
    // Local (1, 0, 0) is doubled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and moved by (1,
    // 2, 3).
    ExpectNear(node.WorldPosition(), {1, 4, 3});
    const Vec3 tip = node.ToWorld({1, 1, 0});

    node.SetParent(to);
    ExpectNear(node.ToWorld({1, 1, 0}), tip);
    // Node is a child of to by now, so this would close a cycle.
    EXPECT_THROW(to.SetParent(node), std::logic_error);

    // The target is a place in the world, so a change of parent halfway must not shift where the
    // move ends.
    node.MoveToWorld({5, 5, 0}, 0.2f);
    stage.RunFor(0.1);
    node.SetParent(from);
    stage.RunFor(0.2);
    ExpectNear(node.WorldPosition(), {5, 5, 0});

    // Keeping the world place under a zero scale would mean dividing by zero; the sum shows an
    // infinity or NaN in either value.
    to.scale = Vec3(0);
    node.SetParent(to);
    EXPECT_TRUE(std::isfinite(node.position.x + node.scale.x));
}

TEST_F(SceneTest, ARayThroughAPointOnScreenHitsTheNearestBoxThere) {
    for (const bool orthographic : {false, true}) {
        const OwnedNode<> root = stage.World().Add();
        auto& camera = root->Add<Camera>({.at = {1, 0, -10}, .orthographic = orthographic});
        Node& far = root->Add({.at = {2, 3, 1}});
        Node& near = root->Add({.at = {2, 3, 0}, .scale = {1, 0.1f, 0.1f}});
        far.collider = near.collider = BoxCollider{};
        const auto hitAt = [&](Vec3 point) {
            return stage.scene.Raycast(camera.ScreenPointToRay(camera.WorldToScreen(point)));
        };

        ExpectNear(camera.WorldToScreen({1, 0, 0}), {270, 480, 10});
        // Half the visible height above the centre lands on 960, twice the centre's 480, so screen
        // y grows upwards.
        ExpectNear(camera.WorldToScreen({1, camera.VisibleSize(10).y / 2, 0}), {270, 960, 10});
        EXPECT_EQ(hitAt({2, 3, 0}), &near);
        // Above the thin near box, yet within half a unit of the far one's centre.
        EXPECT_EQ(hitAt({2, 3.48f, 1}), &far);
        EXPECT_EQ(hitAt({3, 3, 0}), nullptr);
        near.SetActive(false);
        EXPECT_EQ(hitAt({2, 3, 0}), &far);
    }
}

TEST_F(SceneTest, TwoTapsWithinAFrameAreBothSeenByPolling) {
    for (const float x : {10.f, 20.0f}) {
        stage.input.Post(PointerEvent{PointerPhase::Down, {x, 0}});
        stage.input.Post(PointerEvent{PointerPhase::Up, {x, 0}});
    }
    std::vector<float> seen;
    for (int frame = 0; frame < 3; ++frame) {
        // One press is shown per frame: 10, then 20, and none in the third.
        stage.Step();
        if (const PointerEvent* press = stage.input.PrimaryPress()) {
            seen.push_back(press->position.x);
        }
    }
    EXPECT_EQ(seen, (std::vector<float>{10, 20}));
}

TEST_F(SceneTest, LosingTheFocusCancelsAPress) {
    stage.Press({5, 5});
    std::vector<PointerPhase> phases;
    // Connected after the press, so its Down is not among the phases.
    const Connection onPointer =
        stage.input.pointerChanged.Connect([&](const PointerEvent& e) { phases.push_back(e.phase); });
    stage.SetFocus(false);
    stage.Step();
    EXPECT_EQ(phases, std::vector{PointerPhase::Cancel});
    EXPECT_FALSE(stage.input.IsPointerDown());
}

TEST_F(SceneTest, APauseStopsFramesButNotTheClocks) {
    const DateTime start = stage.clock.UtcNow();
    stage.World().After(1, [&] { log.emplace_back("scaled"); });
    stage.World().After(1, [&] { log.emplace_back("real"); }, Clock::Real);
    stage.SetPaused(true);
    // Five seconds pass without a frame. The real timer fires in the first frame after the pause,
    // while the scaled one has hardly begun.
    stage.Step(5);
    EXPECT_TRUE(log.empty());
    stage.SetPaused(false);
    stage.Step();
    EXPECT_EQ(log, Log{"real"});
    EXPECT_NEAR((stage.clock.UtcNow() - start).TotalSeconds(), 5, 0.1);
}

TEST_F(SceneTest, QuittingDeliversFocusLossPauseAndQuitOnce) {
    Scope listener(stage.scheduler);
    listener.Listen(stage.focusChanged, [&](bool focused) { log.emplace_back(focused ? "focus" : "blur"); });
    listener.Listen(stage.pauseChanged, [&](bool paused) { log.emplace_back(paused ? "pause" : "resume"); });
    listener.Listen(stage.quitting, [&] { log.emplace_back("quit"); });
    stage.Quit();
    stage.SetFocus(true);
    stage.Quit();
    EXPECT_EQ(log, (Log{"blur", "pause", "quit"}));
}

TEST_F(SceneTest, AWideOrTallWindowKeepsTheFrameInItsMiddleAndALimitOnlyEverLowersTheResolution) {
    // The width is cut to 3/4 of the height, 810, leaving (1920 - 810) / 2 = 555 on either side.
    // The window is given relative to the frame, hence the negative start.
    stage.Resize({1920, 1080});
    EXPECT_EQ(stage.display.Size(), Vec2(810, 1080));
    EXPECT_EQ(stage.display.Window(), (Rect{{-555, 0}, {1365, 1080}}));
    EXPECT_EQ(stage.device.screenWidth, 810);
    // The height is cut to 7/3 of the width, 2100, leaving 150 above and below.
    stage.Resize({900, 2400});
    EXPECT_EQ(stage.display.Size(), Vec2(900, 2100));
    EXPECT_EQ(stage.display.Window(), (Rect{{0, -150}, {900, 2250}}));

    stage.display.maxRenderWidth = 720;
    // 720 / 1080 is 2/3, and 2340 * 2/3 = 1560.
    stage.Resize({1080, 2340});
    EXPECT_EQ(stage.display.RenderSize(), Vec2(720, 1560));
    stage.Resize({540, 960});
    EXPECT_EQ(stage.display.RenderSize(), Vec2(540, 960));
}

}  // namespace
}  // namespace PL
