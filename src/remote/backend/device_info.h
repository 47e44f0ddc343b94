#pragma once

#include <optional>
#include <string>

#include "base/task.h"

namespace PL {

class INativeShim;
class Scheduler;
struct Device;

/// How the back end tells one device from another. A missing id is left out of requests; an empty one is sent.
struct DeviceInfo {
    /// Completes on the main thread, once the platform has answered about the advertising id.
    static Task<DeviceInfo> GetInfo(INativeShim& shim, const Device& device, Scheduler& scheduler);

    std::string ToString() const;

    std::optional<std::string> idfv;
    std::string region;
    std::string device;
    std::optional<std::string> idfa;
    std::optional<std::string> androidId;
    std::string appVersion;
    std::string acceptLanguages;
    std::string timeZone;
};

}  // namespace PL
