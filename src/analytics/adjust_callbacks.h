#pragma once

#include <optional>
#include <string>

#include "sdk/attribution_service.h"

namespace PL {

/// Raises the attribution service's callbacks as events on the main thread, in the next frame.
class AdjustCallbacks {
public:
    explicit AdjustCallbacks(Scheduler& scheduler) : scope(scheduler) {}

    /// Takes the place of the configuration's four callbacks.
    void Bind(AttributionConfig& config);

    Event<const Attribution&> attributionChanged;
    Event<const AttributionSession&> sessionSuccess;
    Event<const AttributionSession&> sessionFailure;
    Event<const std::string&> deferredDeeplink;

private:
    Scope scope;
};

/// The latest attribution, for rules that depend on where the player came from.
class RetainedAdjustAttribution {
public:
    RetainedAdjustAttribution(const IAttributionService& service, const AdjustCallbacks& callbacks);
    RetainedAdjustAttribution(const RetainedAdjustAttribution&) = delete;
    RetainedAdjustAttribution& operator=(const RetainedAdjustAttribution&) = delete;

    const std::optional<Attribution>& Value() const { return value; }

private:
    std::optional<Attribution> value;
    Connection connection;
};

bool IsUserFromApplovinSource(const Attribution& attribution);

}  // namespace PL
