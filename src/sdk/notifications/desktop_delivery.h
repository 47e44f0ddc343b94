#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "sdk/notifications/push_provider.h"

namespace PL {

/// Shows the game's notifications at their time, also while the game is closed.
class IDesktopDelivery {
public:
    virtual ~IDesktopDelivery() = default;

    virtual void Schedule(const ProviderPush& push, DateTime fireUtc, DateTime nowUtc) = 0;
    /// Also takes it off the screen if it is showing.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

/// All that the delivery command needs to show one notification and answer its click. It travels on the command line
/// of a timer, as hexadecimal digits, which no layer of quoting or expansion can take for anything but text.
struct DeliveryRequest {
    void MapJson(JsonFields& f) {
        f("id", id);
        f("title", title);
        f("body", body);
        f("icon", icon);
        f("image", image);
        f("dataDirectory", dataDirectory);
        f("settingsFile", settingsFile);
    }

    std::string Encode() const;
    /// Nothing for text that no `Encode` made.
    static std::optional<DeliveryRequest> Decode(std::string_view digits);

    int id = 0;
    std::string title;
    std::string body;
    /// Names of the shipped notification icons.
    std::string icon;
    std::string image;
    std::string dataDirectory;
    /// Empty for the player's own.
    std::string settingsFile;
};

/// The link with which a click on notification `id` opens the game, and the id back from it.
std::string NotificationLink(int id);
std::optional<int> NotificationOfLink(std::string_view link);

/// The programs that the timers are made and removed with, and the game's own delivery command.
struct TimerCommands {
    std::string systemdRun = "systemd-run";
    std::string systemctl = "systemctl";
    /// An absolute path.
    std::string deliver;
};

/// Makes a transient timer of the user's service manager for each notification, which runs the delivery command at
/// its time. The units are named after the data folder, so that two folders never cancel each other's. The commands
/// run in order on a thread of their own, so that no frame waits for them, and are all done when it dies.
class SystemdTimers final : public IDesktopDelivery {
public:
    SystemdTimers(TimerCommands commands, std::string dataDirectory, std::string settingsFile);
    SystemdTimers(const SystemdTimers&) = delete;
    SystemdTimers& operator=(const SystemdTimers&) = delete;
    ~SystemdTimers() override;

    void Schedule(const ProviderPush& push, DateTime fireUtc, DateTime nowUtc) override;
    void Cancel(int id) override;
    void CancelAll() override;

    std::vector<std::string> ScheduleArguments(const ProviderPush& push, DateTime fireUtc, DateTime nowUtc) const;
    /// Of one notification's units, or of all the folder's.
    std::vector<std::string> CancelArguments(std::optional<int> id) const;
    /// Waits until the commands given so far have run.
    void Drain();

private:
    std::string UnitName(int id) const;
    void Post(std::vector<std::string> arguments);
    void Work();

    const TimerCommands commands;
    const std::string dataDirectory;
    const std::string settingsFile;
    const std::string unitPrefix;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::vector<std::string>> queue;
    bool isRunning = false;
    bool isEnding = false;
    std::thread worker;
};

/// The delivery, where this session has a notification service's bus and a user service manager to hold timers, and
/// otherwise why nothing will be shown.
struct DesktopAvailability {
    std::unique_ptr<IDesktopDelivery> delivery;
    std::string reason;
};

DesktopAvailability OpenDesktopDelivery(const std::string& dataDirectory, const std::string& settingsFile);

/// Whether a path can stand on a service manager's command line as it is: letters, digits and "/._+-" only.
bool IsPlainPath(std::string_view path);

}  // namespace PL
