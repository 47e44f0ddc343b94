#pragma once

#include <string_view>

#include "api/economy/skin_provider.h"
#include "economy/shop/shop_storage.h"
#include "economy/view/shop/shop_item_view.h"
#include "ui/popup_view.h"

namespace PL {

class BackgroundView;
class Engine;
class IAdsPresenter;
class IAnalyticsTracker;
class IFeedbackService;
class ILevelsController;
class IRemoteConfigValues;
class IReskinService;
class ISoundService;
class ITimeSource;
class SafeAreaSource;
class SkinPreviewRenderer;
class UICooldownableButton;
class UIShopAdapter;
class UIShopCategories;
class UIShopCurrencyHandler;
class UIShopHintsView;
class UIShopUnlockedItemPopup;
struct BackgroundSkinSettings;
struct LevelIndex;
struct StyleColorSettings;

/// The shop: a live preview above three tabs of skins, and a button that pays coins for an ad. It decides nothing
/// itself, but asks the shop service and shows what comes of it.
class UIShopView final : public UIPopupView {
public:
    struct Services {
        Engine& engine;
        const IShopStorageService& storage;
        IShopService& shop;
        SkinPreviewRenderer& preview;
        UIShopCurrencyHandler& coinCounter;
        const BackgroundView& background;
        ISkinProvider<BackgroundSkinSettings>& backgroundSkins;
        const IReskinService& reskin;
        const StyleColorSettings& styleColors;
        const SafeAreaSource& safeArea;
        IAdsPresenter& ads;
        const IRemoteConfigValues& remote;
        IAssetProvider& assetProvider;
        ISoundService& sound;
        IFeedbackService& feedback;
        const ILevelsController& levels;
        IAnalyticsTracker& tracker;
        const ITimeSource& timeSource;
    };

    UIShopView(Node& parent, const Services& services);

    using UIPopupView::Show;
    /// Always opens on the rings.
    void Show() override;
    /// Fills the shelves. Without `force`, the category that is on them already is left alone.
    void SelectCategory(StorageCategory category, bool force);

private:
    void BuildHeader(Widget& area);
    void BuildPreview(Widget& area);
    void BuildShelves(Widget& area);
    void BuildEarnButton(Widget& area);
    void Dismiss() override;
    void OnHideAnimationFinished() override;

    void OnCategoryClick(StorageCategory category);
    void UpdateItems();
    void OnItemClicked(const ShopItemModel& model);
    void TryUnlock(const ShopItemModel& model);
    void OnItemUnlocked(const ShopItemModel& model);
    void OnEarnCurrencyClick();
    Task<> EarnCurrency();
    void OnCloseClicked();

    void ShowHint(std::string_view key);
    void PlayTapFeedback() const;
    LevelIndex Level() const;

    const Services services;
    Label* title = nullptr;
    UIShopCategories* shopCategories = nullptr;
    UIShopAdapter* shopAdapter = nullptr;
    UICooldownableButton* earnCurrencyButton = nullptr;
    UIShopHintsView* hintsView = nullptr;
    UIShopUnlockedItemPopup* unlockedItemPopup = nullptr;
    StorageCategory selectedCategory = StorageCategory::None;
    double earnCoinsReward = 0;
};

}  // namespace PL
