/*
 * Carries the attribution service's callbacks over to the scheduler and raises them there as
 * events. `Bind` fills the configuration, so it has to run before the service is started with it.
 * The retained attribution listens to one of these events to keep its value current.
 */
#include "analytics/adjust_callbacks.h"

#include "base/text.h"
#include "core/dev_log.h"

namespace PL {
namespace {

// The argument is copied into the posted call, because the reference need not outlive the
// service's callback. The handler goes through `IfAlive`, since the call may run after the scope's
// owner has gone. The scheduler is held by reference and must outlive the configuration's
// callbacks.
template <class F>
auto OnMainThread(Scope& scope, F handler) {
    return [&scheduler = scope.scheduler, guarded = scope.IfAlive(std::move(handler))](const auto& argument) {
        scheduler.Post([call = guarded, argument]() mutable { call(argument); });
    };
}

}  // namespace

void AdjustCallbacks::Bind(AttributionConfig& config) {
    config.attributionChanged = OnMainThread(scope, [this](const Attribution& attribution) {
        DevLog::Info(LogCategory::Analytics, "Adjust attribution changed. New value:\n{}", attribution.ToString());
        attributionChanged.Raise(attribution);
    });
    config.sessionSuccess =
        OnMainThread(scope, [this](const AttributionSession& session) { sessionSuccess.Raise(session); });
    config.sessionFailure =
        OnMainThread(scope, [this](const AttributionSession& session) { sessionFailure.Raise(session); });
    config.deferredDeeplink = OnMainThread(scope, [this](const std::string& link) {
        DevLog::Info(LogCategory::Analytics, "Deferred deeplink activated: {}", link);
        deferredDeeplink.Raise(link);
    });
}

// The current value is read at once, as the event tells only of later changes. The handler writes
// through `this`, so the object must stay where it was built.
RetainedAdjustAttribution::RetainedAdjustAttribution(const IAttributionService& service,
                                                     const AdjustCallbacks& callbacks)
    : value(service.CurrentAttribution()),
      connection(callbacks.attributionChanged.Connect([this](const Attribution& changed) { value = changed; })) {}

// Letter case is ignored and a part of the name is enough: "AppLovin MAX" becomes "applovin max"
// and matches.
bool IsUserFromApplovinSource(const Attribution& attribution) {
    return ToLower(attribution.network).find("applovin") != std::string::npos;
}

}  // namespace PL
