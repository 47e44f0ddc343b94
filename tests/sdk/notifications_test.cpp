#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "base/text.h"
#include "engine/platform/instance_lock.h"
#include "engine/services/files.h"
#include "notification_server.h"
#include "sdk/notifications/delivery.h"
#include "sdk/notifications/desktop_delivery.h"
#include "support/environment.h"
#include "support/source_dir.h"
#include "support/temp_folder.h"

extern char** environ;

namespace PL {
namespace {

namespace fs = std::filesystem;

/// Text that a shell, a unit file or the service manager's expansion would each take for something else.
const std::string hostile = "$HOME ${PATH} %n %% \"quoted\" 'single' `cmd` ; rm -rf / \\ \n\tñandú ✓";

fs::path OwnFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

DeliveryRequest Request(const std::string& dataDirectory) {
    return {.id = 4711,
            .title = "Time for a quick sort?",
            .body = hostile,
            .icon = "small_icon_1",
            .image = "large_icon_1",
            .dataDirectory = dataDirectory};
}

// The whole request travels as one argument of digits. posix_spawn returns its error number and
// searches no PATH, so command has to be a path. The child is the caller's to reap, which
// ExitStatus does.
pid_t StartDelivery(const DeliveryRequest& request, const std::string& command = OwnFolder() / "ringlet-notify") {
    const std::string digits = request.Encode();
    const std::array<const char*, 4> arguments = {command.c_str(), "--request", digits.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments.data()), environ) != 0) {
        throw std::runtime_error("ringlet-notify can't be run");
    }
    return child;
}

