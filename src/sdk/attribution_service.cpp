/*
 * Writes attribution calls to the journal and answers sessions itself, with adid as the one sign
 * that this installation is already known. Start defers to AnswerSession, which checks the app
 * token, creates a missing id and runs the callbacks. CurrentAttribution reads the same id, so it
 * is empty until an id has been loaded or created. The Track methods write straight to the journal
 * and do not depend on Start.
 */
#include "sdk/attribution_service.h"

#include <fmt/core.h>

#include "base/enum.h"
#include "engine/services/identifiers.h"
#include "sdk/journal.h"

namespace PL {
namespace {

constexpr std::string_view service = "attribution";
constexpr std::string_view idFile = "attribution_id";
constexpr size_t appTokenLength = 12;

// Puts the added pairs after the service's own. A name that is in both lists stays in twice.
JournalParams Joined(JournalParams params, const CallbackParameters& added) {
    params.insert(params.end(), added.begin(), added.end());
    return params;
}

}  // namespace

std::string Attribution::ToString() const {
    return fmt::format("network={}, campaign={}, adid={}", network, campaign, adid);
}

// The id is loaded through this->dataDirectory because the parameter of that name has been moved
// from, so the member must stay declared before adid. When no id is found, adid stays empty, which
// later marks an install.
LocalAttributionService::LocalAttributionService(Scheduler& scheduler, Journal& journal, std::string dataDirectory,
                                                 uint64_t seed)
    : journal(journal),
      dataDirectory(std::move(dataDirectory)),
      seed(seed),
      adid(LoadIdentifier(this->dataDirectory, idFile).value_or("")),
      scope(scheduler) {}

// Accepts exactly 12 lower-case letters or digits: "abc123def456" passes, while a capital or a
// 13th character fails.
bool LocalAttributionService::IsAppToken(std::string_view text) {
    return text.size() == appTokenLength &&
           text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") == std::string_view::npos;
}

void LocalAttributionService::Start(AttributionConfig config) {
    journal.Write(service, "start", {{"environment", ToLower(EnumName(config.environment))}});
    // Even with no delay the answer comes from the scheduler, after Start has returned, so the
    // config is moved into the callback to outlive this call.
    scope.After(0, [this, config = std::move(config)] { AnswerSession(config); }, Clock::Real);
}

void LocalAttributionService::AnswerSession(const AttributionConfig& config) {
    if (!IsAppToken(config.appToken)) {
        if (config.sessionFailure) {
            config.sessionFailure({.adid = adid, .message = "Malformed app token"});
        }
        // Leaves before an id is made, so a later session with a good token still counts as the
        // install.
        return;
    }
    // Must be read before the id is created, since adid no longer tells afterwards.
    const bool isInstall = adid.empty();
    if (isInstall) {
        adid = LoadOrCreateIdentifier(dataDirectory, idFile, seed);
    }
    if (config.sessionSuccess) {
        config.sessionSuccess({.adid = adid, .message = isInstall ? "Install tracked" : "Session tracked"});
    }
    if (isInstall && config.attributionChanged) {
        // Runs for an install only, after the session's success. The dereference relies on adid
        // having been filled above.
        config.attributionChanged(*CurrentAttribution());
    }
}

std::optional<Attribution> LocalAttributionService::CurrentAttribution() const {
    return adid.empty() ? std::nullopt : std::optional(Attribution{.network = "Organic", .adid = adid});
}

void LocalAttributionService::TrackEvent(AttributionEvent event) {
    journal.Write(service, "event", Joined({{"token", std::move(event.token)}}, event.callbackParameters));
}

void LocalAttributionService::TrackAdRevenue(AttributionAdRevenue adRevenue) {
    // Moves out the text members only; callbackParameters stays whole for the call below.
    JournalParams params = {{"source", std::move(adRevenue.source)},     {"revenue", FormatNumber(adRevenue.revenue)},
                            {"currency", std::move(adRevenue.currency)}, {"network", std::move(adRevenue.network)},
                            {"unit", std::move(adRevenue.unit)},         {"placement", std::move(adRevenue.placement)}};
    journal.Write(service, "ad_revenue", Joined(std::move(params), adRevenue.callbackParameters));
}

void LocalAttributionService::TrackMeasurementConsent(bool consent) {
    journal.Write(service, "measurement_consent", {{"granted", consent ? "true" : "false"}});
}

void LocalAttributionService::TrackThirdPartySharing(bool enabled) {
    journal.Write(service, "third_party_sharing", {{"enabled", enabled ? "true" : "false"}});
}

}  // namespace PL
