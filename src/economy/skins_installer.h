#pragma once

#include <memory>
#include <vector>

#include "board/skins/skin_settings.h"
#include "economy/reskin/game_theme.h"
#include "economy/reskin/holiday_events.h"
#include "economy/shop/shop_inventory.h"
#include "economy/skins/skin_provider.h"

namespace PL {

class Engine;
struct GameplaySettings;

/// The shop's catalogue and inventory and the three selected skins, for the project context. It also lists the shipped
/// skins and their icons with the asset provider. Configure `storage`, `inventory` and the providers, in that order.
struct SkinsInstaller {
    SkinsInstaller(Engine& engine, IPreferences& preferences, const IRemoteConfigValues& remote,
                   AssetProvider& assetProvider, const GameplaySettings& gameplaySettings);

    std::vector<ISkinsProviderConfigurator*> Providers() { return {&rings, &sticks, &backgrounds}; }

    ShopDefaultStorageDataProvider defaultItems;
    const std::unique_ptr<IShopStorageDataProvider> configuredItems;
    ShopStorageService storage;
    ShopInventoryService inventory;
    SkinProvider<RingsSkinSettings> rings;
    SkinProvider<StickSkinSettings> sticks;
    SkinProvider<BackgroundSkinSettings> backgrounds;
};

/// The seasonal look, for the project context. It dresses every themed widget that the canvas shows from then on.
struct ReskinInstaller {
    ReskinInstaller(Engine& engine, const IRemoteConfigValues& remote, const ITimeSource& timeSource);

    EventsDataPresenter events;
    ReskinService service;
    ReskinLifecycle lifecycle;
    GameThemePresenter theme;
    Connection dressing;
};

}  // namespace PL
