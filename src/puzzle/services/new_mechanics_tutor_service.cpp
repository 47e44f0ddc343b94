/*
 * Opens a tutorial popup when the loaded level has a special column that hasn't been explained
 * yet. A level load and the closing of that popup both run the same search, so several new
 * mechanics on one level are taught one after another.
 */
#include "puzzle/services/new_mechanics_tutor_service.h"

#include "core/persistence/one_time_invoker.h"
#include "puzzle/rules/level_model.h"
#include "ui/popup_manager.h"

namespace PL {
namespace {

struct Lesson {
    Mechanics mechanic;
    const char* markerKey;
    bool (*isOn)(const ILevelModel&);
};

// The order here is the order of teaching: a level with both cloth and ice as news explains cloth
// first.
constexpr Lesson lessons[] = {
    {Mechanics::Cloth, "mechanics.cloth.tutorial_showed", HasClothMechanic},
    {Mechanics::Ice, "mechanics.ice.tutorial_showed", HasIceMechanic},
    {Mechanics::Bush, "mechanics.bush.tutorial_showed", HasBushMechanic},
};

}  // namespace

NewMechanicsTutorService::NewMechanicsTutorService(IPrefsPersistence& persistence, const ILevelsController& levels,
                                                   UIPopupManager& popups)
    : persistence(persistence), levels(levels), popups(popups) {
    connections += levels.levelLoaded.Connect([this] { ExplainNextMechanic(); });
    connections += popups.popupHide.Connect([this](const UIPopupView& view) {
        if (view.PopupId() == UIPopup::NewMechanicTutor) {
            ExplainNextMechanic();
        }
    });
}

void NewMechanicsTutorService::ExplainNextMechanic() {
    const auto level = levels.CurrentLevel();
    for (const Lesson& lesson : lessons) {
        // The popup check comes before the one-time marker is touched, so a lesson that has to
        // wait isn't used up and is found again after the next hide.
        if (level && lesson.isOn(*level) && !popups.IsPopupActive(UIPopup::NewMechanicTutor)) {
            const NewMechanicsTutorViewParams params{{}, lesson.mechanic};
            OneTimeInvoker(persistence, lesson.markerKey, [&] {
                popups.Create<UIPopupView>(UIPopup::NewMechanicTutor, params);
            }).Invoke();
        }
    }
}

}  // namespace PL
