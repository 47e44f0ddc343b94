/*
 * Sends one request through the engine's HTTP service and turns its failures into exceptions. Send
 * builds the request, authenticates it and sets the timeout, then waits for the response. It
 * leaves the status code unchecked: SendRequest throws on a bad one, while SafeSendRequest turns
 * it into a status. A factory hands out the clients.
 */
#include "remote/backend/network_client.h"

#include <cmath>

#include <fmt/core.h>

#include "remote/backend/network_request_builder.h"
#include "remote/errors.h"

namespace PL {

NetworkClient::NetworkClient(std::string baseUri, NetworkClientOptions options,
                             std::shared_ptr<const IDeserializer> deserializer)
    : baseUri(std::move(baseUri)),
      options(options),
      defaultDeserializer(std::move(deserializer)),
      scope(options.scheduler) {
    // The parameter of the same name has already been moved from, so the check must read the
    // member.
    if (this->baseUri.empty()) {
        throw std::invalid_argument("baseUri");
    }
}

Task<NetworkClient::Reply> NetworkClient::Send(NetworkRequestPtr request, CancellationToken token) {
    WebRequest webRequest = CreateRequest(*request);
    options.authenticator.Authenticate(webRequest);
    SetTimeout(webRequest);
    // Worked out here because the request is moved away by the send below.
    const bool hasText = webRequest.method == "GET" || webRequest.body;
    // A token cancelled by now stops the request before it reaches the HTTP service.
    token.ThrowIfCancelled();
    WebResponse response = co_await WithCancellation(options.http.Send(std::move(webRequest)), token);
    if (response.result != WebResult::Success) {
        throw WebRequestError(response.error, response.statusCode);
    }
    EnsureSuccessResponse(response);
    co_return Reply{std::move(response), hasText};
}

std::string NetworkClient::Reply::TakeText() {
    return hasText ? std::move(response.text) : throw InvalidOperationError("The request has no reply to read");
}

WebRequest NetworkClient::CreateRequest(const NetworkRequest& request) {
    return NetworkRequestBuilder().Build(request);
}

void NetworkClient::SetTimeout(WebRequest& request) const {
    if (options.timeout) {
        // The fraction is dropped, not rounded: 2.9 seconds become 2.
        request.timeoutSeconds = std::trunc(options.timeout->TotalSeconds());
    }
}

void NetworkClient::EnsureSuccessResponse(const WebResponse& response) {
    switch (response.result) {
    case WebResult::Success:
        return;
    case WebResult::ConnectionError:
        throw HttpRequestError("network connection");
    case WebResult::ProtocolError:
        throw HttpRequestError("invalid protocol");
    case WebResult::DataProcessingError:
        throw HttpRequestError("invalid response");
    }
    throw std::runtime_error("unknown reason");
}

bool NetworkClient::IsSuccessStatusCode(const WebResponse& response) {
    return response.statusCode >= 200 && response.statusCode <= 299;
}

void NetworkClient::EnsureSuccessStatusCode(const WebResponse& response) {
    if (!IsSuccessStatusCode(response)) {
        throw HttpRequestError(fmt::format("wrong response code: {}", response.statusCode));
    }
}

NetworkClient& NetworkClientFactory::ClientFor(const std::string& uri) {
    // A client is made only for a new URI. Map entries stay where they are as others are added, so
    // references given out earlier remain valid.
    return clients.try_emplace(uri, uri, options, defaultSerializer).first->second;
}

}  // namespace PL
