/*
 * Builds the shop screen and turns taps into calls to the shop, the ads and the tracker. The
 * constructor lays out the parts once, and Show fills them for each visit by selecting the rings
 * tab. That selection takes the same path as a later tap on a tab, through OnCategoryClick to
 * UpdateItems. A tapped card is either selected or passed to TryUnlock, whose callback opens the
 * popup for the new item. The shelves are emptied only once the screen has faded, so each Show has
 * to fill them again.
 */
#include "economy/view/shop/shop_view.h"

#include "api/ads/ads_presenter.h"
#include "api/puzzle/levels_controller.h"
#include "core/analytics/tracking_catalogue.h"
#include "core/constants.h"
#include "economy/shop/shop_service.h"
#include "economy/shop/shop_side_services.h"
#include "economy/view/coin_counter.h"
#include "economy/view/reskin_components.h"
#include "economy/view/seasonal_dressing.h"
#include "economy/view/shop/shop_backdrop.h"
#include "economy/view/shop/shop_overlays.h"
#include "economy/view/shop/shop_tabs.h"
#include "economy/view/skin_preview.h"
#include "economy/view/style_color_observer.h"
#include "engine/effects/particle_system.h"
#include "engine/engine.h"
#include "stage/canvas_utilities.h"
#include "ui/controls/buttons.h"
#include "ui/controls/cooldown.h"

namespace PL {
namespace {

constexpr float hintShowTime = 2;
/// From the panel's top to the hint's middle: past the tabs, and half the hint's height.
constexpr float hintRise = 200;
/// Of the safe area on the design screen.
constexpr float designHeight = 1872;
constexpr char earnCooldownKey[] = "shop_free_coins_cooldown";

/// Each tab has room for more than ships, since the catalogue is a remote value.
std::vector<TabSettings> Tabs() {
    // Five pages of the default three by two cells give a tab 30 places, and CreatePages drops
    // what goes beyond them.
    const std::vector<PageSettings> pages(5);
    return {{StorageCategory::Rings, "rings", "shop/tab_rings", pages},
            {StorageCategory::Stick, "sticks", "shop/tab_sticks", pages},
            {StorageCategory::Background, "backgrounds", "shop/tab_scenes", pages}};
}

/// A height on the design screen, and the share of a taller screen's extra height that it rises by.
struct Edge {
    // The distance from the anchor that lies at the share. For y = 1090 and a share of 0.3 it is
    // 1090 - 561.6 = 528.4, so the edge is at 1090 on a screen 1872 high and at 1150 on one that
    // is 200 higher.
    float Offset() const { return y - share * designHeight; }

    float y;
    float share;
};

// Each edge is anchored at its own share, so the size holds only what the distance between the
// anchors leaves over. For the shelves that is 528.4 - 180.24 = 348.16. At the design height the
// anchors add 0.22 * 1872 = 411.84, which makes 760, just as 1090 - 330 does.
Widget& AddBand(Widget& area, float width, Edge bottom, Edge top) {
    return area.Add<Widget>({.at = {0, (bottom.Offset() + top.Offset()) / 2},
                             .size = {width, top.Offset() - bottom.Offset()},
                             .anchor = {{0.5f, bottom.share}, {0.5f, top.share}}});
}

void TrackTabTap(IAnalyticsTracker& tracker, StorageCategory category) {
    switch (category) {
    case StorageCategory::Rings:
        return TrackShopHoopsTap(tracker);
    case StorageCategory::Stick:
        return TrackShopStickTap(tracker);
    case StorageCategory::Background:
        return TrackShopBackgroundsTap(tracker);
    case StorageCategory::None:
        break;
    }
    // Reached for None, so a category has to be a real tab before it is tracked.
    throw std::out_of_range("category");
}

}  // namespace

UIShopView::UIShopView(Node& parent, const Services& services)
    : UIPopupView(parent, UIPopup::Shop), services(services) {
    // The order of adding is the order of depth: backdrop, scenery, controls, and last the popup,
    // which has to cover them all.
    Add<ShopBackdrop>(services.background, services.backgroundSkins);
    AddSeasonalScenery(*this, services.reskin);
    auto& area = Add<SafeArea>(services.safeArea);
    BuildPreview(area);
    BuildHeader(area);
    BuildShelves(area);
    BuildEarnButton(area);
    unlockedItemPopup = &Add<UIShopUnlockedItemPopup>();
}

void UIShopView::BuildHeader(Widget& area) {
    title = &area.Add<Label>(
        {.at = {0, -62}, .size = {380, 110}, .anchor = Anchor::top, .style = TextStyle::Title, .wrap = false});
    title->Add<ReskinHandler>(services.reskin).With<FontOutlineReskin>("shop.title.outline", *title);
    area.Add<Button>({.name = "shop.close",
                      .at = {-110, -58},
                      .anchor = Anchor::topRight,
                      .color = ButtonColor::Red,
                      .icon = "ui/icon_close",
                      .onClick = [this] { OnCloseClicked(); }});
}

void UIShopView::BuildPreview(Widget& area) {
    // The band is 560 high on the design screen. On one that is 200 higher, its lower edge rises
    // by 90 and its upper edge by 160, so the preview grows to 630.
    auto& stage = AddBand(area, 900, {1205, 0.45f}, {1765, 0.8f});
    auto& glow =
        stage.Add<Image>({.image = "ui/soft/glow", .size = Vec2(200), .anchor = Anchor::fill, .preserveAspect = true});
    glow.Add<StyleColorObserver>(glow.color, services.styleColors.previewGlow, services.background);
    stage.Add<Image>({.image = services.preview.RenderTexture(), .anchor = Anchor::fill, .preserveAspect = true});
    stage.Add<ParticleSystem>({.images = {"ui/sparkle"},
                               .at = {0, 30, 0},
                               .playOnEnable = true,
                               .loop = true,
                               .burst = 1,
                               .rate = 2,
                               .radius = {190, 250},
                               .spread = 230,
                               .lifetime = {1.2f, 1.8f},
                               .size = {36, 66},
                               .color = Color::Hex(0xfff6c8),
                               .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}});
}

