/*
 * Plays the part of a phone's notification system on the desktop: it tracks a permission, keeps
 * the list of planned pushes and notes which one was clicked. The list is loaded on construction
 * and written back whole after each change, so it carries over between runs. Scheduling and
 * cancelling update the list and the journal first and then pass the work to the delivery, if
 * there is one. A permission request moves the status to pending, and AskThePlayer settles it in a
 * later step.
 */
#include "sdk/notifications/desktop_push_provider.h"

#include <algorithm>

#include "engine/services/engine_log.h"
#include "engine/services/preference_store.h"
#include "sdk/journal.h"

namespace PL {
namespace {

constexpr const char* service = "notifications";
constexpr const char* permissionKey = "notification_permission";
constexpr const char* channelKey = "notification_channel";
constexpr const char* heldKey = "notifications_held";
constexpr int firstLevelThatAsks = 33;

// The form in which the channel is stored, as JSON text under its own key.
struct ChannelRecord {
    void MapJson(JsonFields& f) {
        f("id", id);
        f("name", name);
        f("description", description);
        f("importance", importance);
    }

    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

}  // namespace

DesktopPushProvider::DesktopPushProvider(Setup setup) : setup(std::move(setup)), scope(this->setup.scheduler) {
    // The system knows what it holds before the game sets it up, and the click that started the game comes first.
    LoadHeld();
}

void DesktopPushProvider::Configure() {
    if (setup.settings.platformLevel >= firstLevelThatAsks) {
        // These are the numbers that AskThePlayer stores: 1 for allowed and 2 for denied. A
        // missing value reads as 0 and leaves the question open. Below the asking level nothing is
        // read, and the status changes only with a request.
        const int stored = setup.store.GetInt(permissionKey, 0);
        status = stored == 1   ? ProviderPermissionStatus::Allowed
                 : stored == 2 ? ProviderPermissionStatus::Denied
                               : ProviderPermissionStatus::NotDetermined;
    }
}

void DesktopPushProvider::TryRequestPermission() {
    // A request that is pending must not start a second question, and an allowed one has nothing
    // to ask. After a denial the question may be put again.
    if (status != ProviderPermissionStatus::NotDetermined && status != ProviderPermissionStatus::Denied) {
        return;
    }
    // Done before the level is looked at, so the channel is registered whether or not the player
    // has to be asked.
    RegisterChannel();
    if (setup.settings.platformLevel < firstLevelThatAsks) {
        // Posting needs no permission there.
        status = ProviderPermissionStatus::Allowed;
        return;
    }
    // Set before the event is raised, so a handler that asks again is turned away by the check
    // above.
    status = ProviderPermissionStatus::RequestPending;
    setup.journal.Write(service, "permission_request");
    notificationPermissionShowed.Raise();
    scope.Run(AskThePlayer());
}

Task<> DesktopPushProvider::AskThePlayer() {
    co_await scope.NextFrame();
    // Any text other than "allow" counts as a refusal.
    const bool allowed = setup.settings.permission == "allow";
    // The answer is stored and the status set before the event below, so its handlers already find
    // the new state.
    setup.store.SetInt(permissionKey, allowed ? 1 : 2);
    setup.journal.Write(service, "permission", {{"allowed", allowed ? "true" : "false"}});
    status = allowed ? ProviderPermissionStatus::Allowed : ProviderPermissionStatus::Denied;
    notificationPermissionStatusChanged.Raise(status);
}

void DesktopPushProvider::RegisterChannel() {
    const ChannelRecord channel{channelId, channelName, channelDescription, defaultImportance};
    setup.store.SetString(channelKey, ToJson(channel));
}

std::optional<std::string> DesktopPushProvider::Channel() const {
    return setup.store.GetString(channelKey);
}

void DesktopPushProvider::SchedulePush(const ProviderPush& push) {
    // An earlier entry with the same id is replaced, so the list holds one for each id and the
    // searches by id can stop at the first.
    std::erase_if(held, [&push](const Held& entry) { return entry.id == push.id; });
    held.push_back({push.id, push.kind, push.fireTime});
    Store();
    setup.journal.WriteTyped(service, "schedule",
                             {{"id", int64_t{push.id}},
                              {"kind", push.kind},
                              {"channel", std::string(channelId)},
                              {"fire_time", setup.clock.zone.ToIso(push.fireTime)}});
    if (setup.delivery) {
        // The fire time is in the clock's zone, as the journal shows it, while the delivery works
        // in UTC.
        setup.delivery->Schedule(push, setup.clock.zone.ToUtc(push.fireTime), setup.clock.UtcNow());
    }
}

void DesktopPushProvider::CancelPush(int id) {
    const auto found = std::ranges::find(held, id, &Held::id);
    // An id that is not held is passed over: nothing is journaled and no timer command is sent.
    if (found == held.end()) {
        return;
    }
    // Forget only writes the journal line, and it needs the entry, so it comes before the removal.
    Forget(*found);
    held.erase(found);
    Store();
    if (setup.delivery) {
        setup.delivery->Cancel(id);
    }
}

void DesktopPushProvider::CancelAllPushes() {
    for (const Held& entry : held) {
        Forget(entry);
    }
    held.clear();
    Store();
    // Also those that an earlier run could not note, and those on the screen.
    if (setup.delivery) {
        setup.delivery->CancelAll();
    }
}

int DesktopPushProvider::GetLastRespondedPush() {
    // Each click is handed out once: after a click on 7 the first call gives 7, and the next gives
    // -1.
    return std::exchange(lastResponded, -1);
}

bool DesktopPushProvider::Open(std::string_view link) {
    const auto id = NotificationOfLink(link);
    if (!id) {
        return false;
    }
    // The entry may be gone by the time of the click. The id still counts, and the journal then
    // gets an empty kind. An entry that is found stays in the list.
    const auto found = std::ranges::find(held, *id, &Held::id);
    lastResponded = *id;
    setup.journal.WriteTyped(service, "opened",
                             {{"id", int64_t{*id}}, {"kind", found != held.end() ? found->kind : std::string()}});
    return true;
}

void DesktopPushProvider::LoadHeld() {
    if (const auto text = setup.store.GetString(heldKey)) {
        try {
            // If the text can't be read, the assignment does not happen and the list stays empty.
            // The stored text is replaced at the next Store.
            held = FromJson<std::vector<Held>>(*text, setup.clock.zone);
        } catch (const JsonError& error) {
            EngineLog::Warning(std::string("The notifications held were forgotten: ") + error.what());
        }
    }
}

void DesktopPushProvider::Forget(const Held& entry) {
    setup.journal.WriteTyped(service, "cancel",
                             {{"id", int64_t{entry.id}},
                              {"kind", entry.kind},
                              {"channel", std::string(channelId)},
                              {"fire_time", setup.clock.zone.ToIso(entry.fireTime)}});
}

void DesktopPushProvider::Store() {
    // The zone has to be the one that LoadHeld reads with, or the fire times would shift between
    // runs.
    setup.store.SetString(heldKey, ToJson(held, setup.clock.zone));
}

}  // namespace PL
