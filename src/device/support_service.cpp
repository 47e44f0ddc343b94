/*
 * Opening support starts two tasks in one scope: one collects device, player and attribution
 * details and adds them to the desk as hidden fields, the other opens the desk and watches it
 * until it closes. The shared showing flag makes a further request a no-op while the desk is up.
 * Listeners learn of both ends of the visit through the opened and closed events.
 */
#include "device/support_service.h"

#include <utility>

#include <fmt/core.h>

#include "api/analytics/adjust_id_config.h"
#include "api/device/native_shim.h"
#include "api/puzzle/levels_controller.h"
#include "core/persistence/preferences.h"
#include "engine/services/device.h"
#include "remote/backend/device_info.h"
#include "sdk/support_desk.h"

namespace PL {
namespace {

// The ids of the hidden fields in the desk's ticket form.
constexpr int64_t fieldVersion = 360026349658;
constexpr int64_t fieldDevice = 1900001936313;
constexpr int64_t fieldIdfa = 7981800471697;
constexpr int64_t fieldIdfv = 360025776937;
constexpr int64_t fieldIsUserNew = 360027935258;
constexpr int64_t fieldLevelCompleted = 8001961338257;
constexpr int64_t fieldAdjustId = 12337611911697;

}  // namespace

void ZendeskService::OpenSupport() {
    if (!isShowing) {
        scope.Run(AttachFields());
        scope.Run(ShowDesk());
    }
}

Task<> ZendeskService::AttachFields() {
    const Device& device = setup.device;
    const DeviceInfo info = co_await DeviceInfo::GetInfo(setup.shim, device, setup.scheduler);
    ISupportDesk& desk = setup.desk;
    // A version 1.4 with build number 77 goes in as "1.4 (77)".
    desk.AddInvisibleCustomField(
        fieldVersion, fmt::format("{} ({})", device.application.version, setup.shim.ApplicationBuildNumber()));
    desk.AddInvisibleCustomField(fieldDevice, device.system.model + "/" + device.system.operatingSystem);
    // An id that the device does not give is sent as empty text, so the field is added either way.
    desk.AddInvisibleCustomField(fieldIdfa, info.idfa.value_or(""));
    desk.AddInvisibleCustomField(fieldIdfv, info.idfv.value_or(""));
    desk.AddInvisibleCustomField(fieldIsUserNew, setup.preferences.IsUpdateFromOldVersion() ? "old_user" : "new_user");
    desk.AddInvisibleCustomField(fieldLevelCompleted, std::to_string(setup.levelsController.TotalLevelIndex()));
    desk.AddInvisibleCustomField(fieldAdjustId, setup.adjustIdConfig.CachedAdId().value_or(""));
}

Task<> ZendeskService::ShowDesk() {
    setup.desk.OpenSupport("");
    // Raised before the event, so a listener of opened that asks for support again finds the desk
    // showing and starts nothing.
    isShowing = true;
    opened.Raise();
    co_await scope.WaitUntil([this] { return !setup.desk.IsOpen(); });
    // Lowered before the event, so a listener of closed can open the desk again at once.
    isShowing = false;
    closed.Raise();
}

}  // namespace PL
