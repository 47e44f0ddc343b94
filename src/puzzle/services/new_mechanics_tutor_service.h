#pragma once

#include "api/puzzle/levels_controller.h"
#include "ui/popup_view.h"

namespace PL {

class IPrefsPersistence;
class UIPopupManager;

/// The special columns as the player knows them: locked by a colour, receive-only, and locked by neighbours.
enum class Mechanics { None = 0, Cloth = 1, Ice = 2, Bush = 3 };

/// What the popup `NewMechanicTutor` is handed.
struct NewMechanicsTutorViewParams : BaseViewParams {
    Mechanics mechanicType = Mechanics::None;
};

/// Explains each column mechanic once per installation, when a level that has it first loads. There is only one such
/// popup, so a second mechanic on the same level waits until the first has been dismissed.
class NewMechanicsTutorService {
public:
    NewMechanicsTutorService(IPrefsPersistence& persistence, const ILevelsController& levels, UIPopupManager& popups);

private:
    void ExplainNextMechanic();

    IPrefsPersistence& persistence;
    const ILevelsController& levels;
    UIPopupManager& popups;
    Connections connections;
};

}  // namespace PL
