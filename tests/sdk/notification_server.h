#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

#include "support/temp_folder.h"

struct sd_bus;

namespace PL {

/// A session bus of the test's own, so that nothing reaches the machine's desktop. It starts nothing on demand.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;
    ~PrivateSessionBus();

    const std::string& Address() const { return address; }

private:
    TempFolder folder;
    pid_t daemon = 0;
    std::string address;
};

/// The desktop's notification service as far as the game uses it, on its own thread: it keeps what it is asked to
/// show and close, and clicks or dismisses a notification when the test says so.
class TestNotificationServer {
public:
    struct Shown {
        uint32_t id = 0;
        std::string appName;
        std::string title;
        std::string body;
        std::string icon;
        std::vector<std::string> actions;
        std::map<std::string, std::string> hints;
    };

    explicit TestNotificationServer(const std::string& address);
    TestNotificationServer(const TestNotificationServer&) = delete;
    TestNotificationServer& operator=(const TestNotificationServer&) = delete;
    ~TestNotificationServer();

    /// Waits until that many have been asked for, or a while. Gives all there are.
    std::vector<Shown> WaitForShown(size_t count);
    /// Waits until one has been closed, or a while.
    std::vector<uint32_t> WaitForClosed(size_t count);

    void Click(uint32_t id) { Emit({id, true}); }
    void Dismiss(uint32_t id) { Emit({id, false}); }

private:
    struct Answer {
        uint32_t id = 0;
        bool isClick = false;
    };

    /// The methods of the service, which the bus calls.
    struct Methods;

    void Emit(Answer answer);
    void Serve();
    template <class Condition>
    void WaitFor(Condition condition);

    sd_bus* bus = nullptr;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Shown> shown;
    std::vector<uint32_t> closed;
    std::deque<Answer> answers;
    bool isEnding = false;
    std::thread server;
};

/// Holds a well-known name on the bus while it lives, for a service whose presence is all that is asked.
class HeldBusName {
public:
    HeldBusName(const std::string& address, const std::string& name);
    HeldBusName(const HeldBusName&) = delete;
    HeldBusName& operator=(const HeldBusName&) = delete;
    ~HeldBusName();

private:
    sd_bus* bus = nullptr;
};

/// Says from a connection without the service's name that a notification was clicked: a stranger, whom nobody may
/// believe.
void ClickAsAStranger(const std::string& address, uint32_t id);

}  // namespace PL
