#pragma once

#include <vector>

#include "ad_networks/mediation/unit_support.h"
#include "ads/units/ads_provider.h"

namespace PL {

/// Sets up one mediated network once the mediation has started.
class IApplovinNetworkInitializer {
public:
    virtual ~IApplovinNetworkInitializer() = default;

    virtual void Initialize(const MediationConfiguration& sdkConfiguration) = 0;
};

/// Puts the mediation behind the ads core's provider contract. It notes the id of every unit it creates, because the
/// mediation must be started with all of them.
class ApplovinAdsProvider final : public IAdsProvider {
public:
    explicit ApplovinAdsProvider(MediationAccess access,
                                 std::vector<IApplovinNetworkInitializer*> networkInitializers = {});

    bool SupportsReserveAdChannel(Ad adType) const override { return adType != Ad::Banner; }
    void Initialize(Reply<bool> callback) override;
    std::unique_ptr<IInterstitialAdUnit> CreateInterstitialAdUnit(const std::string& adUnitId,
                                                                  AdChannel channel) override;
    std::unique_ptr<IRewardedAdUnit> CreateRewardedAdUnit(const std::string& adUnitId, AdChannel channel) override;
    std::unique_ptr<IBannerAdUnit> CreateBannerAdUnit(const std::string& adUnitId, AdChannel channel) override;
    void OpenDebugMenu() override { access.mediation.ShowDebugger(); }
    void SetHasUserConsent(bool status) override { access.mediation.SetHasUserConsent(status); }
    void SetDoNotSell(bool doNotSell) override { access.mediation.SetDoNotSell(doNotSell); }
    /// The mediation has no such flag.
    void SetIsAgeRestrictedUser(bool) override {}

private:
    MediationAccess access;
    std::vector<IApplovinNetworkInitializer*> networkInitializers;
    std::vector<std::string> adUnits;
    Connections started;
};

}  // namespace PL
