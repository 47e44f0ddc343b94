/*
 * Turns a typed line into one action on an ad unit. Handle cuts the line into words, finds the
 * table entry that lists the first word among its names, and passes the remaining words to the
 * method of that entry. The methods look the unit up by alias or id and throw on malformed input,
 * which Handle turns into a log entry and a false result. A simulated failure is handed to the
 * callback given at construction.
 */
#include "ads/cheat_controller.h"

#include <algorithm>
#include <stdexcept>

#include "ads/ads_debug.h"
#include "ads/mediation_failures.h"
#include "base/text.h"
#include "sdk/ads/mediation.h"

namespace PL {
namespace {

struct UnitAlias {
    std::string_view names;
    Ad format;
    AdChannel channel;
};

// Each row leads to the first unit of its format and channel. The names share one comma-separated
// string, so another alias needs no new row.
constexpr UnitAlias unitAliases[] = {
    {"main-rewarded, mr", Ad::Rewarded, AdChannel::Main},
    {"reserve-rewarded, rr", Ad::Rewarded, AdChannel::Reserve},
    {"postbid-rewarded, pr", Ad::Rewarded, AdChannel::Postbid},
    {"main-interstitial, mi", Ad::Interstitial, AdChannel::Main},
    {"reserve-interstitial, ri", Ad::Interstitial, AdChannel::Reserve},
    {"postbid-interstitial, pi", Ad::Interstitial, AdChannel::Postbid},
    {"second-interstitial, si", Ad::Interstitial, AdChannel::SecondInter},
    {"banner, b", Ad::Banner, AdChannel::Main},
};

// Trimming matters because "main-rewarded, mr" splits into "main-rewarded" and " mr", and the
// leading space would keep "mr" from matching.
bool IsOneOf(std::string_view word, std::string_view names) {
    return std::ranges::any_of(Split(names, ','), [&](auto name) { return EqualsIgnoreCase(Trim(name), word); });
}

std::string_view Required(std::span<const std::string_view> arguments, size_t index) {
    return index < arguments.size() ? arguments[index] : throw std::invalid_argument("An argument is missing");
}

// Case matters here, unlike in command names and aliases. Any other word, the empty one included,
// gives the plain not-ready failure.
AdFailure FailureNamed(std::string_view word) {
    if (word == "no-fill") {
        return LoadFailure(MediationErrorCode::noFill, AdFailureReason::NotReady);
    }
    if (word == "no-connection") {
        return LoadFailure(MediationErrorCode::noNetwork, AdFailureReason::NotReady);
    }
    return AdFailure::NotReady();
}

}  // namespace

// Dispatch and the help text read the same table, so a new row shows up in both.
struct CheatController::CheatCode {
    std::string_view names;
    std::string_view help;
    bool (CheatController::*handle)(Arguments) const;
};

std::span<const CheatController::CheatCode> CheatController::CheatCodes() {
    static constexpr CheatCode codes[] = {
        {"burn", "<ad-unit-id> - Unload loaded ad from ad unit.", &CheatController::Burn},
        {"set-price-floor, set-cpi, cpi", "<ad-unit-id> <price-floor> - Override current floor for postbid unit.",
         &CheatController::SetPriceFloor},
        {"simulate-load-failure, load-fail, fail",
         "<ad-unit-id> [failure] - Raise an artificial loading failure. Failure: no-fill | no-connection | ???",
         &CheatController::SimulateLoadFailure},
        {"help", "Print this message.", &CheatController::Help},
    };
    return codes;
}

CheatController::CheatController(const AdUnits& adUnits, LoadFailureHandler onLoadFailed)
    : adUnits(adUnits), onLoadFailed(std::move(onLoadFailed)) {}

bool CheatController::Handle(std::string_view cheatCode) const {
    const auto words = Split(Trim(cheatCode), ' ');
    try {
        for (const auto& code : CheatCodes()) {
            if (IsOneOf(words.front(), code.names)) {
                // Dropping the command word makes the unit id argument 0: "fail mi no-fill"
                // reaches SimulateLoadFailure as "mi" and "no-fill".
                return (this->*code.handle)(Arguments(words).subspan(1));
            }
        }
    } catch (const std::exception& exception) {
        AdsDebug::LogException(exception);
    }
    return false;
}

IAdUnit* CheatController::FindAdUnit(std::string_view adUnitId) const {
    for (const auto& [names, format, channel] : unitAliases) {
        // An alias whose channel has no units is passed over, and the word is then tried as an id.
        if (const auto units = adUnits.Get(format, channel); !units.empty() && IsOneOf(adUnitId, names)) {
            return units.front();
        }
    }
    return adUnits.FindUnit(adUnitId);
}

bool CheatController::Burn(Arguments arguments) const {
    auto* unit = FindAdUnit(Required(arguments, 0));
    return unit != nullptr && unit->Burn();
}

bool CheatController::SetPriceFloor(Arguments arguments) const {
    auto* unit = FindAdUnit(Required(arguments, 0));
    const auto floor = ParseDouble(Required(arguments, 1));
    // The number is checked before the unit, so a bad floor is logged even when the unit is
    // unknown. An unknown unit with a good floor just gives false.
    if (!floor) {
        throw std::invalid_argument("The price floor is not a number");
    }
    return unit != nullptr && unit->SetPriceFloor(floor);
}

bool CheatController::SimulateLoadFailure(Arguments arguments) const {
    auto* unit = FindAdUnit(Required(arguments, 0));
    if (unit == nullptr) {
        // The callback takes the unit by reference, so an unknown unit has to stop here.
        throw std::invalid_argument("There is no such ad unit");
    }
    // The failure word is optional, and leaving it out has the same effect as an unknown one.
    onLoadFailed(*unit, FailureNamed(arguments.size() > 1 ? arguments[1] : ""));
    return true;
}

bool CheatController::Help(Arguments /*arguments*/) const {
    std::vector<std::string> entries;
    for (const auto& code : CheatCodes()) {
        entries.push_back(fmt::format("{}\n\t{}", code.names, code.help));
    }
    AdsDebug::Log("{}", Join(entries, "\n\n"));
    return true;
}

}  // namespace PL
