/*
 * Puts each question to the registered handlers and joins their answers with a logical and, so an
 * empty composite permits everything. The handlers are borrowed: whoever adds one must keep it
 * alive until it is removed, since later calls go through the stored pointer.
 */
#include "ads/selection/ads_conditions.h"

#include <algorithm>

namespace PL {

void CompositeAdsConditions::Add(IAdsConditions& handler) {
    handlers.push_back(&handler);
}

// Matches by address and takes out one entry, so a handler added twice stays active until its
// second removal; an unknown one is ignored.
void CompositeAdsConditions::Remove(IAdsConditions& handler) {
    if (const auto found = std::ranges::find(handlers, &handler); found != handlers.end()) {
        handlers.erase(found);
    }
}

bool CompositeAdsConditions::CanShowInterstitial(const std::string& placement) const {
    return std::ranges::all_of(handlers, [&](auto* handler) { return handler->CanShowInterstitial(placement); });
}

bool CompositeAdsConditions::CanShowDoubleInterstitial(const std::string& placement) const {
    return std::ranges::all_of(handlers, [&](auto* handler) { return handler->CanShowDoubleInterstitial(placement); });
}

bool CompositeAdsConditions::CanShowAdUnit(const std::string& adUnitId, const AdShowContext& context) const {
    return std::ranges::all_of(handlers, [&](auto* handler) { return handler->CanShowAdUnit(adUnitId, context); });
}

bool CompositeAdsConditions::CanAutoloadAdUnit(const std::string& adUnitId) const {
    return std::ranges::all_of(handlers, [&](auto* handler) { return handler->CanAutoloadAdUnit(adUnitId); });
}

void CompositeAdsConditions::Configure() {
    for (auto* handler : handlers) {
        handler->Configure();
    }
}

}  // namespace PL
