/*
 * Turns a described request into the engine's web request. The URI comes first, and its making
 * also validates the parameters, so a null in a body throws before anything is serialized. Own
 * parameters go to the body or the query depending on the method, while URI parameters join the
 * query either way. The method is checked last, when the web request is put together.
 */
#include "remote/backend/network_request_builder.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "remote/backend/uri_query.h"
#include "remote/errors.h"

namespace PL {
namespace {

/// The result is always on the host of the base, so no path can carry the token elsewhere.
std::string Resolve(std::string_view base, std::string_view path) {
    if (path.empty()) {
        return std::string(base);
    }
    // The base loses its query and fragment, then its last segment gives way to the path. For a
    // base ending in host/api/v1, the path "users" gives host/api/users, and "/users" gives
    // host/users.
    base = base.substr(0, base.find_first_of("?#"));
    // The search starts past the scheme's slashes, so it finds the first one after the host. A
    // base with none is kept whole.
    const auto root = base.find('/', base.find("//") + 2);
    const bool isRooted = path.starts_with('/');
    const auto end = isRooted || root == std::string_view::npos ? root : base.rfind('/');
    return std::string(base.substr(0, end)).append(isRooted ? "" : "/").append(path);
}

// Keeps the first of equal pairs, in order. Only whole pairs are compared, so a=1 and a=2 both
// stay.
std::vector<std::string> Union(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    std::vector<std::string> distinct;
    for (auto& pair : first) {
        if (std::ranges::find(distinct, pair) == distinct.end()) {
            distinct.push_back(std::move(pair));
        }
    }
    return distinct;
}

}  // namespace

WebRequest NetworkRequestBuilder::Build(const NetworkRequest& request) {
    // All three fields are set anew, so nothing from an earlier request remains when a builder is
    // used again.
    return SetUri(BuildUri(request)).SetBody(BuildBody(request)).SetMethod(request.method).Build();
}

WebRequest NetworkRequestBuilder::Build() const {
    if (method != HttpMethod::Get && method != HttpMethod::Post) {
        throw NotImplementedError("Only GET and POST requests can be built");
    }
    WebRequest request;
    request.url = uri;
    if (method == HttpMethod::Post) {
        request.method = "POST";
        request.SetHeader("Content-Type", "application/json");
        request.body = body;
    }
    return request;
}

NetworkRequestBuilder& NetworkRequestBuilder::SetUri(std::string value) {
    uri = std::move(value);
    return *this;
}

NetworkRequestBuilder& NetworkRequestBuilder::SetMethod(HttpMethod value) {
    method = value;
    return *this;
}

NetworkRequestBuilder& NetworkRequestBuilder::SetBody(std::optional<std::string> value) {
    body = std::move(value);
    return *this;
}

bool NetworkRequestBuilder::HasBody(const NetworkRequest& request) {
    return request.method == HttpMethod::Post || request.method == HttpMethod::Put;
}

void NetworkRequestBuilder::ValidateRequest(const NetworkRequest& request) {
    if (!HasBody(request) || !request.Parameters()) {
        return;
    }
    for (const auto& [name, value] : *request.Parameters()) {
        if (value.IsNull()) {
            throw std::invalid_argument("Parameter " + name + " value is null");
        }
    }
}

std::string NetworkRequestBuilder::BuildUri(const NetworkRequest& request) {
    ValidateRequest(request);
    std::string resolved = Resolve(request.baseUri, request.path);
    if (const std::string query = BuildQuery(request); !query.empty()) {
        // The base or the path may already bring a query, which is then continued with an
        // ampersand.
        resolved += (resolved.find('?') == std::string::npos ? "?" : "&") + query;
    }
    return resolved;
}

std::optional<std::string> NetworkRequestBuilder::BuildBody(const NetworkRequest& request) {
    if (!HasBody(request)) {
        return std::nullopt;
    }
    return request.serializer ? request.serializer->Serialize(request.Parameters())
                              : DefaultJsonSerializer().Serialize(request.Parameters());
}

std::string NetworkRequestBuilder::BuildQuery(const NetworkRequest& request) {
    const bool hasOwn = !HasBody(request) && request.Parameters();
    const auto own = hasOwn ? BuildParameters(*request.Parameters()) : std::vector<std::string>();
    const auto added = BuildParameters(request.UriParameters());
    // With pairs on one side only, they are joined as they are. Repeats are dropped only when both
    // sides have some.
    if (own.empty() || added.empty()) {
        return Join(own.empty() ? added : own, "&");
    }
    return Join(Union(own, added), "&");
}

std::vector<std::string> NetworkRequestBuilder::BuildParameters(const ParameterMap& parameters) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : parameters) {
        if (value.AsJson().is_array()) {
            for (const Json& item : value.AsJson()) {
                // The brackets are added after encoding and so stay literal: ids with the items 1
                // and 2 gives ids[]=1 and ids[]=2. An empty list gives no pair.
                pairs.push_back(FormEncode(name) + "[]=" + FormEncode(ParameterValue(item).Text()));
            }
        } else if (!value.IsNull()) {
            pairs.push_back(FormEncode(name) + "=" + FormEncode(value.Text()));
        }
    }
    return pairs;
}

}  // namespace PL