void UIShopView::BuildShelves(Widget& area) {
    const Edge top{1090, 0.3f};
    auto& panel = AddBand(area, 1000, {330, 0.08f}, top).Add<Panel>({.anchor = Anchor::fill});
    shopCategories = &panel.Add<UIShopCategories>(Tabs());
    shopAdapter = &panel.Add<UIShopAdapter>();
    // Just over the tabs, rising with them: near the card that was tapped, yet over no price, page dot or edge.
    hintsView = &area.Add<UIShopHintsView>(
        {.at = {0, top.Offset() + hintRise}, .anchor = {{0.5f, top.share}, {0.5f, top.share}}});
    auto& tint = panel.Add<StyleColorObserver>(shopCategories->disabledBackgroundColor, services.styleColors.tabs,
                                               services.background);
    // The tabs read the tint only in UpdateView, so a new colour would not show without this
    // redraw.
    Listen(tint.colorChanged, [this] { shopCategories->UpdateView(); });
    Listen(shopCategories->categorySelected, [this](StorageCategory category) { OnCategoryClick(category); });
    Listen(shopAdapter->itemClicked, [this](const ShopItemModel& model) { OnItemClicked(model); });
}

void UIShopView::BuildEarnButton(Widget& area) {
    const Button::Props props{.name = "shop.free",
                              .anchor = Anchor::fill,
                              .color = ButtonColor::Orange,
                              .icon = "ui/icon_play",
                              .trailingIcon = "ui/coin",
                              .onClick = [this] { OnEarnCurrencyClick(); }};
    // Both edges have the same share, so the button stays 120 high on any screen and only moves up
    // a little.
    earnCurrencyButton = &AddBand(area, 460, {180, 0.04f}, {300, 0.04f})
                              .Add<UICooldownableButton>(props, earnCooldownKey, services.timeSource,
                                                         services.engine.store, services.engine.clock.zone);
}

void UIShopView::Show() {
    UIPopupView::Show();
    TrackShopOpen(services.tracker, Level());
    services.preview.Enable();
    services.coinCounter.SetPopupState();
    services.coinCounter.SetAmount(services.shop.GoldBalance());
    // A remote value must not make the button take coins away, nor have the player sit through an ad for nothing.
    earnCoinsReward = ReadShopData(services.remote).earnCurrencyAmount;
    earnCurrencyButton->SetActive(earnCoinsReward > 0);
    if (earnCoinsReward > 0) {
        // EarnCurrency pays this same stored number, so label and reward agree even if the remote
        // value changes during the visit.
        earnCurrencyButton->SetText("+" + FormatNumber(earnCoinsReward));
        earnCurrencyButton->Show();
    }
    title->SetText(Localize("shop.title"));
    // Both selections may still hold the tab of the last visit, whose shelves have been cleared
    // since. Resetting this one makes SelectCategory see a change, and forcing the row makes it
    // raise its event even if it was on the rings already. Without either, the shop could open
    // empty.
    selectedCategory = StorageCategory::None;
    shopCategories->Select(StorageCategory::Rings, true, true);
}

// Does what has to happen at once. The shelves, the preview and the earn button wait for
// OnHideAnimationFinished.
void UIShopView::Dismiss() {
    FadeOut();
    services.coinCounter.SetMenuState();
    hintsView->ForceHide();
}

