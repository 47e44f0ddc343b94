#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "remote/saves/remote_data_applier.h"
#include "remote/saves/save_providers.h"

namespace PL {

class ICrashReporter;
class JsonFields;
class PauseChecker;
class PreferenceStore;
class Settings;

}  // namespace PL

namespace PL::RemoteSaves {

/// The settings member "remote_saves": the stored values that a player's installations share. With none listed, as
/// the game ships, nothing is mirrored.
struct RemoteSavesSettings {
    void MapJson(JsonFields& f);

    std::vector<std::string> keys;
    /// Once shared and no longer; the export forgets them.
    std::vector<std::string> deprecatedKeys;
};

/// Writes a pulled value into the store in the form that the key holds there, so that its readers find it as before.
class StoredValueApplier final : public RemoteDataApplier<std::string> {
public:
    StoredValueApplier(PreferenceStore& store, const JsonSerializer& serializer, ICrashReporter& crashReporter)
        : RemoteDataApplier(serializer, crashReporter, "stored value"), store(store) {}

    using RemoteDataApplier::Apply;

private:
    void SaveToPrefs(const std::string& key, const std::string& value) override;
    /// The store is what the game reads, and the pull comes as the game starts.
    void Apply(const std::string& /*value*/) override {}

    PreferenceStore& store;
};

/// Mirrors the listed stored values. The remote copy is pulled and applied as the game starts; the latest values go
/// into the export, the local copy and the remote store each time the game goes into the background. The remote store
/// is the development stand-in, which takes everything and keeps nothing, until a real one exists.
class RemoteSavesInstaller final : public IRemoteSavableKeysProvider, public IRemoteSavableHandlersProvider {
public:
    RemoteSavesInstaller(PreferenceStore& store, const Settings& settings, const PauseChecker& pauseChecker,
                         ICrashReporter& crashReporter, ErrorSink& errors);

    bool IsRemoteSavable(std::string_view key) const override;
    std::vector<std::string> DeprecatedKeys() const override { return settings.deprecatedKeys; }
    IRemoteDataApplier* GetHandler(std::string_view key) override { return IsRemoteSavable(key) ? &applier : nullptr; }

    RemoteSavesManager manager;

private:
    void Pull();
    void Push();

    PreferenceStore& store;
    const RemoteSavesSettings settings;
    JsonSerializer serializer;
    StoredValueApplier applier;
    EditorRemoteSavesProvider remote;
    PlayerPrefsSavesProvider local;
    RemoteDataApplyService applyService;
    Connection onPause;
};

}  // namespace PL::RemoteSaves
