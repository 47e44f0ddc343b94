/*
 * Starts crash reporting once the analytics service reports its dependencies as available.
 */
#include "analytics/firebase_init.h"

#include "base/enum.h"
#include "core/dev_log.h"
#include "engine/services/device.h"
#include "sdk/analytics_service.h"
#include "sdk/crash_reporter.h"

namespace PL {

Task<> FirebaseInit::Initialize() {
    const DependencyStatus status = co_await service.CheckAndFixDependencies();
    // The failure is logged and the task completes normally, so whoever awaits it sees no error;
    // the crash reporter is left untouched.
    if (status != DependencyStatus::Available) {
        DevLog::Error(LogCategory::Analytics, "Could not resolve all Firebase dependencies: {}", EnumName(status));
        co_return;
    }
    crashReporter.SetCollectionEnabled(true);
    crashReporter.SetUserId(device.uniqueIdentifier);
    DevLog::Info(LogCategory::Analytics, "Firebase initialized");
}

}  // namespace PL
