#include <csignal>
#include <cstdlib>
#include <optional>
#include <random>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "app/game.h"
#include "app/launch_options.h"
#include "engine/platform/instance_lock.h"
#include "engine/platform/window.h"
#include "engine/services/engine_log.h"
#include "engine/services/files.h"

namespace PL {
namespace {

uint64_t FreshSeed() {
    std::random_device entropy;
    return uint64_t{entropy()} << 32 | entropy();
}

/// The window quits in order on SIGTERM. Neither Ctrl-C nor a closed terminal may cost the level in progress either.
void TreatSignalsAsTermination() {
    const auto terminate = [](int) { std::raise(SIGTERM); };
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGINT, terminate);
    if (std::signal(SIGHUP, terminate) == SIG_IGN) {
        // Started with nohup, to outlive its terminal.
        std::signal(SIGHUP, SIG_IGN);
    }
}

int HandOver(const InstanceLock& lock, const std::string& url) {
    if (!lock.Send(url)) {
        throw std::runtime_error("another process holds the data folder and does not answer");
    }
    EngineLog::Info("Ringlet is running already");
    return EXIT_SUCCESS;
}

int Play(EngineOptions options, const std::string& url) {
    if (options.dataDirectory.empty()) {
        options.dataDirectory = DefaultDataDirectory();
    }
    if (options.settingsFile.empty()) {
        options.settingsFile = DefaultSettingsFile();
    }
    InstanceLock lock(options.dataDirectory);
    if (!lock.IsFirst()) {
        return HandOver(lock, url);
    }
    for (std::string launchUrl = url;; launchUrl.clear()) {
        Game game(options, launchUrl);
        const Connection linkPoll = game.engine.polled.Connect([&] {
            // All that came since the last frame, so that a flood of later starts never finds the queue full.
            while (const auto link = lock.Receive()) {
                game.engine.OpenLink(*link);
            }
        });
        // The loop of a still game sleeps until the window has an event.
        std::optional<InstanceLock::Watch> linkWatch(std::in_place, lock, &Window::Wake);
        // A data folder made anew after it was deleted is held as the old one was, so no second game takes it.
        const Connection relock =
            game.engine.storeMadeAnew.Connect([&lock, &linkWatch](const std::string&, const std::string&) {
                linkWatch.reset();
                if (!lock.Renew()) {
                    EngineLog::Warning("another process took the data folder that was made anew");
                }
                linkWatch.emplace(lock, &Window::Wake);
            });
        game.Run();
        if (!game.IsRestartRequested()) {
            return EXIT_SUCCESS;
        }
    }
}

}  // namespace
}  // namespace PL

int main(int argc, char** argv) {
    PL::TreatSignalsAsTermination();
    PL::EngineOptions options{.headless = false, .seed = PL::FreshSeed(), .clock = PL::WallClock::System()};
    std::string url;
    CLI::App command("Ringlet, a ring-sorting puzzle", "ringlet");
    PL::AddLaunchOptions(command, options);
    command.add_option("URL", url, "A link for the game to open")->type_name("");
    return PL::RunCommand(
        command, argc, argv, [&] { return PL::Play(options, url); },
        [&options](const std::string& message) {
            if (PL::ShowsFailureInWindow(std::getenv("SDL_VIDEODRIVER"), std::getenv("DISPLAY"),
                                         std::getenv("WAYLAND_DISPLAY"))) {
                const std::string package = options.packageDirectory.empty() ? PL::PackagedFiles::RootBesideExecutable()
                                                                             : options.packageDirectory;
                PL::Window::ShowError("Ringlet", message, package + "/fonts/main.ttf");
            }
        });
}
