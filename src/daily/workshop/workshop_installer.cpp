/*
 * Builds the workshop's services as members, in the order the header declares them, because later
 * ones hold references to earlier ones.
 */
#include "daily/workshop/workshop_installer.h"

#include "core/asset_provider.h"
#include "core/constants.h"

namespace PL {

WorkshopInstaller::WorkshopInstaller(Scheduler& scheduler, WorkshopViewSettings viewSettings, IPreferences& preferences,
                                     IPrefsPersistence& persistence, const IRemoteConfigValues& remote,
                                     AssetProvider& assets)
    : settings(std::move(viewSettings)),
      remoteItems(remote,
                  [&assets](const std::string& id) {
                      // Evaluated when the remote cars are read, not here, so the looks that the
                      // constructor body registers below are found as long as `storage` is
                      // configured afterwards.
                      return assets.catalogue.Contains(Constants::workshopViewSettingsAddressPrefix + id);
                  }),
      storage(remoteItems),
      inventory(preferences, storage, scheduler),
      unlockProgress(preferences, persistence, inventory),
      provider(persistence, storage, inventory),
      service(provider, unlockProgress),
      statistic(persistence, service),
      viewSettingsProvider(scheduler, assets, service),
      presenter(service, viewSettingsProvider) {
    for (const WorkshopCarSettings& car : settings.cars) {
        // The loader captures its own copy of the car, under the same address that GetSettings
        // later requests.
        assets.catalogue.Add(Constants::workshopViewSettingsAddressPrefix + car.id, [car] { return car; });
    }
}

}  // namespace PL
