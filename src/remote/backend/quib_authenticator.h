#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "remote/backend/network_client.h"

namespace PL {

class QuibNetworking;
struct BackendPlatform;

/// Puts the token, the client's identity and the local time on every request. User agent and languages stay as they
/// were first sent, for the whole run.
class QuibAuthenticator final : public IAuthenticator {
public:
    static constexpr std::string_view sdkVersion = "QuorvoNative/1.1.0";

    QuibAuthenticator(std::string accessToken, const BackendPlatform& platform, const QuibNetworking& networking);

    void Authenticate(WebRequest& request) override;

    /// Cuts from the first "(" to the last ")", or to the end, since the user agent has brackets of its own.
    static std::string RemoveBraces(std::string value);

private:
    std::string accessToken;
    const WallClock& clock;
    const QuibNetworking& networking;
    std::string userAgent;
    std::optional<std::string> acceptLanguage;
};

}  // namespace PL
