/*
 * Registers the ad units and finds them again by format, channel or id. The setters keep a raw
 * pointer for lookup and move the unique_ptr into owned, so units live until this object is
 * destroyed and returned pointers must not outlast it. The fullscreen lists are reached through
 * ListOf, which rejects a channel that the format has no list for. GetFullscreenAds copies the
 * list, whereas the typed getters return a reference to it.
 */
#include "ads/units/ad_units.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "ads/ads_debug.h"
#include "base/enum.h"
#include "base/text.h"

namespace PL {
namespace {

// The order decides which unit FindUnit returns for an id used twice, and the order of
// AllFullscreenAdUnits. A pair without a list must stay out, since looking it up throws.
constexpr std::pair<Ad, AdChannel> allLists[] = {
    {Ad::Interstitial, AdChannel::Main}, {Ad::Rewarded, AdChannel::Main},
    {Ad::Banner, AdChannel::Main},       {Ad::Interstitial, AdChannel::Reserve},
    {Ad::Rewarded, AdChannel::Reserve},  {Ad::Interstitial, AdChannel::Postbid},
    {Ad::Rewarded, AdChannel::Postbid},  {Ad::Interstitial, AdChannel::SecondInter},
};

template <class List, size_t count>
List& ListOf(List (&lists)[count], AdChannel channel) {
    // Channel values count from 1 here: 4 gives index 3, valid for the four interstitial lists but
    // out of range for the three rewarded ones. A value of 0 wraps round to the largest size_t and
    // is rejected by the same comparison.
    const auto index = static_cast<size_t>(channel) - 1;
    if (index >= count) {
        throw std::out_of_range("channel");
    }
    return lists[index];
}

template <class To, class From>
AdUnits::List<To> Upcast(const AdUnits::List<From>& units) {
    return {units.begin(), units.end()};
}

}  // namespace

IInterstitialAdUnit& AdUnits::SetInterstitial(AdChannel channel, std::unique_ptr<IInterstitialAdUnit> unit) {
    AdsDebug::Log("Setting interstitial ad for {} channel to value - {}", EnumName(channel), unit->adUnitId);
    // The pointer is listed before the move, which leaves unit null. added refers to the unit
    // itself, not to the list slot, so it stays valid when the list grows.
    auto& added = *ListOf(interstitials, channel).emplace_back(unit.get());
    owned.push_back(std::move(unit));
    return added;
}

IRewardedAdUnit& AdUnits::SetRewarded(AdChannel channel, std::unique_ptr<IRewardedAdUnit> unit) {
    AdsDebug::Log("Setting rewarded ad for {} channel to value - {}", EnumName(channel), unit->adUnitId);
    auto& added = *ListOf(rewarded, channel).emplace_back(unit.get());
    owned.push_back(std::move(unit));
    return added;
}

IBannerAdUnit& AdUnits::SetBanner(std::unique_ptr<IBannerAdUnit> unit) {
    banner = unit.get();
    owned.push_back(std::move(unit));
    return *banner;
}

const AdUnits::List<IInterstitialAdUnit>& AdUnits::GetInterstitials(AdChannel channel) const {
    return ListOf(interstitials, channel);
}

const AdUnits::List<IRewardedAdUnit>& AdUnits::GetRewardedAds(AdChannel channel) const {
    return ListOf(rewarded, channel);
}

AdUnits::List<IFullscreenAdUnit> AdUnits::GetFullscreenAds(Ad format, AdChannel channel) const {
    if (format == Ad::Interstitial) {
        return Upcast<IFullscreenAdUnit>(GetInterstitials(channel));
    }
    if (format == Ad::Rewarded) {
        return Upcast<IFullscreenAdUnit>(GetRewardedAds(channel));
    }
    throw std::out_of_range("format");
}

// A banner asked for in any channel but Main falls through to GetFullscreenAds, which throws.
AdUnits::List<IAdUnit> AdUnits::Get(Ad format, AdChannel channel) const {
    if (format == Ad::Banner && channel == AdChannel::Main) {
        return banner ? List<IAdUnit>{banner} : List<IAdUnit>{};
    }
    return Upcast<IAdUnit>(GetFullscreenAds(format, channel));
}

AdUnits::List<IFullscreenAdUnit> AdUnits::AllFullscreenAdUnits() const {
    List<IFullscreenAdUnit> all;
    for (const auto& [format, channel] : allLists) {
        if (format != Ad::Banner) {
            std::ranges::copy(GetFullscreenAds(format, channel), std::back_inserter(all));
        }
    }
    return all;
}

IFullscreenAdUnit* AdUnits::First(Ad format, AdChannel channel) const {
    const auto units = GetFullscreenAds(format, channel);
    return units.empty() ? nullptr : units.front();
}

IAdUnit* AdUnits::FindUnit(std::string_view adUnitId) const {
    for (const auto& [format, channel] : allLists) {
        for (auto* unit : Get(format, channel)) {
            if (EqualsIgnoreCase(unit->adUnitId, adUnitId)) {
                return unit;
            }
        }
    }
    return nullptr;
}

bool AdUnits::IsReady(Ad format, AdChannel channel) const {
    return std::ranges::any_of(Get(format, channel), &IAdUnit::IsReady);
}

// Several reserve or postbid units do not count.
bool AdUnits::HasMultiUnits() const {
    return GetRewardedAds(AdChannel::Main).size() > 1 || GetInterstitials(AdChannel::Main).size() > 1 ||
           GetInterstitials(AdChannel::SecondInter).size() > 1;
}

}  // namespace PL
