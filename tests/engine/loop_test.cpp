#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/canvas/button.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/stack_layout.h"
#include "engine/effects/animator.h"
#include "engine/effects/line.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/services/files.h"
#include "engine/services/rumble.h"
#include "support/environment.h"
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

/// Hands the window an event as the system would.
void Send(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

SDL_Event KeyDown(SDL_Keycode code) {
    SDL_Event event{.type = SDL_KEYDOWN};
    event.key.keysym.sym = code;
    return event;
}

TEST_F(LoopTest, TheSystemsKeysFingersAndFocusReachTheGameAsThePlayerMeantThem) {
    std::vector<KeyCode> keys;
    int pointers = 0;
    bool focusedAtTheEnd = true;
    stage.World().Listen(stage.input.keyPressed, [&](KeyCode key) { keys.push_back(key); });
    stage.World().Listen(stage.input.pointerChanged, [&](const PointerEvent&) { ++pointers; });
    for (const SDL_Keycode code : {SDLK_ESCAPE, SDLK_a, SDLK_KP_ENTER}) {
        Send(KeyDown(code));
    }
    // A touchpad's fingers move the mouse as well, so they are not taken a second time.
    SDL_Event finger{.type = SDL_FINGERDOWN};
    finger.tfinger.touchId = 7;
    Send(finger);
    // A press that has yet to be delivered when the focus goes goes with it.
    stage.input.Post(PointerEvent{PointerPhase::Down, {100, 100}});
    SDL_Event focusLost{.type = SDL_WINDOWEVENT};
    focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(focusLost);
    // Nothing moves, so the loop dozes between its frames and still counts the time.
    stage.World().After(1, [&] {
        focusedAtTheEnd = stage.HasFocus();
        std::raise(SIGTERM);
    });
    stage.Run();
    EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::Escape, KeyCode::Enter}));
    EXPECT_EQ(pointers, 0);
    EXPECT_FALSE(focusedAtTheEnd);
}

TEST_F(LoopTest, AMinimisedWindowPausesTheGameWithinALossOfFocus) {
    std::string changes;
    bool pausedWithFocus = false;
    const auto note = [&](const char* change) {
        changes += change;
        pausedWithFocus = pausedWithFocus || (stage.IsPaused() && stage.HasFocus());
    };
    stage.World().Listen(stage.focusChanged, [&](bool value) { note(value ? "focus " : "blur "); });
    stage.World().Listen(stage.pauseChanged, [&](bool value) { note(value ? "pause " : "resume "); });
    for (const auto kind : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event event{.type = SDL_WINDOWEVENT};
        event.window.event = kind;
        Send(event);
    }
    std::string changesBeforeQuit;
    stage.World().After(0.1, [&] {
        changesBeforeQuit = changes;
        std::raise(SIGTERM);
    });
    stage.Run();
    EXPECT_EQ(changesBeforeQuit, "blur pause resume focus ");
    EXPECT_FALSE(pausedWithFocus);
}

/// A clock that moves only as the loop waits, and that notes how long it was asked to doze each time.
class VirtualWaits final : public LoopWaits {
public:
    double Now() override { return now; }
    void SleepUntil(double time) override { now = std::max(now, time); }
    void WaitForEvent(double seconds) override {
        dozes.push_back(seconds);
        now += during ? during(seconds) : seconds;
    }

    double now = 0;
    std::vector<double> dozes;
    /// What happens in a doze; gives how long it lasted.
    std::function<double(double seconds)> during;
};

