/*
 * Builds the consent objects for the run and wires them together: the presenter and the consent
 * service both put their views on the startup layer and share one set of legal pages.
 */
#include "app/consent/consent_installer.h"

#include "engine/engine.h"

namespace PL {

ConsentInstaller::ConsentInstaller(const Setup& setup)
    : settings(setup.engine.settings.Get<ConsentSettings>("consent")),
      legalPages(setup.engine),
      attPresenter({.popupParent = setup.engine.canvas.Root(CanvasLayer::Startup),
                    .legalPages = legalPages,
                    .preferences = setup.preferences,
                    .analyticsTracker = setup.analyticsTracker,
                    .updateDeviceInfo = setup.updateDeviceInfo}),
      service({.formParent = setup.engine.canvas.Root(CanvasLayer::Startup),
               .store = setup.engine.store,
               .isRequired = settings.required,
               .deviceId = setup.engine.device.uniqueIdentifier,
               .openPrivacyPolicy = [this] { legalPages.OpenPrivacyPolicy(); }}),
      notice({.scheduler = setup.engine.scheduler,
              .service = service,
              .preferences = setup.preferences,
              .prefsPersistence = setup.persistence,
              .analyticsTracker = setup.analyticsTracker,
              .adsController = setup.ads,
              .testDeviceIds = settings.testDeviceIds}) {}

}  // namespace PL
