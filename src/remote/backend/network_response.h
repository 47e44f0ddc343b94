#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace PL {

/// The engine ended a request with an error: no connection, a status of 400 or above, or an unusable reply.
struct WebRequestError : std::runtime_error {
    WebRequestError(const std::string& message, long statusCode)
        : std::runtime_error(message), statusCode(statusCode) {}

    long statusCode;
};

/// A request that the engine completed did not pass the client's checks.
struct HttpRequestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A failure of the platform's own networking. It counts as a connection error when it is nested in another.
struct WebException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The back end answered with its error reply.
struct QuibNetworkException : std::runtime_error {
    explicit QuibNetworkException(const std::string& message = "") : std::runtime_error(message) {}
};

enum class NetworkResponseStatus {
    Success,
    Cancelled,
    RequestError,
    ConnectionError,
    ClientError,
    ServerError,
    GeneralError
};

NetworkResponseStatus ResponseStatusOf(int statusCode);
NetworkResponseStatus ResponseStatusOf(const std::exception_ptr& error);

/// The outcome of a safe request. Only a response made from a status code carries one; a success does not.
template <class T>
struct NetworkResponse {
    static NetworkResponse FromData(T data) { return {NetworkResponseStatus::Success, true, std::move(data)}; }
    static NetworkResponse FromStatusCode(int code) {
        return {.responseStatus = ResponseStatusOf(code), .statusCode = code};
    }
    static NetworkResponse FromException(const std::exception_ptr& error) { return {ResponseStatusOf(error)}; }
    static NetworkResponse FromStatus(NetworkResponseStatus status) { return {status}; }

    NetworkResponseStatus responseStatus = NetworkResponseStatus::GeneralError;
    bool isSuccessful = false;
    std::optional<T> data{};
    int statusCode = 0;
};

}  // namespace PL