TEST_F(LoopTest, AStillGameSleepsUntilItsNextTimerAndRunsTheFramesItMissed) {
    std::vector<long> ticks;
    std::function<void()> tick = [&] {
        ticks.push_back(stage.scheduler.FrameCount());
        stage.World().After(1, tick, Clock::Unscaled);
    };
    stage.World().After(1, tick, Clock::Unscaled);
    stage.Overlay().Add<Sprite>({.image = "ui/coin", .at = {100, 100, 0}});
    VirtualWaits waits;
    stage.World().Listen(stage.polled, [&] {
        if (waits.now >= 10) {
            stage.Quit();
        }
    });
    stage.Run(waits);

    // Half a second awake, then a doze up to each tick, in which nothing changed on screen.
    EXPECT_EQ(waits.dozes.size(), 10);
    EXPECT_DOUBLE_EQ(waits.dozes.front(), 0.5);
    EXPECT_TRUE(std::ranges::all_of(waits.dozes, [](double doze) { return doze <= 1; }));
    EXPECT_EQ(stage.FramesSent(), 1);
    // Yet every frame of 1/60 s was run, and each tick came 60 frames after the one before, as in a game that moves.
    EXPECT_EQ(stage.scheduler.FrameCount(), 600);
    ASSERT_EQ(ticks.size(), 9);
    for (size_t i = 1; i < ticks.size(); ++i) {
        EXPECT_EQ(ticks[i] - ticks[i - 1], 60);
    }
}

TEST_F(LoopTest, WithNothingDueAPressEndsTheDozeAfterItsFrames) {
    long framesAtPress = 0;
    stage.World().Listen(stage.input.pointerChanged,
                         [&](const PointerEvent&) { framesAtPress = stage.scheduler.FrameCount(); });
    VirtualWaits waits;
    waits.during = [&](double) {
        if (waits.dozes.size() == 2) {
            stage.Quit();
            return 0.0;
        }
        SDL_Event press{.type = SDL_MOUSEBUTTONDOWN};
        press.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 5, .y = 5};
        EXPECT_EQ(SDL_PushEvent(&press), 1);
        return 0.25;
    };
    stage.Run(waits);
    EXPECT_EQ(waits.dozes, (std::vector<double>{Scheduler::never, Scheduler::never}));
    // Awake for the first half second, then the quarter second of the doze ending with the press, and awake for half a
    // second from the frame after it, when the input settles.
    EXPECT_EQ(framesAtPress, 31 + 15);
    EXPECT_EQ(stage.scheduler.FrameCount(), 31 + 15 + 1 + 30);
}

TEST_F(LoopTest, ATweenThatPlaysUnseenIsLookedAtAFewTimesASecondAsEver) {
    const Tween wait = stage.World().DelayedCall(60, [] {});
    VirtualWaits waits;
    waits.during = [&](double seconds) {
        if (waits.dozes.size() == 3) {
            stage.Quit();
        }
        return seconds;
    };
    stage.Run(waits);
    EXPECT_EQ(waits.dozes, (std::vector<double>(3, 5.0 / 60)));
}

TEST_F(LoopTest, APausedGameRunsNoFramesAndWaitsForTheWindowAlone) {
    stage.SetPaused(true);
    VirtualWaits waits;
    waits.during = [&](double) {
        stage.Quit();
        return 1.0;
    };
    stage.Run(waits);
    EXPECT_EQ(waits.dozes, std::vector<double>{Scheduler::never});
    EXPECT_EQ(stage.scheduler.FrameCount(), 0);

    // What a worker posts reaches the window's queue, which ends such a wait.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    std::thread([&] { stage.scheduler.Post([] {}); }).join();
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_USEREVENT, SDL_USEREVENT), 1);
}

