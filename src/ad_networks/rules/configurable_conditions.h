#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "ad_networks/rules/show_conditions.h"

namespace PL {

class JsonFields;

/// How much of the start of play is free of interstitials.
struct SkipConfig {
    std::string ToString() const;
    void MapJson(JsonFields& f);

    int firstSessionsCount = 0;
    float secondsInApp = 0;      ///< In the first session.
    float secondsInSession = 0;  ///< In every later one.
    int triggersCount = 0;
};

class SkipAdCondition final : public IAdsCondition {
public:
    SkipAdCondition(SkipConfig config, const IAdsSessionValues& sessionValues);

    bool IsMet(const std::string& placement) const override;

private:
    SkipConfig config;
    const IAdsSessionValues& sessionValues;
};

struct SkipEveryAdConditionConfig {
    int showEvery = 1;
};

/// Lets the first request of a run pass, and then one in `showEvery`.
class ShowEveryAdCondition final : public IAdsCondition {
public:
    ShowEveryAdCondition(SkipEveryAdConditionConfig config, const IAdsSessionValues& sessionValues);

    bool IsMet(const std::string& placement) const override;

private:
    int showEvery;
    const IAdsSessionValues& sessionValues;
};

struct CooldownPerPlacementAdConditionConfig {
    std::map<std::string, float> cooldowns;
    float defaultCooldown = 0;
    Ad afterAdType = Ad::Interstitial;
};

/// A cooldown whose length depends on where the last ad was shown, not on where the next is asked for.
class CooldownPerPlacementAdCondition final : public IAdsCondition {
public:
    CooldownPerPlacementAdCondition(CooldownPerPlacementAdConditionConfig config, AdsHistory history);

    bool IsMet(const std::string& placement) const override;

private:
    CooldownPerPlacementAdConditionConfig config;
    AdsHistory history;
};

class PlacementFilterCondition final : public IAdsCondition {
public:
    explicit PlacementFilterCondition(std::vector<std::string> whitelist) : whitelist(std::move(whitelist)) {}

    bool IsMet(const std::string& placement) const override;

private:
    std::vector<std::string> whitelist;
};

class InterstitialsSinceLastDoubleCondition final : public IAdsCondition {
public:
    InterstitialsSinceLastDoubleCondition(int required, const IAdsSessionValues& sessionValues)
        : required(required), sessionValues(sessionValues) {}

    bool IsMet(const std::string& placement) const override;

private:
    int required;
    const IAdsSessionValues& sessionValues;
};

/// Each placement has rules of its own, or else the default ones.
class PerPlacementConditions final : public IAdsCondition {
public:
    void Set(const std::string& placement, AdsConditionList conditions);
    void SetDefault(AdsConditionList conditions);
    const IAdsCondition& GetConditions(const std::string& placement) const;

    bool IsMet(const std::string& placement) const override { return GetConditions(placement).IsMet(placement); }

private:
    std::map<std::string, CompositeAdCondition> byPlacement;
    CompositeAdCondition defaults;
};

struct IntAdConditionConfig {
    enum class Operator { Greater, GreaterOrEqual, Equal, LessOrEqual, Less };

    std::function<int()> getFirstValue;
    Operator comparison = Operator::Equal;
    std::function<int()> getSecondValue;
};

/// Compares two numbers that are read anew for each verdict.
class IntAdCondition final : public IAdsCondition {
public:
    explicit IntAdCondition(IntAdConditionConfig config);

    bool IsMet(const std::string& placement) const override;

private:
    IntAdConditionConfig config;
};

/// A level gate that is another one for players who came through certain campaigns.
class ImpatientCampaignsMinLevelCondition final : public IAdsCondition {
public:
    struct Config {
        int regularLevelRequirement = 0;
        int impatientLevelRequirement = 0;
        /// Looked for anywhere in the network's name, in any letter case.
        std::vector<std::string> impatientNetworks;
        std::function<int()> getCompletedLevels;
        /// Empty while the installation is not attributed.
        std::function<std::string()> getAttributionNetwork;
    };

    explicit ImpatientCampaignsMinLevelCondition(Config config);

    bool IsMet(const std::string& placement) const override;

private:
    Config config;
};

struct PerPlacementConfig {
    void MapJson(JsonFields& f);

    int showEvery = 1;
    bool ignoreMinimumDelay = false;
    std::optional<float> customMinimumDelay{};
    std::optional<float> customRewardedMinimumDelay{};
};

struct DoubleInterstitialConfig {
    void MapJson(JsonFields& f);

    bool enable = false;
    std::vector<std::string> placements{};
    int frequency = 0;
};

/// Show rules as data, for a conditions handler that wants them from a file. Delays are seconds.
class AdsConfig {
public:
    virtual ~AdsConfig() = default;

    AdsConditionList CreateShowInterstitialConditions(AdsHistory history) const;
    AdsConditionList CreateShowDoubleInterstitialConditions(AdsHistory history) const;
    std::unique_ptr<PerPlacementConditions> CreatePlacementConditions(AdsHistory history) const;
    virtual AdsConditionList CreateConditionsForDefaultPlacement(AdsHistory history) const;
    /// The placement must have a configuration.
    virtual AdsConditionList CreateConditionsForPlacement(AdsHistory history, const std::string& placement) const;

    void MapJson(JsonFields& f);

    float defaultMinimumDelay = 0;
    std::optional<float> defaultRewardedMinimumDelay;
    SkipConfig defaultSkipConfig;
    DoubleInterstitialConfig doubleInterstitialConfig;
    std::map<std::string, PerPlacementConfig> placementConfigs;
};

/// Chooses a cooldown by the player's retention day. The first override that fits wins.
struct RetentionBasedCooldownConfig {
    struct CooldownOverride {
        float cooldown = 0;
        std::optional<uint32_t> minRetentionDay{};  ///< Both bounds are inclusive.
        std::optional<uint32_t> maxRetentionDay{};
        std::optional<Ad> adType{};
    };

    bool IsDynamicCooldownActive() const { return overrides.size() > 1; }
    float SelectCooldown(uint32_t retentionDay, Ad adType) const;
    CooldownAdConditionConfig MakeCooldownConditionConfig(uint32_t retentionDay, Ad adType) const;

    float defaultCooldown = 0;
    std::vector<CooldownOverride> overrides;
};

}  // namespace PL