// Blocks until the child ends. One killed by a signal gives -1, so an expected 0 also proves that
// it ended by itself.
int ExitStatus(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// What the running game would be handed, within a generous while.
std::optional<std::string> LinkTo(const InstanceLock& game) {
    // 2000 tries 10 ms apart make 20 seconds or a little more. Receive is polled, since it gives
    // nothing until a link has come.
    for (int tries = 0; tries < 2000; ++tries) {
        if (auto link = game.Receive()) {
            return link;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

TEST(DeliveryRequest, CarriesAnyTextAsPlainDigits) {
    const DeliveryRequest request = Request("/home/a $b/%h/data");
    const std::string digits = request.Encode();
    EXPECT_EQ(digits.find_first_not_of("0123456789abcdef"), std::string::npos);
    const auto decoded = DeliveryRequest::Decode(digits);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->body, hostile);
    EXPECT_EQ(decoded->dataDirectory, request.dataDirectory);
    EXPECT_EQ(decoded->id, 4711);
    // The first digit missing, a letter outside the alphabet, proper digits that hold no request,
    // and no digits at all: each has to give nothing rather than a damaged request.
    for (const std::string& bad : {digits.substr(1), digits + "0g", std::string("7b"), std::string("zz")}) {
        EXPECT_FALSE(DeliveryRequest::Decode(bad)) << bad;
    }
}

TEST(DeliveryRequest, TheLinkNamesOnlyANotification) {
    EXPECT_EQ(NotificationOfLink(NotificationLink(0)), 0);
    // The largest 32-bit int is the last id accepted; 2147483648 below is one too many and has to
    // be refused, not wrapped round.
    EXPECT_EQ(NotificationOfLink(NotificationLink(2147483647)), 2147483647);
    for (const char* link : {"com.pellarin.ringlet://notification/", "com.pellarin.ringlet://notification/-1",
                             "com.pellarin.ringlet://notification/2147483648", "com.pellarin.ringlet://notification/1x",
                             "com.pellarin.ringlet://menu/1", "other://notification/1"}) {
        EXPECT_FALSE(NotificationOfLink(link)) << link;
    }
    EXPECT_EQ(GameArguments("/opt/ringlet", Request("/d")),
              (std::vector<std::string>{"/opt/ringlet", "--data-dir=/d", "--", NotificationLink(4711)}));
}

TEST(SystemdTimers, PutsNoOutsideTextOnACommandLine) {
    const SystemdTimers timers({.deliver = "/opt/bin/ringlet-notify"}, "/home/a $b/data", "");
    const ProviderPush push{.id = 12, .kind = "DayOneRetention", .title = hostile, .body = hostile};
    const DateTime now = DateTime::Of(2026, 6, 10, 21, 50, 0, DateTimeKind::Utc);
    const auto later = timers.ScheduleArguments(push, DateTime::Of(2026, 6, 11, 8, 0, 0, DateTimeKind::Utc), now);

    EXPECT_EQ(later[0], "systemd-run");
    EXPECT_NE(std::ranges::find(later, "--on-calendar=2026-06-11 08:00:00 UTC"), later.end());
    const auto unit = std::ranges::find_if(later, [](const std::string& a) { return a.starts_with("--unit="); });
    ASSERT_NE(unit, later.end());
    EXPECT_TRUE(IsPlainPath(unit->substr(7))) << *unit;
    EXPECT_TRUE(unit->ends_with("-12"));
    const auto command = std::ranges::find(later, "--");
    // The count includes "--" itself. The program, its option and the digits follow, which makes
    // command[3] the encoded request.
    ASSERT_EQ(later.end() - command, 4);
    EXPECT_EQ(command[1], "/opt/bin/ringlet-notify");
    EXPECT_EQ(DeliveryRequest::Decode(command[3])->title, hostile);
    // Title, body and data folder all hold a dollar sign, so one found in an argument would mean
    // that such text got through unencoded.
    for (const std::string& argument : later) {
        EXPECT_EQ(argument.find('$'), std::string::npos) << argument;
    }

    // A time that has come already is not skipped.
    const auto due = timers.ScheduleArguments(push, now - TimeSpan::FromMinutes(1), now);
    EXPECT_NE(std::ranges::find(due, "--on-active=1"), due.end());

    const auto one = timers.CancelArguments(12);
    const auto all = timers.CancelArguments(std::nullopt);
    EXPECT_EQ(one.back(), unit->substr(7) + ".service");
    // The 7 drops "--unit=" and the 2 drops the digits of id 12. What is left ends in a hyphen, so
    // the star after it covers every id of this data folder.
    EXPECT_EQ(all.back(), unit->substr(7, unit->size() - 7 - 2) + "*.service");
    // Another data folder never touches these.
    EXPECT_NE(SystemdTimers({}, "/other", "").CancelArguments(std::nullopt), all);
}

TEST(SystemdTimers, RunsItsCommandsInOrderWithoutAShell) {
    const TempFolder folder;
    const std::string record = folder / "record";
    const Environment recordTo("RINGLET_TEST_RECORD", record);
    const std::string fake = SourceDir() + "/tests/sdk/record_command";
    {
        SystemdTimers timers({.systemdRun = fake, .systemctl = fake, .deliver = "/bin/true"}, folder.path, "");
        const DateTime now = DateTime::Of(2026, 6, 10, 8, 0, 0, DateTimeKind::Utc);
        timers.Schedule({.id = 3, .title = hostile}, now.AddHours(1), now);
        timers.Cancel(3);
        timers.CancelAll();
    }
    const std::string text = ReadFile(record).value_or("");
    const auto lines = Split(Trim(text), '\n');
    // The title has a line break in it, so passing it on as it is would add a line to the record.
    ASSERT_EQ(lines.size(), 3U) << text;
    EXPECT_TRUE(lines[0].starts_with("--user --quiet --collect --unit=ringlet-push-")) << lines[0];
    EXPECT_NE(lines[1].find("stop -- ringlet-push-"), std::string::npos) << lines[1];
    EXPECT_TRUE(lines[1].ends_with("-3.service")) << lines[1];
    EXPECT_TRUE(lines[2].ends_with("-*.service")) << lines[2];
}

TEST(SystemdTimers, ReportsACommandThatFailsAndGoesOn) {
    // A service manager that notes its commands, says why it refuses the first and takes the second.
    const TempFolder folder;
    const fs::path noted = fs::path(folder.path) / "noted";
    const fs::path systemctl = fs::path(folder.path) / "systemctl";
    // Each call notes its fifth argument, the unit's name. The first call finds no ".once" file,
    // makes one, complains and fails with 1; the next finds it and succeeds.
    WriteFile(systemctl, "#!/bin/sh\necho \"$5\" >> '" + noted.string() + "'\n[ -e '" + noted.string() +
                             ".once' ] && exit 0\ntouch '" + noted.string() + ".once'\necho 'unit busy' >&2\nexit 1\n");
    fs::permissions(systemctl, fs::perms::owner_all);
    SystemdTimers timers({.systemdRun = "/nonexistent/systemd-run", .systemctl = systemctl}, "/d", "");
    testing::internal::CaptureStderr();
    timers.Schedule({.id = 1}, DateTime(), DateTime());
    timers.Cancel(1);
    timers.CancelAll();
    // The commands have to be through before the captured text is taken, or their complaints could
    // be missing from it.
    timers.Drain();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("/nonexistent/systemd-run can't be run"), std::string::npos) << said;
    EXPECT_NE(said.find(systemctl.string() + " failed: unit busy"), std::string::npos) << said;
    // The second cancel was taken.
    EXPECT_EQ(std::ranges::count(said, '\n'), 2) << said;
    // Index 5 is the script's $5, as index 0 is the program itself. Finding both units noted shows
    // that the failed cancel didn't keep the next one from running.
    EXPECT_EQ(ReadFile(noted.string()).value_or(""),
              timers.CancelArguments(1)[5] + "\n" + timers.CancelArguments(std::nullopt)[5] + "\n");
}

// The order of the members matters: the bus comes up first, the variable then leads spawned
// deliveries to it, and the server connects to it. Destruction runs backwards, so the server has
// left before the daemon is stopped.
class Desktop : public testing::Test {
protected:
    PrivateSessionBus bus;
    Environment address{"DBUS_SESSION_BUS_ADDRESS", bus.Address()};
    TestNotificationServer server{bus.Address()};
    TempFolder folder;
};

TEST_F(Desktop, AClickHandsTheLinkToTheRunningGame) {
    // Held on the same folder that the request names, which is how the delivery finds this game
    // running.
    const InstanceLock game(folder.path);
    const pid_t delivery = StartDelivery(Request(folder.path));
    const auto shown = server.WaitForShown(1);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].appName, "Ringlet");
    EXPECT_EQ(shown[0].title, "Time for a quick sort?");
    EXPECT_EQ(shown[0].body, hostile);
    EXPECT_EQ(shown[0].actions[0], "default");
    EXPECT_EQ(shown[0].hints.at("desktop-entry"), "com.pellarin.ringlet");
    EXPECT_TRUE(shown[0].icon.ends_with("/share/icons/hicolor/scalable/apps/com.pellarin.ringlet.small_icon_1.svg"));
    EXPECT_TRUE(fs::exists(shown[0].icon));
    EXPECT_TRUE(shown[0].hints.at("image-path").ends_with("com.pellarin.ringlet.large_icon_1.svg"));

    server.Click(shown[0].id);
    EXPECT_EQ(LinkTo(game), NotificationLink(4711));
    EXPECT_EQ(ExitStatus(delivery), 0);
}

