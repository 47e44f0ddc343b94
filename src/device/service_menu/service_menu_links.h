#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace PL {

struct Device;

enum class ServiceMenuAction { Unknown = 0, EnableMenu = 1, DisableMenu = 2 };

/// "enableMenu" or "disableMenu"; nothing for `Unknown`.
std::optional<std::string_view> StringValue(ServiceMenuAction action);
/// Exactly one of the two texts above, case and all; anything else is `Unknown`.
ServiceMenuAction ServiceAction(std::string_view text);

/// An application that takes part in the handshake, and the scheme of its links.
struct ApplicationLinkInfo {
    /// This game: its identifier serves as its scheme.
    static ApplicationLinkInfo Current(const Device& device);

    std::string name;
    std::string urlScheme;
};

/// The pieces of an absolute link that the handshake reads. The scheme and the host are lower-cased, as they mean the
/// same in any case; the path and the query are kept as they came.
struct ServiceUri {
    /// Nothing for text that has no scheme.
    static std::optional<ServiceUri> Parse(std::string_view text);

    std::string scheme;
    std::string host;
    std::string path;
    /// Without its "?".
    std::string query;
};

/// A reply that should carry a token and does not.
struct MissingTokenError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Writes and reads the links of the handshake, for one application's scheme.
class ApplicationUris {
public:
    static constexpr std::string_view serviceHost = "ServiceMenu";

    explicit ApplicationUris(ApplicationLinkInfo application) : application(std::move(application)) {}

    std::string UriFor(ServiceMenuAction action) const;
    std::string UriFor(ServiceMenuAction action, std::string_view token) const;
    /// `Unknown` for a link of another scheme or host, or with another path.
    ServiceMenuAction ServiceMenuActionFrom(const ServiceUri& uri) const;
    /// Nothing for a link of another scheme or host. Throws MissingTokenError for one without a token.
    std::optional<std::string> SubscribeTokenFrom(const ServiceUri& uri) const;
    std::string BuildSubscribeRequest(ServiceMenuAction action, const ApplicationLinkInfo& serviceApp,
                                      std::string_view version, std::string_view key) const;

    /// Empty parts and pieces are dropped, so "a=b=c" has no value and "a==b" has "b". A later key wins.
    static std::map<std::string, std::string> ParseQueryString(std::string_view query);

private:
    bool IsOwnServiceLink(const ServiceUri& uri) const;

    ApplicationLinkInfo application;
};

/// Both sides' arithmetic of the handshake. The secret is a setting that the companion holds too; it is never written
/// anywhere.
class ServiceRequestSubscriber {
public:
    static constexpr std::string_view latestVersion = "1.0";
    static constexpr size_t secretLength = 18;

    explicit ServiceRequestSubscriber(std::string secret) : secret(std::move(secret)) {}

    /// 18 printable ASCII characters, as both sides must hold.
    static bool IsValidSecret(std::string_view secret);

    static std::string GenerateKey();
    /// The token that the companion must send back for `key`; nothing for a version that is not the latest.
    std::optional<std::string> Subscribe(std::string_view key, std::string_view version) const;
    static std::string MD5Hash(std::string_view value);

private:
    std::string secret;
};

}  // namespace PL
