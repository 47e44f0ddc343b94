/*
 * Fetches the attribution id from the service, caches it in the preference store and passes it on
 * to analytics and mediation. The configurator asks for the id on several occasions and posts each
 * non-empty answer to the scheduler, where `SetupAdId` drops repeats. An id cached by an earlier
 * launch is published by `Initialize` without waiting for the service.
 */
#include "analytics/adjust_id_config.h"

#include "core/dev_log.h"
#include "engine/services/preference_store.h"
#include "sdk/analytics_service.h"
#include "sdk/attribution_service.h"

namespace PL {
namespace {

constexpr double retrySeconds = 10;

}  // namespace

std::optional<std::string> AdjustIdConfig::CachedAdId() const {
    return store.GetString(cachedAdjustAdIdKey);
}

void AdjustIdConfig::SetupAdId(const std::string& adId) {
    // With nothing cached the comparison holds for any id, so the first one is stored. The store
    // is written before `Publish`, which reads the id back from there.
    if (!adId.empty() && adId != CachedAdId()) {
        store.SetString(cachedAdjustAdIdKey, adId);
        Publish();
    }
}

void AdjustIdConfig::Initialize() {
    isFirebaseReady = true;
    Publish();
}

void AdjustIdConfig::Publish() {
    const std::string adId = CachedAdId().value_or("");
    if (adId.empty()) {
        return;
    }
    // An id that arrives before `Initialize` goes to mediation alone; `Initialize` then publishes
    // it again, this time to analytics too.
    if (isFirebaseReady) {
        DevLog::Info(LogCategory::Analytics, "[ADID] {}", adId);
        analytics.SetUserProperty("adjust_id", adId);
    }
    setMediationUserId(adId);
}

AdjustConfigurator::AdjustConfigurator(Scheduler& scheduler, IAttributionService& service,
                                       IAdjustIdConfig& adjustIdConfig, std::string appToken)
    : scope(scheduler) {
    const auto setupAdId =
        scope.IfAlive([&adjustIdConfig](const std::string& adId) { adjustIdConfig.SetupAdId(adId); });
    // The service may call this on any thread and after this object has gone, so it touches nothing of it.
    const auto updateAdId = [&scheduler, &service, setupAdId](const auto&...) {
        if (auto adId = service.Adid(); !adId.empty()) {
            scheduler.Post([setup = setupAdId, adId = std::move(adId)]() mutable { setup(adId); });
        }
    };
    service.Start({.appToken = std::move(appToken),
                   .environment = AttributionEnvironment::Production,
                   .attributionChanged = updateAdId,
                   .sessionSuccess = updateAdId});
    // Covers an id that the service already knows, for which no callback need come. If there is
    // still none, one more attempt follows after ten seconds; later ids depend on the service's
    // callbacks.
    updateAdId();
    if (service.Adid().empty()) {
        scope.After(retrySeconds, updateAdId);
    }
}

}  // namespace PL
