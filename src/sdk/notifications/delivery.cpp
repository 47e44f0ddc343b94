/*
 * Shows one notification on the session bus, waits for its outcome and opens the game if it was
 * clicked. DeliverNotification runs the steps in order: Show gives the id that the wait and the
 * closing need, and OpenGame either passes the link to a running game or starts a new one through
 * StartGame. Exceptions from any step end in a logged error and a failing exit status.
 */
#include "sdk/notifications/delivery.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <fmt/format.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include "engine/platform/instance_lock.h"
#include "engine/platform/program.h"
#include "engine/services/engine_log.h"
#include "sdk/notifications/session_bus.h"

extern char** environ;

namespace PL {
namespace {

namespace fs = std::filesystem;

/// A notification left on the screen still opens the game when clicked late, but no delivery waits for ever.
constexpr double longestWait = 24 * 60 * 60;

/// The shipped picture of that name, or empty. Names are the game's own, and are checked so that none leaves the
/// icons' folder.
std::string IconPath(const std::string& name) {
    // Dots and slashes are refused along with capitals, so a name such as "../x" gives no path at
    // all.
    const bool isPlain = !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (!isPlain) {
        return {};
    }
    const fs::path path =
        ProgramFolder().parent_path() / "share/icons/hicolor/scalable/apps" / ("com.pellarin.ringlet." + name + ".svg");
    return fs::exists(path) ? path.string() : std::string();
}

bool StartGame(const DeliveryRequest& request) {
    const auto arguments = GameArguments((ProgramFolder() / "ringlet").string(), request);
    std::vector<char*> pointers;
    // The pointers borrow the text of the arguments, which must stay alive and unchanged until
    // posix_spawn returns.
    for (const std::string& argument : arguments) {
        pointers.push_back(const_cast<char*>(argument.c_str()));
    }
    // The argument list has to end with a null pointer, which is how its length is found.
    pointers.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own session, so that it outlives the delivery and whatever ends it.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    // The failure comes back as the result and not through errno. The child takes over the
    // caller's signal mask, so this must run after HeldSignals has put the old mask back, or the
    // game would start with its stop signals blocked.
    const int failure = posix_spawn(&child, pointers[0], &actions, &attributes, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (failure != 0) {
        EngineLog::Error(fmt::format("The game could not be started: {}", std::strerror(failure)));
    }
    return failure == 0;
}

/// Holds off the signals that stop a delivery while the notification is being shown, so that a stop then still finds
/// its id and takes it off the screen.
class HeldSignals {
public:
    HeldSignals() {
        sigemptyset(&held);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            sigaddset(&held, signal);
        }
        // The earlier mask is kept and later restored as a whole, so a signal that the caller had
        // already blocked stays blocked.
        pthread_sigmask(SIG_BLOCK, &held, &before);
    }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;
    ~HeldSignals() { pthread_sigmask(SIG_SETMASK, &before, nullptr); }

private:
    sigset_t held{};
    sigset_t before{};
};

uint32_t Show(SessionBus& bus, const DeliveryRequest& request) {
    // The hold lasts until Notify has given the id. A SIGTERM that comes meanwhile stays pending
    // and is delivered when the mask is restored.
    const HeldSignals held;
    return bus.Notify({
        .title = request.title,
        .body = request.body,
        .iconPath = IconPath(request.icon),
        .imagePath = IconPath(request.image),
        .actionLabel = "Ringlet",
    });
}

bool OpenGame(const DeliveryRequest& request) {
    const std::string link = NotificationLink(request.id);
    {
        // The inner block ends the lock's life before StartGame, since the new game is started on
        // the same data folder and has to find it free.
        const InstanceLock lock(request.dataDirectory);
        if (!lock.IsFirst()) {
            // When a running game does not take the link, the delivery fails and no second game is
            // started on its folder.
            if (!lock.Send(link)) {
                EngineLog::Error("The running game did not take the notification's link");
                return false;
            }
            return true;
        }
    }
    return StartGame(request);
}

}  // namespace

std::vector<std::string> GameArguments(const std::string& game, const DeliveryRequest& request) {
    // For notification 7 without a settings file this gives the program, "--data-dir=" with the
    // folder, "--" and the link that ends in 7. The settings option is left out when empty, not
    // passed as an empty value.
    std::vector<std::string> arguments = {game, "--data-dir=" + request.dataDirectory};
    if (!request.settingsFile.empty()) {
        arguments.push_back("--settings=" + request.settingsFile);
    }
    arguments.insert(arguments.end(), {"--", NotificationLink(request.id)});
    return arguments;
}

int DeliverNotification(const DeliveryRequest& request, const std::function<bool()>& stopped) {
    try {
        SessionBus bus = SessionBus::Open();
        const uint32_t shown = Show(bus, request);
        switch (bus.WaitForOutcome(shown, longestWait, stopped)) {
        case NotificationOutcome::Clicked:
            bus.Close(shown);
            return OpenGame(request) ? EXIT_SUCCESS : EXIT_FAILURE;
        case NotificationOutcome::Stopped:
        case NotificationOutcome::TimedOut:
            bus.Close(shown);
            return EXIT_SUCCESS;
        // The notification has already gone from the screen, so there is nothing to close.
        case NotificationOutcome::Closed:
            return EXIT_SUCCESS;
        }
    } catch (const std::exception& error) {
        EngineLog::Error(std::string("The notification could not be shown: ") + error.what());
    }
    return EXIT_FAILURE;
}

}  // namespace PL
