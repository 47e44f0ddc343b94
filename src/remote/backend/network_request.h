#pragma once

#include <memory>
#include <optional>
#include <string>

#include "remote/backend/serializers.h"

namespace PL {

enum class HttpMethod { Get, Post, Put, Delete };

/// A request as its sender describes it. `NetworkRequestBuilder` turns it into what goes on the wire.
class NetworkRequest {
public:
    NetworkRequest() = default;
    NetworkRequest(std::string baseUri, std::string path, HttpMethod method,
                   std::shared_ptr<const ISerializer> serializer = nullptr,
                   std::shared_ptr<const IDeserializer> deserializer = nullptr);
    virtual ~NetworkRequest() = default;

    /// Runs just before the request is sent, for what is known only then.
    virtual void Prepare() {}

    NetworkRequest& AddParameter(Parameter parameter);
    NetworkRequest& AddParameter(std::string name, ParameterValue value);
    NetworkRequest& AddParameters(const ParameterMap& added);
    /// Of a name's values, the last one stays.
    NetworkRequest& AddParameters(const MultiValueMap& added);
    NetworkRequest& AddUriParameter(std::string name, ParameterValue value);
    NetworkRequest& AddUriParameters(const ParameterMap& added);

    /// The body of a POST or PUT, and the query of a GET or DELETE. Missing until the first is added.
    const std::optional<ParameterMap>& Parameters() const { return parameters; }
    /// These always go to the query.
    const ParameterMap& UriParameters() const { return uriParameters; }

    const std::string baseUri;
    const std::string path;
    const HttpMethod method = HttpMethod::Get;
    const std::shared_ptr<const ISerializer> serializer;
    const std::shared_ptr<const IDeserializer> deserializer;

private:
    std::optional<ParameterMap> parameters;
    ParameterMap uriParameters;
};

/// Shared, because a send may outlive the code that started it.
using NetworkRequestPtr = std::shared_ptr<NetworkRequest>;

}  // namespace PL
