/*
 * Guards and forwards the operations of the saves. Set gathers values in dataToExport, Save hands
 * that map to the local and the remote store, and Load followed by Apply brings the remote copy
 * into effect. The export is filled from the local store by Initialize, and pulled data does not
 * enter it by way of Load or Apply.
 */
#include "remote/saves/remote_saves.h"

#include "core/dev_log.h"

namespace PL::RemoteSaves {

void RemoteSavesManager::Initialize(const Providers& given) {
    // The record holds references, so it can be built in place but not assigned, and the providers
    // must outlive the manager.
    providers.emplace(given);
    dataToExport = given.localSaveProvider.Load();
    // The keys leave only the copy in memory here; the stored copy loses them with the next Save.
    for (const std::string& key : given.keysProvider.DeprecatedKeys()) {
        dataToExport.erase(key);
    }
}

void RemoteSavesManager::Set(const std::string& key, const SaveText& value) {
    if (CheckIsInitialized() && providers->keysProvider.IsRemoteSavable(key)) {
        // A missing value is recorded too, and replaces an earlier text.
        dataToExport[key] = value;
        DevLog::Info(LogCategory::RemoteSaves, "saved to export: {}, value: {}", key, value.value_or(""));
    }
}

void RemoteSavesManager::Authenticate(OnSuccess onSuccess, OnFail onFail) {
    if (CheckIsInitialized(onFail)) {
        providers->authenticator.Authenticate(std::move(onSuccess), std::move(onFail));
    }
}

void RemoteSavesManager::Save(OnSuccess onSuccess, OnFail onFail) {
    if (CheckIsInitialized(onFail)) {
        // The local copy is written first, so it is up to date whatever becomes of the remote
        // save.
        providers->localSaveProvider.Save(dataToExport);
        providers->remoteSaveProvider.Save(dataToExport, std::move(onSuccess), std::move(onFail));
    }
}

void RemoteSavesManager::Load(OnSuccess onSuccess, OnFail onFail) {
    if (CheckIsInitialized(onFail)) {
        providers->remoteSaveProvider.Load(std::move(onSuccess), std::move(onFail));
    }
}

void RemoteSavesManager::Apply() {
    if (CheckIsInitialized()) {
        // GetData answers from the last load, so Load has to succeed before this applies anything
        // new.
        providers->remoteDataApplyService.Apply(providers->remoteSaveProvider.GetData());
    }
}

void RemoteSavesManager::DeleteRemote(OnSuccess onSuccess, OnFail onFail) {
    if (CheckIsInitialized(onFail)) {
        providers->remoteSaveProvider.DeleteAll(std::move(onSuccess), std::move(onFail));
    }
}

void RemoteSavesManager::DeleteLocal() {
    if (CheckIsInitialized()) {
        providers->localSaveProvider.Save({});
    }
}

std::optional<SaveData> RemoteSavesManager::GetLocalData() const {
    // No value means "not initialized", which differs from an empty export.
    return CheckIsInitialized() ? std::optional(dataToExport) : std::nullopt;
}

std::optional<SaveData> RemoteSavesManager::GetRemoteData() const {
    return CheckIsInitialized() ? std::optional(providers->remoteSaveProvider.GetData()) : std::nullopt;
}

bool RemoteSavesManager::CheckIsInitialized(const OnFail& onFail) const {
    if (providers) {
        return true;
    }
    DevLog::Error(LogCategory::RemoteSaves, "RemoteSavesManager is not initialized");
    // The callback runs before the refused call returns.
    if (onFail) {
        onFail(FailReason::NotInitialized);
    }
    return false;
}

}  // namespace PL::RemoteSaves
