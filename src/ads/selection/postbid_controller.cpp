/*
 * Steers the price floors of postbid units by what the main units earn, and decides how postbid
 * joins a selection. A main or postbid load result that counts reaches Update, which applies a
 * trigger to the unit's floor state, passes on a changed floor, and may then load or burn. Shows
 * feed a streak in the session values, which GetPostbidStrategy compares with the limit.
 * InitializeAdUnits must run after the postbid units are registered and before the first load
 * result, since Update throws for a unit without a state.
 */
#include "ads/selection/postbid_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "ads/ads_debug.h"
#include "base/enum.h"

namespace PL {
namespace {

std::optional<double> UsdRevenue(const IAdUnit& unit) {
    const auto& details = unit.LoadedAdDetails();
    return details && details->revenueCurrency == AdsConstants::currencyUsd ? details->revenue : std::nullopt;
}

// An absent floor counts as 0, so going from none to 0 is no change. The tolerance is relative:
// 2.0 and 2.000001 are about 1e-6 apart, below the 2e-6 allowed, and count as equal. The tiny
// minimum keeps it above zero when both are 0, where >= would otherwise report a difference.
bool Differ(std::optional<double> oldFloor, std::optional<double> newFloor) {
    const auto a = static_cast<float>(oldFloor.value_or(0));
    const auto b = static_cast<float>(newFloor.value_or(0));
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(a - b) >= tolerance;
}

// An ad of unknown revenue fails any floor, even 0.
bool Satisfies(const AdDetails& ad, double floor) {
    // A price in another currency cannot be compared, so it gets the benefit of the doubt.
    return ad.revenue && (ad.revenueCurrency != AdsConstants::currencyUsd || *ad.revenue >= floor);
}

void BurnIfBelow(IAdUnit& unit, double floor) {
    const auto& details = unit.LoadedAdDetails();
    if (unit.IsReady() && details && !Satisfies(*details, floor)) {
        AdsDebug::Log("Burning ad of {} as it no longer fulfills floor CPI. Revenue={}, Floor={}", unit.adUnitId,
                      AdsDebug::Price(details->revenue), floor);
        unit.Burn();
    }
}

void CountShow(int& postbidStreak, AdChannel channel) {
    if (channel == AdChannel::Postbid) {
        ++postbidStreak;
    } else if (channel == AdChannel::Main) {
        postbidStreak = 0;
    }
}

}  // namespace

PostbidPriceFloorState::PostbidPriceFloorState(const PostbidConfig& config, double reductionLimit,
                                               std::optional<double> baseValue)
    : config(config), reductionLimit(reductionLimit), baseValue(baseValue) {}

// With postbidCoefficient 1.5, a main revenue of 2.00 sets the base to 3.00. A ReferenceFill
// without a usable price keeps the old base but still ends the discount. ReferenceNoFill itself
// lowers nothing; it lets later PostbidNoFill triggers add steps.
void PostbidPriceFloorState::Apply(Trigger trigger, std::optional<double> revenue) {
    switch (trigger) {
    case Trigger::ReferenceFill:
        if (revenue) {
            baseValue = config.postbidCoefficient * *revenue;
        }
        canDiscount = false;
        discount = 0;
        break;
    case Trigger::ReferenceNoFill:
        canDiscount = true;
        break;
    case Trigger::PostbidFill:
        discount = 0;
        break;
    case Trigger::PostbidNoFill:
        if (canDiscount) {
            discount += config.reductionPercentage;
        }
        break;
    }
}

// reductionPercentage acts as a fraction: a base of 3.00 after two steps of 0.1 gives about 2.40,
// which a limit of 2.50 would raise to 2.50. A base at or below the limit is returned as it is,
// because the max would lift it: 0.30 with a limit of 0.50 stays 0.30.
std::optional<double> PostbidPriceFloorState::CurrentValue() const {
    if (!baseValue || *baseValue <= reductionLimit) {
        return baseValue;
    }
    return std::max(*baseValue * std::clamp(1 - discount, 0.0f, 1.0f), reductionLimit);
}

PostbidController::PostbidController(const AdUnits& adUnits, IAdsSessionValues& sessionValues,
                                     const PostbidConfig& config)
    : adUnits(adUnits), sessionValues(sessionValues), config(config) {}

void PostbidController::InitializeAdUnits() {
    InitializeFormat(Ad::Interstitial, config.interstitialReductionLimit, config.defaultInterstitialPriceFloor);
    InitializeFormat(Ad::Rewarded, config.rewardedReductionLimit, config.defaultRewardedPriceFloor);
}

void PostbidController::InitializeFormat(Ad format, double reductionLimit, std::optional<double> defaultFloor) {
    for (auto* unit : adUnits.GetFullscreenAds(format, AdChannel::Postbid)) {
        // A fresh state has no discount, so its value equals the floor sent here and Update can
        // detect later changes against it.
        priceFloorStates.try_emplace(unit, config, reductionLimit, defaultFloor);
        unit->SetPriceFloor(defaultFloor);
    }
}

void PostbidController::OnAdLoaded(IAdUnit& loadedUnit) {
    if (loadedUnit.type == Ad::Banner) {
        return;
    }
    noFillUnits.erase(loadedUnit.adUnitId);
    if (loadedUnit.channel == AdChannel::Main) {
        FollowMainUnits(loadedUnit.type, Trigger::ReferenceFill);
    } else if (loadedUnit.channel == AdChannel::Postbid) {
        Update(loadedUnit, Trigger::PostbidFill, UsdRevenue(loadedUnit));
    }
}

void PostbidController::OnAdLoadFailed(IAdUnit& failedUnit, const AdFailure& failure) {
    // These two say nothing about what advertisers are willing to pay.
    const bool isNetworkTrouble =
        failure.reason == AdFailureReason::NoConnection || failure.reason == AdFailureReason::Timeout;
    if (failedUnit.type == Ad::Banner || isNetworkTrouble) {
        return;
    }
    // Recorded before the check below, so that the last main unit to fail counts itself. With two
    // main units and no fill in between, the first failure yields ReferenceFill and the second
    // ReferenceNoFill.
    noFillUnits.insert(failedUnit.adUnitId);
    if (failedUnit.channel == AdChannel::Main) {
        FollowMainUnits(failedUnit.type,
                        HaveAllMainUnitsFailed(failedUnit.type) ? Trigger::ReferenceNoFill : Trigger::ReferenceFill);
    } else if (failedUnit.channel == AdChannel::Postbid) {
        Update(failedUnit, Trigger::PostbidNoFill, std::nullopt);
    }
}

void PostbidController::OnInterstitialAdShown(const IAdUnit& unit) {
    CountShow(sessionValues.postbidConsecutiveInterstitialShows, unit.channel);
}

void PostbidController::OnRewardedAdShown(const IAdUnit& unit) {
    CountShow(sessionValues.postbidConsecutiveRewardShows, unit.channel);
}

bool PostbidController::ShouldUsePostbid(Ad adType) const {
    return GetPostbidStrategy(adType) == PostbidStrategy::Compare;
}

PostbidStrategy PostbidController::GetPostbidStrategy(Ad adType) const {
    if (adType == Ad::Banner) {
        throw std::invalid_argument(fmt::format("{} ad type is not supported by postbid.", EnumName(adType)));
    }
    if (!config.enabled || adUnits.First(adType, AdChannel::Postbid) == nullptr) {
        return PostbidStrategy::Disable;
    }
    // With a limit of 3, the third postbid show in a row switches to Fallback, where main goes
    // first; one main show resets the streak and brings back Compare.
    const bool isAtLimit = GetPostbidConsecutiveShows(sessionValues, adType) >= config.consecutiveShowLimit;
    return isAtLimit ? PostbidStrategy::Fallback : PostbidStrategy::Compare;
}

void PostbidController::FollowMainUnits(Ad format, Trigger trigger) {
    const auto best = HighestReferenceRevenue(format);
    for (auto* unit : adUnits.GetFullscreenAds(format, AdChannel::Postbid)) {
        Update(*unit, trigger, best);
    }
}

void PostbidController::Update(IAdUnit& unit, Trigger trigger, std::optional<double> revenue) {
    auto& state = priceFloorStates.at(&unit);
    const auto oldFloor = state.CurrentValue();
    state.Apply(trigger, revenue);
    const auto floor = state.CurrentValue();
    // The floor goes to the unit before any Load below, so that the new load can already use it.
    if (Differ(oldFloor, floor)) {
        unit.SetPriceFloor(floor);
    }
    if (!floor) {
        return;
    }
    const bool followsMain = trigger == Trigger::ReferenceFill || trigger == Trigger::ReferenceNoFill;
    // A unit that is alive reloads by itself, so just an idle one is started here. For a live
    // unit, a main fill checks the ad it holds: a floor of 3.00 burns an ad of USD 2.50.
    if (followsMain && !unit.IsAlive()) {
        unit.Load();
    } else if (trigger == Trigger::ReferenceFill) {
        BurnIfBelow(unit, *floor);
    }
}

std::optional<double> PostbidController::HighestReferenceRevenue(Ad format) const {
    std::optional<double> best;
    for (const auto* unit : adUnits.GetFullscreenAds(format, AdChannel::Main)) {
        if (unit->IsReady()) {
            // An empty optional is less than any value, so ads without a USD price drop out, and
            // the result is empty if no ready ad has one.
            best = std::max(best, UsdRevenue(*unit));
        }
    }
    return best;
}

bool PostbidController::HaveAllMainUnitsFailed(Ad format) const {
    return std::ranges::all_of(adUnits.GetFullscreenAds(format, AdChannel::Main),
                               [this](const auto* unit) { return noFillUnits.contains(unit->adUnitId); });
}

int GetPostbidConsecutiveShows(const IAdsSessionValues& sessionValues, Ad type) {
    if (type == Ad::Rewarded) {
        return sessionValues.postbidConsecutiveRewardShows;
    }
    if (type == Ad::Interstitial) {
        return sessionValues.postbidConsecutiveInterstitialShows;
    }
    throw std::out_of_range("type");
}

}  // namespace PL
