#include "device/service_menu/service_menu_links.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "base/text.h"
#include "core/utils/utils.h"
#include "engine/services/device.h"
#include "remote/backend/uri_query.h"

namespace PL {
namespace {

constexpr std::string_view enableMenuText = "enableMenu";
constexpr std::string_view disableMenuText = "disableMenu";

bool IsSchemeCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

}  // namespace

std::optional<std::string_view> StringValue(ServiceMenuAction action) {
    switch (action) {
    case ServiceMenuAction::EnableMenu:
        return enableMenuText;
    case ServiceMenuAction::DisableMenu:
        return disableMenuText;
    case ServiceMenuAction::Unknown:
        break;
    }
    return std::nullopt;
}

ServiceMenuAction ServiceAction(std::string_view text) {
    if (text == enableMenuText) {
        return ServiceMenuAction::EnableMenu;
    }
    return text == disableMenuText ? ServiceMenuAction::DisableMenu : ServiceMenuAction::Unknown;
}

ApplicationLinkInfo ApplicationLinkInfo::Current(const Device& device) {
    return {device.application.productName, device.application.identifier};
}

std::optional<ServiceUri> ServiceUri::Parse(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == 0 || colon == std::string_view::npos || std::isalpha(static_cast<unsigned char>(text[0])) == 0 ||
        !std::ranges::all_of(text.substr(0, colon), IsSchemeCharacter)) {
        return std::nullopt;
    }
    ServiceUri uri{.scheme = ToLower(text.substr(0, colon))};
    std::string_view rest = text.substr(colon + 1);
    rest = rest.substr(0, rest.find('#'));
    if (const auto mark = rest.find('?'); mark != std::string_view::npos) {
        uri.query = rest.substr(mark + 1);
        rest = rest.substr(0, mark);
    }
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const auto slash = rest.find('/');
        uri.host = ToLower(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    uri.path = rest;
    return uri;
}

std::string ApplicationUris::UriFor(ServiceMenuAction action) const {
    return fmt::format("{}://{}/{}", application.urlScheme, serviceHost, StringValue(action).value_or(""));
}

std::string ApplicationUris::UriFor(ServiceMenuAction action, std::string_view token) const {
    return fmt::format("{}?token={}", UriFor(action), token);
}

bool ApplicationUris::IsOwnServiceLink(const ServiceUri& uri) const {
    return uri.scheme == ToLower(application.urlScheme) && uri.host == ToLower(serviceHost);
}

ServiceMenuAction ApplicationUris::ServiceMenuActionFrom(const ServiceUri& uri) const {
    if (!IsOwnServiceLink(uri)) {
        return ServiceMenuAction::Unknown;
    }
    const auto path = std::string_view(uri.path);
    return ServiceAction(path.substr(std::min(path.find_first_not_of('/'), path.size())));
}

std::optional<std::string> ApplicationUris::SubscribeTokenFrom(const ServiceUri& uri) const {
    if (!IsOwnServiceLink(uri)) {
        return std::nullopt;
    }
    auto query = ParseQueryString(uri.query);
    const auto token = query.find("token");
    return token != query.end() ? std::move(token->second)
                                : throw MissingTokenError("The service menu's reply has no token");
}

std::string ApplicationUris::BuildSubscribeRequest(ServiceMenuAction action, const ApplicationLinkInfo& serviceApp,
                                                   std::string_view version, std::string_view key) const {
    return fmt::format("{}://{}/subscribe?host={}&version={}&key={}&action={}", serviceApp.urlScheme, serviceHost,
                       application.urlScheme, version, key, StringValue(action).value_or(""));
}

std::map<std::string, std::string> ApplicationUris::ParseQueryString(std::string_view query) {
    query.remove_prefix(std::min(query.find_first_not_of('?'), query.size()));
    return ParseQuery(query);
}

bool ServiceRequestSubscriber::IsValidSecret(std::string_view secret) {
    return secret.size() == secretLength && std::ranges::all_of(secret, [](char c) { return c >= ' ' && c <= '~'; });
}

std::string ServiceRequestSubscriber::GenerateKey() {
    return CryptUtils::NewStrongGuid();
}

std::optional<std::string> ServiceRequestSubscriber::Subscribe(std::string_view key, std::string_view version) const {
    if (version != latestVersion) {
        return std::nullopt;
    }
    return MD5Hash(std::string(key) + secret);
}

std::string ServiceRequestSubscriber::MD5Hash(std::string_view value) {
    return CryptUtils::Md5(value);
}

}  // namespace PL
