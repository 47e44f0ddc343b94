#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/scope.h"

namespace PL {

class Journal;

enum class DependencyStatus { Available, Unavailable };

struct EventParameter {
    bool operator==(const EventParameter&) const = default;

    std::string name;
    std::variant<std::string, int64_t, double> value;
};

/// The service that counts what players do.
class IAnalyticsService {
public:
    /// The parameter names that the service's own reports know.
    static constexpr char parameterAdSource[] = "ad_source";
    static constexpr char parameterAdFormat[] = "ad_format";
    static constexpr char parameterAdUnitName[] = "ad_unit_name";
    static constexpr char parameterValue[] = "value";
    static constexpr char parameterCurrency[] = "currency";

    virtual ~IAnalyticsService() = default;

    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual void LogEvent(std::string_view name, std::span<const EventParameter> parameters) = 0;
    /// Without a value it clears the property.
    virtual void SetUserProperty(std::string_view name, const std::optional<std::string>& value) = 0;
    virtual void SetAnalyticsStorageConsent(bool granted) = 0;
};

/// Files each event in the journal under "analytics", and so "user_property" and "consent".
class LocalAnalyticsService final : public IAnalyticsService {
public:
    LocalAnalyticsService(Scheduler& scheduler, Journal& journal) : journal(journal), scope(scheduler) {}

    Task<DependencyStatus> CheckAndFixDependencies() override;
    void LogEvent(std::string_view name, std::span<const EventParameter> parameters) override;
    void SetUserProperty(std::string_view name, const std::optional<std::string>& value) override;
    void SetAnalyticsStorageConsent(bool granted) override;

private:
    Journal& journal;
    Scope scope;
};

}  // namespace PL
