/*
 * Holds the shop's UI objects as direct members of one struct, which are built together in its
 * constructor from a single bundle of outside services. Members are constructed in the order of
 * their declaration and destroyed in reverse, so that order is part of the design: an object must
 * stand below those it's built from.
 */
#pragma once

#include "core/persistence/keeping.h"
#include "economy/gifts/gift_popup.h"
#include "economy/gifts/gift_settings.h"
#include "economy/reskin/game_theme.h"
#include "economy/rewards/reward_service.h"
#include "economy/shop/shop_service.h"
#include "economy/shop/shop_side_services.h"
#include "economy/view/coin_counter.h"
#include "economy/view/currency_widgets.h"
#include "economy/view/skin_preview.h"
#include "ui/ui_roots.h"
#include "ui/view_kit.h"

namespace PL {

class Engine;
class IAssetProvider;
struct BoardInstaller;
struct SkinsInstaller;

/// Coins, the shop with its screen, the coin counter, the gift boxes and the seasonal scenery, for the UI-scene
/// context.
struct ShopInstaller {
    // Mostly references, so each must be bound when the bundle is made, and the objects behind
    // them stay owned by the caller.
    struct Services {
        Engine& engine;
        UIRoots roots;
        SkinsInstaller& skins;
        const IReskinService& reskin;
        BoardInstaller& board;
        Keeping keeping;
        const IRemoteConfigService& remote;
        IAssetProvider& assetProvider;
        const ILevelsController& levels;
        LevelSignals& levelSignals;
        IUndoService& undo;
        IExtraColumnService& extraColumn;
        IAdsPresenter& ads;
        IAnalyticsTracker& tracker;
        ViewKit view;
        const IServiceMenu& serviceMenu;
        IDebugOptionsPanel& debugOptions;
    };

    explicit ShopInstaller(const Services& outer);

    const StyleColorSettings styleColors;
    CurrencyDecorator gold;
    ShopUnlockProgressService unlockProgress;
    UnlockByRewardedHandler rewardedHandler;
    ShopService service;
    ShopServiceMenuAction serviceMenuAction;
    /// Available, but not among the migrations that the start-up runs.
    ShopCurrencyMigration currencyMigration;
    ShopAnalytics analytics;
    ShopReminderPopupProvider reminder;
    AbTestDefaultSkinPackTracker defaultSkinPackMarker;
    CurrencyViewPrefabsProvider currencyPrefabs;
    // Takes `currencyPrefabs` from just above; declared before it, this would receive an object
    // not yet constructed. `giftAwards` depends on `currencyWidgets` in the same way.
    CurrencyWidgetsFactory currencyWidgets{currencyPrefabs};
    /// Before the gifts, whose boxes fly their content to it.
    OwnedNode<CurrenciesOverlayContainer> currenciesOverlay;
    const GiftSettingsProvider giftSettings;
    RewardService rewards;
    const GiftAwardInfoFactory giftAwards{currencyWidgets};
    GiftScreenPresenter giftScreenPresenter;

    // The three nodes from here on are declared last, so at teardown they are destroyed while the
    // services above still exist.
    OwnedNode<Widget> scenery;
    OwnedNode<SkinPreviewRenderer> preview;
    OwnedNode<UIShopCurrencyHandler> coinCounter;
};

}  // namespace PL
