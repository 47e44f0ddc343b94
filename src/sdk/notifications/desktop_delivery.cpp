/*
 * Plans notifications as transient systemd timers, whose command line carries the whole delivery
 * request as hexadecimal JSON. Schedule and the cancelling calls build an argument list on the
 * caller's thread and Post it to a queue, which Work empties one command at a time on its own
 * thread. One mutex guards the queue and both flags, and one condition variable serves the worker
 * and Drain alike. OpenDesktopDelivery checks that the session can do all this before it makes the
 * timers' object.
 */
#include "sdk/notifications/desktop_delivery.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "base/text.h"
#include "engine/platform/program.h"
#include "engine/services/engine_log.h"
#include "sdk/notifications/session_bus.h"

namespace PL {
namespace {

constexpr std::string_view linkPrefix = "com.pellarin.ringlet://notification/";
// Counted in bytes of JSON: Decode takes up to 65,536 of them, which is 131,072 digits.
constexpr size_t longestRequest = 1 << 16;
/// What the delivery command needs of the session besides the bus: the display to open the game on, and the folders
/// that the game would find by itself.
constexpr std::array forwardedVariables = {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY",       "WAYLAND_DISPLAY", "XAUTHORITY",
                                           "XDG_RUNTIME_DIR",          "XDG_DATA_HOME", "XDG_CONFIG_HOME"};

/// FNV-1a: short and steady, which is all that a unit's name needs of it.
std::string FolderTag(std::string_view folder) {
    // The same folder has to give the same tag in each run, because CancelAll finds the timers of
    // earlier runs by it. An empty folder gives this starting value itself.
    uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : folder) {
        // Without the cast, a byte above 0x7f would be negative where char is signed and would
        // change the upper bits of the hash as well.
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    }
    return fmt::format("{:016x}", hash);
}

// Gives -1 for anything that is not a digit. Capitals are refused too, as Encode writes only small
// letters.
int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    return digit >= 'a' && digit <= 'f' ? digit - 'a' + 10 : -1;
}

/// Runs a program to its end. Gives what went wrong, with what it said on its error output.
std::optional<std::string> RunTimerCommand(const std::vector<std::string>& arguments) {
    const ProgramRun run = RunProgram(arguments, KeptOutput::Errors);
    if (!run.startFailure.empty()) {
        return fmt::format("{} can't be run: {}", arguments[0], run.startFailure);
    }
    if (run.succeeded) {
        return std::nullopt;
    }
    const std::string_view why = Trim(run.kept);
    return fmt::format("{} failed: {}", arguments[0], why.empty() ? "no word why" : why);
}

std::string DeliveryCommandPath() {
    const auto folder = ProgramFolder();
    return folder.empty() ? std::string() : (folder / "ringlet-notify").string();
}

}  // namespace

std::string DeliveryRequest::Encode() const {
    const std::string json = ToJson(*this);
    std::string digits;
    digits.reserve(json.size() * 2);
    for (const char byte : json) {
        // Each byte becomes exactly two digits, so an opening brace, 0x7b, is written "7b". Decode
        // relies on that fixed width.
        digits += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    }
    return digits;
}

