/*
 * Keeps the export as one JSON text under a single preference key, and completes the calls of the
 * development store. Failures to write or read the local copy end here and do not reach the
 * manager.
 */
#include "remote/saves/save_providers.h"

#include "base/json.h"
#include "core/dev_log.h"
#include "engine/services/preference_store.h"

namespace PL::RemoteSaves {

void PlayerPrefsSavesProvider::Save(const SaveData& data) {
    try {
        store.SetString(remoteSavableDataKey, ToJson(data));
    } catch (const std::exception&) {
        // The copy kept before stays, and the next save tries again.
        errors.Report(std::current_exception());
    }
}

SaveData PlayerPrefsSavesProvider::Load() const {
    try {
        // A key that was never stored reads as an empty object, so a first start logs no error.
        return FromJson<SaveData>(store.GetString(remoteSavableDataKey).value_or("{}"));
    } catch (const JsonError& error) {
        DevLog::Error(LogCategory::RemoteSaves, "Failed to deserialize data: {}", error.what());
        return {};
    }
}

void EditorRemoteSavesProvider::Succeed(const OnSuccess& onSuccess) {
    // Calling an empty std::function would throw.
    if (onSuccess) {
        onSuccess();
    }
}

}  // namespace PL::RemoteSaves
