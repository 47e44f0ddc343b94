#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services/http.h"
#include "remote/backend/network_request.h"

namespace PL {

/// Makes the engine's web request: the URI with its query and, for a POST, the JSON body. PUT and DELETE can be
/// described but not built.
class NetworkRequestBuilder {
public:
    WebRequest Build(const NetworkRequest& request);
    WebRequest Build() const;

    NetworkRequestBuilder& SetUri(std::string value);
    NetworkRequestBuilder& SetMethod(HttpMethod value);
    NetworkRequestBuilder& SetBody(std::optional<std::string> value);

    static bool HasBody(const NetworkRequest& request);
    /// A body may hold no null; throws std::invalid_argument.
    static void ValidateRequest(const NetworkRequest& request);
    static std::string BuildUri(const NetworkRequest& request);
    static std::optional<std::string> BuildBody(const NetworkRequest& request);
    static std::string BuildQuery(const NetworkRequest& request);
    /// The encoded pairs. Null gives none, and a list one for each item.
    static std::vector<std::string> BuildParameters(const ParameterMap& parameters);

private:
    HttpMethod method = HttpMethod::Get;
    std::string uri;
    std::optional<std::string> body;
};

}  // namespace PL
