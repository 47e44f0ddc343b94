#include "companion/companion.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/text.h"
#include "device/service_menu/service_menu_controller.h"
#include "device/service_menu/service_menu_installer.h"
#include "engine/services/files.h"
#include "engine/services/settings.h"
#include "shipped_settings.h"

namespace PL {
namespace {

constexpr std::string_view serviceMenuMember = "service_menu";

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

/// The file's own "service_menu", as a settings text: the rest of the game's settings is none of the companion's
/// business, nor worth a word. A text that is no object of settings goes as it is, for the merge to say what is wrong.
std::string ServiceMenuPart(const std::string& text) {
    const auto settings = Json::parse(text, nullptr, false);
    if (!settings.is_object()) {
        return text;
    }
    Json part = Json::object();
    for (const auto& [name, value] : settings.items()) {
        if (EqualsIgnoreCase(name, serviceMenuMember)) {
            part[name] = value;
        }
    }
    return part.dump();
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
    try {
        // Merged over the shipped settings as the game's are, so that a file which names no secret means the shipped
        // one on both sides.
        Settings settings(serviceMenuMember, shippedServiceMenuSettings);
        if (const auto text = ReadFile(settingsFile)) {
            settings.Merge(ServiceMenuPart(*text), settingsFile);
        }
        return ServiceMenuSettings::Load(settings).secret;
    } catch (const SettingsError& error) {
        throw CompanionError(error.what());
    }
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
