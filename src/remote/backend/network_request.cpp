/*
 * Fills in a request's two sets of parameters, which stay apart until the builder places them in
 * the body or the query. The adders return the request itself, so calls can be chained.
 */
#include "remote/backend/network_request.h"

namespace PL {

NetworkRequest::NetworkRequest(std::string baseUri, std::string path, HttpMethod method,
                               std::shared_ptr<const ISerializer> serializer,
                               std::shared_ptr<const IDeserializer> deserializer)
    : baseUri(std::move(baseUri)),
      path(std::move(path)),
      method(method),
      serializer(std::move(serializer)),
      deserializer(std::move(deserializer)) {}

NetworkRequest& NetworkRequest::AddParameter(Parameter parameter) {
    // Made by the first parameter and not before, so adding an empty map leaves the parameters
    // missing, which a serializer is able to tell from an empty set.
    if (!parameters) {
        parameters.emplace();
    }
    parameters->Set(std::move(parameter));
    return *this;
}

NetworkRequest& NetworkRequest::AddParameter(std::string name, ParameterValue value) {
    return AddParameter(Parameter{std::move(name), std::move(value)});
}

NetworkRequest& NetworkRequest::AddParameters(const ParameterMap& added) {
    for (const Parameter& parameter : added) {
        AddParameter(parameter);
    }
    return *this;
}

NetworkRequest& NetworkRequest::AddParameters(const MultiValueMap& added) {
    for (const auto& [name, values] : added) {
        // A name without values is skipped, since back() needs at least one. With the values 1 and
        // 2, the name gets 2.
        if (!values.empty()) {
            AddParameter(name, values.back());
        }
    }
    return *this;
}

NetworkRequest& NetworkRequest::AddUriParameter(std::string name, ParameterValue value) {
    uriParameters.Set({std::move(name), std::move(value)});
    return *this;
}

NetworkRequest& NetworkRequest::AddUriParameters(const ParameterMap& added) {
    for (const auto& [name, value] : added) {
        AddUriParameter(name, value);
    }
    return *this;
}

}  // namespace PL
