#pragma once

#include <optional>
#include <string>

#include "remote/backend/quib_networking.h"

namespace PL {

/// Adds the device's identifiers to a body, and turns the back end's error reply into a `QuibNetworkException`.
class QuibNetworkSerializer final : public DefaultJsonSerializer {
public:
    explicit QuibNetworkSerializer(const QuibNetworking& networking) : networking(networking) {}

    /// Throws std::invalid_argument for a parameter that takes the name of an identifier.
    std::optional<std::string> Serialize(const std::optional<ParameterMap>& parameters) const override;
    void Read(std::string_view response, const std::function<void(const JsonReader&)>& read) const override;

private:
    const QuibNetworking& networking;
};

/// A request to the back end, and the catalogue of those it knows. Each carries the device's identifiers: a GET in
/// its query, a POST in its body.
class QuibNetworkRequest : public NetworkRequest {
public:
    QuibNetworkRequest(const QuibNetworking& networking, std::string path, HttpMethod method);
    QuibNetworkRequest(const QuibNetworking& networking, std::string baseUri, std::string path, HttpMethod method,
                       const std::shared_ptr<const DefaultJsonSerializer>& serializer = nullptr);

    static NetworkRequestPtr StartSessionRequest(const QuibNetworking& networking, const ParameterMap& parameters = {});
    static NetworkRequestPtr NewEventRequest(const QuibNetworking& networking, const ParameterMap& parameters = {});
    static NetworkRequestPtr SendEvent(const QuibNetworking& networking, const ParameterMap& parameters = {});
    static NetworkRequestPtr GetFeaturesRequest(const QuibNetworking& networking, const ParameterMap& parameters = {});
    static NetworkRequestPtr GetCampaignsRequest(const QuibNetworking& networking, const ParameterMap& parameters = {});
    static NetworkRequestPtr UpdateConsentsRequest(const QuibNetworking& networking,
                                                   const ParameterMap& parameters = {});
    static NetworkRequestPtr DeviceToken(const QuibNetworking& networking, const std::optional<std::string>& token,
                                         const ParameterMap& parameters = {});

    void Prepare() override;
    void AddDeviceInfoParameters();

private:
    const QuibNetworking& networking;
};

/// Asks for the back end's own remote values. Its reply is a list, read without the check for an error reply.
class RemoteConfigRequest final : public QuibNetworkRequest {
public:
    RemoteConfigRequest(const QuibNetworking& networking, QuibNetworking::Server server);

    static NetworkRequestPtr GetConfig(const QuibNetworking& networking, QuibNetworking::Server server,
                                       const ParameterMap& customParameters = {});
};

}  // namespace PL
