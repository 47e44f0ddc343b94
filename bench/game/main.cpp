// Takes one measure of the real game and prints it as JSON, for scripts/bench.

#include <cstdlib>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "measures.h"

namespace PL {
namespace {

/// The system's clock, set to `date` and running on from there.
WallClock ClockFrom(const std::string& date) {
    WallClock clock = WallClock::System();
    clock.Advance(clock.zone.ToUtc(clock.zone.ParseIso(date).value()) - clock.UtcNow());
    return clock;
}

nlohmann::json Measure(std::string_view name, const std::string& dataDirectory, const std::string& date) {
    const bool hasWindow = name != "updates";
    Session session({.headless = !hasWindow, .dataDirectory = dataDirectory, .clock = ClockFrom(date)});
    if (name == "start") {
        return MeasureStart(session);
    }
    if (name == "still") {
        return MeasureStillBoard(session);
    }
    if (name == "multisampled") {
        // As the service menu's "MSAA 4" draws.
        session.GetEngine().display.multisampling = 4;
    }
    return name == "presses" ? MeasurePresses(session) : MeasureFrames(session, hasWindow);
}

}  // namespace
}  // namespace PL

int main(int argc, char** argv) try {
    if (argc != 4) {
        throw std::runtime_error(
            "usage: ringlet-bench-game start|still|presses|updates|frames|multisampled DATA_FOLDER DATE");
    }
    fmt::print("{}\n", PL::Measure(argv[1], argv[2], argv[3]).dump());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
