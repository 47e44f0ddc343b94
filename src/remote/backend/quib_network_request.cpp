#include "remote/backend/quib_network_request.h"

#include <nlohmann/json.hpp>

namespace PL {
namespace {

void AddIdentifier(ParameterMap& body, const std::string& name, const std::optional<std::string>& id) {
    if (!id) {
        return;
    }
    if (body.Contains(name)) {
        throw std::invalid_argument("The parameter name " + name + " is reserved");
    }
    body.Set({name, *id});
}

NetworkRequestPtr Make(const QuibNetworking& networking, std::string path, HttpMethod method,
                       const ParameterMap& parameters) {
    auto request = std::make_shared<QuibNetworkRequest>(networking, std::move(path), method);
    request->AddParameters(parameters);
    return request;
}

}  // namespace

std::optional<std::string> QuibNetworkSerializer::Serialize(const std::optional<ParameterMap>& parameters) const {
    const DeviceInfo info = networking.Info().value();
    auto body = parameters.value_or(ParameterMap());
    AddIdentifier(body, "vendor_id", info.idfv);
    AddIdentifier(body, "idfv", info.idfv);
    AddIdentifier(body, "open_id", info.idfa);
    AddIdentifier(body, "idfa", info.idfa);
    return DefaultJsonSerializer::Serialize(body);
}

void QuibNetworkSerializer::Read(std::string_view response, const std::function<void(const JsonReader&)>& read) const {
    DefaultJsonSerializer::Read(response, [&read](const JsonReader& in) {
        if (const auto error = in.json.find("error"); error != in.json.end()) {
            throw QuibNetworkException(error->is_string() ? error->get<std::string>() : "");
        }
        read(in);
    });
}

QuibNetworkRequest::QuibNetworkRequest(const QuibNetworking& networking, std::string path, HttpMethod method)
    : QuibNetworkRequest(networking, networking.Uri(networking.CurrentServer()), std::move(path), method,
                         std::make_shared<QuibNetworkSerializer>(networking)) {}

QuibNetworkRequest::QuibNetworkRequest(const QuibNetworking& networking, std::string baseUri, std::string path,
                                       HttpMethod method,
                                       const std::shared_ptr<const DefaultJsonSerializer>& serializer)
    : NetworkRequest(std::move(baseUri), std::move(path), method, serializer, serializer), networking(networking) {}

NetworkRequestPtr QuibNetworkRequest::StartSessionRequest(const QuibNetworking& networking,
                                                          const ParameterMap& parameters) {
    return Make(networking, "quorvo/api/sessions", HttpMethod::Post, parameters);
}

NetworkRequestPtr QuibNetworkRequest::NewEventRequest(const QuibNetworking& networking,
                                                      const ParameterMap& parameters) {
    return Make(networking, "quorvo/api/event/new", HttpMethod::Post, parameters);
}

NetworkRequestPtr QuibNetworkRequest::SendEvent(const QuibNetworking& networking, const ParameterMap& parameters) {
    return NewEventRequest(networking, parameters);
}

NetworkRequestPtr QuibNetworkRequest::GetFeaturesRequest(const QuibNetworking& networking,
                                                         const ParameterMap& parameters) {
    return Make(networking, "quorvo/api/user/feature/all", HttpMethod::Get, parameters);
}

NetworkRequestPtr QuibNetworkRequest::GetCampaignsRequest(const QuibNetworking& networking,
                                                          const ParameterMap& parameters) {
    return Make(networking, "quorvo/api/campaign/get", HttpMethod::Post, parameters);
}

NetworkRequestPtr QuibNetworkRequest::UpdateConsentsRequest(const QuibNetworking& networking,
                                                            const ParameterMap& parameters) {
    return Make(networking, "quorvo/api/user/private-data-consent", HttpMethod::Post, parameters);
}

NetworkRequestPtr QuibNetworkRequest::DeviceToken(const QuibNetworking& networking,
                                                  const std::optional<std::string>& token,
                                                  const ParameterMap& parameters) {
    auto request = Make(networking, "app/sdk/device-tokens", HttpMethod::Post, {{"fcm_token", token}});
    request->AddParameters(parameters);
    return request;
}

void QuibNetworkRequest::Prepare() {
    if (method == HttpMethod::Get || method == HttpMethod::Delete) {
        AddDeviceInfoParameters();
    }
}

void QuibNetworkRequest::AddDeviceInfoParameters() {
    const DeviceInfo info = networking.Info().value();
    AddUriParameters({{"idfv", info.idfv},
                      {"idfa", info.idfa},
                      {"device_region", info.region},
                      {"device_timezone", info.timeZone},
                      {"android_id", info.androidId}});
}

RemoteConfigRequest::RemoteConfigRequest(const QuibNetworking& networking, QuibNetworking::Server server)
    : QuibNetworkRequest(networking, networking.Uri(server), "app/sdk/remote-config", HttpMethod::Get) {}

NetworkRequestPtr RemoteConfigRequest::GetConfig(const QuibNetworking& networking, QuibNetworking::Server server,
                                                 const ParameterMap& customParameters) {
    auto request = std::make_shared<RemoteConfigRequest>(networking, server);
    for (const auto& [name, value] : customParameters) {
        request->AddParameter("custom_conditions[" + name + "]", value);
    }
    return request;
}

}  // namespace PL
