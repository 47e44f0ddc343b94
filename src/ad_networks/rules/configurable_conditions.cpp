/*
 * Decides whether an ad may be shown, with small conditions that each read the session values, the
 * ad history or a callback and log their verdict. AdsConfig turns show rules held as data into
 * lists of these conditions, choosing by placement with a default for the rest. The verdicts here
 * change no counters, so asking twice with the same state gives the same answer. The conditions
 * refer to session values that they do not own, which therefore have to outlive them.
 */
#include "ad_networks/rules/configurable_conditions.h"

#include <algorithm>
#include <stdexcept>

#include "ads/ads_debug.h"
#include "base/json.h"

namespace PL {
namespace {

bool Compare(int first, IntAdConditionConfig::Operator comparison, int second) {
    using enum IntAdConditionConfig::Operator;
    switch (comparison) {
    case Greater:
        return first > second;
    case GreaterOrEqual:
        return first >= second;
    case Equal:
        return first == second;
    case LessOrEqual:
        return first <= second;
    case Less:
        return first < second;
    }
    // Reached only with a value outside the enumeration, such as a number cast to it, since each
    // named operator returns above.
    throw std::out_of_range("Operator");
}

// Appends two separate cooldowns, so the time since an interstitial and the time since a rewarded
// ad are judged each against its own length.
void AddCooldowns(AdsConditionList& rules, AdsHistory history, float afterInterstitial, float afterRewarded) {
    rules.push_back(
        std::make_unique<CooldownAdCondition>(CooldownAdConditionConfig{afterInterstitial, Ad::Interstitial}, history));
    rules.push_back(
        std::make_unique<CooldownAdCondition>(CooldownAdConditionConfig{afterRewarded, Ad::Rewarded}, history));
}

}  // namespace

std::string SkipConfig::ToString() const {
    return fmt::format("firstSessions={},secondsFromInstall={},triggers={}", firstSessionsCount, secondsInApp,
                       triggersCount);
}

void SkipConfig::MapJson(JsonFields& f) {
    f("firstSessionsCount", firstSessionsCount);
    f("secondsInApp", secondsInApp);
    f("secondsInSession", secondsInSession);
    f("triggersCount", triggersCount);
}

SkipAdCondition::SkipAdCondition(SkipConfig config, const IAdsSessionValues& sessionValues)
    : config(config), sessionValues(sessionValues) {
    AdsDebug::Log("SkipAdCondition created, SkipConfig={}", config.ToString());
}

// The gates are tried in turn: session number, then time, then triggers. The first that fails ends
// the check, so the log names only that reason even if later gates would fail too.
bool SkipAdCondition::IsMet(const std::string& /*placement*/) const {
    const auto verdict = [](bool isMet, const std::string& inputs) {
        AdsDebug::Log("[SkipAdCondition] => {} | {}", isMet, inputs);
        return isMet;
    };
    const int session = sessionValues.session;
    // The bound is inclusive: with firstSessionsCount at 2, sessions 1 and 2 are refused and
    // session 3 is the first to reach the time gate.
    if (session <= config.firstSessionsCount) {
        return verdict(false, fmt::format("session={}<=config={}", session, config.firstSessionsCount));
    }
    const double time = sessionValues.GetTimeSinceAppStart();
    // Both thresholds are measured against the time since the app started. Session 1 gets here
    // only if firstSessionsCount is below 1, so with a higher count secondsInApp has no effect.
    const float threshold = session == 1 ? config.secondsInApp : config.secondsInSession;
    if (time < threshold) {
        return verdict(false, fmt::format("session={}, {}<config={}", session, time, threshold));
    }
    const int triggers = sessionValues.TriggerCount();
    // Reaching the count is enough: with triggersCount at 3, the third trigger passes.
    if (triggers < config.triggersCount) {
        return verdict(false, fmt::format("trigger={}<config={}", triggers, config.triggersCount));
    }
    return verdict(true, fmt::format("trigger={},session={},{} | config={},session={},{}", triggers, session, time,
                                     config.triggersCount, config.firstSessionsCount, threshold));
}

ShowEveryAdCondition::ShowEveryAdCondition(SkipEveryAdConditionConfig config, const IAdsSessionValues& sessionValues)
    : showEvery(config.showEvery), sessionValues(sessionValues) {
    AdsDebug::Log("SkipEveryAdCondition created, ShowEvery={}", showEvery);
}

bool ShowEveryAdCondition::IsMet(const std::string& /*placement*/) const {
    // With showEvery at 3, no skips leave 2 attempts, one skip leaves 1 and two skips leave 0, so
    // the third request passes. The 64-bit start keeps the subtraction from overflowing with large
    // counts.
    const auto attemptsLeft = int64_t{showEvery} - sessionValues.TotalConsecutiveSkips() - 1;
    // A showEvery of zero or less refuses everything, the first request too. Otherwise a trigger
    // count below 2 passes whatever the skips say.
    const bool isMet = showEvery > 0 && (attemptsLeft <= 0 || sessionValues.TriggerCount() < 2);
    AdsDebug::Log("[SkipEveryAdCondition] => {} | attemptsTillNextShow={}", isMet, attemptsLeft);
    return isMet;
}

CooldownPerPlacementAdCondition::CooldownPerPlacementAdCondition(CooldownPerPlacementAdConditionConfig given,
                                                                 AdsHistory history)
    : config(std::move(given)), history(history) {
    AdsDebug::Log("PerPlacementAdCondition created, AfterAdType={}", EnumName(config.afterAdType));
}

bool CooldownPerPlacementAdCondition::IsMet(const std::string& /*placement*/) const {
    const auto lastPlacement = history.sessionValues.GetLastShownAdPlacement(config.afterAdType);
    const auto entry = config.cooldowns.find(lastPlacement);
    // A last placement without an entry of its own, which includes an unknown one, falls back to
    // the default length.
    const float cooldown = entry == config.cooldowns.end() ? config.defaultCooldown : entry->second;
    const double elapsed = history.SecondsSinceLast(config.afterAdType);
    // The comparison is strict, so an ad asked for at exactly 30 seconds under a 30 second
    // cooldown is still refused.
    const bool isMet = elapsed > cooldown;
    AdsDebug::Log("[PerPlacementAdCondition after: {}] => {} | timeFromLastShow={}>cooldown={}", lastPlacement, isMet,
                  elapsed, cooldown);
    return isMet;
}

bool PlacementFilterCondition::IsMet(const std::string& placement) const {
    // Names must match exactly, and an empty whitelist lets no placement through.
    const bool isMet = std::ranges::count(whitelist, placement) > 0;
    AdsDebug::Log("[PlacementFilterCondition] {} => placement={}, whitelist=[{}]", isMet, placement,
                  Join(whitelist, ","));
    return isMet;
}

bool InterstitialsSinceLastDoubleCondition::IsMet(const std::string& /*placement*/) const {
    const int count = sessionValues.interstitialsSinceLastDouble;
    // With a requirement of 3, the third interstitial since the last double one opens the gate. It
    // stays open until the counter is set back elsewhere.
    const bool isMet = count >= required;
    AdsDebug::Log("[InterstitialsSinceLastDoubleCondition] {} => interstitials since last double={}, required={}",
                  isMet, count, required);
    return isMet;
}

// A second call for the same placement replaces its rules and does not add to them.
void PerPlacementConditions::Set(const std::string& placement, AdsConditionList conditions) {
    byPlacement.insert_or_assign(placement, CompositeAdCondition(std::move(conditions)));
}

void PerPlacementConditions::SetDefault(AdsConditionList conditions) {
    defaults = CompositeAdCondition(std::move(conditions));
}

// The result refers to a member, so it must not be kept beyond this object. A placement that was
// never set gets the defaults.
const IAdsCondition& PerPlacementConditions::GetConditions(const std::string& placement) const {
    const auto entry = byPlacement.find(placement);
    return entry == byPlacement.end() ? defaults : entry->second;
}

IntAdCondition::IntAdCondition(IntAdConditionConfig config) : config(std::move(config)) {
    AdsDebug::Log("IntAdCondition created");
}

// Both callbacks have to be set, because calling an empty std::function throws
// std::bad_function_call.
bool IntAdCondition::IsMet(const std::string& /*placement*/) const {
    const int first = config.getFirstValue();
    const int second = config.getSecondValue();
    const bool isMet = Compare(first, config.comparison, second);
    AdsDebug::Log("[IntAdCondition] => {} | firstValue={} {} secondValue={}", isMet, first, EnumName(config.comparison),
                  second);
    return isMet;
}

// When the body runs, the argument has already been moved from, so the loop and the log read the
// member.
ImpatientCampaignsMinLevelCondition::ImpatientCampaignsMinLevelCondition(Config given) : config(std::move(given)) {
    std::string campaigns;
    for (const auto& network : config.impatientNetworks) {
        campaigns += "\n\t\t" + network;
    }
    AdsDebug::Log(
        "[ImpatientCampaignsMinLevelCondition] Created.\n\tRegular requirement = {}\n\tImpatient requirement = {}\n"
        "\tImpatient campaigns:{}",
        config.regularLevelRequirement, config.impatientLevelRequirement, campaigns);
}

bool ImpatientCampaignsMinLevelCondition::IsMet(const std::string& /*placement*/) const {
    const auto network = config.getAttributionNetwork();
    // The configured name is searched for inside the network's name, not the other way round:
    // "abc" fits a network called "My_ABC_Ads", but "my_abc_ads" does not fit a network called
    // "abc".
    const auto isNamed = [&](const std::string& name) {
        return ToLower(network).find(ToLower(name)) != std::string::npos;
    };
    const bool isImpatient = !network.empty() && std::ranges::any_of(config.impatientNetworks, isNamed);
    // With requirements of 10 and 3, a player with 5 completed levels passes on an impatient
    // network and is refused on another one, or while the network is still empty.
    const int requirement = isImpatient ? config.impatientLevelRequirement : config.regularLevelRequirement;
    const int completed = config.getCompletedLevels();
    const bool isMet = completed >= requirement;
    AdsDebug::Log(
        "[ImpatientCampaignsMinLevelCondition] => {}\n\tCompleted levels = {}\n\tLevel requirement = {}\n"
        "\tNetwork = {}\n\tImpatient = {}",
        isMet, completed, requirement, network, isImpatient);
    return isMet;
}

void PerPlacementConfig::MapJson(JsonFields& f) {
    f("showEvery", showEvery);
    f("ignoreMinimumDelay", ignoreMinimumDelay);
    f("customMinimumDelay", customMinimumDelay);
    f("customRewardedMinimumDelay", customRewardedMinimumDelay);
}

void DoubleInterstitialConfig::MapJson(JsonFields& f) {
    f("enable", enable);
    f("placements", placements);
    f("frequency", frequency);
}

// The skip rule comes first and holds for all placements. The second entry is one condition that
// picks the rules of the placement when it is asked.
AdsConditionList AdsConfig::CreateShowInterstitialConditions(AdsHistory history) const {
    AdsConditionList rules;
    rules.push_back(std::make_unique<SkipAdCondition>(defaultSkipConfig, history.sessionValues));
    rules.push_back(CreatePlacementConditions(history));
    return rules;
}

AdsConditionList AdsConfig::CreateShowDoubleInterstitialConditions(AdsHistory history) const {
    AdsConditionList rules;
    if (doubleInterstitialConfig.enable) {
        rules.push_back(std::make_unique<PlacementFilterCondition>(doubleInterstitialConfig.placements));
        rules.push_back(std::make_unique<InterstitialsSinceLastDoubleCondition>(doubleInterstitialConfig.frequency,
                                                                                history.sessionValues));
    } else {
        // When the feature is off, the list holds a stub made with false and is not left empty, so
        // the refusal is explicit.
        rules.push_back(std::make_unique<StubAdCondition>(false));
    }
    return rules;
}

// The rules are built once from the present data, so later changes to placementConfigs do not
// reach the result. Both creation methods are virtual, and a derived configuration can supply
// other rules without changing this loop.
std::unique_ptr<PerPlacementConditions> AdsConfig::CreatePlacementConditions(AdsHistory history) const {
    auto conditions = std::make_unique<PerPlacementConditions>();
    for (const auto& [placement, config] : placementConfigs) {
        conditions->Set(placement, CreateConditionsForPlacement(history, placement));
    }
    conditions->SetDefault(CreateConditionsForDefaultPlacement(history));
    return conditions;
}

// Placements without a configuration get cooldowns only, with no limit on how often requests pass.
// The delay after a rewarded ad equals the general one unless it is given separately.
AdsConditionList AdsConfig::CreateConditionsForDefaultPlacement(AdsHistory history) const {
    AdsConditionList rules;
    AddCooldowns(rules, history, defaultMinimumDelay, defaultRewardedMinimumDelay.value_or(defaultMinimumDelay));
    return rules;
}

AdsConditionList AdsConfig::CreateConditionsForPlacement(AdsHistory history, const std::string& placement) const {
    // Throws std::out_of_range for a placement without a configuration. CreatePlacementConditions
    // passes only keys of the same map.
    const auto& config = placementConfigs.at(placement);
    AdsConditionList rules;
    rules.push_back(
        std::make_unique<ShowEveryAdCondition>(SkipEveryAdConditionConfig{config.showEvery}, history.sessionValues));
    // Ignoring the delay drops both cooldowns, and the showEvery rule still applies.
    if (!config.ignoreMinimumDelay) {
        const float defaultAfterRewarded = defaultRewardedMinimumDelay.value_or(defaultMinimumDelay);
        // After a rewarded ad the order is custom rewarded, custom general, default rewarded,
        // default general. With defaults of 60 and 30 for rewarded, and a custom general delay of
        // 20, both cooldowns are 20: the custom value goes before the rewarded default.
        AddCooldowns(
            rules, history, config.customMinimumDelay.value_or(defaultMinimumDelay),
            config.customRewardedMinimumDelay.value_or(config.customMinimumDelay.value_or(defaultAfterRewarded)));
    }
    return rules;
}

void AdsConfig::MapJson(JsonFields& f) {
    f("defaultMinimumDelay", defaultMinimumDelay);
    f("defaultRewardedMinimumDelay", defaultRewardedMinimumDelay);
    f("defaultSkipConfig", defaultSkipConfig);
    f("doubleInterstitialConfig", doubleInterstitialConfig);
    f("placementConfigs", placementConfigs);
}

float RetentionBasedCooldownConfig::SelectCooldown(uint32_t retentionDay, Ad adType) const {
    const auto fits = std::ranges::find_if(overrides, [&](const CooldownOverride& entry) {
        // A missing bound or ad type is replaced by a value that fits by itself: 0 as the minimum,
        // the day asked about as the maximum, and the type asked about.
        return retentionDay >= entry.minRetentionDay.value_or(0) &&
               retentionDay <= entry.maxRetentionDay.value_or(retentionDay) && entry.adType.value_or(adType) == adType;
    });
    // The order of the overrides matters where they overlap. With 30 seconds for days 0 to 3
    // listed before 20 seconds from day 3, day 3 gives 30 and day 4 gives 20. If none fits, the
    // default is used.
    return fits == overrides.end() ? defaultCooldown : fits->cooldown;
}

CooldownAdConditionConfig RetentionBasedCooldownConfig::MakeCooldownConditionConfig(uint32_t retentionDay,
                                                                                    Ad adType) const {
    // The same ad type selects the length and becomes the type that the cooldown counts from. The
    // length is fixed here, so a new retention day needs a new configuration.
    return {SelectCooldown(retentionDay, adType), adType};
}

}  // namespace PL
