#include "drive/monkey.h"

#include <array>

#include <fmt/core.h>

#include "drive/player.h"
#include "puzzle/rules/level_model.h"

namespace PL {
namespace {

constexpr int actionsBetweenBoardChecks = 250;

}  // namespace

void Monkey::Run(int actions) {
    const int errorsBefore = session.ErrorCount();
    session.SetPaused(false);
    for (int done = 1; done <= actions; ++done) {
        Act();
        if (done % actionsBetweenBoardChecks == 0 || done == actions) {
            ReachBoard(session);
        }
        if (session.ErrorCount() > errorsBefore) {
            throw DriveError(fmt::format("the game caught an error at action {}", done));
        }
    }
    session.GetEngine().device.onlineOverride = true;
}

void Monkey::Act() {
    // In hundredths.
    static constexpr std::array<Action, 10> actions{{
        {22, &Monkey::TapControl},
        {40, &Monkey::TapColumn},
        {10, &Monkey::TapAnywhere},
        {5, &Monkey::Drag},
        {1, &Monkey::Type},
        {15, &Monkey::Wait},
        {3, &Monkey::SolveBoard},
        {2, &Monkey::Pause},
        {1, &Monkey::JumpClock},
        {1, &Monkey::SwitchNetwork},
    }};
    int draw = random.Range(0, 100);
    for (const Action& action : actions) {
        draw -= action.weight;
        if (draw < 0) {
            (this->*action.perform)();
            return;
        }
    }
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size = session.GetEngine().display.Size();
    return {random.Range(0.0f, size.x), random.Range(0.0f, size.y)};
}

void Monkey::TapControl() {
    const auto controls = session.Controls();
    if (controls.empty()) {
        Wait();
    } else {
        session.TapControl(random.Pick(controls));
    }
}

void Monkey::TapColumn() {
    const auto level = session.Level();
    const auto point =
        level ? session.ColumnPoint(random.Range(0, static_cast<int>(level->Columns().size()))) : std::nullopt;
    session.Tap(point ? *point : AnyPoint());
}

void Monkey::TapAnywhere() {
    session.Tap(AnyPoint());
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    session.Press(from);
    for (const float share : {0.2f, 0.6f, 1.0f}) {
        session.Move(Lerp(from, to, share));
    }
    session.Release();
}

void Monkey::Type() {
    session.Send(std::string(random.Pick(std::array{"ring ", "¿ñ?", "<color=", "\xff"})));
}

void Monkey::Wait() {
    session.Wait(random.Chance(0.9) ? random.Range(0.0f, 0.6f) : random.Range(1.0f, 7.0f));
}

void Monkey::SolveBoard() {
    // What the last tap began, such as an ad, gets the time to show itself.
    session.Wait(0.5);
    if (session.RunUntilBoard(0)) {
        Solve(session);
    }
}

void Monkey::Pause() {
    session.SetPaused(true);
    session.JumpClock(random.Pick(std::array{1, 40, 400, 90'000}));
    session.SetPaused(false);
}

void Monkey::JumpClock() {
    session.JumpClock(random.Range(-30.0f, 60.0f) * 3600);
}

void Monkey::SwitchNetwork() {
    session.GetEngine().device.onlineOverride = random.Chance(0.7);
}

}  // namespace PL
