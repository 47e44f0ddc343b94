/*
 * Pairs each notification with the integer id that the provider knows it by, and keeps that list
 * in step with what the provider holds. Scheduling and cancelling change the list in memory only,
 * so the caller has to call SavePendingPushes afterwards. Initialize or TryRequestPermission must
 * have found the permission granted first; until then those calls log an error and do nothing.
 */
#include "device/notifications/push_service.h"

#include <algorithm>
#include <climits>

#include "base/enum.h"
#include "core/dev_log.h"
#include "core/persistence/preferences.h"
#include "core/time/time_source.h"
#include "sdk/notifications/push_provider.h"

namespace PL {

BasicPushService::BasicPushService(const Setup& setup) : setup(setup), scope(setup.scheduler) {}

Event<>& BasicPushService::NotificationPermissionShowed() {
    return setup.provider.notificationPermissionShowed;
}

void BasicPushService::Configure() {
    setup.provider.Configure();
    // Every status but Allowed is passed on as false. The event leaves isAllowed as it is; the two
    // permission tasks set that.
    scope.Listen(setup.provider.notificationPermissionStatusChanged, [this](ProviderPermissionStatus status) {
        notificationPermission.Raise(status == ProviderPermissionStatus::Allowed);
    });
    LoadPendingPushes();
}

Task<> BasicPushService::Initialize() {
    if (setup.provider.Status() != ProviderPermissionStatus::NotDetermined) {
        isAllowed = setup.provider.Status() == ProviderPermissionStatus::Allowed;
        co_return;
    }
    co_await TryRequestPermission();
}

Task<> BasicPushService::TryRequestPermission() {
    setup.provider.TryRequestPermission();
    // Any status other than RequestPending ends the wait, and only Allowed turns isAllowed on.
    co_await scope.WaitUntil([this] { return setup.provider.Status() != ProviderPermissionStatus::RequestPending; });
    isAllowed = setup.provider.Status() == ProviderPermissionStatus::Allowed;
}

void BasicPushService::SchedulePush(const PushNotification& notification) {
    if (!isAllowed) {
        DevLog::Error("Can't schedule push because provider is not allowed");
        return;
    }
    // PushNotification's own equality decides what a duplicate is. The pending entry stays as it
    // was, so a changed one has to go through ReschedulePush.
    if (std::ranges::find(pendingPushes, notification, &PendingPushData::push) != pendingPushes.end()) {
        DevLog::Info("Push {} already scheduled", EnumName(notification.id));
        return;
    }
    const int id = NewProviderId();
    pendingPushes.push_back({id, notification});
    DevLog::Info("Push with type: {} scheduled", EnumName(notification.id));
    setup.provider.SchedulePush({
        .id = id,
        .kind = EnumName(notification.id),
        .title = notification.title,
        .body = notification.body,
        .fireTime = notification.fireTime,
        .smallIcon = notification.iconData.androidSmallIcon,
        .largeIcon = notification.iconData.androidLargeIcon,
    });
}

void BasicPushService::CancelPush(const PushNotification& notification) {
    if (!isAllowed) {
        DevLog::Error("Can't cancel push because provider is not allowed");
        return;
    }
    const auto found = std::ranges::find(pendingPushes, notification, &PendingPushData::push);
    if (found == pendingPushes.end()) {
        DevLog::Info("Push not scheduled");
        return;
    }
    // Copied first, because erase invalidates found.
    const int id = found->id;
    pendingPushes.erase(found);
    setup.provider.CancelPush(id);
}

void BasicPushService::ReschedulePush(const PushNotification& notification) {
    if (!isAllowed) {
        DevLog::Error("Can't reschedule push because provider is not allowed");
        return;
    }
    // Without this, SchedulePush would turn away a notification equal to a pending one. If none is
    // pending, the cancel merely logs that.
    CancelPush(notification);
    SchedulePush(notification);
}

void BasicPushService::CancelAllPushes() {
    if (!isAllowed) {
        DevLog::Error("Can't cancel pushes because provider is not allowed");
        return;
    }
    pendingPushes.clear();
    setup.provider.CancelAllPushes();
}

std::optional<PushNotification> BasicPushService::GetLastRespondedPush() {
    const int id = setup.provider.GetLastRespondedPush();
    const auto found = std::ranges::find(pendingPushes, id, &PendingPushData::id);
    // A negative id means no click; NewProviderId never makes one.
    if (id < 0 || found == pendingPushes.end()) {
        return std::nullopt;
    }
    PushNotification notification = found->push;
    // Once erased, the same click yields nothing more unless an older list is loaded again.
    pendingPushes.erase(found);
    return notification;
}

void BasicPushService::LoadPendingPushes() {
    const std::string json = setup.preferences.PendingPushesJson();
    // Cleared before reading, so that missing or unreadable text leaves an empty list, not the
    // previous one.
    pendingPushes.clear();
    if (json.empty()) {
        return;
    }
    try {
        // The optional lets a JSON null be read as an empty list.
        pendingPushes = FromJson<std::optional<std::vector<PendingPushData>>>(json, setup.zone)
                            .value_or(std::vector<PendingPushData>());
    } catch (const JsonError& error) {
        // Nothing can be cancelled by an id that can't be read; the device's own list still can be.
        DevLog::Warn("The pending notifications could not be read: {}", std::string(error.what()));
    }
}

void BasicPushService::SavePendingPushes() {
    setup.preferences.SetPendingPushesJson(ToJson(pendingPushes, setup.zone));
}

/// From the moment, so that ids spread, but never one that is pending, so that no push replaces another.
int BasicPushService::NewProviderId() const {
    // An FNV-1a hash over the digits of the time; the unsigned product wraps around by definition.
    uint32_t hash = 2166136261U;
    for (const char digit : setup.timeSource.Now().Format("yyMMddHHmmssffffff")) {
        hash = (hash ^ static_cast<unsigned char>(digit)) * 16777619U;
    }
    // The mask drops the top bit and keeps the id from being negative: 0x80000005 becomes 5.
    int id = static_cast<int>(hash & INT_MAX);
    while (std::ranges::find(pendingPushes, id, &PendingPushData::id) != pendingPushes.end()) {
        // With 5 and 6 pending, 5 moves on to 7. The largest int goes to 0, as adding one would
        // overflow.
        id = id == INT_MAX ? 0 : id + 1;
    }
    return id;
}

}  // namespace PL
