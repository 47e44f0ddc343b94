#include "companion/companion.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "device/service_menu/service_menu_controller.h"
#include "shipped_settings.h"

namespace PL {
namespace {

bool IsSchemeText(std::string_view text) {
    const auto isSchemeCharacter = [](char c) {
        return std::islower(static_cast<unsigned char>(c)) != 0 || std::isdigit(static_cast<unsigned char>(c)) != 0 ||
               c == '+' || c == '-' || c == '.';
    };
    return !text.empty() && std::islower(static_cast<unsigned char>(text[0])) != 0 &&
           std::ranges::all_of(text, isSchemeCharacter);
}

bool IsKeyText(std::string_view text) {
    const auto isKeyCharacter = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0 || c == '-'; };
    return !text.empty() && text.size() <= 64 && std::ranges::all_of(text, isKeyCharacter);
}

/// `member` is the game's settings member, or nothing.
std::string SecretIn(const nlohmann::json* member, std::string_view source) {
    const auto* secret = member && member->is_object() && member->contains("secret") ? &(*member)["secret"] : nullptr;
    if (!secret || !secret->is_string() ||
        !ServiceRequestSubscriber::IsValidSecret(secret->get_ref<const std::string&>())) {
        // The value is never quoted, even when it is wrong.
        throw CompanionError(fmt::format("{}: service_menu.secret must be 18 printable ASCII characters", source));
    }
    return secret->get<std::string>();
}

std::string Parameter(const std::map<std::string, std::string>& query, const std::string& name) {
    const auto found = query.find(name);
    return found != query.end() ? found->second : throw CompanionError("The request has no " + name);
}

}  // namespace

std::string DefaultCompanionSettings() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::string folder = config && *config ? config : std::string(home ? home : "") + "/.config";
    return folder + "/ringlet-companion/settings.json";
}

std::string LoadSecret(const std::string& settingsFile) {
    std::ifstream file(settingsFile);
    if (!file) {
        const auto shipped = nlohmann::json::parse(shippedServiceMenuSettings, nullptr, false);
        return SecretIn(&shipped, "the shipped settings");
    }
    std::stringstream text;
    text << file.rdbuf();
    const auto settings = nlohmann::json::parse(text.str(), nullptr, false);
    const bool hasMember = settings.is_object() && settings.contains("service_menu");
    return SecretIn(hasMember ? &settings["service_menu"] : nullptr, settingsFile);
}

std::string AnswerSubscribeLink(std::string_view link, const std::string& secret) {
    const ApplicationLinkInfo companion = ServiceApplication::Info();
    const auto uri = ServiceUri::Parse(link);
    if (!uri || uri->scheme != companion.urlScheme || uri->host != "servicemenu" || uri->path != "/subscribe") {
        throw CompanionError("Not a subscribe request of the service menu");
    }
    const auto query = ApplicationUris::ParseQueryString(uri->query);
    const std::string host = Parameter(query, "host");
    const std::string key = Parameter(query, "key");
    const ServiceMenuAction action = ServiceAction(Parameter(query, "action"));
    // The host's scheme becomes a link that is opened, so it may hold nothing else.
    if (!IsSchemeText(host) || !IsKeyText(key) || action == ServiceMenuAction::Unknown) {
        throw CompanionError("The request's host, key or action is malformed");
    }
    const auto token = ServiceRequestSubscriber(secret).Subscribe(key, Parameter(query, "version"));
    if (!token) {
        throw CompanionError("The request is of a version that this companion does not speak");
    }
    return ApplicationUris({"", host}).UriFor(action, *token);
}

}  // namespace PL
