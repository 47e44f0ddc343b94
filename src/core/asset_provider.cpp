#include "core/asset_provider.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/services/engine_log.h"

namespace PL {

std::any AssetCatalogue::Load(std::string_view address) const {
    const auto loader = loaders.find(address);
    return loader != loaders.end() ? loader->second() : throw std::out_of_range("no asset has this address");
}

void AssetProvider::UnloadAsset(std::string_view address) {
    const auto entry = entries.find(address);
    if (entry == entries.end()) {
        return;
    }
    if (entry->second.asset.IsSet()) {
        entries.erase(entry);
    } else {
        entry->second.isUnloadRequested = true;
    }
}

bool AssetProvider::IsLocalAssetExist(std::string_view address) {
    return catalogue.Contains(address);
}

Task<bool> AssetProvider::IsAssetExistAsync(std::string address) {
    co_return IsLocalAssetExist(address);
}

Task<std::any> AssetProvider::Load(std::string address) {
    const auto [entry, isNew] = entries.try_emplace(address);
    if (isNew) {
        scope.After(0, [this, address] { FinishLoad(address); }, Clock::Real);
    }
    co_return co_await entry->second.asset;
}

void AssetProvider::FinishLoad(const std::string& address) {
    std::any asset;
    // Its waiters are answered with nothing, which each of them can show without. An address that the install lacks
    // comes from outside data, such as a remote catalogue; an asset that it has and that fails to load is a fault, the
    // game's to count and report.
    if (!catalogue.Contains(address)) {
        EngineLog::Warning(fmt::format("no asset has the address {}", address));
    } else {
        try {
            asset = catalogue.Load(address);
        } catch (const std::exception&) {
            scope.scheduler.Report(std::current_exception());
        }
    }
    // The books are closed first, as the waiters resume inside `Set` and may ask again.
    const Entry entry = entries.at(address);
    if (!asset.has_value() || entry.isUnloadRequested) {
        entries.erase(address);
    }
    entry.asset.Set(std::move(asset));
}

}  // namespace PL
