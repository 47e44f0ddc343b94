#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "drive/session.h"

namespace PL {

/// A player without a plan, and a device that interrupts at the worst moments.
class Monkey {
public:
    explicit Monkey(Session& session) : session(session), random(session.Seed()) {}

    /// Ends at the board. Throws DriveError when the game catches an error or the board can't be reached again.
    void Run(int actions);

private:
    struct Action {
        int weight;
        void (Monkey::*perform)();
    };

    void Act();
    Vec2 AnyPoint();
    /// The controls that can be tapped now, but for the ones that fail on purpose.
    std::vector<std::string> Targets() const;

    void TapControl();
    void HoldControl();
    void TapColumn();
    void TapAnywhere();
    void Drag();
    void Type();
    void Wait();
    void SolveBoard();
    void Pause();
    void JumpClock();
    void SwitchNetwork();
    double SecondsToMidnight() const;
    /// Nothing while no quest runs.
    std::optional<double> SecondsToQuestEnd() const;

    Session& session;
    Random random;
};

}  // namespace PL
