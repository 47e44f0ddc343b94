/*
 * Builds the shop and connects it to the rest of the game. The constructor's list creates the
 * services from the currency upwards, then the scenery, the skin preview and the coin counter. Its
 * body shows the stored balance and registers the shop and gift popups, which need those parts in
 * place. The callbacks made here keep no hold on `outer` itself: they capture the popup manager,
 * `this` or a finished bundle of services.
 */
#include "economy/shop_installer.h"

#include "board/board_installer.h"
#include "board/view/background_view.h"
#include "economy/skins_installer.h"
#include "economy/view/seasonal_dressing.h"
#include "economy/view/shop/shop_view.h"
#include "economy/view/style_color_observer.h"
#include "engine/engine.h"
#include "remote/remote_config.h"
#include "stage/camera_controller.h"
#include "ui/animations/fly_animation.h"
#include "ui/popup_installer.h"

namespace PL {
namespace {

/// Orange, which stands out on every background.
constexpr int previewColorId = 4;

// Creates the counter under the screens root, outside the shop popup, which is handed the same
// counter through its services.
UIShopCurrencyHandler& AddCoinCounter(const ShopInstaller::Services& outer, const ColorsPack& plateColors) {
    const UIShopCurrencyHandler::Services services{
        outer.roots.popups.factory.root, outer.roots.safeArea, outer.levels, outer.view.rendering, outer.view.sound,
        outer.engine.focusChanged};
    auto& counter = outer.roots.screens.Add<UIShopCurrencyHandler>(
        services, outer.engine.settings.Get<UIFlyAnimationSettingsSO>("fly_animation"));
    // The observer receives the plate's own colour together with the board's background, so the
    // two are tied here and the counter needs no knowledge of backgrounds.
    counter.Plate().Add<StyleColorObserver>(counter.Plate().color, plateColors, outer.board.background);
    AddTrimming(counter.Coin(), outer.reskin, "counter.trim", {.at = {-22, 46}, .size = {104, 74}});
    return counter;
}

// Dereferences `preview` and `coinCounter`, so it may be called only after both have been created.
// The constructor's body meets that; its initialiser list would not at every point.
UIShopView::Services ShopViewServices(const ShopInstaller::Services& outer, ShopInstaller& shop) {
    return {.engine = outer.engine,
            .storage = outer.skins.storage,
            .shop = shop.service,
            .preview = *shop.preview,
            .coinCounter = *shop.coinCounter,
            .background = outer.board.background,
            .backgroundSkins = outer.skins.backgrounds,
            .reskin = outer.reskin,
            .styleColors = shop.styleColors,
            .safeArea = outer.roots.safeArea,
            .ads = outer.ads,
            .remote = outer.remote,
            .assetProvider = outer.assetProvider,
            .sound = outer.view.sound,
            .feedback = outer.view.feedback,
            .levels = outer.levels,
            .tracker = outer.tracker,
            .timeSource = outer.keeping.timeSource};
}

}  // namespace

// Members are built in the order the class declares them, whatever the order of this list, and
// many take earlier ones. `gold` and `unlockProgress` must precede `service`, `service` the
// migration and analytics, and `currencyMigration` the reminder, which questions it while being
// built. The reward callback reads `coinCounter` only when it runs, so no coin reward may be
// applied before the counter exists. It also captures `this`, so the installer must stay where it
// was built.
ShopInstaller::ShopInstaller(const Services& outer)
    : styleColors(outer.engine.settings.Get<StyleColorSettings>("style_colors")),
      gold(outer.keeping.persistence, Constants::goldCurrencyCode),
      unlockProgress(outer.keeping.preferences, outer.keeping.persistence, outer.skins.inventory),
      rewardedHandler(outer.engine.scheduler, unlockProgress, outer.skins.inventory, outer.ads),
      service(outer.keeping.persistence, gold, outer.skins.storage, outer.skins.inventory, unlockProgress,
              rewardedHandler),
      serviceMenuAction(service, outer.serviceMenu, outer.debugOptions),
      currencyMigration(outer.keeping.persistence, outer.keeping.preferences, outer.remote, service),
      analytics(outer.tracker, service, outer.skins.inventory, outer.levels),
      reminder(outer.remote, outer.keeping.preferences, outer.levels, currencyMigration,
               [&popups = outer.roots.popups.manager] { popups.Create(UIPopup::ShopReminder); }),
      defaultSkinPackMarker(outer.keeping.persistence),
      currenciesOverlay(outer.roots.popups.factory.root.Add<CurrenciesOverlayContainer>()),
      giftSettings(outer.engine.settings.Get<GiftSettingsProvider::Data>("gifts"), currencyPrefabs, *currenciesOverlay),
      rewards(
          giftSettings, service, outer.undo, outer.extraColumn,
          [this](double balance) { coinCounter->SetAmount(balance); }, outer.levelSignals),
      scenery(
          AddSeasonalSceneryBehindBoard(outer.board.background, outer.board.camera, outer.engine.canvas, outer.reskin)),
      preview(
          outer.board.root->Add<SkinPreviewRenderer>(outer.board.columnFactory, std::vector<int>(4, previewColorId))),
      coinCounter(AddCoinCounter(outer, styleColors.counterPlate)) {
    // Without this the counter would not reflect the stored coins until something else set it,
    // since loading a balance raises no event.
    coinCounter->SetAmount(service.GoldBalance());
    // The bundle is put together now, when the lambda is made, and not when the popup opens; the
    // view itself is created each time the factory runs the lambda.
    outer.roots.popups.factory.BindSingle(UIPopup::Shop,
                                          [services = ShopViewServices(outer, *this)](Node& root) -> UIPopupView& {
                                              return root.Add<UIShopView>(services);
                                          });
    // The popup gets the installer's own `giftScreenPresenter`, another reason for the installer
    // to outlive the popups registered here.
    outer.roots.popups.factory.BindNew(
        UIPopup::GiftPopup,
        PopupTemplate<GiftsDistributionPopup>(giftScreenPresenter, outer.view.sound, outer.view.feedback));
}

}  // namespace PL
