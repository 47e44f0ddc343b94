#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/selection/ads_conditions.h"
#include "api/ads/ads_session_values.h"

namespace PL {

class AdsAppValues;
class AdsConfig;
class AdsControllerConfigProvider;
class IRemoteConfigValues;

/// One show rule. Rules hold no counters, so replacing one loses nothing.
class IAdsCondition {
public:
    virtual ~IAdsCondition() = default;

    virtual bool IsMet(const std::string& placement) const = 0;
};

using AdsConditionList = std::vector<std::unique_ptr<IAdsCondition>>;

/// The run's counters.
struct AdsHistory {
    double SecondsSinceLast(Ad adType) const;

    const IAdsSessionValues& sessionValues;
};

/// Met when all of its rules are. They are asked in order, up to the first refusal.
class CompositeAdCondition final : public IAdsCondition {
public:
    explicit CompositeAdCondition(AdsConditionList conditions = {}) : conditions(std::move(conditions)) {}

    bool IsMet(const std::string& placement) const override;

private:
    AdsConditionList conditions;
};

class StubAdCondition final : public IAdsCondition {
public:
    explicit StubAdCondition(bool stub) : stub(stub) {}

    bool IsMet(const std::string&) const override { return stub; }

private:
    bool stub;
};

/// Met once enough main levels are completed.
class InterSkipCondition final : public IAdsCondition {
public:
    InterSkipCondition(const AdsAppValues& appValues, int interFromLevel);

    bool IsMet(const std::string& placement) const override;

private:
    const AdsAppValues& appValues;
    int interFromLevel;
};

struct InterCooldownConditionConfig {
    float cooldown = 0;
    float restartCooldown = 0;
    Ad afterAdType = Ad::Interstitial;
};

/// The cooldown after an interstitial, which is another one after the interstitial of a restart.
class InterCooldownCondition final : public IAdsCondition {
public:
    InterCooldownCondition(InterCooldownConditionConfig config, AdsHistory history, const AdsAppValues& appValues);

    bool IsMet(const std::string& placement) const override;

private:
    InterCooldownConditionConfig config;
    AdsHistory history;
    const AdsAppValues& appValues;
};

struct CooldownAdConditionConfig {
    float cooldown = 0;
    Ad afterAdType = Ad::Interstitial;
    std::string description{};  ///< Only for the log.
};

/// Met when more than the cooldown has passed since the last ad of a format.
class CooldownAdCondition final : public IAdsCondition {
public:
    CooldownAdCondition(CooldownAdConditionConfig config, AdsHistory history);

    bool IsMet(const std::string& placement) const override;

private:
    CooldownAdConditionConfig config;
    AdsHistory history;
};

/// The game's show rules, from the remote values: a level gate and cooldowns after interstitials and rewarded ads. It
/// refuses every interstitial until it is configured, and double interstitials always.
class ApplovinAdsConditions final : public IAdsConditions {
public:
    /// With `showRules` the interstitials and double interstitials follow those rules instead of the tunables.
    ApplovinAdsConditions(const IRemoteConfigValues& remoteConfig, AdsHistory history, const AdsAppValues& appValues,
                          const AdsControllerConfigProvider& configProvider, const AdsConfig* showRules = nullptr);

    bool CanShowInterstitial(const std::string& placement) const override { return showInterstitial->IsMet(placement); }
    bool CanShowDoubleInterstitial(const std::string& placement) const override {
        return showDoubleInterstitial->IsMet(placement);
    }
    /// The alternative interstitial units serve up to a level, and the regular ones after it.
    bool CanShowAdUnit(const std::string& adUnitId, const AdShowContext& context) const override;
    void Configure() override;

private:
    const IRemoteConfigValues& remoteConfig;
    AdsHistory history;
    const AdsAppValues& appValues;
    const AdsControllerConfigProvider& configProvider;
    const AdsConfig* showRules;
    std::unique_ptr<IAdsCondition> showInterstitial = std::make_unique<StubAdCondition>(false);
    std::unique_ptr<IAdsCondition> showDoubleInterstitial = std::make_unique<StubAdCondition>(false);
};

}  // namespace PL
