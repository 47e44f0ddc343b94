#pragma once

#include <optional>
#include <string>

#include "remote/backend/quib_networking.h"

namespace PL {

enum class QuibCoreEnvironment { Production, Sandbox };
enum class QuibCoreConfig { Development, QA, Production };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

constexpr QuibCoreConfig CurrentConfig() {
    return QuibCoreConfig::Production;
}

struct QuibCoreOptions {
    QuibCoreEnvironment environment = QuibCoreEnvironment::Production;
    QuibNetworking::Server server = QuibNetworking::Server::Production;
    std::optional<std::string> authorizationToken{};
};

/// The root of the back-end client: it starts the networking, prepares the folder for its files, and tells its users
/// when the game comes back or the connection changes.
class QuibCore {
public:
    QuibCore(const BackendPlatform& platform, QuibNetworking& networking, QuibCoreOptions options);

    Task<> Configure();
    /// Only before `Configure`.
    void SetServer(QuibNetworking::Server server);
    /// A shipped game talks to production, whatever its options said.
    void ConfigureEnvironment();

    /// The pause checker's: a pause, and a return from the background after one.
    void OnApplicationPause();
    void OnApplicationReturn();

    bool IsConfigured() const { return isConfigured; }
    const QuibCoreOptions& Options() const { return options; }
    /// Nothing when the folder could not be made.
    const std::optional<std::string>& StorageDirectory() const { return storageDirectory; }

    QuibNetworking& networking;
    /// Only after a pause; a mere return of the focus raises nothing.
    Event<> applicationFocused;
    Event<> applicationPaused;
    Event<NetworkReachability> internetConnectionChanged;

private:
    void CheckReachability();

    const Device& device;
    QuibCoreOptions options;
    std::optional<std::string> storageDirectory;
    NetworkReachability networkReachability;
    bool isConfigured = false;
    Connection everyFrame;
};

}  // namespace PL
