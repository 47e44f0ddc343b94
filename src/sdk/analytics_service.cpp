#include "sdk/analytics_service.h"

#include "base/text.h"
#include "sdk/journal.h"

namespace PL {
namespace {

constexpr std::string_view service = "analytics";

struct AsText {
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(std::int64_t value) const { return std::to_string(value); }
    std::string operator()(double value) const { return FormatNumber(value); }
};

}  // namespace

Task<DependencyStatus> LocalAnalyticsService::CheckAndFixDependencies() {
    co_await scope.NextFrame();
    co_return DependencyStatus::Available;
}

void LocalAnalyticsService::LogEvent(std::string_view name, std::span<const EventParameter> parameters) {
    JournalParams params;
    params.reserve(parameters.size());
    for (const auto& parameter : parameters) {
        params.emplace_back(parameter.name, std::visit(AsText(), parameter.value));
    }
    journal.Write(service, name, std::move(params));
}

void LocalAnalyticsService::SetUserProperty(std::string_view name, const std::optional<std::string>& value) {
    journal.Write(service, "user_property", {{std::string(name), value.value_or("")}});
}

void LocalAnalyticsService::SetAnalyticsStorageConsent(bool granted) {
    journal.Write(service, "consent", {{"analytics_storage", granted ? "granted" : "denied"}});
}

}  // namespace PL
