#include "drive/monkey.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/core.h>

#include "app/game.h"
#include "app/project_context.h"
#include "drive/player.h"
#include "puzzle/rules/level_model.h"
#include "rating_quest/quest_model.h"
#include "rating_quest/quest_time_range.h"

namespace PL {
namespace {

constexpr int actionsBetweenBoardChecks = 250;
/// The service menu's crash on purpose, which would otherwise end every run that opens the panel as a caught error.
constexpr std::string_view testCrash = "panel.option.test_crash";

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
    // The panel is a tester's list, where blind touches would sooner or later find the crash on purpose.
    if (session.GetGame().Project().serviceMenu.panel.IsVisible()) {
        return random.Chance(0.8) ? TapControl() : Wait();
    }
    // In hundredths.
    static constexpr std::array<Action, 11> actions{{
        {22, &Monkey::TapControl},
        {38, &Monkey::TapColumn},
        {2, &Monkey::HoldControl},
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

std::vector<std::string> Monkey::Targets() const {
    auto controls = session.Controls();
    std::erase(controls, testCrash);
    return controls;
}

void Monkey::TapControl() {
    const auto controls = Targets();
    if (controls.empty()) {
        Wait();
    } else {
        session.TapControl(random.Pick(controls));
    }
}

void Monkey::HoldControl() {
    // Long enough, now and then, for the presses that act only when held, and short of that as often.
    const auto controls = Targets();
    if (controls.empty()) {
        Wait();
    } else if (const std::string& name = random.Pick(controls); name != Session::panelGesture) {
        session.HoldControl(name, random.Range(0.1f, 4.0f));
    } else {
        session.TapControl(name);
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
    if (!session.RunUntilBoard(0)) {
        return;
    }
    try {
        Solve(session);
    } catch (const DriveError&) {
        // A daily run may have fewer moves left than the way to win needs, and then it is lost, as it should be.
        session.Wait(1);
        const auto popups = session.Popups();
        if (std::ranges::find(popups, "Lose") == popups.end()) {
            throw;
        }
    }
}

void Monkey::Pause() {
    session.SetPaused(true);
    session.JumpClock(random.Pick(std::array{1, 40, 400, 90'000}));
    session.SetPaused(false);
}

void Monkey::JumpClock() {
    // A day's or a quest's turn is where stored progress changes hands, so the clock lands just short of one as often
    // as anywhere, and the next waits carry it over in mid-play.
    const double shortOf = random.Range(-2.0f, 15.0f);
    switch (random.Range(0, 3)) {
    case 0:
        session.JumpClock(random.Range(-30.0f, 60.0f) * 3600);
        break;
    case 1:
        session.JumpClock(SecondsToMidnight() - shortOf);
        break;
    default:
        session.JumpClock(SecondsToQuestEnd().value_or(SecondsToMidnight()) - shortOf);
    }
}

double Monkey::SecondsToMidnight() const {
    const DateTime now = session.GetEngine().clock.Now();
    return (now.Date().AddDays(1) - now).TotalSeconds();
}

std::optional<double> Monkey::SecondsToQuestEnd() const {
    const auto& quest = session.GetGame().Project().ratingQuest;
    const QuestModel* running = quest ? quest->model.CurrentQuest() : nullptr;
    if (!running) {
        return std::nullopt;
    }
    return (running->QuestTimeRange().EndTime() - session.GetEngine().clock.Now()).TotalSeconds();
}

void Monkey::SwitchNetwork() {
    session.GetEngine().device.onlineOverride = random.Chance(0.7);
}

}  // namespace PL
