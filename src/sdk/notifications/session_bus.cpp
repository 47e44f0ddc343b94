/*
 * Shows notifications through the desktop's notification service over sd-bus and finds out what
 * became of them. Notify and WaitForOutcome both call Listen first, which subscribes to the
 * service's click and closing signals. The handlers of those signals write into Outcomes::heard
 * under the server's id, and they run when WaitForOutcome pumps the connection. Calls that fail
 * become BusError, except that Close ignores its result and a connection lost during the wait
 * counts as Closed.
 */
#include "sdk/notifications/session_bus.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <string_view>

#include <fmt/format.h>
#include <systemd/sd-bus.h>

namespace PL {
namespace {

constexpr const char* serviceName = "org.freedesktop.Notifications";
constexpr const char* servicePath = "/org/freedesktop/Notifications";
constexpr const char* appId = "com.pellarin.ringlet";

// Holds one reference to a message, so that a Check that throws halfway through building still
// releases it. A copy would release the same reference twice, hence none is allowed. The unref
// accepts the null of a message that was never filled.
struct Message {
    Message() = default;
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;
    ~Message() { sd_bus_message_unref(message); }

    sd_bus_message* message = nullptr;
};

struct CallError {
    CallError() = default;
    CallError(const CallError&) = delete;
    CallError& operator=(const CallError&) = delete;
    ~CallError() { sd_bus_error_free(&error); }

    // Prefers the text that came with the error reply. Without one, the code is a negative errno,
    // which strerror needs with its sign turned.
    std::string Describe(int code) const {
        return error.message != nullptr ? std::string(error.message) : std::string(std::strerror(-code));
    }

    sd_bus_error error{nullptr, nullptr, 0};
};

// sd-bus reports failure as a negative errno and success as zero or more, so a positive result
// must not throw.
void Check(int code, std::string_view what) {
    if (code < 0) {
        throw BusError(fmt::format("{}: {}", what, std::strerror(-code)));
    }
}

// Adds one entry to a dictionary of variants, so the caller must have the "a{sv}" container open.
// An empty path leaves the entry out instead of sending an empty string.
void AppendHint(sd_bus_message* message, const char* name, const std::string& path) {
    if (!path.empty()) {
        Check(sd_bus_message_append(message, "{sv}", name, "s", path.c_str()), "building a notification");
    }
}

}  // namespace

/// The server's word on the notifications, as its signals arrive. It listens before the first is shown, or a quick
/// click could come before the bus passed such signals on.
struct SessionBus::Outcomes {
    static int OnAction(sd_bus_message* message, void* data, sd_bus_error* /*error*/) {
        uint32_t id = 0;
        const char* action = nullptr;
        // "default" is the key that Notify gives to its only action; other keys are ignored.
        if (sd_bus_message_read(message, "us", &id, &action) >= 0 && std::string_view(action) == "default") {
            static_cast<Outcomes*>(data)->Note(id, NotificationOutcome::Clicked);
        }
        // Zero lets sd-bus pass the signal on to other handlers; a positive value would end its
        // processing here.
        return 0;
    }

    static int OnClosed(sd_bus_message* message, void* data, sd_bus_error* /*error*/) {
        uint32_t id = 0;
        // Read because the signal carries it, but not told apart: expiry, dismissal and a call of
        // Close all end as Closed.
        uint32_t reason = 0;
        if (sd_bus_message_read(message, "uu", &id, &reason) >= 0) {
            static_cast<Outcomes*>(data)->Note(id, NotificationOutcome::Closed);
        }
        return 0;
    }

    /// A click comes before the closing that some servers send after it, and wins.
    void Note(uint32_t id, NotificationOutcome outcome) { heard.try_emplace(id, outcome); }

    // Dropping the slots ends the subscriptions, so no handler is called with the address of a
    // destroyed Outcomes. A slot that was never filled is null, which the unref accepts.
    ~Outcomes() {
        for (sd_bus_slot* slot : slots) {
            sd_bus_slot_unref(slot);
        }
    }

