#include <algorithm>
#include <chrono>
#include <thread>
#include <unordered_set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "api/device/push_notification.h"
#include "base/text.h"
#include "core/dev_log.h"
#include "drive/driver.h"
#include "engine/services/files.h"
#include "sdk/notification_server.h"
#include "support/environment.h"
#include "support/source_dir.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

using Lines = std::vector<std::string>;

Lines JournalLines(const TempFolder& folder) {
    const std::string journal = ReadFile(folder / "journal.jsonl").value_or("");
    const auto lines = Split(Trim(journal), '\n');
    return {lines.begin(), lines.end()};
}

/// The journal's lines to one service from the `from`th on, as "name kind" or "name reason".
Lines Sent(const TempFolder& folder, std::string_view to, size_t from = 0) {
    Lines sent;
    const Lines lines = JournalLines(folder);
    for (size_t at = from; at < lines.size(); ++at) {
        const Json entry = ParseJson(lines[at]);
        const Json& params = entry["params"];
        const std::string detail = params.value("kind", params.value("reason", std::string()));
        if (entry["to"] == to && (to != "analytics" || entry["name"] == "push_open")) {
            sent.push_back(entry["name"].get<std::string>() + " " + detail);
        }
    }
    return sent;
}

size_t JournalLength(const TempFolder& folder) {
    return JournalLines(folder).size();
}

std::string IdOf(const TempFolder& folder, std::string_view kind) {
    for (const std::string& line : JournalLines(folder)) {
        const Json entry = ParseJson(line);
        if (entry["name"] == "schedule" && entry["params"]["kind"] == kind) {
            return std::to_string(entry["params"]["id"].get<int>());
        }
    }
    return "";
}

void Play(Driver& driver, const Lines& lines) {
    for (const std::string& line : lines) {
        ASSERT_EQ(driver.Execute(line)["ok"], true) << line;
    }
}

TEST(Notifications, AreKnownByTheirKindAlone) {
    const std::unordered_set<PushNotification> kinds{
        {PushType::DayOneRetention, "a"}, {PushType::DayOneRetention, "b"}, {PushType::DayThreeRetention, "a"}};
    EXPECT_EQ(kinds.size(), 2U);
    EXPECT_EQ(kinds.count({PushType::DayOneRetention, "c"}), 1U);
}

// Leaving plans the reminders, a click on one brings the player back and is counted, and coming back clears them.
TEST(Notifications, BringThePlayerBackOnceAndAreGoneOnReturn) {
    const TempFolder folder;
    Driver driver({.dataDirectory = folder.path});
    Play(driver, {"play 1", "focus 0"});
    const Lines planned = {"schedule DayZeroRetention", "schedule DayOneRetention", "schedule DayThreeRetention",
                           "schedule DaySevenRetention", "schedule DayFourteenRetention"};
    EXPECT_EQ(Sent(folder, "notifications"), (Lines{"permission_request ", "permission ", planned[0], planned[1],
                                                    planned[2], planned[3], planned[4]}));

    const size_t before = JournalLength(folder);
    Play(driver, {"link com.pellarin.ringlet://notification/" + IdOf(folder, "DayOneRetention"), "focus 1"});
    const Lines back = Sent(folder, "notifications", before);
    ASSERT_EQ(back.size(), 6U);
    EXPECT_EQ(back[0], "opened DayOneRetention");
    EXPECT_EQ(back[1], "cancel DayZeroRetention");
    EXPECT_EQ(Sent(folder, "analytics", before), Lines{"push_open not_active_1_day"});

    // Quitting plans as leaving does, and the next start clears it all again.
    const size_t second = JournalLength(folder);
    Play(driver, {"restart", "until board"});
    EXPECT_EQ(Sent(folder, "notifications", second),
              (Lines{planned[1], planned[2], planned[3], planned[4], "cancel DayOneRetention",
                     "cancel DayThreeRetention", "cancel DaySevenRetention", "cancel DayFourteenRetention"}));
}

// A run that can't show notifications says why only to those who ask for the log, since every test and script is
// such a run: without a window, and with a window's settings but no session bus.
TEST(Notifications, ThatCanNotBeShownAreMentionedOnlyInTheLogAtInfo) {
    const Environment noBus{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus"};
    const std::string line = "Notifications will be kept but not shown";
    const LogLevel before = DevLog::Level();
    for (const bool desktop : {false, true}) {
        for (const LogLevel level : {LogLevel::Warn, LogLevel::Info}) {
            DevLog::SetLevel(level);
            testing::internal::CaptureStderr();
            Driver({.desktopNotifications = desktop}).Execute("wait 0");
            const std::string printed = testing::internal::GetCapturedStderr();
            EXPECT_EQ(printed.find(line) != std::string::npos, level == LogLevel::Info) << desktop << printed;
        }
    }
    DevLog::SetLevel(before);
}

/// A desktop of the test's own: a session bus with a notification server, and a user service manager whose timers
/// fire at once, since the test can't wait for their hour.
class Desktop : public testing::Test {
protected:
    PrivateSessionBus bus;
    Environment address{"DBUS_SESSION_BUS_ADDRESS", bus.Address()};
    TestNotificationServer server{bus.Address()};
    HeldBusName serviceManager{bus.Address(), "org.freedesktop.systemd1"};
    TempFolder timers;
    Environment units{"RINGLET_TEST_UNITS", timers.path};
    TempFolder folder;
    Environment path{"PATH", SourceDir() + "/tests/app/service_manager:" + std::getenv("PATH")};
};

// The reminders planned as the player leaves reach the desktop, a click on one opens the game that runs, and coming
// back takes the rest off the screen.
TEST_F(Desktop, TheRemindersOfALeaveAreShownAndAClickComesBack) {
    Driver driver({.desktopNotifications = true, .dataDirectory = folder.path});
    Play(driver, {"play 1", "focus 0"});
    const auto shown = server.WaitForShown(5);
    ASSERT_EQ(shown.size(), 5U);
    std::vector<std::string> seen;
    for (const auto& notification : shown) {
        EXPECT_EQ(notification.appName, "Ringlet");
        seen.push_back(notification.title + " | " + notification.body);
    }
    std::ranges::sort(seen);
    EXPECT_EQ(seen, (Lines{"A week without rings | Can you still crack level 2?",
                           "The rings are in a muddle | Wind down with level 2.",
                           "Three minutes of calm | One small puzzle, and everything is in its place.",
                           "Time for a quick sort? | Level 2 is just as you left it.",
                           "We kept your place | Level 2 is ready when you are."}));

    const size_t before = JournalLength(folder);
    server.Click(shown[0].id);
    // The click travels through another process, on the machine's own time.
    for (int tries = 0; tries < 500 && Sent(folder, "notifications", before).empty(); ++tries) {
        Play(driver, {"wait 0.05"});
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Play(driver, {"focus 1"});
    const Lines back = Sent(folder, "notifications", before);
    ASSERT_FALSE(back.empty());
    EXPECT_TRUE(back[0].starts_with("opened ")) << back[0];
    EXPECT_EQ(Sent(folder, "analytics", before).size(), 1U);
    const auto closed = server.WaitForClosed(5);
    for (const auto& notification : shown) {
        EXPECT_NE(std::ranges::find(closed, notification.id), closed.end()) << notification.title << " stays";
    }
}

}  // namespace
}  // namespace PL
