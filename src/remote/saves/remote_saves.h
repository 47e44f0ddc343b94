#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Mirrors chosen preferences to a remote store, and applies the remote copy on another installation.
namespace PL::RemoteSaves {

enum class FailReason { None, NotInitialized, NotAvailable, Error, Timeout, IsBusy };

using SaveText = std::optional<std::string>;
using SaveData = std::map<std::string, SaveText>;
/// Either callback may be empty.
using OnSuccess = std::function<void()>;
using OnFail = std::function<void(FailReason)>;

class IAuthenticator {
public:
    virtual ~IAuthenticator() = default;

    virtual void Authenticate(OnSuccess onSuccess, OnFail onFail) = 0;
    virtual bool IsAuthenticated() const = 0;
};

class IRemoteSaveProvider {
public:
    virtual ~IRemoteSaveProvider() = default;

    virtual void Save(const SaveData& data, OnSuccess onSuccess, OnFail onFail) = 0;
    virtual void Load(OnSuccess onSuccess, OnFail onFail) = 0;
    virtual void DeleteAll(OnSuccess onSuccess, OnFail onFail) = 0;
    /// The copy that was loaded last.
    virtual SaveData GetData() const = 0;
};

class ILocalSaveProvider {
public:
    virtual ~ILocalSaveProvider() = default;

    virtual void Save(const SaveData& data) = 0;
    virtual SaveData Load() const = 0;
};

class IRemoteDataApplyService {
public:
    virtual ~IRemoteDataApplyService() = default;

    virtual void Apply(const SaveData& data) = 0;
};

class IRemoteSavableKeysProvider {
public:
    virtual ~IRemoteSavableKeysProvider() = default;

    virtual bool IsRemoteSavable(std::string_view key) const = 0;
    virtual std::vector<std::string> DeprecatedKeys() const = 0;
};

/// Collects the latest values of the savable keys, and moves them between the game and the two stores. Before
/// `Initialize` every operation logs an error and does nothing, but for failing with `NotInitialized`.
class RemoteSavesManager {
public:
    struct Providers {
        IAuthenticator& authenticator;
        IRemoteSaveProvider& remoteSaveProvider;
        ILocalSaveProvider& localSaveProvider;
        IRemoteDataApplyService& remoteDataApplyService;
        const IRemoteSavableKeysProvider& keysProvider;
    };

    void Initialize(const Providers& given);
    bool IsInitialized() const { return providers.has_value(); }

    /// Ignores a key that is not savable.
    void Set(const std::string& key, const SaveText& value);
    void Authenticate(OnSuccess onSuccess, OnFail onFail);
    void Save(OnSuccess onSuccess, OnFail onFail);
    void Load(OnSuccess onSuccess, OnFail onFail);
    void Apply();
    void DeleteRemote(OnSuccess onSuccess, OnFail onFail);
    /// Empties the stored copy only: the next `Save` writes what is in memory again.
    void DeleteLocal();

    std::optional<SaveData> GetLocalData() const;
    std::optional<SaveData> GetRemoteData() const;

private:
    bool CheckIsInitialized(const OnFail& onFail = {}) const;

    std::optional<Providers> providers;
    SaveData dataToExport;
};

}  // namespace PL::RemoteSaves
