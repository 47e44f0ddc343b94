/*
 * Keeps the shipped skins by id and a pointer to the active one, and raises skinChanged when that
 * is switched. The start-up step asks for the holiday skin if its event is on, and otherwise
 * leaves the current look alone.
 */
#include "economy/reskin/reskin_service.h"

#include "core/dev_log.h"
#include "economy/reskin/holiday_events.h"

namespace PL {

ReskinService::ReskinService(const std::vector<Skin>& skins) {
    for (const Skin& shipped : skins) {
        // A later skin replaces an earlier one with the same id.
        skinMap.insert_or_assign(shipped.id, shipped);
    }
}

void ReskinService::AddSkin(std::string_view id) {
    const Skin* found = FindOrWarn(id);
    // Adding the skin that is already active raises no event. Comparing addresses is enough, as
    // the map is not changed after construction.
    if (found && found != skin) {
        Activate(found);
        DevLog::Info(LogCategory::Reskin, "Skin added: {}", id);
    }
}

void ReskinService::RemoveSkin(std::string_view id) {
    if (FindOrWarn(id) && skin) {
        Activate(nullptr);
        DevLog::Info(LogCategory::Reskin, "Skin removed: {}", id);
    }
}

void ReskinService::ResetAllSkin() {
    Activate(nullptr);
    DevLog::Info(LogCategory::Reskin, "Skins set default");
}

const Skin* ReskinService::FindOrWarn(std::string_view id) const {
    const auto found = skinMap.find(id);
    if (found == skinMap.end()) {
        DevLog::Warn(LogCategory::Reskin, "Skin with id {} not found", id);
        return nullptr;
    }
    return &found->second;
}

void ReskinService::Activate(const Skin* next) {
    // Set before the event is raised, so that handlers calling ActiveSkin see the new look.
    skin = next;
    skinChanged.Raise();
}

void ReskinLifecycle::Configure() {
    if (eventsDataPresenter.IsEventActive(holidayThemeId)) {
        reskinService.AddSkin(holidayThemeId);
    }
}

}  // namespace PL
