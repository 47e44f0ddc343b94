#include "remote/backend/quib_core.h"

#include <filesystem>

#include "api/device/native_shim.h"
#include "core/dev_log.h"
#include "engine/services/device.h"
#include "remote/errors.h"

namespace PL {
namespace {

std::optional<std::string> PrepareStorageDirectory(const BackendPlatform& platform) {
    // A device without the folder is answered where the folder is needed.
    const std::optional<std::string> parent = platform.shim.DirectoryPath(Directory::ApplicationSupport);
    if (!parent) {
        return std::nullopt;
    }
    try {
        const auto directory = std::filesystem::path(*parent) / platform.device.application.identifier;
        std::filesystem::create_directories(directory);
        return directory;
    } catch (const std::exception&) {
        // Answered like a device without the folder, where the folder is needed; the failure is the game's to report.
        platform.scheduler.Report(std::current_exception());
        return std::nullopt;
    }
}

NetworkReachability ReachabilityOf(const Device& device) {
    return device.IsOnline() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace

QuibCore::QuibCore(const BackendPlatform& platform, QuibNetworking& networking, QuibCoreOptions options)
    : networking(networking),
      device(platform.device),
      options(std::move(options)),
      storageDirectory(PrepareStorageDirectory(platform)),
      networkReachability(ReachabilityOf(device)),
      everyFrame(platform.scheduler.EveryFrame([this] { CheckReachability(); })) {
    ConfigureEnvironment();
}

Task<> QuibCore::Configure() {
    DevLog::Debug(LogCategory::Quib, "core start configure");
    isConfigured = true;
    co_await networking.Configure({.authorizationToken = options.authorizationToken, .server = options.server});
    DevLog::Debug(LogCategory::Quib, "core configured");
}

void QuibCore::SetServer(QuibNetworking::Server server) {
    if (isConfigured) {
        DevLog::Error(LogCategory::Quib, "Update server before calling Configure");
        throw InvalidOperationError("The back end is configured already");
    }
    options.server = server;
}

void QuibCore::ConfigureEnvironment() {
    options.environment = QuibCoreEnvironment::Production;
    options.server = QuibNetworking::Server::Production;
}

void QuibCore::OnApplicationPause() {
    applicationPaused.Raise();
}

void QuibCore::OnApplicationReturn() {
    applicationFocused.Raise();
    networking.UpdateDeviceInfo();
}

void QuibCore::CheckReachability() {
    if (const auto current = ReachabilityOf(device); current != networkReachability) {
        networkReachability = current;
        internetConnectionChanged.Raise(current);
    }
}

}  // namespace PL
