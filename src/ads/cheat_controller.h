#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "ads/units/ad_units.h"

namespace PL {

/// Text commands for trying the ad units by hand: throw a loaded ad away, override a price floor, fake a load failure.
/// "help" lists them in the ads log.
class CheatController {
public:
    using LoadFailureHandler = std::function<void(IAdUnit&, const AdFailure&)>;

    CheatController(const AdUnits& adUnits, LoadFailureHandler onLoadFailed);

    /// True when a command ran and reported success. A faulty command is logged, never thrown.
    bool Handle(std::string_view cheatCode) const;
    /// By an alias such as "mi" or "main-interstitial", or by id.
    IAdUnit* FindAdUnit(std::string_view adUnitId) const;

private:
    using Arguments = std::span<const std::string_view>;
    struct CheatCode;

    static std::span<const CheatCode> CheatCodes();

    bool Burn(Arguments arguments) const;
    bool SetPriceFloor(Arguments arguments) const;
    bool SimulateLoadFailure(Arguments arguments) const;
    bool Help(Arguments arguments) const;

    const AdUnits& adUnits;
    LoadFailureHandler onLoadFailed;
};

}  // namespace PL
