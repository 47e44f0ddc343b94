#pragma once

#include <optional>
#include <string>

#include "remote/backend/device_info.h"
#include "remote/backend/quib_authenticator.h"

namespace PL {

/// What the back-end client needs of the device that it runs on.
struct BackendPlatform {
    Scheduler& scheduler;
    const WallClock& clock;
    const Device& device;
    INativeShim& shim;
    IHttp& http;
};

/// Routes each request to the client of its base URI, and opens the back end's session.
class NetworkSession {
public:
    explicit NetworkSession(NetworkClientOptions options) : clientFactory(options), scope(options.scheduler) {}

    /// Sends the session start once. Nothing depends on its outcome, and quitting aborts it.
    void Start(const QuibNetworking& networking);
    NetworkClient& GetHttpClient(const NetworkRequest& request) { return clientFactory.ClientFor(request.baseUri); }

private:
    NetworkClientFactory clientFactory;
    Scope scope;
};

/// The connection to the back end. It keeps the device information that requests carry, and holds requests back until
/// that is known. A `T` of `std::string` is the reply's text; any other is parsed from it.
class QuibNetworking {
public:
    enum class Server { Production, Staging1, Qa1, Qa2, Dev1, Dev2 };
    /// Requests are sent the same way under either.
    enum class Options { None, WaitConnection };

    struct Configuration {
        std::optional<std::string> authorizationToken{};
        Server server = Server::Production;
        std::optional<TimeSpan> timeout{};
    };

    /// With an empty `baseUri` there is no back end, and every request fails unsent.
    QuibNetworking(const BackendPlatform& platform, std::string baseUri);

    /// Completes once the device information is known and the session start is on its way. Works only once.
    Task<> Configure(Configuration config);
    /// Returns at once. A failure leaves the last information in place.
    void UpdateDeviceInfo();
    void LogDeviceInfo() const;

    template <class T = std::string>
    Task<T> Request(NetworkRequestPtr request, Options /*options*/ = Options::None, CancellationToken token = {}) {
        NetworkClient* client = co_await Prepare(request);
        co_return co_await client->SendRequest<T>(request, token);
    }

    /// Never throws: a failure becomes the response's status.
    template <class T = std::string>
    Task<NetworkResponse<T>> SafeRequest(NetworkRequestPtr request, Options /*options*/ = Options::None,
                                         CancellationToken token = {}) {
        try {
            NetworkClient* client = co_await Prepare(request);
            co_return co_await client->SafeSendRequest<T>(request, token);
        } catch (...) {
            co_return NetworkResponse<T>::FromException(std::current_exception());
        }
    }

    bool IsConfigured() const { return session.has_value(); }
    Server CurrentServer() const { return currentServer; }
    /// All servers share one address.
    const std::string& Uri(Server /*server*/) const { return baseUri; }
    /// Nothing until the first gathering has finished. A copy, since every return to the game replaces it.
    std::optional<DeviceInfo> Info() const { return deviceInfo; }

private:
    Task<> GatherDeviceInfo();
    Task<> StartSession();
    Task<> RefreshDeviceInfo();
    Task<NetworkClient*> Prepare(NetworkRequestPtr request);

    BackendPlatform platform;
    std::string baseUri;
    Server currentServer = Server::Production;
    std::optional<DeviceInfo> deviceInfo;
    std::optional<QuibAuthenticator> authenticator;
    std::optional<NetworkSession> session;
    Completion<> configurationTask;
    Scope scope;
};

}  // namespace PL
