/*
 * Builds the ad unit set of a run in steps and stores it in the controller configuration. A copy
 * of the settings' units is extended with the alternative interstitials and the units for the
 * retention day, and then single ids are swapped for the player's region. Remote values decide
 * about each step, and the swaps come last so that they also reach the units added before them.
 */
#include "ad_networks/rules/config_provider.h"

#include <algorithm>
#include <span>

#include "ad_networks/retention.h"
#include "ads/ads_debug.h"
#include "base/json.h"
#include "core/persistence/preferences.h"
#include "remote/keys.h"

namespace PL {
namespace {

// Adds at the end, so the units already in the list keep their places. An id that is in both lists
// is then there twice.
void Append(std::vector<std::string>& ids, const std::vector<std::string>& more) {
    ids.insert(ids.end(), more.begin(), more.end());
}

/// A place in the set that an override may change: a list, or one id as a list of its own.
struct Slot {
    Ad adType;
    std::string_view name;
    std::span<std::string> ids;
};

// The spans point into the given set, so a write through a slot changes the set itself. They hold
// only while the set lives and its lists are not resized; take new slots after adding units.
std::vector<Slot> SlotsOf(AdUnitsConfig& set) {
    // An empty postbid id means "none", which no override names.
    const auto ifSet = [](std::string& id) { return std::span(&id, id.empty() ? 0 : 1); };
    return {{Ad::Rewarded, "Rewarded", set.rewardedAdUnitIds},
            {Ad::Rewarded, "ReserveRewarded", {&set.reserveRewardedAdUnitId, 1}},
            {Ad::Rewarded, "PostbidRewarded", ifSet(set.postbidRewardedAdUnitId)},
            {Ad::Interstitial, "Interstitial", set.interstitialAdUnitIds},
            {Ad::Interstitial, "SecondInterstitial", set.secondInterstitialAdUnitIds},
            {Ad::Interstitial, "ReserveInterstitial", {&set.reserveInterstitialAdUnitId, 1}},
            {Ad::Interstitial, "PostbidInterstitial", ifSet(set.postbidInterstitialAdUnitId)},
            {Ad::Banner, "Banner", {&set.bannerAdUnitId, 1}}};
}

}  // namespace

// Day 7 still gets the first set, days 8 and 30 the second, and day 31 the last, which has no
// upper end. The result refers to a member, so it lives as long as this object.
const AdUnitsConfig& RetentionDayAdUnits::GetConfigByDate(uint32_t day) const {
    if (day < 8) {
        return from0To7;
    }
    return day <= 30 ? from8To30 : from31;
}

void RetentionDayAdUnits::MapJson(JsonFields& f) {
    f("from_0_to_7", from0To7);
    f("from_8_to_30", from8To30);
    f("from_31", from31);
}

void AdUnitOverrideData::MapJson(JsonFields& f) {
    f("ad_type", adType);
    f("original", originalAdUnit);
    f("target", targetAdUnit);
}

// Overrides run in their listed order on the same set, so they can chain: with A -> B followed by
// B -> C, a unit A of that ad type ends as C. An original that is not found changes nothing.
void AdUnitOverrideByGeoData::Override(AdUnitsConfig& adUnitsConfig) const {
    for (const auto& [adType, original, target] : overridesData) {
        for (const auto& slot : SlotsOf(adUnitsConfig)) {
            // This finds the first match in a slot only. A second copy of the id in the same list
            // keeps its old value, while other slots of the same ad type are searched too.
            if (const auto found = std::ranges::find(slot.ids, original);
                slot.adType == adType && found != slot.ids.end()) {
                *found = target;
                AdsDebug::Log("{} adUnit overridden by geo: {}. {} -> {}", slot.name, geo, original, target);
            }
        }
    }
}

void AdUnitOverrideByGeoData::MapJson(JsonFields& f) {
    f("geo", geo);
    f("overrides", overridesData);
}

void AdsControllerConfigProvider::Sources::MapJson(JsonFields& f) {
    f("mediation", settings);
    f("controller", config);
    f("alternative_interstitials", alternativeAdUnitsConfigForInters);
    f("retention_day_units", retentionDayAdUnits);
    f("geo_overrides", adUnitsOverrideByGeoData);
}

AdsControllerConfigProvider::AdsControllerConfigProvider(Sources sources, const IRemoteConfigValues& remoteConfig,
                                                         const IPreferences& preferences,
                                                         const IRetentionDayService& retentionDayService)
    : sources(std::move(sources)),
      remoteConfig(remoteConfig),
      preferences(preferences),
      retentionDayService(retentionDayService) {}

// Each call starts from the settings and not from the last result, so added units do not pile up.
// The returned reference is to the same object that GetConfig gives.
AdsControllerConfig& AdsControllerConfigProvider::PrepareOnBoot() {
    auto set = sources.settings.GetAdUnits();
    AddAlternativeUnits(set);
    AddRetentionUnits(set);
    ApplyGeoOverrides(set);
    sources.config.adUnits = std::move(set);
    return sources.config;
}

int AdsControllerConfigProvider::MaxLevelForAlternativeInter() const {
    return remoteConfig[Keys::maxLevelForAlternativeInter];
}

void AdsControllerConfigProvider::AddAlternativeUnits(AdUnitsConfig& set) const {
    const int completed = preferences.TotalLevelIndex();
    const int max = MaxLevelForAlternativeInter();
    // A negative limit means no limit. With a limit of 5, a player with 4 completed levels still
    // gets the alternative units and one with 5 does not.
    const bool isEnabled = max < 0 || completed < max;
    const auto reason = max < 0 ? fmt::format("max_level_for_alternative_inter ({}) < 0", max)
                                : fmt::format("complete_levels ({}) {} max_level_for_alternative_inter ({})", completed,
                                              isEnabled ? "<" : ">=", max);
    AdsDebug::Log("Alternative levels {}. Reason: {}", isEnabled ? "enabled" : "disabled", reason);
    if (isEnabled) {
        Append(set.interstitialAdUnitIds, sources.alternativeAdUnitsConfigForInters);
    }
}

void AdsControllerConfigProvider::AddRetentionUnits(AdUnitsConfig& set) const {
    if (!remoteConfig[Keys::isActiveRetentionDayAdUnits]) {
        return;
    }
    // The retention day was fixed when the service was made, so midnight passing during a run does
    // not change the choice.
    const auto& extra = sources.retentionDayAdUnits.GetConfigByDate(retentionDayService.RetentionData().retentionDay);
    Append(set.interstitialAdUnitIds, extra.interstitialAdUnitIds);
    Append(set.secondInterstitialAdUnitIds, extra.secondInterstitialAdUnitIds);
    Append(set.rewardedAdUnitIds, extra.rewardedAdUnitIds);
    AdsDebug::Log("Retention day based ad units added");
}

void AdsControllerConfigProvider::ApplyGeoOverrides(AdUnitsConfig& set) const {
    const auto geo = remoteConfig[Keys::adGeo];
    for (const auto& entry : sources.adUnitsOverrideByGeoData) {
        // A region must match exactly, letter case included, and an empty remote value selects no
        // entry. Several entries for one region are all applied, in order.
        if (!geo.empty() && entry.geo == geo) {
            entry.Override(set);
        }
    }
}

}  // namespace PL
