#include "remote/backend/quib_networking.h"

#include "core/dev_log.h"
#include "remote/backend/quib_network_request.h"
#include "remote/errors.h"

namespace PL {

void NetworkSession::Start(const QuibNetworking& networking) {
    const auto request = QuibNetworkRequest::StartSessionRequest(networking);
    if (!request->baseUri.empty()) {
        scope.Run(GetHttpClient(*request).SafeSendRequest(request));
    }
}

QuibNetworking::QuibNetworking(const BackendPlatform& platform, std::string baseUri)
    : platform(platform), baseUri(std::move(baseUri)), scope(platform.scheduler) {}

Task<> QuibNetworking::Configure(Configuration config) {
    if (!config.authorizationToken) {
        throw std::invalid_argument("AuthorizationToken");
    }
    if (session) {
        throw InvalidOperationError("The networking is configured already");
    }
    currentServer = config.server;
    authenticator.emplace(*config.authorizationToken, platform, *this);
    session.emplace(NetworkClientOptions{platform.scheduler, platform.http, *authenticator, config.timeout});
    // The work is this object's own, so that waiting requests are answered even if the caller gives up.
    scope.Run(StartSession());
    co_await configurationTask;
}

Task<> QuibNetworking::StartSession() {
    std::exception_ptr error;
    try {
        co_await GatherDeviceInfo();
        session->Start(*this);
    } catch (const std::exception&) {
        error = std::current_exception();
    }
    error ? configurationTask.Fail(error) : configurationTask.Set();
}

void QuibNetworking::UpdateDeviceInfo() {
    scope.Run(RefreshDeviceInfo());
}

Task<> QuibNetworking::RefreshDeviceInfo() {
    try {
        co_await GatherDeviceInfo();
    } catch (const std::exception&) {
        // The requests go on with the device's details as they were.
        platform.scheduler.Report(std::current_exception());
    }
}

Task<> QuibNetworking::GatherDeviceInfo() {
    deviceInfo = co_await DeviceInfo::GetInfo(platform.shim, platform.device, platform.scheduler);
    LogDeviceInfo();
}

void QuibNetworking::LogDeviceInfo() const {
    DevLog::Info(LogCategory::Quib, "Quib device info: {}", deviceInfo ? deviceInfo->ToString() : "");
}

Task<NetworkClient*> QuibNetworking::Prepare(NetworkRequestPtr request) {
    if (!session) {
        throw InvalidOperationError("The networking is not configured");
    }
    co_await configurationTask;
    request->Prepare();
    co_return &session->GetHttpClient(*request);
}

}  // namespace PL
