/*
 * Starts the mediation and builds the units that run on it. Each unit's id is noted as the unit is
 * created, and the start hands over the ids noted so far, so units must be created before it.
 * Handlers are connected before the start, so none can miss the event that ends it.
 */
#include "ad_networks/mediation/mediation_provider.h"

#include "ad_networks/mediation/banner_unit.h"
#include "ad_networks/mediation/fullscreen_units.h"

namespace PL {

ApplovinAdsProvider::ApplovinAdsProvider(MediationAccess access,
                                         std::vector<IApplovinNetworkInitializer*> networkInitializers)
    : access(access), networkInitializers(std::move(networkInitializers)) {}

void ApplovinAdsProvider::Initialize(Reply<bool> callback) {
    // The networks hear first, each as a handler of its own: the whole start-up waits for the callback, which one
    // that fails must not cost it.
    for (auto* initializer : networkInitializers) {
        // The handler keeps a plain pointer. The initializer is not owned here and must live until
        // the mediation has started.
        started += access.mediation.initialized.Connect(
            [initializer](const MediationConfiguration& configuration) { initializer->Initialize(configuration); });
    }
    started += access.mediation.initialized.Connect(
        [this, callback = std::move(callback)](const MediationConfiguration& configuration) {
            // The mute setting is applied before the reply, which may lead straight to loads. The
            // reply passes on failure too, as false.
            access.mediation.SetMuted(access.settings.startAdsMuted);
            callback(configuration.isSuccessfullyInitialized);
        });
    access.mediation.SetSdkKey(access.settings.sdkKey);
    access.mediation.Initialize(adUnits);
}

std::unique_ptr<IInterstitialAdUnit> ApplovinAdsProvider::CreateInterstitialAdUnit(const std::string& adUnitId,
                                                                                   AdChannel channel) {
    // The unit gets its own copy of the string, so it does not depend on the list, which may move
    // its strings as it grows.
    return std::make_unique<ApplovinInterstitialProvider>(adUnits.emplace_back(adUnitId), channel, access);
}

std::unique_ptr<IRewardedAdUnit> ApplovinAdsProvider::CreateRewardedAdUnit(const std::string& adUnitId,
                                                                           AdChannel channel) {
    return std::make_unique<ApplovinRewardedAdProvider>(adUnits.emplace_back(adUnitId), channel, access);
}

std::unique_ptr<IBannerAdUnit> ApplovinAdsProvider::CreateBannerAdUnit(const std::string& adUnitId, AdChannel channel) {
    return std::make_unique<ApplovinBannerAdUnit>(adUnits.emplace_back(adUnitId), channel, access);
}

}  // namespace PL
