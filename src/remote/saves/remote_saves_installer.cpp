/*
 * Connects the preference store to the saves manager. Construction initializes the manager, pulls
 * the remote copy and then listens for pauses, each of which pushes the listed values. Pulled
 * texts come back through StoredValueApplier, which converts them to the type that the store holds
 * for the key.
 */
#include "remote/saves/remote_saves_installer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/enum.h"
#include "base/json.h"
#include "base/text.h"
#include "core/dev_log.h"
#include "core/time/pause_checker.h"
#include "engine/services/preference_store.h"
#include "engine/services/settings.h"

namespace PL::RemoteSaves {
namespace {

// Whole numbers become plain digits and texts stay as they are; a value of any other kind than the
// three tested has no text.
SaveText TextOf(const PreferenceStore::Value& value) {
    if (const auto* number = std::get_if<int64_t>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* number = std::get_if<double>(&value)) {
        return FormatNumber(*number);
    }
    const auto* text = std::get_if<std::string>(&value);
    return text ? SaveText(*text) : std::nullopt;
}

void LogFailure(FailReason reason) {
    DevLog::Warn(LogCategory::RemoteSaves, "Remote saves failed: {}", EnumName(reason));
}

}  // namespace

void RemoteSavesSettings::MapJson(JsonFields& f) {
    f("keys", keys);
    f("deprecated_keys", deprecatedKeys);
}

void StoredValueApplier::SaveToPrefs(const std::string& key, const std::string& value) {
    const auto& values = store.All();
    const auto present = values.find(key);
    // A key that the store does not hold yet has no type to match, so the text is stored as it
    // came.
    if (present == values.end() || std::holds_alternative<std::string>(present->second)) {
        return store.SetString(key, value);
    }
    const auto number = ParseDouble(value);
    if (!number) {
        // Thrown before anything is stored. RemoteDataApplier::Apply catches it, reports the value
        // and goes on, so the number held before stays.
        throw InvalidOperationError("The stored value is a number");
    }
    if (!std::holds_alternative<int64_t>(present->second)) {
        return store.SetFloat(key, static_cast<float>(*number));
    }
    // Text such as "7.0" is stored as 7, while "7.5" and "3000000000" are refused. This must come
    // before the cast, which is undefined for a number outside the range of int.
    if (std::trunc(*number) != *number || std::abs(*number) > std::numeric_limits<int>::max()) {
        throw InvalidOperationError("The stored value is a whole number");
    }
    store.SetInt(key, static_cast<int>(*number));
}

RemoteSavesInstaller::RemoteSavesInstaller(PreferenceStore& store, const Settings& settings,
                                           const PauseChecker& pauseChecker, ICrashReporter& crashReporter,
                                           ErrorSink& errors)
    : store(store),
      settings(settings.Get<RemoteSavesSettings>("remote_saves")),
      applier(store, serializer, crashReporter),
      local(store, errors),
      applyService(manager, *this) {
    // The manager then stays uninitialized and no pause is listened for, so neither a pull nor a
    // push happens.
    if (this->settings.keys.empty()) {
        return;
    }
    // One object serves as authenticator and remote store. The installer itself supplies the keys,
    // and Initialize asks for the deprecated ones at once, so the settings must have been read by
    // now.
    manager.Initialize({remote, remote, local, applyService, *this});
    Pull();
    onPause = pauseChecker.pause.Connect([this] { Push(); });
}

bool RemoteSavesInstaller::IsRemoteSavable(std::string_view key) const {
    return std::ranges::find(settings.keys, key) != settings.keys.end();
}

void RemoteSavesInstaller::Pull() {
    // Each step starts only from the success of the one before, so a failed sign-in or load
    // applies nothing and is just logged.
    manager.Authenticate([this] { manager.Load([this] { manager.Apply(); }, LogFailure); }, LogFailure);
}

void RemoteSavesInstaller::Push() {
    for (const auto& [key, value] : store.All()) {
        if (IsRemoteSavable(key)) {
            manager.Set(key, TextOf(value));
        }
    }
    manager.Save({}, LogFailure);
}

}  // namespace PL::RemoteSaves
