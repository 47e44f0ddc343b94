/*
 * Gives units default answers for operations they may lack, wraps callback calls as tasks, and
 * renders a unit for log lines. The wrappers give AwaitCallback a lambda that starts the operation
 * with the callback passed in.
 */
#include "ads/units/ad_unit.h"

#include "ads/ads_debug.h"
#include "ads/units/ads_provider.h"
#include "api/ads/await_callback.h"

namespace PL {

bool IAdUnit::Burn() {
    AdsDebug::Log("Couldn't burn ad unit {} because {} class does not support this operation.", adUnitId, ClassName());
    return false;
}

// PostbidController discards the result, so this warning is what shows that a postbid unit does
// not take its floor.
bool IAdUnit::SetPriceFloor(std::optional<double> /*cpi*/) {
    AdsDebug::LogWarning("{} doesn't support price floor setting.", ClassName());
    return false;
}

Task<AdCallbackResult> ShowAsync(IFullscreenAdUnit& unit, std::string placement) {
    return AwaitCallback<AdCallbackResult>([&](auto callback) { unit.Show(placement, callback); });
}

Task<AdCallbackResult> LoadAsync(IRewardedAdUnit& unit) {
    return AwaitCallback<AdCallbackResult>([&](auto callback) { unit.Load(callback); });
}

Task<bool> InitializeAsync(IAdsProvider& provider) {
    return AwaitCallback<bool>([&](auto callback) { provider.Initialize(callback); });
}

// The network appears when the unit holds ad details, and the price when it is known as well.
std::string GetLogDetails(const IAdUnit& adUnit) {
    auto text = fmt::format("type={}, channel={}", ToLogString(adUnit.type), ToLogString(adUnit.channel));
    if (const auto& details = adUnit.LoadedAdDetails()) {
        text += fmt::format(", network={}", details->network);
        if (details->revenue) {
            text += fmt::format(", revenue={} {}", *details->revenue, details->revenueCurrency);
        }
    }
    return text;
}

}  // namespace PL
