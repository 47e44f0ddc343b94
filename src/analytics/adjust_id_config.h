/*
 * Declares the cache of the attribution id and the object that feeds it from the service. The
 * configurator keeps using the id configuration after construction, so the configuration must
 * outlive it.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "api/analytics/adjust_id_config.h"
#include "base/scope.h"

namespace PL {

class IAnalyticsService;
class IAttributionService;
class PreferenceStore;

class AdjustIdConfig final : public IAdjustIdConfig {
public:
    using UserIdSetter = std::function<void(const std::string&)>;

    // Ids are kept in the players' stores under this key; with another key the cached id would no
    // longer be found.
    static constexpr std::string_view cachedAdjustAdIdKey = "com.pl.cached.adid";

    AdjustIdConfig(PreferenceStore& store, IAnalyticsService& analytics, UserIdSetter setMediationUserId)
        : store(store), analytics(analytics), setMediationUserId(std::move(setMediationUserId)) {}

    std::optional<std::string> CachedAdId() const override;
    void SetupAdId(const std::string& adId) override;
    void Initialize() override;

private:
    void Publish();

    PreferenceStore& store;
    IAnalyticsService& analytics;
    UserIdSetter setMediationUserId;
    // Set by `Initialize` and never cleared. Until then the user property is held back, while
    // mediation already receives the id.
    bool isFirebaseReady = false;
};

/// Starts the attribution service and relays the id that it assigns, which on a first launch comes only later.
class AdjustConfigurator {
public:
    AdjustConfigurator(Scheduler& scheduler, IAttributionService& service, IAdjustIdConfig& adjustIdConfig,
                       std::string appToken);

private:
    // Guards the delayed retry and the posted ids, so that they stop with this object.
    Scope scope;
};

}  // namespace PL
