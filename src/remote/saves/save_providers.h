#pragma once

#include "base/event.h"
#include "remote/saves/remote_saves.h"

namespace PL {
class PreferenceStore;
}

namespace PL::RemoteSaves {

/// Keeps the local copy in the preference store, as one JSON object. One that can't be read counts as empty.
class PlayerPrefsSavesProvider final : public ILocalSaveProvider {
public:
    static constexpr std::string_view remoteSavableDataKey = "RemoteSavable";

    PlayerPrefsSavesProvider(PreferenceStore& store, ErrorSink& errors) : store(store), errors(errors) {}

    void Save(const SaveData& data) override;
    SaveData Load() const override;

private:
    PreferenceStore& store;
    ErrorSink& errors;
};

/// Stands in for a remote store during development: everything succeeds at once, and nothing is kept.
class EditorRemoteSavesProvider final : public IRemoteSaveProvider, public IAuthenticator {
public:
    void Authenticate(OnSuccess onSuccess, OnFail /*onFail*/) override { Succeed(onSuccess); }
    bool IsAuthenticated() const override { return true; }
    void Save(const SaveData& /*data*/, OnSuccess onSuccess, OnFail /*onFail*/) override { Succeed(onSuccess); }
    void Load(OnSuccess onSuccess, OnFail /*onFail*/) override { Succeed(onSuccess); }
    void DeleteAll(OnSuccess onSuccess, OnFail /*onFail*/) override { Succeed(onSuccess); }
    SaveData GetData() const override { return {}; }

private:
    static void Succeed(const OnSuccess& onSuccess);
};

}  // namespace PL::RemoteSaves
