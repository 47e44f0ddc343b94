#include "ads/ads_debug.h"

#include <utility>

#include "ads/units/ad_unit.h"

namespace PL {

void AdsDebug::LogException(const std::exception& exception) {
    DevLog::LogException(LogCategory::Ads, exception);
}

// The view points into the given text, so it must not outlive that string.
std::string_view AdsDebug::OrNull(const std::string& text) {
    return text.empty() ? "null" : std::string_view(text);
}

std::string_view AdsDebug::IdOf(const IAdUnit* unit, std::string_view whenMissing) {
    return unit ? unit->adUnitId : whenMissing;
}

std::string AdsDebug::Price(std::optional<double> price, std::string_view whenMissing) {
    return price ? fmt::format("{}", *price) : std::string(whenMissing);
}

std::string GetAdErrorReason(int errorCode) {
    static constexpr std::pair<int, const char*> names[] = {
        {100, "io_exception"},     {103, "no_network"},     {204, "no_fill"},    {400, "rv_unknown_server_error"},
        {-5209, "internal_error"}, {-5205, "ad_not_ready"}, {-5201, "internal"}, {-5200, "unspecified_error"},
        {-5001, "ad_load_failed"}, {-1, "timeout"},
    };
    for (const auto& [code, name] : names) {
        if (code == errorCode) {
            return name;
        }
    }
    // Keeps the number, so that unlisted codes stay distinguishable: 7 gives "unknown_error 7".
    return fmt::format("unknown_error {}", errorCode);
}

}  // namespace PL
