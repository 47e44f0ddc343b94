#include <csignal>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/stack_layout.h"
#include "engine/effects/animator.h"
#include "engine/effects/line.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/sprite.h"
#include "support/stage.h"
#include "support/temp_folder.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace PL {
namespace {

/// The engine as the player gets it, in a window that needs no display.
class LoopTest : public testing::Test {
protected:
    EngineOptions Windowed() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return {.headless = false, .dataDirectory = folder.path};
    }

    TempFolder folder;
    Stage stage{Windowed()};
};

TEST_F(LoopTest, OnlyFramesThatDifferAreSent) {
    auto& coin = stage.Overlay().Add<Sprite>({.image = "ui/coin", .at = {100, 100, 0}});
    const auto sentDuring = [&](int frames, float step) {
        const long before = stage.FramesSent();
        for (; frames > 0; --frames) {
            coin.position.x += step;
            stage.Step();
        }
        return stage.FramesSent() - before;
    };
    EXPECT_EQ(sentDuring(10, 0), 1);
    EXPECT_EQ(sentDuring(10, 1), 10);
    stage.display.maxRenderWidth = 270;
    EXPECT_EQ(sentDuring(10, 0), 1);

    stage.display.renderFrameInterval = 2;
    EXPECT_EQ(sentDuring(10, 1), 5);
    stage.input.Post(PointerEvent{PointerPhase::Down});
    EXPECT_EQ(sentDuring(2, 1), 2);
}

TEST_F(LoopTest, ATerminationSignalEndsTheLoopInOrder) {
    bool pausedAtQuit = false;
    stage.World().Listen(stage.quitting, [&] { pausedAtQuit = stage.IsPaused() && !stage.HasFocus(); });
    stage.World().After(0.05, [] { std::raise(SIGTERM); });
    stage.Run();
    EXPECT_TRUE(pausedAtQuit);
}

#if __has_feature(address_sanitizer)
thread_local long allocations = 0;

TEST(SteadyFrameTest, AllocatesNothing) {
    Stage stage;
    stage.World().Add<Camera>();
    auto& coin = stage.World().Add<Sprite>({.image = "ui/coin"});
    coin.MoveTo({1, 1, 0}, 0.25f).SetLoops(endless, LoopType::Yoyo);
    coin.Add<Trail>(Trail::Props{});
    coin.Add<ParticleSystem>({.playOnEnable = true, .loop = true, .rate = 20});
    auto& animator = coin.Add<Animator>();
    animator.AddClip("spin").Track(coin.rotation.z, {{0, 0}, {0.5f, 360}}).Loop();
    animator.Play("spin");
    auto& column = stage.Screens().Add<Panel>({.size = {800, 800}}).Add<StackLayout>({.axis = StackAxis::Column});
    column.Add<Label>({.text = "A text that is <u>long enough</u> to be wrapped", .width = 400});
    column.Add<Button>({.icon = "ui/coin", .text = "A button with a long text"});
    const auto allocationsInASecond = [&] {
        const long before = allocations;
        for (int frame = 0; frame < 60; ++frame) {
            stage.Step();
            stage.BuildDrawList();
        }
        return allocations - before;
    };

    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                              [](const volatile void*) {});
    EXPECT_GT(allocationsInASecond() + allocationsInASecond(), 0);
    EXPECT_EQ(allocationsInASecond(), 0);
}
#endif

}  // namespace
}  // namespace PL
