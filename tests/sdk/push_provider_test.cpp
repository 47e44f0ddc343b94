/*
 * Runs the push provider against a delivery that only notes its calls, with the fixture's store,
 * clock and journal. A further run of the game is played by building the provider anew over the
 * same store, so whatever it still knows must have been saved there. The answer to a permission
 * request arrives only once RunFor lets time pass. Signalled events, journal lines and noted calls
 * are then compared with what was expected.
 */
#include "sdk/notifications/desktop_push_provider.h"
#include "support/service_fixture.h"

namespace PL {
namespace {

/// Notes what reaches the desktop.
struct FakeDelivery final : IDesktopDelivery {
    void Schedule(const ProviderPush& push, DateTime fireUtc, DateTime /*nowUtc*/) override {
        calls.push_back(fmt::format("schedule {} {}", push.id, fireUtc.Format("yyyy-MM-dd HH:mm")));
    }
    void Cancel(int id) override { calls.push_back(fmt::format("cancel {}", id)); }
    void CancelAll() override { calls.emplace_back("cancel all"); }

    std::vector<std::string> calls;
};

struct PushProvider : ServiceFixture {
    /// A run of the game: a provider over the same store, as the device would keep it.
    DesktopPushProvider& Run(NotificationSettings settings = {}) {
        Start(std::move(settings)).Configure();
        connections += provider->notificationPermissionShowed.Connect([this] { events.emplace_back("showed"); });
        connections += provider->notificationPermissionStatusChanged.Connect(
            [this](ProviderPermissionStatus status) { events.push_back(EnumName(status)); });
        return *provider;
    }

    /// Before the game has set the device up.
    DesktopPushProvider& Start(NotificationSettings settings = {}) {
        auto delivery = std::make_unique<FakeDelivery>();
        // Taken before the delivery is moved into the provider, which owns it from then on. The
        // pointer is good only until the next Start.
        desktop = delivery.get();
        // Destroys the previous provider together with its delivery before building the new one,
        // so calls starts empty in each run while events goes on growing.
        provider.emplace(
            DesktopPushProvider::Setup{scheduler, clock, journal, store, std::move(settings), std::move(delivery)});
        return *provider;
    }

    std::vector<std::string> Journaled(std::string_view name) const {
        std::vector<std::string> lines;
        for (const JournalEntry& entry : journal.Entries("notifications", name)) {
            // A push without a fire time leaves the last part empty, which is why some expected
            // lines end in a space.
            lines.push_back(entry.Param("id") + " " + entry.Param("kind") + " " + entry.Param("fire_time"));
        }
        return lines;
    }

