#pragma once

#include "ad_networks/mediation/unit_support.h"
#include "base/scope.h"

namespace PL {

/// The banner of the mediation, which keeps the view, refreshes it and retries by itself.
class ApplovinBannerAdUnit final : public IBannerAdUnit {
public:
    ApplovinBannerAdUnit(std::string adUnitId, AdChannel channel, MediationAccess access);

    std::string_view ClassName() const override { return "ApplovinBannerAdUnit"; }
    bool IsReady() const override { return loadedAdDetails.has_value(); }
    void Load() override;
    bool SetPriceFloor(std::optional<double> cpi) override;
    void Show(const std::string& placement) override;
    void Hide() override;
    void SetRefreshRate(double seconds) override;
    /// That of the last `Show`.
    const std::string& Placement() const { return placement; }

private:
    void OnLoaded(const MediationAdInfo& ad);
    void OnLoadFailed(const MediationErrorInfo& error);
    void OnRevenuePaid(const MediationAdInfo& ad);

    IMediation& mediation;
    MediationPriceFloor floor;
    std::string placement;
    Scope scope;
};

}  // namespace PL
