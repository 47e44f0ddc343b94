/*
 * Gives ad enums and ad results their text form, with a fallback wherever a value has no name of
 * its own.
 */
#include "api/ads/ad_result.h"

#include <array>

#include <fmt/format.h>

#include "base/enum.h"

namespace PL {
namespace {

// The result may point into `text`, so it must not outlive that string.
std::string_view OrNull(const std::string& text) {
    return text.empty() ? "null" : std::string_view(text);
}

}  // namespace

std::string_view ToLogString(Ad ad) {
    switch (ad) {
    case Ad::Banner:
        return "banner";
    case Ad::Interstitial:
        return "interstitial";
    case Ad::Rewarded:
        return "rewarded";
    }
    // Reached only by a value outside the enum, since each case above returns.
    return "unknown";
}

std::string_view ToLogString(AdChannel channel) {
    switch (channel) {
    case AdChannel::Main:
        return "main";
    case AdChannel::Reserve:
        return "reserve";
    case AdChannel::Postbid:
        return "postbid";
    case AdChannel::SecondInter:
        return "second_inter";
    }
    return "unknown";
}

std::string_view ToLogString(AdFailureReason reason) {
    // The reports know only the first seven reasons by name.
    static constexpr std::array names{"not_initialized", "no_connection",     "not_ready", "not_ready_failed",
                                      "failed_to_load",  "failed_to_display", "timeout"};
    // The names are looked up by position, so their order must match the enum's values: 0 gives
    // "not_initialized", 6 gives "timeout", and 7 or more gives "Unknown". A negative value would
    // turn into a huge index and also end up there.
    const auto index = static_cast<size_t>(reason);
    return index < names.size() ? names[index] : "Unknown";
}

std::string RevenueWaterfallInfo::ToString() const {
    return fmt::format(
        "waterfallName={}, waterfallTestName={}, waterfallLatency={}, waterfallNetworkName={}, "
        "waterfallNetworkLatency={} ",
        OrNull(name), OrNull(testName), latency, OrNull(networkName), networkLatency);
}

std::string AdFailureInfo::ToString() const {
    // A failure without a channel leaves an empty text after "in".
    return fmt::format("Ad failure: {} for {} in {} at {} at mediation {} with ad unit {}", EnumName(failure.reason),
                       EnumName(adFormat), adChannel ? EnumName(*adChannel) : "", placement, mediation, adUnit);
}

}  // namespace PL
