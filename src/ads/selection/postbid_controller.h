#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "ads/ads_config.h"
#include "ads/units/ad_units.h"
#include "api/ads/ads_session_values.h"

namespace PL {

/// How postbid units take part in the choice of a unit.
enum class PostbidStrategy { Disable, Prioritize, Compare, Fallback };

/// The price floor of one postbid unit. It follows the main units' revenue, and is discounted step by step while
/// neither they nor the postbid unit find an ad.
class PostbidPriceFloorState {
public:
    enum class Trigger { ReferenceFill, ReferenceNoFill, PostbidFill, PostbidNoFill };

    PostbidPriceFloorState(const PostbidConfig& config, double reductionLimit, std::optional<double> baseValue);

    void Apply(Trigger trigger, std::optional<double> revenue);
    std::optional<double> CurrentValue() const;

private:
    const PostbidConfig& config;
    double reductionLimit;
    std::optional<double> baseValue;
    bool canDiscount = false;
    float discount = 0;
};

/// Moves the floors of the postbid units as units fill or fail, starts their loads once the main units have a result,
/// and counts postbid shows in a row. Without postbid units it does nothing.
class PostbidController {
public:
    PostbidController(const AdUnits& adUnits, IAdsSessionValues& sessionValues, const PostbidConfig& config);

    void InitializeAdUnits();
    void OnAdLoaded(IAdUnit& loadedUnit);
    void OnAdLoadFailed(IAdUnit& failedUnit, const AdFailure& failure);
    void OnInterstitialAdShown(const IAdUnit& unit);
    void OnRewardedAdShown(const IAdUnit& unit);

    bool ShouldUsePostbid(Ad adType) const;
    PostbidStrategy GetPostbidStrategy(Ad adType) const;

private:
    using Trigger = PostbidPriceFloorState::Trigger;

    void InitializeFormat(Ad format, double reductionLimit, std::optional<double> defaultFloor);
    void FollowMainUnits(Ad format, Trigger trigger);
    void Update(IAdUnit& unit, Trigger trigger, std::optional<double> revenue);
    std::optional<double> HighestReferenceRevenue(Ad format) const;
    bool HaveAllMainUnitsFailed(Ad format) const;

    const AdUnits& adUnits;
    IAdsSessionValues& sessionValues;
    const PostbidConfig& config;
    std::map<const IAdUnit*, PostbidPriceFloorState> priceFloorStates;
    std::set<std::string> noFillUnits;
};

int GetPostbidConsecutiveShows(const IAdsSessionValues& sessionValues, Ad type);

}  // namespace PL
