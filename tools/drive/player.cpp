#include "drive/player.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "puzzle/rules/level_model.h"
#include "puzzle/rules/solver.h"

namespace PL {
namespace {

/// Longer than any lock takes to open.
constexpr double tapPatience = 5;
/// Longer than any chain of finish screen, ads and popups.
constexpr double boardPatience = 120;
constexpr double glanceInterval = 0.25;

/// The endings of the controls that lead back to the board, in the order they are preferred.
constexpr std::array waysOut = {"terms.agree",
                                "consent.accept",
                                "finish.claim",
                                "finish.skip",
                                "confirm.yes",
                                "quest.restart.no",
                                "quest.results.claim",
                                "special.skip",
                                "lose.start_over",
                                ".close",
                                ".ok",
                                ".continue",
                                ".apply",
                                ".back"};
/// Held rather than tapped, and long enough to finish.
constexpr char holdWayOut[] = "workshop.hold";
constexpr double holdSeconds = 6;
/// The service menu's row of level tools covers the board while it is unfolded, and folds away at its own switch.
constexpr char debugToolsShown[] = "debug.complete_level";
constexpr char debugToolsSwitch[] = "debug.toggle";

std::optional<std::string> FindWayOut(const std::vector<std::string>& controls) {
    for (const char* ending : waysOut) {
        const auto found = std::ranges::find_if(controls, [=](const auto& name) { return name.ends_with(ending); });
        if (found != controls.end()) {
            return *found;
        }
    }
    return std::nullopt;
}

void Reach(Session& session, std::string_view goal, const std::function<bool()>& glance) {
    for (double waited = 0; waited < boardPatience; waited += glanceInterval) {
        if (glance()) {
            return;
        }
        const std::vector<std::string> controls = session.Controls();
        if (std::ranges::find(controls, holdWayOut) != controls.end()) {
            session.HoldControl(holdWayOut, holdSeconds);
        } else if (const auto control = FindWayOut(controls)) {
            session.TapControl(*control);
        } else if (std::ranges::find(controls, debugToolsShown) != controls.end()) {
            session.TapControl(debugToolsSwitch);
        }
    }
    throw DriveError(fmt::format("{} can't be reached; popups: [{}], controls: [{}]", goal,
                                 fmt::join(session.Popups(), ", "), fmt::join(session.Controls(), ", ")));
}

/// Taps again and again, since a column refuses taps while its lock opens.
void TapColumnUntil(Session& session, int column, const std::function<bool()>& hasWorked) {
    const auto tapped = [&] {
        if (session.ColumnPoint(column)) {
            session.TapColumn(column);
        }
        return hasWorked();
    };
    if (!session.RunUntil(tapped, tapPatience)) {
        throw DriveError(fmt::format("column {} does not answer taps", column));
    }
}

void Deselect(Session& session) {
    if (const auto selected = session.SelectedColumn()) {
        TapColumnUntil(session, *selected, [&] { return !session.SelectedColumn(); });
    }
}

Solution FindWayToWin(Session& session) {
    Solution solution = FindSolution(session.Level()->State());
    if (!solution.Found() || solution.moves.empty()) {
        session.TapControl("hud.restart");
        session.Wait(1);
        ReachBoard(session);
        solution = FindSolution(session.Level()->State());
    }
    return solution.Found() ? solution : throw DriveError("the level has no solution");
}

}  // namespace

void Solve(Session& session) {
    if (!session.RunUntilBoard(tapPatience)) {
        throw DriveError("there is no open board to solve");
    }
    Deselect(session);
    for (const Move& move : FindWayToWin(session).moves) {
        TapColumnUntil(session, move.from, [&] { return session.SelectedColumn() == move.from; });
        TapColumnUntil(session, move.to, [&] { return !session.SelectedColumn(); });
    }
    if (!session.Level()->IsCompleted()) {
        throw DriveError("the solution did not win the level");
    }
}

void ReachBoard(Session& session) {
    Reach(session, "the board", [&] { return session.RunUntilBoard(glanceInterval); });
}

void ReachControl(Session& session, const std::string& name) {
    Reach(session, name, [&] { return session.RunUntil([&] { return session.CanTap(name); }, glanceInterval); });
}

void Play(Session& session, int levels) {
    ReachBoard(session);
    for (int i = 0; i < levels; ++i) {
        try {
            Solve(session);
        } catch (const DriveError&) {
            // A notice may open in mid-level, such as the one of a stored value that the first move wrote over.
            if (session.RunUntilBoard(0)) {
                throw;
            }
            ReachBoard(session);
            Solve(session);
        }
        ReachBoard(session);
    }
}

}  // namespace PL
