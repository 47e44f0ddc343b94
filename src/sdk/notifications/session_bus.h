#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

struct sd_bus;

namespace PL {

/// The session bus could not be reached, or refused a call. The message says why, for the log.
struct BusError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the desktop's notification service is asked to show.
struct DesktopNotification {
    std::string title;
    std::string body;
    /// Paths of pictures; either may be empty.
    std::string iconPath;
    std::string imagePath;
    /// The label of the notification's click, for servers that show it as a button.
    std::string actionLabel;
};

enum class NotificationOutcome { Clicked, Closed, Stopped, TimedOut };

/// The player's desktop session as far as notifications need it. One thread only.
class SessionBus {
public:
    /// The bus of $DBUS_SESSION_BUS_ADDRESS, else the user's default. Throws BusError where there is none.
    static SessionBus Open();

    ~SessionBus();

    /// Whether a program answers under that well-known name now.
    bool HasOwner(const std::string& name);

    /// Throws BusError where nothing shows notifications. Gives the server's id of it.
    uint32_t Notify(const DesktopNotification& notification);
    /// Takes it off the screen. Never throws: it may be gone already.
    void Close(uint32_t id) noexcept;
    /// Waits for the player to click the notification or for the server to drop it, at most `seconds`. `stopped` is
    /// asked every quarter of a second and whenever a signal wakes the wait.
    NotificationOutcome WaitForOutcome(uint32_t id, double seconds, const std::function<bool()>& stopped);

private:
    struct Deleter {
        void operator()(sd_bus* bus) const;
    };

    struct Outcomes;

    explicit SessionBus(sd_bus* bus);
    void Listen();

    std::unique_ptr<sd_bus, Deleter> bus;
    /// Dies before the bus, as its slots hold the bus.
    std::unique_ptr<Outcomes> outcomes;
};

}  // namespace PL