// Not before, or the shelves would be seen bare while the screen fades.
void UIShopView::OnHideAnimationFinished() {
    shopAdapter->ClearItems();
    services.preview.Disable();
    earnCurrencyButton->Hide();
}

void UIShopView::OnCategoryClick(StorageCategory category) {
    // None means that Show is opening the first tab and that the player has tapped nothing, so
    // there is no feedback.
    if (selectedCategory != StorageCategory::None) {
        PlayTapFeedback();
    }
    TrackTabTap(services.tracker, category);
    SelectCategory(category, false);
}

void UIShopView::SelectCategory(StorageCategory category, bool force) {
    if (std::exchange(selectedCategory, category) != category || force) {
        UpdateItems();
    }
}

void UIShopView::UpdateItems() {
    std::vector<ShopItemModel> items;
    for (const ShopItemPtr& item : services.storage.GetItems(selectedCategory)) {
        // The model keeps plain pointers, so the services must outlive the shelves and every copy
        // that a callback holds.
        items.push_back({item, &services.assetProvider, &services.shop});
    }
    // The category must have an entry here, because the result of the search is used directly.
    // None does not get this far, since TrackTabTap throws on it first.
    const std::vector<TabSettings> tabs = Tabs();
    shopAdapter->SetItems(
        CreatePages(items, std::ranges::find(tabs, selectedCategory, &TabSettings::tabCategory)->pageSettings));
}

void UIShopView::OnItemClicked(const ShopItemModel& model) {
    PlayTapFeedback();
    TrackShopContentTap(services.tracker, Level(), model.item->id);
    if (model.IsLocked()) {
        TryUnlock(model);
    } else {
        services.shop.TrySelectItem(model.item, "shop");
    }
}

void UIShopView::TryUnlock(const ShopItemModel& model) {
    // The callback owns a copy of the model, so it does not depend on the tapped card still being
    // there when the unlock completes.
    const ShopPurchaseResult result =
        services.shop.TryUnlockItem(model.item, IfAlive([this, model] { OnItemUnlocked(model); }));
    if (result == ShopPurchaseResult::NotEnoughCurrency) {
        ShowHint("hints.shop.not_enough_coins");
        TrackShopContentFail(services.tracker, Level(), model.item->id);
    } else if (result == ShopPurchaseResult::AllItemsPurchased) {
        ShowHint("hints.shop.coming_soon");
    } else {
        // Other results are only logged, since what the player sees of an unlock comes from
        // OnItemUnlocked.
        DevLog::Info("Product purchase result: {}", EnumName(result));
    }
}

void UIShopView::OnItemUnlocked(const ShopItemModel& model) {
    services.coinCounter.SetAmount(services.shop.GoldBalance());
    // Runs when the popup hides, not now. The item is selected first, because ScrollToSelectedItem
    // looks for the page that holds the current selection.
    unlockedItemPopup->Configure(model, [this, item = model.item] {
        services.shop.TrySelectItem(item, "achieve_screen");
        shopAdapter->ScrollToSelectedItem();
    });
    unlockedItemPopup->Show();
}

void UIShopView::OnEarnCurrencyClick() {
    PlayTapFeedback();
    // Read once, so that the tracker and the decision below agree. A tap during the cooldown is
    // tracked but starts no ad.
    const bool isReady = !earnCurrencyButton->IsCooldown();
    TrackFreeCoinsTap(services.tracker, Level(), isReady);
    if (isReady) {
        Run(EarnCurrency());
    }
}

Task<> UIShopView::EarnCurrency() {
    const AdCallbackResult result = co_await LoadAndShowRewardedAdAsync(services.ads, AdPlacements::freeCoins);
    if (result.success) {
        // Opened only after the ad has ended, and it spans both the coins and the cooldown up to
        // the end of the block. An ad without success changes neither, so the player can try again
        // at once.
        const PreferenceStore::Transaction coinsAndCooldown(services.engine.store);
        services.shop.AddBalance(earnCoinsReward, Constants::shopBalanceReasonFreeCoins);
        services.coinCounter.SetAmountAnimated(services.shop.GoldBalance(), *earnCurrencyButton);
        earnCurrencyButton->SetCooldownTime(Constants::earnCurrencyButtonCooldownSeconds);
    }
}

void UIShopView::OnCloseClicked() {
    PlayTapFeedback();
    Hide();
    TrackShopExit(services.tracker, Level());
}

void UIShopView::ShowHint(std::string_view key) {
    hintsView->Show(Localize(key), hintShowTime);
}

void UIShopView::PlayTapFeedback() const {
    // The qualified name picks the free function; without it the lookup would stop at this member,
    // which takes no arguments.
    PL::PlayTapFeedback(services.sound, services.feedback);
}

LevelIndex UIShopView::Level() const {
    return services.levels.CurrentLevelIndex();
}

}  // namespace PL
