#include "remote/backend/quib_authenticator.h"

#include "api/device/native_shim.h"
#include "base/text.h"
#include "core/dev_log.h"
#include "engine/services/device.h"
#include "remote/backend/quib_networking.h"

namespace PL {
namespace {

std::string InitUserAgent(const Device& device, const INativeShim& shim) {
    const auto model = QuibAuthenticator::RemoveBraces(ReplaceAll(device.system.model, "/", ""));
    auto userAgent =
        fmt::format("{}/{} (build: {}; {}/{}; {}) {}", device.application.identifier, device.application.version,
                    shim.ApplicationBuildNumber(), shim.DevicePlatform(), model,
                    QuibAuthenticator::RemoveBraces(shim.OperatingSystem()), QuibAuthenticator::sdkVersion);
    DevLog::Info(LogCategory::Quib, "user-agent: {}", userAgent);
    return userAgent;
}

std::string ClientTime(const WallClock& clock) {
    const DateTime utc = clock.UtcNow();
    const DateTime local = clock.zone.ToLocal(utc);
    return local.Format("yyyy-MM-ddTHH:mm:ss") + FormatUtcOffset(local - utc);
}

}  // namespace

QuibAuthenticator::QuibAuthenticator(std::string accessToken, const BackendPlatform& platform,
                                     const QuibNetworking& networking)
    : accessToken(std::move(accessToken)),
      clock(platform.clock),
      networking(networking),
      userAgent(InitUserAgent(platform.device, platform.shim)) {}

void QuibAuthenticator::Authenticate(WebRequest& request) {
    if (!acceptLanguage) {
        acceptLanguage = networking.Info().value().acceptLanguages;
    }
    request.SetHeader("Accept-Language", *acceptLanguage);
    request.SetHeader("Authorization", "Bearer " + accessToken);
    request.SetHeader("Accept", "application/json");
    request.SetHeader("User-Agent", userAgent);
    request.SetHeader("Accept-Encoding", "gzip;q=1.0, compress;q=0.5");
    request.SetHeader("X-Client-Time", ClientTime(clock));
}

std::string QuibAuthenticator::RemoveBraces(std::string value) {
    const auto open = value.find('(');
    if (open == std::string::npos) {
        return value;
    }
    const auto close = value.rfind(')');
    const bool isClosed = close != std::string::npos && close > open;
    return value.erase(open, isClosed ? close - open + 1 : std::string::npos);
}

}  // namespace PL
