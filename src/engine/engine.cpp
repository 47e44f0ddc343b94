#include "engine/engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

#include "engine/platform/huge_pages.h"
#include "engine/platform/screen.h"
#include "engine/services/engine_log.h"
#include "engine/services/identifiers.h"

namespace PL {
namespace {

/// After a stall, animations go on from where they were instead of jumping ahead.
constexpr double longestFrame = 0.1;

// On a still screen, waking up costs far more than the frame that follows. So the loop then sleeps until input comes or
// something is due, and runs the frames it missed in a row on waking; the game sees the same frames as ever.
constexpr int framesUntilDozing = 30;
/// While a tween plays, which may change what is drawn in any frame though the last ones did not.
constexpr double dozeWhileAnimating = 5.0 / 60;

/// Unlike the steady clock this one goes on while the machine sleeps, which is time away from the game like any other.
double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// The system's clocks and the window's events.
class SystemWaits final : public LoopWaits {
public:
    double Now() override { return SecondsSinceBoot(); }
    void SleepUntil(double time) override { std::this_thread::sleep_for(std::chrono::duration<double>(time - Now())); }
    void WaitForEvent(double seconds) override { Window::WaitForEvent(seconds); }
};

PreferenceStore OpenStore(const std::string& dataDirectory) {
    return dataDirectory.empty() ? PreferenceStore() : PreferenceStore(dataDirectory + "/prefs.db");
}

Device DescribeDevice(const EngineOptions& options) {
    if (!options.headless) {
        return Device::Detect(options.dataDirectory, options.seed);
    }
    return {.uniqueIdentifier = LoadOrCreateIdentifier(options.dataDirectory, installationIdFile, options.seed),
            .languages = options.headlessLanguages,
            .dataDirectory = options.dataDirectory};
}

/// Writes are also made while the game is being put together or taken apart, when nobody listens for errors.
void ReportFailedWrite(Scheduler& scheduler, const StoreError& error) {
    if (scheduler.errorCaught.HasHandlers()) {
        scheduler.Report(std::make_exception_ptr(error));
    } else {
        EngineLog::Error(error.what());
    }
}

}  // namespace

Engine::Engine(EngineOptions engineOptions)
    : options(std::move(engineOptions)),
      clock(options.clock),
      random(options.seed),
      files(options.packageDirectory.empty() ? PackagedFiles() : PackagedFiles::WithManifest(options.packageDirectory)),
      settings(files),
      store(OpenStore(options.dataDirectory)),
      device(DescribeDevice(options)),
      strings(files, device.languages),
      http(scheduler),
      audio(scheduler, files, !options.headless),
      rumble(options.headless ? RumblePads::None : RumblePads::All),
      assets(files),
      font(files.Read("fonts/main.ttf"), files.TryRead("fonts/main.glyphs").value_or("")),
      display(options.size),
      scene({scheduler, assets, font, strings, display, input, random.Fork()}),
      canvas(scene.Overlay().Add<Canvas>()),
      drawList(std::make_unique<DrawList>()) {
    if (!options.settingsFile.empty()) {
        settings.MergeFile(options.settingsFile);
    }
    scheduler.waitsForWorkers = options.headless;
    store.onWriteFailed = [this](const StoreError& error) {
        ReportFailedWrite(scheduler, error);
        const bool isBusy = dynamic_cast<const StoreBusyError*>(&error) != nullptr;
        scheduler.Guard([this, isBusy] { storeWriteFailed.Raise(isBusy); });
    };
    store.onWriteRecovered = [this] { scheduler.Guard([this] { storeWriteRecovered.Raise(); }); };
    store.onCopyKept = [this](const std::string& path) { scheduler.Guard([&] { storeCopyKept.Raise(path); }); };
    store.onMadeAnew = [this](const std::string& path, const std::string& foundMovedTo) {
        scheduler.Guard([&] { storeMadeAnew.Raise(path, foundMovedTo); });
    };
    connections += pauseChanged.Connect([this](bool value) { audio.SetSuspended(value); });
    UpdateDevice();
    connections += display.resized.Connect([this] { UpdateDevice(); });
    if (!options.headless) {
        // A wait for the disk can take 15 ms on a busy one. Up to the first picture, what is written survives a kill,
        // and the first frame then waits once for all of it to survive a power cut too.
        store.PutOffDiskWaits();
        OpenWindow();
        // What a worker hands to the main thread would otherwise wait for the next input or timer.
        scheduler.SetWake(&Window::Wake);
    }
}

Engine::~Engine() = default;

void Engine::Step(double seconds) {
    if (paused) {
        Skip(seconds);
        return;
    }
    if (options.headless) {
        clock.Advance(TimeSpan::FromSeconds(seconds));
    }
    scene.Step(seconds);
    stillFrames = input.WasJustUsed() ? 0 : std::min(stillFrames + 1, framesUntilDozing);
    // What a press or a doze has brought about is shown at once, even on a frame that would have been left out.
    if ((display.EndFrame() || input.WasJustUsed() || stillFrames == framesUntilDozing) && !options.headless) {
        scheduler.Guard([this] { Show(); });
    }
}

void Engine::Run() {
    SystemWaits waits;
    Run(waits);
}

void Engine::Run(LoopWaits& waits) {
    double lastTurn = waits.Now();
    double nextTurn = lastTurn;
    for (double doze = 0; !quit;) {
        const double now = waits.Now();
        const double elapsed = now - std::exchange(lastTurn, now);
        const int rate = std::max(display.targetFrameRate, 1);
        RunTurn(elapsed, doze, rate);
        // Whoever read the file may have gone on without it; the game can't.
        if (files.IsDamaged()) {
            Quit();
        }

        if (quit) {
            break;
        }
        doze = DozeFor(rate);
        if (doze == 0) {
            nextTurn = std::max(nextTurn + 1.0 / rate, waits.Now());
            waits.SleepUntil(nextTurn);
        } else {
            waits.WaitForEvent(doze);
            nextTurn = waits.Now();
        }
    }
}

double Engine::DozeFor(int rate) const {
    if (paused) {
        return Scheduler::never;
    }
    if (stillFrames < framesUntilDozing) {
        return 0;
    }
    const double due =
        std::min(scheduler.SecondsUntilDue(), scheduler.IsAnimating() ? dozeWhileAnimating : Scheduler::never);
    // In whole frames, so that those run on waking are as long as any; for one frame or less it stays awake.
    const double frames = std::ceil(due * rate - 1e-6);
    return frames > 1 ? frames / rate : 0;
}

void Engine::RunTurn(double elapsed, double doze, int rate) {
    // The frames that a doze left out are run now, up to as long as it was meant to last. Time beyond that, as beyond
    // a frame's own stall, passes as in a pause. A doze longer than a second, with nothing due in it, is made up by
    // longer frames, so that a press after it is not held up.
    const double counted = paused ? 0 : std::min(elapsed, doze + longestFrame);
    const int frames = doze > 0 ? std::clamp(static_cast<int>(std::lround(counted * rate)), 1, rate) : 1;
    Skip(elapsed - counted);
    for (int frame = 1; frame < frames && !paused; ++frame) {
        scene.Step(counted / frames);
    }
    screen->window.PollEvents(input);
    scheduler.Guard([this] { polled.Raise(); });
    Step(counted / frames);
}

void Engine::Skip(double seconds) {
    scheduler.AdvanceRealTime(seconds);
    if (options.headless) {
        clock.Advance(TimeSpan::FromSeconds(seconds));
    }
}

void Engine::SetFocus(bool value) {
    if (quit || std::exchange(focused, value) == value) {
        return;
    }
    if (!value) {
        input.CancelPointers();
    }
    scheduler.Guard([&] { focusChanged.Raise(value); });
    if (!value) {
        // A game in the background may be killed without a word, or its file copied alone, and it is not in the
        // player's eye: what it wrote as it went there reaches the file itself.
        store.FoldLogIn();
    }
}

void Engine::SetPaused(bool value) {
    if (!quit && std::exchange(paused, value) != value) {
        scheduler.Guard([&] { pauseChanged.Raise(value); });
        if (value) {
            store.FoldLogIn();
        }
    }
}

void Engine::Quit() {
    SetFocus(false);
    SetPaused(true);
    if (!options.headless && !quit) {
        screen->window.Placement().Save(store);
    }
    if (!std::exchange(quit, true)) {
        scheduler.Guard([this] { quitting.Raise(); });
    }
}

void Engine::OpenLink(const std::string& url) {
    if (!options.headless) {
        screen->window.BringToFront();
    }
    if (!url.empty()) {
        scheduler.Guard([&] { deepLinkActivated.Raise(url); });
    }
}

bool Engine::OpenInBrowser(const std::string& url) {
    return !options.headless && IsAllowedUrl(url) && opener.Open(url);
}

bool Engine::OpenInSystem(const std::string& url) {
    return !options.headless && opener.Open(url);
}

void Engine::CopyToClipboard(std::string text) {
    if (!options.headless) {
        Window::SetClipboardText(text);
    }
    clipboard = std::move(text);
}

void Engine::Resize(Vec2 size) {
    scheduler.Guard([&] { display.Fit(size); });
}

void Engine::SetIcon(const Picture& picture) {
    if (!options.headless) {
        screen->window.SetIcon(picture);
    }
}

const DrawList& Engine::BuildDrawList() {
    scene.Draw(*drawList);
    // The glyphs that this frame asked for reach the atlas only now, so the list names the atlas as it will be drawn:
    // else the next frame, with nothing new, would look changed and be drawn again.
    font.FinishGlyphs();
    drawList->Refresh(font.Atlas());
    return *drawList;
}

Bitmap Engine::Capture() {
    if (!screen) {
        screen = Screen::Open({.size = {1, 1}, .offscreen = true});
    }
    return screen->Capture(BuildDrawList(), display.Window().Size(), display.multisampling);
}

void Engine::OpenWindow() {
    GrowHeapInHugePages();
    screen = Screen::Open({.title = device.application.productName,
                           .size = options.size,
                           .placement = options.sizeGiven ? std::nullopt : WindowPlacement::Load(store)});
    device.graphics = Renderer::DescribeGraphics();
    const Window& window = screen->window;
    display.refreshRate = window.RefreshRate().value_or(display.refreshRate);
    const auto fit = [this, &window] { Resize(window.Size()); };
    fit();
    connections += window.damaged.Connect(fit);
    // Window managers send these in any order, but the game counts on a pause lying within a loss of focus.
    connections += window.focusChanged.Connect([this](bool value) {
        SetPaused(paused && !value);
        SetFocus(value);
    });
    connections += window.minimisedChanged.Connect([this](bool value) {
        SetFocus(focused && !value);
        SetPaused(value);
    });
    connections += window.closeRequested.Connect([this] { Quit(); });
}

void Engine::Show() {
    BuildDrawList();
    if (screen->Show(*drawList, display.RenderSize(), display.multisampling)) {
        if (framesSent == 0) {
            LetHeapShrink();
            store.WaitForDisk();
        }
        ++framesSent;
        stillFrames = 0;
    }
}

void Engine::UpdateDevice() {
    device.screenWidth = static_cast<int>(display.Size().x);
    device.screenHeight = static_cast<int>(display.Size().y);
}

}  // namespace PL
