#pragma once

#include "core/service_initialize.h"

namespace PL {

class IAnalyticsService;
class ICrashReporter;
struct Device;

/// Checks that the analytics service can run, and then switches crash reports on. The game starts either way.
class FirebaseInit final : public IServiceInitialize {
public:
    FirebaseInit(IAnalyticsService& service, ICrashReporter& crashReporter, const Device& device)
        : service(service), crashReporter(crashReporter), device(device) {}

    Task<> Initialize() override;

private:
    IAnalyticsService& service;
    ICrashReporter& crashReporter;
    const Device& device;
};

}  // namespace PL
