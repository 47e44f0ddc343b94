#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/device/sound_service.h"
#include "base/event.h"
#include "engine/engine.h"

namespace PL {

class Game;
class ILevelModel;
class ILevelsController;
class InstanceLock;

/// A command that can't be carried out. The game goes on.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The whole game without a display, with the hands and eyes of a player: it touches the game only through the input
/// queue and the device's callbacks. Points are pixels from the bottom left.
class Session {
public:
    /// Without a data folder it uses a temporary one.
    explicit Session(EngineOptions options);
    ~Session();

    /// These throw once the game has quit.
    Game& GetGame() const;
    Engine& GetEngine() const;

    void Wait(double seconds);
    /// False if the condition still fails after `seconds`.
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    /// Likewise, until the board is ready and stays so for a frame: a new level's popup may take that long to open.
    bool RunUntilBoard(double seconds);

    /// Each takes a frame, and a tap two.
    void Send(Input::Message message);
    void Press(Vec2 point) { Send(PointerEvent{PointerPhase::Down, point}); }
    void Move(Vec2 point) { Send(PointerEvent{PointerPhase::Move, point}); }
    void Release();
    void Tap(Vec2 point);
    /// The gesture that opens the service menu's panel goes by a name, as if it were a control.
    static constexpr char panelGesture[] = "panel.open";

    /// These throw for what is absent, disabled or covered.
    void TapControl(const std::string& name);
    /// Presses a control, keeps it pressed for that long on the virtual clock, and lets go.
    void HoldControl(const std::string& name, double seconds);
    void TapColumn(int index);

    bool CanTap(const std::string& name) const;
    std::vector<std::string> Controls() const;
    std::vector<std::string> Popups() const;
    /// Both are null during the start-up.
    const ILevelsController* Levels() const;
    std::shared_ptr<ILevelModel> Level() const;
    std::optional<int> SelectedColumn() const;
    /// Nothing if the column is off the screen or covered.
    std::optional<Vec2> ColumnPoint(int index) const;
    /// A level is loaded and unfinished, and nothing covers it.
    bool IsBoardReady() const;
    /// The names of those played since `ForgetSounds`.
    std::vector<std::string> Sounds() const;
    void ForgetSounds() { sounds.clear(); }
    /// The exceptions that the game has caught since it last started.
    int ErrorCount() const;

    /// Sends the game to the background or brings it back, in the order in which a device does.
    void SetPaused(bool paused);
    /// Moves the wall clock, and real time unless that would go back, without a frame.
    void JumpClock(double seconds);
    void Restart();
    void Quit();
    bool HasQuit() const { return game == nullptr; }
    /// Ends the process without a callback.
    [[noreturn]] void Kill(int status) const;

    uint64_t Seed() const { return options.seed; }

    /// Can be replaced to time the frames, or to pace them.
    std::function<void(Engine&)> runFrame = [](Engine& engine) { engine.Step(); };

private:
    struct TemporaryFolder;

    void Start();
    void Step();
    /// Nothing while the menu is locked or its panel is open.
    std::optional<Vec2> PanelGesturePoint() const;
    void OpenPanel();

    EngineOptions options;
    std::unique_ptr<TemporaryFolder> temporaryFolder;
    std::unique_ptr<InstanceLock> lock;
    std::vector<Sound> sounds;
    std::unique_ptr<Game> game;
    Connection soundListener;
    /// A data folder made anew is held as the old one was.
    Connection relock;
};

}  // namespace PL