    std::optional<DesktopPushProvider> provider;
    FakeDelivery* desktop = nullptr;
    std::vector<std::string> events;
    Connections connections;
};

TEST_F(PushProvider, AsksOnlyFromLevel33AndRemembersTheAnswer) {
    struct Case {
        int level;
        const char* answer;
        ProviderPermissionStatus atNextStart;
        std::vector<std::string> events;
    };
    // At 32 nothing is asked: the permission counts as allowed at once, "deny" never comes into
    // play, and the next start finds nothing remembered. At 33 the request stays pending until
    // time passes, and the answer outlives the run.
    const std::vector<Case> cases = {
        {32, "deny", ProviderPermissionStatus::NotDetermined, {}},
        {33, "allow", ProviderPermissionStatus::Allowed, {"showed", "Allowed"}},
        {33, "deny", ProviderPermissionStatus::Denied, {"showed", "Denied"}},
    };
    for (const Case& test : cases) {
        // Without this the third case would start with the answer saved by the second.
        store.DeleteKey("notification_permission");
        events.clear();
        DesktopPushProvider& first = Run({.platformLevel = test.level, .permission = test.answer});
        first.TryRequestPermission();
        EXPECT_EQ(first.Status(),
                  test.level > 32 ? ProviderPermissionStatus::RequestPending : ProviderPermissionStatus::Allowed);
        RunFor(0.1);
        EXPECT_EQ(events, test.events) << test.level << test.answer;
        EXPECT_NE(first.Channel().value_or("").find("pl_retention_channel"), std::string::npos);
        EXPECT_EQ(Run({.platformLevel = test.level}).Status(), test.atNextStart) << test.level << test.answer;
    }
}

TEST_F(PushProvider, AskedAgainAfterARefusal) {
    Run({.permission = "deny"}).TryRequestPermission();
    RunFor(0.1);
    DesktopPushProvider& next = Run({.permission = "allow"});
    EXPECT_EQ(next.Status(), ProviderPermissionStatus::Denied);
    next.TryRequestPermission();
    RunFor(0.1);
    EXPECT_EQ(next.Status(), ProviderPermissionStatus::Allowed);
    next.TryRequestPermission();
    EXPECT_EQ(events, (std::vector<std::string>{"showed", "Denied", "showed", "Allowed"}));
}

TEST_F(PushProvider, KeepsWhatItHoldsAcrossRunsAndCancelsIt) {
    const DateTime morning = DateTime::Of(2026, 6, 11, 10, 0, 0, DateTimeKind::Local);
    Run().SchedulePush({.id = 5, .kind = "DayOneRetention", .title = "t", .body = "b", .fireTime = morning});
    provider->SchedulePush({.id = 6, .kind = "DayThreeRetention", .fireTime = morning.AddDays(2)});
    // 10:00 local is 08:00 UTC, as the fixture's zone is two hours ahead in June. The desktop is
    // given UTC, while the journal keeps local time with its offset.
    EXPECT_EQ(desktop->calls, (std::vector<std::string>{"schedule 5 2026-06-11 08:00", "schedule 6 2026-06-13 08:00"}));
    EXPECT_EQ(Journaled("schedule"), (std::vector<std::string>{"5 DayOneRetention 2026-06-11T10:00:00+02:00",
                                                               "6 DayThreeRetention 2026-06-13T10:00:00+02:00"}));

    DesktopPushProvider& next = Run();
    // 99 was never scheduled and reaches neither the desktop nor the journal. 6 comes from the run
    // before, so its kind and time were read from the store. Only 5 is left for the last call to
    // journal.
    next.CancelPush(99);
    next.CancelPush(6);
    next.CancelAllPushes();
    EXPECT_EQ(desktop->calls, (std::vector<std::string>{"cancel 6", "cancel all"}));
    EXPECT_EQ(Journaled("cancel"), (std::vector<std::string>{"6 DayThreeRetention 2026-06-13T10:00:00+02:00",
                                                             "5 DayOneRetention 2026-06-11T10:00:00+02:00"}));
    // JSON that breaks off in the middle. The run has only to start without throwing.
    store.SetString("notifications_held", "[{\"id\":");
    Run();
}

TEST_F(PushProvider, ANotificationsLinkIsTheResponseOnce) {
    DesktopPushProvider& device = Run();
    device.SchedulePush({.id = 8, .kind = "DayOneRetention"});
    EXPECT_FALSE(device.Open("com.pellarin.ringlet://menu/unlock"));
    EXPECT_EQ(device.GetLastRespondedPush(), -1);
    EXPECT_TRUE(device.Open("com.pellarin.ringlet://notification/8"));
    EXPECT_EQ(Journaled("opened"), std::vector<std::string>{"8 DayOneRetention "});
    // Reading the response uses it up: 8 the first time, then -1 for none.
    EXPECT_EQ(device.GetLastRespondedPush(), 8);
    EXPECT_EQ(device.GetLastRespondedPush(), -1);

    // A click that starts the game is heard before the game sets the device up, and still names its kind.
    journal.Clear();
    // Open comes before Configure here. With the journal cleared, the line found below belongs to
    // this click, and its kind can only come from the store.
    Start().Open("com.pellarin.ringlet://notification/8");
    provider->Configure();
    EXPECT_EQ(Journaled("opened"), std::vector<std::string>{"8 DayOneRetention "});
    EXPECT_EQ(provider->GetLastRespondedPush(), 8);
}

}  // namespace
}  // namespace PL
