/*
 * Collects what identifies a device into one record. The values that the platform shim and the
 * device give at once are read first, and the advertising id is awaited last, because it comes
 * through a callback.
 */
#include "remote/backend/device_info.h"

#include <fmt/core.h>

#include "api/device/native_shim.h"
#include "base/scheduler.h"
#include "engine/services/device.h"

namespace PL {

Task<DeviceInfo> DeviceInfo::GetInfo(INativeShim& shim, const Device& device, Scheduler& scheduler) {
    DeviceInfo info;
    info.idfv = shim.VendorIdentifier();
    info.region = shim.LocaleCurrentRegionCode();
    info.acceptLanguages = shim.NetworkAcceptLanguages();
    info.device = device.system.model;
    info.appVersion = device.application.version;
    info.androidId = shim.RawAndroidId();
    info.timeZone = shim.TimeZoneId();

    const Completion<std::optional<std::string>> advertisingId;
    shim.AdvertisingIdentifierAsync([advertisingId, &scheduler](std::optional<std::string> id) {
        // The answer goes through the scheduler, so that the waiting coroutine is not resumed
        // inside the platform's callback.
        scheduler.Post([advertisingId, id = std::move(id)] { advertisingId.Set(id); });
    });
    info.idfa = co_await advertisingId;
    co_return info;
}

// A missing id prints the same as an empty one.
std::string DeviceInfo::ToString() const {
    return fmt::format(
        "\nIdfv={}\nIdfa={}\nRegion={}\nDevice={}\nAppVersion={}\nAcceptLanguages={}\nAndroidId={}\nTimeZoneId={}\n",
        idfv.value_or(""), idfa.value_or(""), region, device, appVersion, acceptLanguages, androidId.value_or(""),
        timeZone);
}

}  // namespace PL
