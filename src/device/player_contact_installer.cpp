/*
 * Builds the review, rate-us and support objects from the engine and the services in Setup.
 */
#include "device/player_contact_installer.h"

#include "engine/engine.h"

namespace PL {

// Declaration order, not the order of this list, decides what is built first: reviewManager
// belongs before rateUs, and supportDesk before support, since each is handed to the other.
PlayerContactInstaller::PlayerContactInstaller(const Setup& setup)
    : reviewManager(setup.engine.scheduler, setup.journal),
      rateUs(setup.engine.scheduler, setup.preferences, reviewManager),
      rateUsPopupProvider(setup.preferences, setup.remoteConfig, setup.levelsController, setup.popupManager),
      supportDesk(setup.engine.canvas.Root(CanvasLayer::System), setup.journal, setup.engine.clock,
                  setup.engine.device.dataDirectory),
      support({.scheduler = setup.engine.scheduler,
               .desk = supportDesk,
               .device = setup.engine.device,
               .shim = setup.shim,
               .adjustIdConfig = setup.adjustIdConfig,
               .levelsController = setup.levelsController,
               .preferences = setup.preferences}) {}

}  // namespace PL