std::optional<DeliveryRequest> DeliveryRequest::Decode(std::string_view digits) {
    // An odd count can't be whole bytes. The length is checked first, so that an oversized text is
    // refused before any of it is decoded.
    if (digits.size() % 2 != 0 || digits.size() > longestRequest * 2) {
        return std::nullopt;
    }
    std::string json;
    for (size_t at = 0; at < digits.size(); at += 2) {
        const int high = HexValue(digits[at]);
        const int low = HexValue(digits[at + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // The digits "7b" give 7 * 16 + 11 = 123, the brace again.
        json += static_cast<char>(high * 16 + low);
    }
    try {
        return FromJson<DeliveryRequest>(json);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string NotificationLink(int id) {
    return fmt::format("{}{}", linkPrefix, id);
}

std::optional<int> NotificationOfLink(std::string_view link) {
    if (!link.starts_with(linkPrefix)) {
        return std::nullopt;
    }
    const std::string_view digits = link.substr(linkPrefix.size());
    // Ten digits are enough for the greatest int, 2147483647. A sign is refused, so no negative id
    // comes out of a link, and the push provider can use -1 for none.
    constexpr size_t mostDigits = 10;
    if (digits.empty() || digits.size() > mostDigits ||
        !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // 9999999999 passes the checks above but does not fit an int, so from_chars reports an error
    // and the link is refused.
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(id) : std::nullopt;
}

bool IsPlainPath(std::string_view path) {
    return !path.empty() && std::ranges::all_of(path, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("/._+-").find(c) != std::string_view::npos;
    });
}

// The members are set in the order of their declaration. The prefix is made from the member,
// because the parameter has been moved from by then, and the worker comes last, because Work uses
// the mutex, the queue and the flags at once.
SystemdTimers::SystemdTimers(TimerCommands commands, std::string dataDirectory, std::string settingsFile)
    : commands(std::move(commands)),
      dataDirectory(std::move(dataDirectory)),
      settingsFile(std::move(settingsFile)),
      unitPrefix("ringlet-push-" + FolderTag(this->dataDirectory) + "-"),
      worker([this] { Work(); }) {}

SystemdTimers::~SystemdTimers() {
    {
        // The flag is set under the mutex so that the worker can't miss it between its check and
        // its sleep. The join then waits for the commands still queued.
        const std::scoped_lock lock(mutex);
        isEnding = true;
    }
    changed.notify_all();
    worker.join();
}

void SystemdTimers::Schedule(const ProviderPush& push, DateTime fireUtc, DateTime nowUtc) {
    Post(ScheduleArguments(push, fireUtc, nowUtc));
}

void SystemdTimers::Cancel(int id) {
    Post(CancelArguments(id));
}

void SystemdTimers::CancelAll() {
    Post(CancelArguments(std::nullopt));
}

std::vector<std::string> SystemdTimers::ScheduleArguments(const ProviderPush& push, DateTime fireUtc,
                                                          DateTime nowUtc) const {
    const DeliveryRequest request{
        .id = push.id,
        .title = push.title,
        .body = push.body,
        .icon = push.smallIcon,
        .image = push.largeIcon,
        .dataDirectory = dataDirectory,
        .settingsFile = settingsFile,
    };
    // A time that has passed would never come, and a timer's own default accuracy is a minute.
    const bool isDue = fireUtc - nowUtc < TimeSpan::FromSeconds(1);
    // A push due in 0.4 seconds, or an hour ago, runs one second after the timer is made. One that
    // is a full second or more ahead gets a calendar time, marked as UTC so that the machine's own
    // zone plays no part. Collecting the units frees their names even after a failed delivery.
    std::vector<std::string> arguments = {
        commands.systemdRun,
        "--user",
        "--quiet",
        "--collect",
        "--unit=" + UnitName(push.id),
        "--description=Ringlet notification",
        isDue ? std::string("--on-active=1") : "--on-calendar=" + fireUtc.Format("yyyy-MM-dd HH:mm:ss") + " UTC",
        "--timer-property=AccuracySec=1s",
        "--timer-property=RemainAfterElapse=no",
        // A game that the click started must outlive the delivery, and a later cancelling of it.
        "--property=KillMode=process",
    };
    for (const char* name : forwardedVariables) {
        if (std::getenv(name) != nullptr) {
            // The manager copies the value from the environment: it is never on the command line.
            arguments.push_back(fmt::format("--setenv={}", name));
        }
    }
    // The "--" keeps what follows from being read as options of systemd-run itself.
    arguments.insert(arguments.end(), {"--", commands.deliver, "--request", request.Encode()});
    return arguments;
}

std::vector<std::string> SystemdTimers::CancelArguments(std::optional<int> id) const {
    // The full name is used for one id, so cancelling 1 leaves 12 alone, while the star takes in
    // every id under this folder's prefix. Stopping the timer prevents a delivery to come, and
    // stopping the service ends one that is already showing.
    const std::string unit = id ? UnitName(*id) : unitPrefix + "*";
    return {commands.systemctl, "--user", "--quiet", "stop", "--", unit + ".timer", unit + ".service"};
}

void SystemdTimers::Drain() {
    std::unique_lock lock(mutex);
    // An empty queue is not enough, since Work takes a command out before it runs it.
    changed.wait(lock, [this] { return queue.empty() && !isRunning; });
}

std::string SystemdTimers::UnitName(int id) const {
    return unitPrefix + std::to_string(id);
}

void SystemdTimers::Post(std::vector<std::string> arguments) {
    {
        const std::scoped_lock lock(mutex);
        queue.push_back(std::move(arguments));
    }
    // Work and Drain wait on the same condition, so waking just one thread might wake the wrong
    // one.
    changed.notify_all();
}

void SystemdTimers::Work() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return isEnding || !queue.empty(); });
        // The wait ends with an empty queue only when the object is ending. Commands that are
        // still queued at that point are run first.
        if (queue.empty()) {
            return;
        }
        const auto arguments = std::move(queue.front());
        queue.pop_front();
        // Set under the same lock as the removal, so Drain can't see an empty queue and an idle
        // worker in between.
        isRunning = true;
        // The lock is released while the program runs, so Post does not have to wait for it.
        lock.unlock();
        // A failed command is logged and not tried again, and the next one runs all the same.
        if (const auto failure = RunTimerCommand(arguments)) {
            EngineLog::Warning("A notification's timer could not be changed: " + *failure);
        }
        lock.lock();
        isRunning = false;
        changed.notify_all();
    }
}

DesktopAvailability OpenDesktopDelivery(const std::string& dataDirectory, const std::string& settingsFile) {
    const std::string deliver = DeliveryCommandPath();
    if (deliver.empty() || !std::filesystem::exists(deliver)) {
        return {.reason = "the delivery command ringlet-notify is not beside the game"};
    }
    // Only this path needs the check, because the request's own texts travel as hexadecimal
    // digits.
    if (!IsPlainPath(deliver)) {
        return {.reason = "the game lies in a folder whose name a timer's command line can't hold: " + deliver};
    }
    try {
        // This connection serves only the check and ends with the block. The timers don't use it.
        SessionBus bus = SessionBus::Open();
        if (!bus.HasOwner("org.freedesktop.systemd1")) {
            return {.reason = "the session has no systemd user instance to keep their timers"};
        }
    } catch (const BusError& error) {
        return {.reason = error.what()};
    }
    return {.delivery =
                std::make_unique<SystemdTimers>(TimerCommands{.deliver = deliver}, dataDirectory, settingsFile)};
}

}  // namespace PL
