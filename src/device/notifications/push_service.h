#pragma once

#include <vector>

#include "api/device/push_service.h"
#include "base/scope.h"

namespace PL {

class IPreferences;
class IPushProvider;
class ITimeSource;
class TimeZone;

/// The game's side of the device's notifications: the list of those it handed over, one of each kind, kept in the
/// preferences between runs, and the permission that all but the question for the last click depend on.
class BasicPushService final : public IPushService {
public:
    struct Setup {
        Scheduler& scheduler;
        IPushProvider& provider;
        IPreferences& preferences;
        const ITimeSource& timeSource;
        const TimeZone& zone;
    };

    explicit BasicPushService(const Setup& setup);

    bool IsAllowed() const override { return isAllowed; }
    Event<>& NotificationPermissionShowed() override;
    void Configure() override;
    Task<> Initialize() override;
    Task<> TryRequestPermission() override;
    void SchedulePush(const PushNotification& notification) override;
    void CancelPush(const PushNotification& notification) override;
    void ReschedulePush(const PushNotification& notification) override;
    void CancelAllPushes() override;
    std::optional<PushNotification> GetLastRespondedPush() override;
    void LoadPendingPushes() override;
    void SavePendingPushes() override;

    const std::vector<PendingPushData>& PendingPushes() const { return pendingPushes; }

private:
    int NewProviderId() const;

    Setup setup;
    bool isAllowed = false;
    std::vector<PendingPushData> pendingPushes;
    Scope scope;
};

}  // namespace PL
