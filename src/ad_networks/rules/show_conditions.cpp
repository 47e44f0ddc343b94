/*
 * Decides whether an interstitial may be shown by putting small rules together, each of which
 * reads live values when it is asked. ApplovinAdsConditions::Configure builds the rules, from the
 * AdsConfig it holds or else from remote values, and the composite then answers for them.
 * Thresholds are copied into the rules when they are built, so changed remote values count only
 * after Configure runs again. The rules keep references to the session and app values, which must
 * outlive them. The choice between alternative and regular units in CanShowAdUnit stands apart
 * from these rules.
 */
#include "ad_networks/rules/show_conditions.h"

#include <algorithm>

#include "ad_networks/rules/config_provider.h"
#include "ad_networks/rules/configurable_conditions.h"
#include "ads/ads_app_values.h"
#include "ads/ads_debug.h"
#include "base/enum.h"
#include "remote/keys.h"

namespace PL {

double AdsHistory::SecondsSinceLast(Ad adType) const {
    return sessionValues.SecondsSinceLastShow(adType);
}

bool CompositeAdCondition::IsMet(const std::string& placement) const {
    // An empty list counts as met, so a composite without rules lets every placement through.
    return std::ranges::all_of(conditions, [&](const auto& condition) { return condition->IsMet(placement); });
}

InterSkipCondition::InterSkipCondition(const AdsAppValues& appValues, int interFromLevel)
    : appValues(appValues), interFromLevel(interFromLevel) {
    AdsDebug::Log("InterSkipCondition created, from level={}", interFromLevel);
}

bool InterSkipCondition::IsMet(const std::string& /*placement*/) const {
    const int level = appValues.TotalLevelIndex();
    // The bound is inclusive: with interFromLevel 3, a level of 2 is refused and 3 passes.
    const bool isMet = level >= interFromLevel;
    AdsDebug::Log("[SkipAdCondition] => {} | level={}<config={}", isMet, level, interFromLevel);
    return isMet;
}

InterCooldownCondition::InterCooldownCondition(InterCooldownConditionConfig config, AdsHistory history,
                                               const AdsAppValues& appValues)
    : config(config), history(history), appValues(appValues) {
    AdsDebug::Log("InterCooldownCondition created, Cooldown={}, Restart={} AfterAdType={}", config.cooldown,
                  config.restartCooldown, EnumName(config.afterAdType));
}

bool InterCooldownCondition::IsMet(const std::string& /*placement*/) const {
    const double elapsed = history.SecondsSinceLast(config.afterAdType);
    // The flag is read at each question, so the same elapsed time can give two answers. With
    // cooldown 60 and restartCooldown 20, 30 seconds are enough after a restart and too few
    // otherwise.
    const float cooldown = appValues.isLevelRestarted ? config.restartCooldown : config.cooldown;
    // Strictly more: at exactly the cooldown the answer is still no.
    const bool isMet = elapsed > cooldown;
    AdsDebug::Log("[InterCooldownCondition] => {} | timeFromLastShow={}>cooldown={}", isMet, elapsed, cooldown);
    return isMet;
}

CooldownAdCondition::CooldownAdCondition(CooldownAdConditionConfig given, AdsHistory history)
    : config(std::move(given)), history(history) {
    // Logs from the member, because `given` has been moved from by now.
    AdsDebug::Log("CooldownAdCondition created, Cooldown={}, AfterAdType={}", config.cooldown,
                  EnumName(config.afterAdType));
}

bool CooldownAdCondition::IsMet(const std::string& /*placement*/) const {
    const double elapsed = history.SecondsSinceLast(config.afterAdType);
    const bool isMet = elapsed > config.cooldown;
    AdsDebug::Log("[CooldownAdCondition {}] => {} | timeFromLastShow={}>cooldown={}", config.description, isMet,
                  elapsed, config.cooldown);
    return isMet;
}

ApplovinAdsConditions::ApplovinAdsConditions(const IRemoteConfigValues& remoteConfig, AdsHistory history,
                                             const AdsAppValues& appValues,
                                             const AdsControllerConfigProvider& configProvider,
                                             const AdsConfig* showRules)
    : remoteConfig(remoteConfig),
      history(history),
      appValues(appValues),
      configProvider(configProvider),
      showRules(showRules) {}

void ApplovinAdsConditions::Configure() {
    // With showRules the remote values are not read at all, and both slots are replaced.
    if (showRules) {
        showInterstitial = std::make_unique<CompositeAdCondition>(showRules->CreateShowInterstitialConditions(history));
        showDoubleInterstitial =
            std::make_unique<CompositeAdCondition>(showRules->CreateShowDoubleInterstitialConditions(history));
        return;
    }
    const auto seconds = [this](RemoteConfigKeyInt key) { return static_cast<float>(remoteConfig[key]); };
    const InterCooldownConditionConfig afterInterstitial{seconds(Keys::interstitialContinueCooldown),
                                                         seconds(Keys::interstitialRestartCooldown), Ad::Interstitial};
    const CooldownAdConditionConfig afterRewarded{seconds(Keys::interstitialAfterRewardCooldown), Ad::Rewarded};
    AdsConditionList rules;
    // The level gate goes first, so while it refuses, the cooldowns are neither asked nor logged.
    rules.push_back(std::make_unique<InterSkipCondition>(appValues, remoteConfig[Keys::interstitialStartShowingLevel]));
    rules.push_back(std::make_unique<InterCooldownCondition>(afterInterstitial, history, appValues));
    rules.push_back(std::make_unique<CooldownAdCondition>(afterRewarded, history));
    // Only this slot changes on the remote path; showDoubleInterstitial keeps its refusing stub.
    showInterstitial = std::make_unique<CompositeAdCondition>(std::move(rules));
}

bool ApplovinAdsConditions::CanShowAdUnit(const std::string& adUnitId, const AdShowContext& /*context*/) const {
    const auto& alternatives = configProvider.AlternativeAdUnitsConfigForInters();
    // The level split concerns only listed interstitial units. Any other id passes, and so does
    // every id when there are no alternatives.
    if (alternatives.empty() || std::ranges::count(configProvider.IntersAdUnits(), adUnitId) == 0) {
        return true;
    }
    const int max = configProvider.MaxLevelForAlternativeInter();
    const int level = appValues.PositionOnDefaultLevel();
    const bool isAlternative = std::ranges::count(alternatives, adUnitId) > 0;
    const bool isTimeForRegular = level > max || max <= 0;
    // A unit may show when its kind fits the level. With max 10, level 10 gives
    // isTimeForRegular=false, so alternatives pass and regular units are refused; level 11 turns
    // both answers round. A max of 0 or less always selects the regular units.
    const bool canShow = isAlternative != isTimeForRegular;
    AdsDebug::Log("Can show ad unit \"{}\" = {} (is_alternative_unit={}, current_level={}, max_level={})", adUnitId,
                  canShow, isAlternative, level, max);
    return canShow;
}

}  // namespace PL
