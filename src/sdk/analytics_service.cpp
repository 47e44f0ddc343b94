/*
 * Writes events, user properties and the storage consent to the journal, all under one service
 * name.
 */
#include "sdk/analytics_service.h"

#include "sdk/journal.h"

namespace PL {
namespace {

constexpr std::string_view service = "analytics";

}  // namespace

Task<DependencyStatus> LocalAnalyticsService::CheckAndFixDependencies() {
    // Waits a frame, so the answer never arrives within the call itself.
    co_await scope.NextFrame();
    co_return DependencyStatus::Available;
}

void LocalAnalyticsService::LogEvent(std::string_view name, std::span<const EventParameter> parameters) {
    // The typed list takes each value as it is, so numbers need not become text first.
    TypedJournalParams params;
    params.reserve(parameters.size());
    for (const auto& parameter : parameters) {
        params.emplace_back(parameter.name, parameter.value);
    }
    journal.WriteTyped(service, name, std::move(params));
}

void LocalAnalyticsService::SetUserProperty(std::string_view name, const std::optional<std::string>& value) {
    // A cleared property is written as empty text, so the journal does not tell it from one set to
    // "".
    journal.Write(service, "user_property", {{std::string(name), value.value_or("")}});
}

void LocalAnalyticsService::SetAnalyticsStorageConsent(bool granted) {
    journal.Write(service, "consent", {{"analytics_storage", granted ? "granted" : "denied"}});
}

}  // namespace PL