TEST_F(Desktop, AClickWithNoGameRunningStartsOneOnTheLink) {
    // A copy of the delivery beside a stand-in for the game, which notes what it was started with.
    const fs::path programs = folder / "bin";
    // Both programs go into one folder under their usual names, as the delivery looks for the game
    // beside itself. No lock is held on the data folder, so there is no running game to take the
    // link.
    fs::create_directory(programs);
    fs::copy_file(OwnFolder() / "ringlet-notify", programs / "ringlet-notify");
    fs::copy_file(SourceDir() + "/tests/sdk/record_command", programs / "ringlet");
    const std::string record = folder / "started";
    const Environment recordTo("RINGLET_TEST_RECORD", record);

    const pid_t delivery = StartDelivery(Request(folder.path), programs / "ringlet-notify");
    const auto shown = server.WaitForShown(1);
    ASSERT_EQ(shown.size(), 1U);
    server.Click(shown[0].id);
    EXPECT_EQ(ExitStatus(delivery), 0);
    // The game runs in a session of its own, and so may note its start a little later.
    for (int tries = 0; tries < 500 && !fs::exists(record); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(Trim(ReadFile(record).value_or("")), "--data-dir=" + folder.path + " -- " + NotificationLink(4711));
}

TEST_F(Desktop, ANotificationCancelledOrDismissedOpensNothing) {
    const InstanceLock game(folder.path);
    const pid_t cancelled = StartDelivery(Request(folder.path));
    ASSERT_EQ(server.WaitForShown(1).size(), 1U);
    kill(cancelled, SIGTERM);
    // A 0 means that the delivery handled the signal and left in order: a plain death by SIGTERM
    // would give -1.
    EXPECT_EQ(ExitStatus(cancelled), 0);
    EXPECT_EQ(server.WaitForClosed(1), std::vector<uint32_t>{1});

    const pid_t dismissed = StartDelivery(Request(folder.path));
    ASSERT_EQ(server.WaitForShown(2).size(), 2U);
    // Only the service itself is believed.
    ClickAsAStranger(bus.Address(), 2);
    // The stranger's click is sent before this, while the delivery still waits. Had it been
    // believed, the link would be with the game by the time the delivery has exited, so a single
    // Receive without polling is enough.
    server.Dismiss(2);
    EXPECT_EQ(ExitStatus(dismissed), 0);
    EXPECT_EQ(game.Receive(), std::nullopt);
}

TEST(DesktopWithoutNotifications, ADeliveryThatNothingCanShowFails) {
    // A bus without a notification service: the delivery can connect, and it is the showing that
    // fails.
    const PrivateSessionBus bus;
    const Environment address{"DBUS_SESSION_BUS_ADDRESS", bus.Address()};
    const TempFolder folder;
    EXPECT_NE(ExitStatus(StartDelivery(Request(folder.path))), 0);
}

TEST_F(Desktop, WithoutAServiceManagerTheGameSaysWhyAndShowsNothing) {
    const auto availability = OpenDesktopDelivery(folder.path, "");
    EXPECT_FALSE(availability.delivery);
    EXPECT_NE(availability.reason.find("systemd"), std::string::npos) << availability.reason;

    // Replaces the fixture's address for the rest of the test with a socket that doesn't exist.
    // The delivery started below inherits it.
    const Environment nowhere("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder / "no-bus");
    EXPECT_NE(OpenDesktopDelivery(folder.path, "").reason.find("no session bus"), std::string::npos);
    // Nor can a delivery show it, and it says so.
    EXPECT_NE(ExitStatus(StartDelivery(Request(folder.path))), 0);
}

}  // namespace
}  // namespace PL