TEST_F(LoopTest, ACopiedTextReachesTheDesktopAndASafeLinkItsBrowser) {
    stage.CopyToClipboard("ticket 7");
    const std::unique_ptr<char, decltype(&SDL_free)> copied(SDL_GetClipboardText(), SDL_free);
    EXPECT_STREQ(copied.get(), "ticket 7");

    // The desktop's opener, where the system looks for it. It writes its note whole, under a name of its own: a reader
    // that looked while the shell had the file open but nothing in it yet would read an empty note.
    const std::string opened = folder / "opened";
    WriteFile(folder / "bin/xdg-open",
              "#!/bin/sh\necho \"$1\" >> '" + opened + ".part' && mv '" + opened + ".part' '" + opened + "'\n");
    ASSERT_EQ(chmod((folder / "bin/xdg-open").c_str(), 0755), 0);
    const std::string path = std::getenv("PATH");
    setenv("PATH", (folder / "bin:" + path).c_str(), 1);
    const bool unsafe = stage.OpenInBrowser("file:///etc/passwd");
    const bool safe = stage.OpenInBrowser("https://example.org/terms");
    // Only the safe link starts the opener, so its note is the whole of what the test waits for. The bound is far
    // beyond any start of a shell, for a machine under load.
    for (int tries = 0; !ReadFile(opened) && tries < 6000; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(unsafe);
    EXPECT_TRUE(safe);
    EXPECT_EQ(ReadFile(opened), "https://example.org/terms\n");
}

TEST_F(LoopTest, AFloodOfLinksStartsOneOpenerAtATime) {
    // An opener that notes each link and stays at work until it is let go, as one that starts a browser does, or until
    // the test's folder is gone.
    const std::string opened = folder / "opened";
    const std::string letGo = folder / "let-go";
    WriteFile(folder / "bin/xdg-open", fmt::format("#!/bin/sh\necho \"$1\" >> '{}'\n"
                                                   "while [ -d '{}' ] && [ ! -e '{}' ]; do sleep 0.01; done\n",
                                                   opened, folder.path, letGo));
    ASSERT_EQ(chmod((folder / "bin/xdg-open").c_str(), 0755), 0);
    const Environment path("PATH", folder / "bin:" + std::getenv("PATH"));
    const auto waitUntil = [](const std::function<bool()>& done) {
        // Far beyond any start of a shell, for a machine under load.
        for (int tries = 0; !done() && tries < 6000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };

    testing::internal::CaptureStderr();
    std::vector<bool> taken;
    for (int link = 0; link < 300; ++link) {
        taken.push_back(stage.OpenInSystem(fmt::format("com.pellarin.servicemenu://ServiceMenu/{}", link)));
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(taken, true), 1);
    EXPECT_TRUE(taken.front());
    size_t dropped = 0;
    for (size_t at = log.find("a link was dropped"); at != std::string::npos;
         at = log.find("a link was dropped", at + 1)) {
        ++dropped;
    }
    EXPECT_EQ(dropped, 299U);

    WriteFile(letGo, "");
    waitUntil([&] { return stage.OpenInBrowser("https://example.org/terms"); });
    waitUntil([&] { return ReadFile(opened).value_or("").ends_with("terms\n"); });
    EXPECT_EQ(ReadFile(opened), "com.pellarin.servicemenu://ServiceMenu/0\nhttps://example.org/terms\n")
        << "the next link is taken once the opener before has ended";
}

TEST(WindowTest, WithoutADisplayTheGameSaysSoToThePlayer) {
    const TempFolder folder;
    setenv("SDL_VIDEODRIVER", "nowhere", 1);
    try {
        Stage stage({.headless = false, .dataDirectory = folder.path});
        ADD_FAILURE() << "a window opened";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("There is no display to open a window on"))
            << error.what();
    }
    unsetenv("SDL_VIDEODRIVER");
}

/// A game pad that notes what its motors are told. Only such pads are looked at, never the machine's own.
struct VirtualPad {
    VirtualPad() {
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
        SDL_VirtualJoystickDesc description{};
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        description.name = "test pad";
        description.userdata = this;
        description.Rumble = [](void* pad, Uint16 low, Uint16 high) {
            static_cast<VirtualPad*>(pad)->rumbles.emplace_back(low, high);
            return 0;
        };
        index = SDL_JoystickAttachVirtualEx(&description);
    }

    ~VirtualPad() {
        SDL_JoystickDetachVirtual(index);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    int index;
    std::vector<std::pair<int, int>> rumbles;
};

TEST(RumbleTest, WithoutAGamePadNothingRumbles) {
    Rumble rumble(RumblePads::Virtual);
    EXPECT_FALSE(rumble.IsAvailable());
    rumble.Pulse(1, 0.2f);
}

TEST(RumbleTest, APulseReachesAPluggedPadAtItsStrength) {
    VirtualPad pad;
    ASSERT_GE(pad.index, 0) << SDL_GetError();
    Rumble rumble(RumblePads::Virtual);
    EXPECT_TRUE(rumble.IsAvailable());
    rumble.Pulse(0.5f, 0.2f);
    rumble.Pulse(2, 0.2f);
    EXPECT_EQ(pad.rumbles, (std::vector<std::pair<int, int>>{{16383, 32767}, {32767, 65535}}));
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
