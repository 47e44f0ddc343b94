#pragma once

#include <string>
#include <vector>

namespace PL {

/// The request for which a unit is judged or picked.
struct AdShowContext {
    enum class UsagePurpose { Interstitial, DoubleInterstitial, RewardedAd };

    std::string placement;
    UsagePurpose usage = UsagePurpose::Interstitial;

    static AdShowContext Interstitial(std::string placement) {
        return {std::move(placement), UsagePurpose::Interstitial};
    }
    static AdShowContext DoubleInterstitial(std::string placement) {
        return {std::move(placement), UsagePurpose::DoubleInterstitial};
    }
    static AdShowContext RewardedAd(std::string placement) { return {std::move(placement), UsagePurpose::RewardedAd}; }
};

/// Decides whether an interstitial may show now, and which units may show and load.
class IAdsConditions {
public:
    virtual ~IAdsConditions() = default;

    virtual bool CanShowInterstitial(const std::string& placement) const = 0;
    virtual bool CanShowDoubleInterstitial(const std::string& placement) const = 0;
    virtual bool CanShowAdUnit(const std::string& adUnitId, const AdShowContext& context) const = 0;
    virtual bool CanAutoloadAdUnit(const std::string& /*adUnitId*/) const { return true; }
    /// Takes up the present remote values.
    virtual void Configure() = 0;
};

/// Allows what all of its handlers allow. They are asked in order, up to the first refusal.
class CompositeAdsConditions final : public IAdsConditions {
public:
    void Add(IAdsConditions& handler);
    void Remove(IAdsConditions& handler);

    bool CanShowInterstitial(const std::string& placement) const override;
    bool CanShowDoubleInterstitial(const std::string& placement) const override;
    bool CanShowAdUnit(const std::string& adUnitId, const AdShowContext& context) const override;
    bool CanAutoloadAdUnit(const std::string& adUnitId) const override;
    void Configure() override;

private:
    std::vector<IAdsConditions*> handlers;
};

}  // namespace PL
