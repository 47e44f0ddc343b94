#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "base/cancellation.h"
#include "base/date_time.h"
#include "base/scope.h"
#include "engine/services/http.h"
#include "remote/backend/network_request.h"
#include "remote/backend/network_response.h"

namespace PL {

class IAuthenticator {
public:
    virtual ~IAuthenticator() = default;

    virtual void Authenticate(WebRequest& request) = 0;
};

/// What all clients of one session share.
struct NetworkClientOptions {
    Scheduler& scheduler;
    IHttp& http;
    IAuthenticator& authenticator;
    /// Counted in whole seconds. Without one a request waits without limit.
    std::optional<TimeSpan> timeout{};
};

/// Sends requests to one base URI, once and without logging. A `T` of `std::string` is the reply's text as it came;
/// any other is parsed on a worker thread.
class NetworkClient {
public:
    NetworkClient(std::string baseUri, NetworkClientOptions options, std::shared_ptr<const IDeserializer> deserializer);

    template <class T = std::string>
    Task<T> SendRequest(NetworkRequestPtr request, CancellationToken token = {}) {
        Reply reply = co_await Send(request, token);
        EnsureSuccessStatusCode(reply.response);
        if constexpr (std::is_same_v<T, std::string>) {
            co_return reply.hasText ? std::move(reply.response.text) : "";
        } else {
            co_return co_await Read<T>(request, std::move(reply));
        }
    }

    /// Never throws: a failure becomes the response's status.
    template <class T = std::string>
    Task<NetworkResponse<T>> SafeSendRequest(NetworkRequestPtr request, CancellationToken token = {}) {
        try {
            Reply reply = co_await Send(request, token);
            if (!IsSuccessStatusCode(reply.response)) {
                co_return NetworkResponse<T>::FromStatusCode(static_cast<int>(reply.response.statusCode));
            }
            co_return NetworkResponse<T>::FromData(co_await Read<T>(request, std::move(reply)));
        } catch (...) {
            co_return NetworkResponse<T>::FromException(std::current_exception());
        }
    }

    static WebRequest CreateRequest(const NetworkRequest& request);
    void SetTimeout(WebRequest& request) const;
    static void EnsureSuccessResponse(const WebResponse& response);
    static bool IsSuccessStatusCode(const WebResponse& response);
    static void EnsureSuccessStatusCode(const WebResponse& response);

    const std::string baseUri;

private:
    struct Reply {
        std::string TakeText();

        WebResponse response;
        /// The reply to a POST without a body is not read.
        bool hasText = true;
    };

    Task<Reply> Send(NetworkRequestPtr request, CancellationToken token);

    template <class T>
    Task<T> Read(NetworkRequestPtr request, Reply reply) {
        if constexpr (std::is_same_v<T, std::string>) {
            co_return reply.TakeText();
        } else {
            auto deserializer = request->deserializer ? request->deserializer : defaultDeserializer;
            co_return co_await scope.OnWorker(
                [deserializer, text = reply.TakeText()] { return deserializer->template Deserialize<T>(text); });
        }
    }

    NetworkClientOptions options;
    std::shared_ptr<const IDeserializer> defaultDeserializer;
    Scope scope;
};

/// Keeps one client for each base URI.
class NetworkClientFactory {
public:
    explicit NetworkClientFactory(NetworkClientOptions options) : options(options) {}

    NetworkClient& ClientFor(const std::string& uri);

private:
    NetworkClientOptions options;
    std::shared_ptr<const IDeserializer> defaultSerializer = std::make_shared<DefaultJsonSerializer>();
    std::map<std::string, NetworkClient> clients;
};

}  // namespace PL