    // Entries stay for the life of the object, so an outcome heard while waiting for another id is
    // found when its own id is waited for.
    std::map<uint32_t, NotificationOutcome> heard;
    std::array<sd_bus_slot*, 2> slots{};
};

void SessionBus::Deleter::operator()(sd_bus* bus) const {
    sd_bus_flush_close_unref(bus);
}

SessionBus::SessionBus(sd_bus* bus) : bus(bus) {}
SessionBus::~SessionBus() = default;

SessionBus SessionBus::Open() {
    sd_bus* opened = nullptr;
    Check(sd_bus_open_user(&opened), "no session bus");
    return SessionBus(opened);
}

// Asks the bus itself, not the named program, so the question does not start a service that is
// merely installed.
bool SessionBus::HasOwner(const std::string& name) {
    CallError error;
    Message reply;
    const int code =
        sd_bus_call_method(bus.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                           "NameHasOwner", &error.error, &reply.message, "s", name.c_str());
    if (code < 0) {
        throw BusError("the session bus does not answer: " + error.Describe(code));
    }
    // sd-bus writes a "b" as a whole int; the address of a bool would be overrun.
    int hasOwner = 0;
    Check(sd_bus_message_read(reply.message, "b", &hasOwner), "reading the session bus's answer");
    return hasOwner != 0;
}

void SessionBus::Listen() {
    if (outcomes) {
        return;
    }
    // Must exist before the matches are made: sd-bus keeps its address for the handlers and writes
    // the slots into it.
    outcomes = std::make_unique<Outcomes>();
    // Only the owner of the service's name may say what became of a notification.
    Check(sd_bus_match_signal(bus.get(), &outcomes->slots[0], serviceName, servicePath, serviceName, "ActionInvoked",
                              &Outcomes::OnAction, outcomes.get()),
          "watching the notifications");
    Check(sd_bus_match_signal(bus.get(), &outcomes->slots[1], serviceName, servicePath, serviceName,
                              "NotificationClosed", &Outcomes::OnClosed, outcomes.get()),
          "watching the notifications");
}

// The arguments are appended in the order of the service's signature, "susssasa{sv}i"; another
// order or type would make the server refuse the call.
uint32_t SessionBus::Notify(const DesktopNotification& notification) {
    Listen();
    Message call;
    Check(sd_bus_message_new_method_call(bus.get(), &call.message, serviceName, servicePath, serviceName, "Notify"),
          "building a notification");
    sd_bus_message* message = call.message;
    // The zero is the id of a notification to replace, and so asks for a new one.
    Check(sd_bus_message_append(message, "susss", "Ringlet", 0U, notification.iconPath.c_str(),
                                notification.title.c_str(), notification.body.c_str()),
          "building a notification");
    // The 2 counts strings, not actions: a key and its label make one action.
    Check(sd_bus_message_append(message, "as", 2, "default", notification.actionLabel.c_str()),
          "building a notification");
    // Opened by hand because the number of entries varies with the image path. Hints must go in
    // before the container is closed.
    Check(sd_bus_message_open_container(message, 'a', "{sv}"), "building a notification");
    Check(sd_bus_message_append(message, "{sv}", "desktop-entry", "s", appId), "building a notification");
    AppendHint(message, "image-path", notification.imagePath);
    Check(sd_bus_message_close_container(message), "building a notification");
    // A lifetime of -1 leaves it to the server how long the notification stays.
    Check(sd_bus_message_append(message, "i", -1), "building a notification");

    CallError error;
    Message reply;
    // Blocks until the reply; the zero picks sd-bus's default timeout. Signals that arrive
    // meanwhile are queued for sd_bus_process.
    const int code = sd_bus_call(bus.get(), message, 0, &error.error, &reply.message);
    if (code < 0) {
        throw BusError("nothing shows notifications: " + error.Describe(code));
    }
    uint32_t id = 0;
    Check(sd_bus_message_read(reply.message, "u", &id), "reading the notification's id");
    return id;
}

void SessionBus::Close(uint32_t id) noexcept {
    sd_bus_call_method(bus.get(), serviceName, servicePath, serviceName, "CloseNotification", nullptr, nullptr, "u",
                       id);
}

NotificationOutcome SessionBus::WaitForOutcome(uint32_t id, double seconds, const std::function<bool()>& stopped) {
    Listen();
    // The steady clock keeps the limit right when the wall clock is changed during the wait.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        const int processed = sd_bus_process(bus.get(), nullptr);
        // Looked up before the checks for failure, stopping and time, so an outcome that has been
        // heard wins over all three. Even with `seconds` at 0, one step of the bus is processed
        // first.
        if (const auto found = outcomes->heard.find(id); found != outcomes->heard.end()) {
            return found->second;
        }
        if (processed < 0) {
            // The bus has gone, and the notification with it.
            return NotificationOutcome::Closed;
        }
        if (stopped()) {
            return NotificationOutcome::Stopped;
        }
        if (std::chrono::steady_clock::now() >= end) {
            return NotificationOutcome::TimedOut;
        }
        // A positive result means that more may be queued, so the loop goes round again without
        // sleeping.
        if (processed == 0) {
            constexpr uint64_t quarterSecond = 250'000;
            // The wait is in microseconds and is not shortened near the end, so a limit of 10
            // seconds may run to about 10.25.
            sd_bus_wait(bus.get(), quarterSecond);
        }
    }
}

}  // namespace PL
