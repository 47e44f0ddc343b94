/*
 * Reads the settings "backend" and "remote_config" into records and checks them on the way. Each
 * Load fetches its record, hands whatever breaks a rule to Settings::Reject with the path of the
 * member, and returns the record. Defaults given in the settings are measured against the packaged
 * defaults file, whose values decide what form a replacement must have.
 */
#include "remote/remote_settings.h"

#include <algorithm>

#include "base/enum.h"
#include "engine/services/files.h"
#include "engine/services/http.h"
#include "engine/services/settings.h"
#include "remote/remote_config_reader.h"
#include "sdk/remote_values.h"

namespace PL {
namespace {

constexpr std::string_view urlRule = "expected an https URL, or http on loopback";

/// What `given` would have to be to stand in for `shipped`; empty when it can.
std::string_view Misfit(const RemoteValue& shipped, const RemoteValue& given) {
    if (shipped.integer) {
        return given.integer ? "" : "expected a whole number";
    }
    if (shipped.boolean) {
        return given.boolean ? "" : "expected true or false";
    }
    // The first character alone marks a shipped text as a record: one that starts with "{" needs a
    // replacement that is JSON, while a shipped "hello" takes any replacement.
    const bool isRecord = shipped.text.starts_with('{') || shipped.text.starts_with('[');
    return isRecord && !given.json ? "expected JSON" : "";
}

}  // namespace

BackendSettings BackendSettings::Load(const Settings& settings) {
    auto backend = settings.Get<BackendSettings>("backend");
    if (!backend.url.empty() && !IsAllowedUrl(backend.url)) {
        settings.Reject("backend.url", urlRule);
    }
    // A missing token counts as empty and passes. The characters are compared as unsigned, since
    // bytes from 0x80 up could otherwise be negative and be refused along with the control
    // characters.
    if (std::ranges::any_of(backend.token.value_or(""), [](unsigned char c) { return c < ' '; })) {
        settings.Reject("backend.token", "a header can't hold control characters");
    }
    // Keeps the promise that a URL ends in a slash: one ending in "api" comes out ending in
    // "api/". The empty URL must stay empty, as it means that there is no back end.
    if (!backend.url.empty() && !backend.url.ends_with('/')) {
        backend.url += '/';
    }
    return backend;
}

void BackendSettings::MapJson(JsonFields& f) {
    f("url", url);
    f("token", token);
}

RemoteConfigSettings RemoteConfigSettings::Load(const Settings& settings, const PackagedFiles& files) {
    auto remote = settings.Get<RemoteConfigSettings>("remote_config");
    if (!IsEnumerator(remote.provider)) {
        settings.Reject("remote_config.provider", "expected Source or Backend");
    }
    if (LocalRemoteValues::IsUrl(remote.source) && !IsAllowedUrl(remote.source)) {
        settings.Reject("remote_config.source", urlRule);
    }
    // With nothing to compare, the packaged file is not even read.
    if (remote.defaults.empty()) {
        return remote;
    }
    // The loop runs over the shipped keys, so a given default is checked only if its key is
    // shipped too.
    for (const auto& [key, shipped] :
         FromJson<RemoteValueMap>(files.Read(RemoteConfigReader::defaultRemoteConfigFilename))) {
        const auto given = remote.defaults.find(key);
        if (const auto misfit = given == remote.defaults.end() ? "" : Misfit(shipped, given->second); !misfit.empty()) {
            settings.Reject("remote_config.defaults." + key, misfit);
        }
    }
    return remote;
}

void RemoteConfigSettings::MapJson(JsonFields& f) {
    f("provider", provider);
    f("source", source);
    f("minimum_fetch_interval", minimumFetchIntervalSeconds);
    f("fetch_timeout", fetchTimeoutSeconds);
    f("defaults", defaults);
}

}  // namespace PL
