/*
 * Gives the tests a dbus-daemon of their own and a notification service on it that records what it
 * is asked. One thread per TestNotificationServer serves the bus: its callbacks store requests
 * under the mutex and wake the waiting test, and the clicks and dismissals that the test queues
 * are sent from that same thread. Once the constructor has started the thread, the server's
 * connection belongs to it until the destructor has joined it. The daemon has to be up before
 * anything connects, since its address is known only from its output.
 */
#include "notification_server.h"

#include <array>
#include <chrono>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

extern char** environ;

namespace PL {
namespace {

constexpr const char* serviceName = "org.freedesktop.Notifications";
constexpr const char* servicePath = "/org/freedesktop/Notifications";
constexpr auto patience = std::chrono::seconds(20);

void Check(int code, const char* what) {
    if (code < 0) {
        throw std::runtime_error(std::string(what) + ": " + std::strerror(-code));
    }
}

sd_bus* Connect(const std::string& address) {
    sd_bus* bus = nullptr;
    Check(sd_bus_new(&bus), "a bus connection");
    Check(sd_bus_set_address(bus, address.c_str()), "the bus's address");
    Check(sd_bus_set_bus_client(bus, 1), "a client of the bus");
    Check(sd_bus_start(bus), "connecting to the bus");
    return bus;
}

// Reads byte by byte to stop right at the newline: the daemon may keep its end of the pipe open,
// and waiting for the end of file could then block for as long as it runs. If the pipe ends early,
// what was read so far is returned, empty when nothing was.
std::string ReadLine(int descriptor) {
    std::string line;
    char byte = 0;
    while (read(descriptor, &byte, 1) == 1 && byte != '\n') {
        line += byte;
    }
    return line;
}

/// Runs on the bus's own thread, inside its callbacks: it reports failures as codes, never by throwing.
int ReadHints(sd_bus_message* message, std::map<std::string, std::string>& hints) {
    int code = sd_bus_message_enter_container(message, 'a', "{sv}");
    // Entering gives a positive code for a next entry, 0 at the end of the array and a negative
    // code on failure. The last two both end the loop, and the return below tells them apart.
    while (code >= 0 && (code = sd_bus_message_enter_container(message, 'e', "sv")) > 0) {
        const char* name = nullptr;
        const char* contents = nullptr;
        if ((code = sd_bus_message_read(message, "s", &name)) < 0 ||
            (code = sd_bus_message_peek_type(message, nullptr, &contents)) < 0) {
            return code;
        }
        const char* value = nullptr;
        // Only text is kept as it is. A value of another type is skipped and noted by its
        // signature, so a single byte is stored as "(y)".
        code = std::string_view(contents) == "s" ? sd_bus_message_read(message, "v", "s", &value)
                                                 : sd_bus_message_skip(message, "v");
        hints[name] = value != nullptr ? value : std::string("(") + contents + ")";
        if (code < 0 || (code = sd_bus_message_exit_container(message)) < 0) {
            return code;
        }
    }
    return code < 0 ? code : sd_bus_message_exit_container(message);
}

}  // namespace

PrivateSessionBus::PrivateSessionBus() {
    const std::string config = folder / "bus.conf";
    std::ofstream(config) << "<busconfig><type>session</type><listen>unix:path=" << folder / "bus"
                          << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                             "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                             "<allow own=\"*\"/></policy></busconfig>\n";
    std::array<int, 2> pipeEnds{};
    Check(pipe2(pipeEnds.data(), O_CLOEXEC) == 0 ? 0 : -errno, "a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    const std::string configOption = "--config-file=" + config;
    // With --nofork the daemon stays in the spawned process, so the stored pid is the one that the
    // destructor stops and reaps.
    std::array<const char*, 6> arguments = {"dbus-daemon", configOption.c_str(), "--nofork",
                                            "--nopidfile", "--print-address=1",  nullptr};
    const int failure =
        posix_spawnp(&daemon, arguments[0], &actions, nullptr, const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Has to be closed before the read: with a writing end still open here, a daemon that dies
    // early would leave ReadLine waiting instead of giving an empty address.
    close(pipeEnds[1]);
    address = failure == 0 ? ReadLine(pipeEnds[0]) : std::string();
    close(pipeEnds[0]);
    if (address.empty()) {
        throw std::runtime_error("dbus-daemon did not start");
    }
}

PrivateSessionBus::~PrivateSessionBus() {
    kill(daemon, SIGTERM);
    waitpid(daemon, nullptr, 0);
}

struct TestNotificationServer::Methods {
    static int OnNotify(sd_bus_message* message, void* data, sd_bus_error* /*error*/) {
        auto& self = *static_cast<TestNotificationServer*>(data);
        Shown notification;
        const char* appName = nullptr;
        uint32_t replaces = 0;
        const char* icon = nullptr;
        const char* title = nullptr;
        const char* body = nullptr;
        char** actions = nullptr;
        int timeout = 0;
        // The arguments have to be read in the order of the signature in the table: susss, then
        // as, a{sv} and i. The strings belong to the message and are copied below while it is
        // still alive.
        int code = sd_bus_message_read(message, "susss", &appName, &replaces, &icon, &title, &body);
        if (code < 0 || (code = sd_bus_message_read_strv(message, &actions)) < 0) {
            return code;
        }
        for (char** action = actions; action != nullptr && *action != nullptr; ++action) {
            notification.actions.emplace_back(*action);
            free(*action);
        }
        free(actions);
        if ((code = ReadHints(message, notification.hints)) < 0 ||
            (code = sd_bus_message_read(message, "i", &timeout)) < 0) {
            return code;
        }
        notification.appName = appName;
        notification.icon = icon;
        notification.title = title;
        notification.body = body;
        {
            const std::scoped_lock lock(self.mutex);
            // Ids count from 1 in the order of arrival, whatever replaces holds: with one
            // notification kept already, the next gets 2.
            notification.id = static_cast<uint32_t>(self.shown.size() + 1);
            self.shown.push_back(notification);
        }
        self.changed.notify_all();
        // The reply is queued on the serving thread before that thread looks at the answers again,
        // so even a click made as soon as the test wakes follows the id to the client.
        return sd_bus_reply_method_return(message, "u", notification.id);
    }

    static int OnClose(sd_bus_message* message, void* data, sd_bus_error* /*error*/) {
        auto& self = *static_cast<TestNotificationServer*>(data);
        uint32_t id = 0;
        if (const int code = sd_bus_message_read(message, "u", &id); code < 0) {
            return code;
        }
        {
            const std::scoped_lock lock(self.mutex);
            self.closed.push_back(id);
        }
        self.changed.notify_all();
        sd_bus_emit_signal(self.bus, servicePath, serviceName, "NotificationClosed", "uu", id, 3U);
        return sd_bus_reply_method_return(message, "");
    }

    static int OnCapabilities(sd_bus_message* message, void* /*data*/, sd_bus_error* /*error*/) {
        return sd_bus_reply_method_return(message, "as", 3, "actions", "body", "icon-static");
    }

    static int OnInformation(sd_bus_message* message, void* /*data*/, sd_bus_error* /*error*/) {
        return sd_bus_reply_method_return(message, "ssss", "test", "ringlet", "1", "1.2");
    }

    static constexpr sd_bus_vtable table[] = {
        SD_BUS_VTABLE_START(0),
        SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", OnNotify, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_METHOD("CloseNotification", "u", "", OnClose, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_METHOD("GetCapabilities", "", "as", OnCapabilities, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_METHOD("GetServerInformation", "", "ssss", OnInformation, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_SIGNAL("ActionInvoked", "us", 0),
        SD_BUS_SIGNAL("NotificationClosed", "uu", 0),
        SD_BUS_VTABLE_END,
    };
};

TestNotificationServer::TestNotificationServer(const std::string& address) : bus(Connect(address)) {
    // The methods are in place before the name is claimed, so whoever finds the name can call
    // them. The thread comes last, since a connection must not be used by two threads at once.
    Check(sd_bus_add_object_vtable(bus, nullptr, servicePath, serviceName, Methods::table, this), "the service");
    Check(sd_bus_request_name(bus, serviceName, 0), "the service's name");
    server = std::thread([this] { Serve(); });
}

TestNotificationServer::~TestNotificationServer() {
    {
        const std::scoped_lock lock(mutex);
        isEnding = true;
    }
    server.join();
    sd_bus_flush_close_unref(bus);
}

// The list is copied under a second lock, and more may have arrived in between, so it can be
// longer than count. When the patience has run out it is shorter, so callers have to check the
// size.
std::vector<TestNotificationServer::Shown> TestNotificationServer::WaitForShown(size_t count) {
    WaitFor([&] { return shown.size() >= count; });
    const std::scoped_lock lock(mutex);
    return shown;
}

std::vector<uint32_t> TestNotificationServer::WaitForClosed(size_t count) {
    WaitFor([&] { return closed.size() >= count; });
    const std::scoped_lock lock(mutex);
    return closed;
}

template <class Condition>
void TestNotificationServer::WaitFor(Condition condition) {
    std::unique_lock lock(mutex);
    changed.wait_for(lock, patience, condition);
}

// Only queues the answer, as the connection is the serving thread's to use; Serve sends it on its
// next round.
void TestNotificationServer::Emit(Answer answer) {
    const std::scoped_lock lock(mutex);
    answers.push_back(answer);
}

void TestNotificationServer::Serve() {
    for (;;) {
        {
            const std::scoped_lock lock(mutex);
            if (isEnding) {
                return;
            }
            for (const Answer& answer : answers) {
                if (answer.isClick) {
                    // A click gives two signals, with the close after the action: a client that
                    // ends at the close has heard of the click by then.
                    sd_bus_emit_signal(bus, servicePath, serviceName, "ActionInvoked", "us", answer.id, "default");
                }
                // Dismissed by the player.
                sd_bus_emit_signal(bus, servicePath, serviceName, "NotificationClosed", "uu", answer.id, 2U);
            }
            answers.clear();
        }
        // Handles everything that has arrived before waiting again. The callbacks lock the mutex
        // themselves, so it must not be held here.
        while (sd_bus_process(bus, nullptr) > 0) {
        }
        // In microseconds, so 20 ms. Nothing wakes the wait when the test queues an answer or
        // ends, and this bounds the delay.
        constexpr uint64_t briefly = 20'000;
        sd_bus_wait(bus, briefly);
    }
}

HeldBusName::HeldBusName(const std::string& address, const std::string& name) : bus(Connect(address)) {
    Check(sd_bus_request_name(bus, name.c_str(), 0), "a name on the bus");
}

HeldBusName::~HeldBusName() {
    sd_bus_flush_close_unref(bus);
}

void ClickAsAStranger(const std::string& address, uint32_t id) {
    // Path, interface and arguments equal those of a real click, and only the sender differs. The
    // flush gets the signal out before the connection closes.
    sd_bus* stranger = Connect(address);
    Check(sd_bus_emit_signal(stranger, servicePath, serviceName, "ActionInvoked", "us", id, "default"), "a click");
    sd_bus_flush_close_unref(stranger);
}

}  // namespace PL
