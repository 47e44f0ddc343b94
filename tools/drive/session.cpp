/*
 * Drives the game frame by frame: taps, holds and waits all come down to Step, which runs one
 * frame and restarts the game if it has asked for that. Queries look at the live game without
 * running a frame, so what they report holds until the next step. The data folder and its lock
 * last as long as the session, while Quit, Start and Restart replace only the game.
 */
#include "drive/session.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

#include "app/game.h"
#include "app/gameplay_context.h"
#include "app/project_context.h"
#include "app/ui_context.h"
#include "engine/platform/instance_lock.h"

namespace PL {
namespace {

// Sixty frames make a second, rounded to the nearest: 0.1 s is 6 frames, while 0.005 s is 0.3 of a
// frame and so none at all.
long FramesIn(double seconds) {
    return std::lround(seconds * 60);
}

std::vector<std::optional<Vec2>> ColumnPoints(const Session& session) {
    std::vector<std::optional<Vec2>> points;
    for (int index = 0; index < session.Level()->InitialColumnCount(); ++index) {
        points.push_back(session.ColumnPoint(index));
    }
    return points;
}

}  // namespace

// Owns the folder. mkdtemp writes the unique name over the X's of `path` itself, and copying is
// barred because each copy would delete the same folder.
struct Session::TemporaryFolder {
    TemporaryFolder() {
        if (!mkdtemp(path.data())) {
            throw std::system_error(errno, std::generic_category(), "Can't make a temporary data folder");
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { Remove(); }

    void Remove() const {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "ringlet-drive-XXXXXX";
};

// The order matters: the lock is taken on the folder's final path, and the game starts only once
// the lock is held. `options` keeps the chosen folder, so a later Start finds the same data.
Session::Session(EngineOptions engineOptions) : options(std::move(engineOptions)) {
    if (options.dataDirectory.empty()) {
        temporaryFolder = std::make_unique<TemporaryFolder>();
        options.dataDirectory = temporaryFolder->path;
    }
    lock = std::make_unique<InstanceLock>(options.dataDirectory);
    if (!lock->IsFirst()) {
        throw DriveError("another process holds the data folder " + options.dataDirectory);
    }
    Start();
}

// Defined here because the header knows Game, InstanceLock and TemporaryFolder by name only.
// Members go in reverse order, so the game ends before its lock, and the lock before the temporary
// folder.
Session::~Session() = default;

Game& Session::GetGame() const {
    return game ? *game : throw DriveError("the game has quit");
}

Engine& Session::GetEngine() const {
    return GetGame().engine;
}

void Session::Wait(double seconds) {
    for (long frames = FramesIn(seconds); frames > 0; --frames) {
        Step();
    }
}

// The condition is asked before the first frame and again after the last, so 0.05 s means at most
// three frames and four checks, and zero seconds just one check.
bool Session::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (long frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

bool Session::RunUntilBoard(double seconds) {
    // A board that still slides, as a limited-moves run's next step does while the camera pans to it, takes a tap
    // where its sticks are in the next frame rather than where they were seen.
    const auto staysReady = [this] {
        if (!IsBoardReady()) {
            return false;
        }
        const auto seen = ColumnPoints(*this);
        // This frame comes on top of those that RunUntil counts, so the wait can take about twice
        // `seconds`.
        Step();
        // Readiness comes first: the step may have taken the level away, and ColumnPoints needs
        // one.
        return IsBoardReady() && ColumnPoints(*this) == seen;
    };
    return RunUntil(staysReady, seconds);
}

// Each message gets a frame of its own, so a press and its release never share one.
void Session::Send(Input::Message message) {
    if (GetEngine().IsPaused()) {
        throw DriveError("the game is paused");
    }
    GetEngine().input.Post(std::move(message));
    Step();
}

void Session::Release() {
    Send(PointerEvent{PointerPhase::Up, GetEngine().input.PointerPosition()});
}

void Session::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Session::TapControl(const std::string& name) {
    if (name == panelGesture) {
        return OpenPanel();
    }
    const auto point = GetEngine().canvas.ReachablePoint(name);
    Tap(point ? *point : throw DriveError(name + " is absent, disabled or covered"));
    // What the tap opened has not begun to fade in yet, and so could not be seen by the next command.
    Step();
}

// Press and Release add their own frames to the hold: 0.5 s makes 1 + 30 + 1 frames, and one more
// for whatever opens.
void Session::HoldControl(const std::string& name, double seconds) {
    const auto point = GetEngine().canvas.ReachablePoint(name);
    Press(point ? *point : throw DriveError(name + " is absent, disabled or covered"));
    Wait(seconds);
    Release();
    Step();
}

void Session::TapColumn(int index) {
    const auto point = ColumnPoint(index);
    Tap(point ? *point : throw DriveError(fmt::format("column {} is absent or covered", index)));
}

bool Session::CanTap(const std::string& name) const {
    return name == panelGesture ? PanelGesturePoint().has_value() : GetEngine().canvas.ReachablePoint(name).has_value();
}

std::optional<Vec2> Session::PanelGesturePoint() const {
    const ServiceMenuActions* menu = GetGame().Project().serviceMenuInitializer.DebugMenu();
    if (!menu || GetGame().Project().serviceMenu.panel.IsVisible()) {
        return std::nullopt;
    }
    return menu->Gesture().Point();
}

void Session::OpenPanel() {
    const auto point = PanelGesturePoint();
    Press(point ? *point : throw DriveError("panel.open is absent: the service menu is locked, or its panel is open"));
    // The extra tenth of a second, six frames, keeps rounding to whole frames from ending the hold
    // too early.
    Wait(ServiceMenuGesture::holdSeconds + 0.1);
    Release();
    Step();
}

std::vector<std::string> Session::Controls() const {
    std::vector<std::string> names;
    if (PanelGesturePoint()) {
        names.emplace_back(panelGesture);
    }
    for (TapTarget& control : GetEngine().canvas.ReachableControls()) {
        names.push_back(std::move(control.name));
    }
    return names;
}

std::vector<std::string> Session::Popups() const {
    std::vector<std::string> names;
    if (const UIContext* ui = GetGame().UI()) {
        std::ranges::transform(ui->popups.manager.ActivePopups(), std::back_inserter(names), EnumName<UIPopup>);
    }
    return names;
}

const ILevelsController* Session::Levels() const {
    const GameplayContext* gameplay = GetGame().Gameplay();
    return gameplay ? &gameplay->levels.facade : nullptr;
}

std::shared_ptr<ILevelModel> Session::Level() const {
    return Levels() ? Levels()->CurrentLevel() : nullptr;
}

// Finds the index by the column's address, so another column with equal rings isn't taken for it.
std::optional<int> Session::SelectedColumn() const {
    const auto level = Level();
    if (!level || !level->SelectedColumn()) {
        return std::nullopt;
    }
    const auto& columns = level->Columns();
    const auto isSelected = [&](const auto& column) { return column.get() == level->SelectedColumn(); };
    return static_cast<int>(std::ranges::find_if(columns, isSelected) - columns.begin());
}

std::optional<Vec2> Session::ColumnPoint(int index) const {
    const GameplayContext* gameplay = GetGame().Gameplay();
    const Engine& engine = GetEngine();
    const Rect screen{.max = engine.display.Size()};
    // Low on the stick first; a player taps higher up where something, such as the testers' switch, covers its foot.
    for (const int place : {1, 3}) {
        const auto point = gameplay ? gameplay->board.gameView.ColumnScreenPoint(index, place) : std::nullopt;
        if (point && screen.Contains(*point) && !engine.canvas.IsPointerOverUI(*point)) {
            return point;
        }
    }
    return std::nullopt;
}

// One covered or off-screen column is enough to make the board unready, but columns beyond the
// initial count aren't asked for.
bool Session::IsBoardReady() const {
    const auto level = Level();
    if (!level || level->IsCompleted() || level->IsAllColumnsSolved() || !Popups().empty()) {
        return false;
    }
    for (int index = 0; index < level->InitialColumnCount(); ++index) {
        if (!ColumnPoint(index)) {
            return false;
        }
    }
    return true;
}

// Lists them in the order they were played, repeats included. A restart doesn't clear the list.
std::vector<std::string> Session::Sounds() const {
    std::vector<std::string> names;
    std::ranges::transform(sounds, std::back_inserter(names), EnumName<Sound>);
    return names;
}

int Session::ErrorCount() const {
    return GetGame().ErrorCount();
}

// Focus goes before the pause and returns after it. Resuming a game that isn't paused does
// nothing.
void Session::SetPaused(bool paused) {
    Engine& engine = GetEngine();
    if (paused) {
        engine.SetFocus(false);
        engine.SetPaused(true);
    } else if (engine.IsPaused()) {
        engine.SetPaused(false);
        engine.SetFocus(true);
    }
}

void Session::JumpClock(double seconds) {
    if (seconds >= 0) {
        GetEngine().Skip(seconds);
    } else {
        GetEngine().clock.Advance(TimeSpan::FromSeconds(seconds));
    }
}

void Session::Restart() {
    // The device stays as it is: its clock goes on, and it keeps its screen and its network.
    options.clock = GetEngine().clock;
    options.size = GetEngine().display.Window().Size();
    const auto online = GetEngine().device.onlineOverride;
    // Clock, size and network are read before this, as the engine goes with the game. If unsaved
    // progress makes Quit throw, Start isn't reached and the session stays quit.
    Quit();
    Start();
    GetEngine().device.onlineOverride = online;
}

void Session::Quit() {
    if (!game) {
        return;
    }
    game->engine.Quit();
    // As the game's own quit does, a quit that loses progress fails.
    std::exception_ptr unsaved;
    try {
        game->engine.store.FlushOrThrow();
    } catch (const StoreError&) {
        unsaved = std::current_exception();
    }
    // The game is dropped before the error goes on, so HasQuit is true even when unsaved progress
    // makes this throw.
    game.reset();
    if (unsaved) {
        std::rethrow_exception(unsaved);
    }
}

// _Exit runs no destructors, so the temporary folder has to be deleted by hand. Nothing is flushed
// to the store here, and a folder that the caller named stays.
void Session::Kill(int status) const {
    if (temporaryFolder) {
        temporaryFolder->Remove();
    }
    std::_Exit(status);
}

void Session::Start() {
    game = std::make_unique<Game>(options);
    soundListener = game->Project().audio.sound.played.Connect([this](Sound sound) { sounds.push_back(sound); });
    relock = game->engine.storeMadeAnew.Connect([this](const std::string&, const std::string&) { lock->Renew(); });
}

// A restart in here destroys the game and its engine, so a reference to either must not be kept
// across a step.
void Session::Step() {
    // As in the game, a link that a later start hands over, such as a click on a notification, opens here.
    if (const auto link = lock->Receive()) {
        GetEngine().OpenLink(*link);
    }
    runFrame(GetEngine());
    game->ThrowIfBroken();
    if (game->IsRestartRequested() && game->engine.HasQuit()) {
        Restart();
    }
}

}  // namespace PL
