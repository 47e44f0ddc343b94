#include "measures.h"

#include <atomic>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "drive/player.h"
#include "probes.h"
#include "puzzle/rules/level_model.h"
#include "puzzle/rules/solver.h"

namespace PL {
namespace {

constexpr double framePeriod = 1.0 / 60;

/// Plays the game's own loop, in real time, until the condition holds at one of its turns.
void RunUntil(Session& session, const std::function<bool()>& condition) {
    Engine& engine = session.GetEngine();
    const Connection watch = engine.polled.Connect([&] {
        if (condition()) {
            engine.Quit();
        }
    });
    session.GetGame().Run();
}

/// Long enough for all that a new board sets off, snow included, to come to rest.
void Settle(Session& session) {
    ReachBoard(session);
    session.Wait(30);
    DiscardEvents();
}

void WinAtAHumanPace(Session& session) {
    for (const Move& move : FindSolution(session.Level()->State()).moves) {
        for (const int column : {move.from, move.to}) {
            session.TapColumn(column);
            session.Wait(0.2);
        }
    }
}

void TapAfterALook(Session& session, const std::string& control) {
    ReachControl(session, control);
    session.Wait(1);
    session.TapControl(control);
}

/// At a finger's pace, a frame for each step.
void Drag(Session& session, Vec2 from, Vec2 to) {
    constexpr int steps = 20;
    session.Press(from);
    for (int step = 1; step <= steps; ++step) {
        session.Move(from + (to - from) * (static_cast<float>(step) / steps));
    }
    session.Release();
}

/// From the first row to the last of twenty and back, with a pause for each fling to settle.
void ScrollTheStandings(Session& session) {
    const Vec2 screen = session.GetEngine().display.Size();
    for (const auto [from, to] : {std::pair{0.3f, 0.7f}, {0.3f, 0.7f}, {0.7f, 0.3f}, {0.7f, 0.3f}}) {
        Drag(session, {screen.x / 2, screen.y * from}, {screen.x / 2, screen.y * to});
        session.Wait(1);
    }
}

}  // namespace

nlohmann::json MeasureStart(Session& session) {
    std::optional<double> shownAt;
    const Connection watch = FrameShown().Connect([&] {
        if (!shownAt && session.IsBoardReady()) {
            shownAt = Now();
        }
    });
    RunUntil(session, [&] { return shownAt.has_value(); });
    return {{"shown_at", shownAt.value_or(0)}};
}

nlohmann::json MeasureStillBoard(Session& session) {
    Settle(session);
    TapAfterALook(session, "hud.menu");
    TapAfterALook(session, "settings.sound");
    Settle(session);

    const double used = ProcessorSeconds();
    const double start = Now();
    nlohmann::json result;
    const long sent = session.GetEngine().FramesSent();
    RunUntil(session, [&] {
        result = {{"core_share", (ProcessorSeconds() - used) / (Now() - start)},
                  {"frames", session.GetEngine().FramesSent() - sent}};
        return Now() - start > 5;
    });
    return result;
}

nlohmann::json MeasurePresses(Session& session) {
    constexpr size_t presses = 12;
    // The ring comes to rest and the loop dozes off in between, and no two presses fall alike within a frame.
    constexpr double interval = 1.2 + framePeriod / 3.7;

    Settle(session);
    // The window's own pixels, from its top left.
    const Rect window = session.GetEngine().display.Window();
    const Vec2 column = session.ColumnPoint(0).value();
    const Vec2 point{column.x - window.min.x, window.max.y - column.y};

    std::atomic<double> pressedAt = 0;
    std::vector<double> delays;
    const Connection watch = FrameShown().Connect([&] {
        if (const double time = pressedAt.exchange(0); time > 0) {
            delays.push_back(Now() - time);
        }
    });
    const std::jthread finger([&](const std::stop_token& stop) {
        for (double next = Now() + interval; !stop.stop_requested(); next += interval) {
            SleepUntil(next);
            pressedAt = Now();
            PushMouseButton(point, true);
            SleepUntil(next + 0.1);
            PushMouseButton(point, false);
        }
    });
    RunUntil(session, [&] { return delays.size() >= presses; });
    return {{"delays", delays}};
}

nlohmann::json MeasureFrames(Session& session, bool hasWindow) {
    std::vector<double> frames;
    // At the real rate, since a frame that follows a sleep finds the caches cold.
    session.runFrame = [&](Engine& engine) {
        const double start = Now();
        engine.Step();
        if (!hasWindow) {
            engine.BuildDrawList();
        }
        frames.push_back(Now() - start);
        SleepUntil(start + framePeriod);
    };
    ReachBoard(session);
    session.Wait(1);
    frames.clear();

    WinAtAHumanPace(session);
    // The finish screen's goals and the player's climb play while it waits to be claimed.
    TapAfterALook(session, "finish.claim");
    TapAfterALook(session, "hud.shop");
    TapAfterALook(session, "shop.close");
    TapAfterALook(session, "hud.leaderboard");
    session.Wait(1);
    std::vector<double> stretch = std::exchange(frames, {});
    ScrollTheStandings(session);
    std::vector<double> scroll = std::exchange(frames, {});
    TapAfterALook(session, "quest.close");
    session.Wait(1);
    stretch.insert(stretch.end(), frames.begin(), frames.end());
    return {{"frames", stretch}, {"scroll", scroll}};
}

}  // namespace PL
