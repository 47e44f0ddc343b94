#include "ad_networks/mediation/mediation_provider.h"

#include "ad_networks/mediation/banner_unit.h"
#include "ad_networks/mediation/fullscreen_units.h"

namespace PL {

ApplovinAdsProvider::ApplovinAdsProvider(MediationAccess access,
                                         std::vector<IApplovinNetworkInitializer*> networkInitializers)
    : access(access), networkInitializers(std::move(networkInitializers)) {}

void ApplovinAdsProvider::Initialize(std::function<void(bool)> callback) {
    started = access.mediation.initialized.Connect(
        [this, callback = std::move(callback)](const MediationConfiguration& configuration) {
            for (auto* initializer : networkInitializers) {
                // The whole start-up waits for the callback.
                access.scheduler.Guard([&] { initializer->Initialize(configuration); });
            }
            access.mediation.SetMuted(access.settings.startAdsMuted);
            if (callback) {
                callback(configuration.isSuccessfullyInitialized);
            }
        });
    access.mediation.SetSdkKey(access.settings.sdkKey);
    access.mediation.Initialize(adUnits);
}

std::unique_ptr<IInterstitialAdUnit> ApplovinAdsProvider::CreateInterstitialAdUnit(const std::string& adUnitId,
                                                                                   AdChannel channel) {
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
