#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/scope.h"

namespace PL {

class Journal;

using CallbackParameters = std::vector<std::pair<std::string, std::string>>;

/// Where the player came from.
struct Attribution {
    std::string ToString() const;

    std::string network{};
    std::string campaign{};
    std::string adid{};
};

/// The service's answer to a session, good or bad.
struct AttributionSession {
    std::string adid{};
    std::string message{};
};

enum class AttributionEnvironment { Sandbox, Production };

/// The callbacks may be empty. A service may call them on any thread.
struct AttributionConfig {
    std::string appToken{};
    AttributionEnvironment environment = AttributionEnvironment::Production;
    std::function<void(const Attribution&)> attributionChanged{};
    std::function<void(const AttributionSession&)> sessionSuccess{};
    std::function<void(const AttributionSession&)> sessionFailure{};
    std::function<void(const std::string&)> deferredDeeplink{};
};

struct AttributionEvent {
    std::string token{};
    CallbackParameters callbackParameters{};
};

struct AttributionAdRevenue {
    std::string source{};
    double revenue = 0;
    std::string currency{};
    std::string network{};
    std::string unit{};
    std::string placement{};
    CallbackParameters callbackParameters{};
};

/// The service that ties installations, milestones and revenue to the campaigns that brought them.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    virtual void Start(AttributionConfig config) = 0;
    /// Empty until the service has given this installation an id.
    virtual std::string Adid() const = 0;
    virtual std::optional<Attribution> CurrentAttribution() const = 0;
    virtual void TrackEvent(AttributionEvent event) = 0;
    virtual void TrackAdRevenue(AttributionAdRevenue adRevenue) = 0;
    virtual void TrackMeasurementConsent(bool consent) = 0;
    virtual void TrackThirdPartySharing(bool enabled) = 0;
};

/// Counts every installation as organic and gives it a random id with its first session. What it is handed goes to the
/// journal under "attribution", the app token excepted.
class LocalAttributionService final : public IAttributionService {
public:
    /// The id is kept in `dataDirectory`, or for this run only when that is empty.
    LocalAttributionService(Scheduler& scheduler, Journal& journal, std::string dataDirectory, uint64_t seed);

    static bool IsAppToken(std::string_view text);

    void Start(AttributionConfig config) override;
    std::string Adid() const override { return adid; }
    std::optional<Attribution> CurrentAttribution() const override;
    void TrackEvent(AttributionEvent event) override;
    void TrackAdRevenue(AttributionAdRevenue adRevenue) override;
    void TrackMeasurementConsent(bool consent) override;
    void TrackThirdPartySharing(bool enabled) override;

private:
    void AnswerSession(const AttributionConfig& config);

    Journal& journal;
    std::string dataDirectory;
    uint64_t seed;
    std::string adid;
    Scope scope;
};

}  // namespace PL
