#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/random.h"
#include "base/scheduler.h"
#include "base/time_zone.h"
#include "engine/canvas/canvas.h"
#include "engine/platform/url_opener.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scene.h"
#include "engine/services/audio.h"
#include "engine/services/device.h"
#include "engine/services/files.h"
#include "engine/services/http.h"
#include "engine/services/preference_store.h"
#include "engine/services/rumble.h"
#include "engine/services/settings.h"
#include "engine/services/strings.h"
#include "engine/text/font.h"

namespace PL {

class DrawList;
class Screen;

/// The defaults suit a test: no window, nothing stored, and the same every time.
struct EngineOptions {
    /// Headless, the engine runs on a virtual clock, pretends to be a standard device, and opens
    /// a graphics context only when a screenshot is asked for.
    bool headless = true;
    /// A headless run keeps its notifications off the desktop unless asked, since it is rarely the player's.
    bool desktopNotifications = false;
    Vec2 size = {540, 960};
    /// Given by the player: a window takes `size` rather than the one that it was left at.
    bool sizeGiven = false;
    /// Empty to keep the preferences in memory only.
    std::string dataDirectory;
    /// Merged over the shipped settings, unless empty.
    std::string settingsFile;
    /// The shipped files, with their manifest; beside the executable unless given.
    std::string packageDirectory;
    uint64_t seed = 1;
    WallClock clock{DateTime::Of(2026, 6, 10, 7, 30)};
    /// Those of the standard device. In a window the system is asked.
    std::vector<std::string> headlessLanguages = Device().languages;
};

/// What the loop asks of the system between its turns; a test may stand in with a clock of its own.
class LoopWaits {
public:
    virtual ~LoopWaits() = default;

    /// Seconds, on a clock that goes on while the machine sleeps.
    virtual double Now() = 0;
    virtual void SleepUntil(double time) = 0;
    /// Until input, a worker's result or a link wakes the game, or `seconds` have passed (`Scheduler::never`: no time).
    virtual void WaitForEvent(double seconds) = 0;
};

/// The platform as the game sees it: its services in dependency order, what the device does to
/// the game, and the frame loop. Whatever uses it must be gone before it is.
class Engine {
    const EngineOptions options;

public:
    /// Throws, with a message for the player, if the game can't run here.
    explicit Engine(EngineOptions options = {});
    ~Engine();

    /// Runs one frame, and shows it if there is a window. While paused, only real time passes.
    void Step(double seconds = 1.0 / 60);
    /// Runs frames in the window, in real time, until the game quits or a shipped file is found damaged. A still game
    /// sleeps until input comes or something is due, and runs the frames it missed on waking.
    void Run();
    /// The same, on the waits given.
    void Run(LoopWaits& waits);
    /// Lets time pass without frames.
    void Skip(double seconds);

    void SetFocus(bool value);
    void SetPaused(bool value);
    /// Delivers focus loss, pause and `quitting`, once, and ends `Run`.
    void Quit();
    /// Brings the window to the front and, unless it is empty, delivers the link.
    void OpenLink(const std::string& url);
    /// Hands a web address to the system. False if that fails, as it always does headless, or if the system is still
    /// opening the link before.
    bool OpenInBrowser(const std::string& url);
    /// Hands a link of any scheme to the system, which starts the application that handles it. False as above.
    bool OpenInSystem(const std::string& url);
    /// Headless, only `ClipboardText` has it.
    void CopyToClipboard(std::string text);
    const std::string& ClipboardText() const { return clipboard; }
    /// Resizes a headless window, and fits the game's frame into it.
    void Resize(Vec2 size);
    void SetIcon(const Picture& picture);

    bool HasFocus() const { return focused; }
    /// Without a window, on a virtual clock: nothing may reach the player's desktop.
    bool ShowsNotifications() const { return !options.headless || options.desktopNotifications; }
    /// The player's settings file, or empty.
    const std::string& SettingsFile() const { return options.settingsFile; }
    bool IsPaused() const { return paused; }
    bool HasQuit() const { return quit; }

    /// The scene as it stands now.
    const DrawList& BuildDrawList();
    Bitmap Capture();
    void Screenshot(const std::string& path) { Capture().SavePng(path); }
    /// How many frames were sent to the window; those that equal the one before are not.
    long FramesSent() const { return framesSent; }

    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<> quitting;
    /// At every turn of `Run`, also while paused: for what must be heard even by a minimised game.
    Event<> polled;
    Event<const std::string&> deepLinkActivated;
    /// The store's first failed write after a good one, true where another program held the store, and the first good
    /// one after that.
    Event<bool> storeWriteFailed;
    Event<> storeWriteRecovered;
    /// Where the store kept a copy of itself that held values it could not read.
    Event<const std::string&> storeCopyKept;
    /// Where the store made its file again, after it or its log was deleted under the game, and where the file that
    /// had taken its place was moved, if one had.
    Event<const std::string&, const std::string&> storeMadeAnew;

    Scheduler scheduler;
    WallClock clock;
    Random random;
    PackagedFiles files;
    Settings settings;
    PreferenceStore store;
    Device device;
    Strings strings;
    Http http;
    Audio audio;
    Rumble rumble;
    Assets assets;
    Font font;
    Display display;
    Input input;
    Scene scene;
    Canvas& canvas;

private:
    void OpenWindow();
    /// How long the loop may sleep now, in whole frames; 0 to stay awake.
    double DozeFor(int rate) const;
    void RunTurn(double elapsed, double doze, int rate);
    void Show();
    void UpdateDevice();

    std::unique_ptr<DrawList> drawList;
    std::unique_ptr<Screen> screen;
    UrlOpener opener;
    Connections connections;
    std::string clipboard;
    long framesSent = 0;
    int stillFrames = 0;
    bool focused = true;
    bool paused = false;
    bool quit = false;
};

}  // namespace PL
