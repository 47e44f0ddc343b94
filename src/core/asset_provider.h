#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/cancellation.h"
#include "base/scope.h"

namespace PL {

/// The content that can be loaded by address. Features add theirs while the game is wired. Addresses may hold ids that
/// came from outside, so they are only ever looked up here and never become paths.
class AssetCatalogue {
public:
    /// `load` returns the asset by value, or throws.
    template <class Load, class T = std::invoke_result_t<Load&>>
    void Add(std::string address, Load load) {
        loaders[std::move(address)] = [load = std::move(load)] { return std::any(std::make_shared<const T>(load())); };
    }

    bool Contains(std::string_view address) const { return loaders.contains(address); }
    /// Throws for an unknown address.
    std::any Load(std::string_view address) const;

private:
    std::map<std::string, std::function<std::any()>, std::less<>> loaders;
};

/// Content by address, loaded on demand and kept until it is unloaded. Whoever holds an asset keeps it past that.
class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;

    /// Null when the load fails or the asset is not a `T`.
    template <class T>
    Task<std::shared_ptr<const T>> LoadAssetAsync(std::string address) {
        const std::any asset = co_await Load(std::move(address));
        const auto* typed = std::any_cast<std::shared_ptr<const T>>(&asset);
        co_return typed ? *typed : nullptr;
    }

    virtual void UnloadAsset(std::string_view address) = 0;
    virtual bool IsLocalAssetExist(std::string_view address) = 0;
    virtual Task<bool> IsAssetExistAsync(std::string address) = 0;

protected:
    virtual Task<std::any> Load(std::string address) = 0;
};

/// For a caller that may lose interest: on cancellation it gets null at once, and the asset is not kept.
template <class T>
Task<std::shared_ptr<const T>> LoadAssetWithCancellation(IAssetProvider& provider, std::string address,
                                                         CancellationToken token) {
    try {
        co_return co_await WithCancellation(provider.LoadAssetAsync<T>(address), token);
    } catch (const OperationCancelled&) {
        provider.UnloadAsset(address);
        co_return nullptr;
    }
}

/// Loads each address once, in the frame after the first request for it. Failures are not remembered.
class AssetProvider final : public IAssetProvider {
public:
    explicit AssetProvider(Scheduler& scheduler) : scope(scheduler) {}

    void UnloadAsset(std::string_view address) override;
    bool IsLocalAssetExist(std::string_view address) override;
    Task<bool> IsAssetExistAsync(std::string address) override;

    AssetCatalogue catalogue;

private:
    struct Entry {
        Completion<std::any> asset;
        bool isUnloadRequested = false;
    };

    Task<std::any> Load(std::string address) override;
    void FinishLoad(const std::string& address);

    std::map<std::string, Entry, std::less<>> entries;
    Scope scope;
};

}  // namespace PL
