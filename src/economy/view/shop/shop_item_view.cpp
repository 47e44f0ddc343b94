/*
 * Draws one shop item as a card and keeps it in step with the shop service. SetData stores the
 * model, connects to the service's events, draws the state and starts loading the icon; later
 * events only redraw, through UpdateView. The connections end when the card is disabled and return
 * when it is enabled, while a loaded icon is held until another replaces it or the card is
 * destroyed.
 */
#include "economy/view/shop/shop_item_view.h"

#include "core/asset_provider.h"
#include "core/constants.h"
#include "economy/shop/shop_service.h"

namespace PL {
namespace {

// Left free on each side of the icon, which is why UpdateView takes it off twice per axis.
constexpr float iconMargin = 18;
/// What the price tag takes from the bottom of the card.
constexpr float priceRoom = 84;

}  // namespace

// The service is asked on each call, so a copy of the model made before an unlock still answers
// correctly after it.
bool ShopItemModel::IsLocked() const {
    return !shopService->IsItemUnlocked(item);
}

bool ShopItemModel::IsSelected() const {
    return shopService->IsItemSelected(item);
}

UIShopItemView::UIShopItemView(Node& parent, const Widget::Props& place)
    : Button(parent, {place.name, place.at, place.size, place.anchor, place.pivot, ButtonColor::None}),
      card(face.Add<Panel>({.anchor = Anchor::fill, .style = PanelStyle::Card})),
      picture(card.Add<Image>(
          {.image = "ui/icon_question", .anchor = Anchor::fill, .color = Theme::darkSand, .preserveAspect = true})),
      border(card.Add<Panel>({.anchor = Anchor::fill, .style = PanelStyle::Frame, .color = Theme::green})),
      // On a disc of the card's colour, since a wide icon reaches into this corner.
      padlock(card.Add<Panel>({.at = {-31, -31},
                               .size = Vec2(54),
                               .anchor = Anchor::topRight,
                               .style = PanelStyle::Pill,
                               .color = Theme::sand})),
      priceTag(card.Add<Button>({.at = {0, 52}, .size = {228, 78}, .anchor = Anchor::bottom})) {
    padlock.Add<Image>({.image = "ui/icon_lock", .size = Vec2(40), .color = Color::Hex(0xc4ad88)});
    border.Add<Image>({.image = "ui/badge_check", .at = {-26, -26}, .anchor = Anchor::topRight});
    // The tag only looks like a button: the whole card is the target.
    priceTag.blocksRaycasts = false;
}

void UIShopItemView::SetData(ShopItemModel value) {
    model = std::move(value);
    Subscribe();
    UpdateView();
    LoadIcon();
}

void UIShopItemView::OnEnable() {
    Button::OnEnable();
    Subscribe();
}

// Both SetData and OnEnable come here, so the old connections go first, or one event would redraw
// the card twice. Nothing is connected before there is a model, which UpdateView needs.
void UIShopItemView::Subscribe() {
    subscriptions.Clear();
    if (model) {
        const auto redraw = [this] { UpdateView(); };
        subscriptions += model->shopService->itemSelected.Connect(redraw);
        subscriptions += model->shopService->itemUnlocked.Connect(redraw);
        subscriptions += model->shopService->unlockProgressIncreased.Connect(redraw);
    }
}

void UIShopItemView::UpdateView() {
    const bool isLocked = model->IsLocked();
    border.SetActive(model->IsSelected());
    card.color = model->IsSelected() ? Theme::mint : Theme::sand;
    padlock.SetActive(isLocked);
    priceTag.SetActive(isLocked);
    const float taken = isLocked ? priceRoom : 0;
    // The picture fills the card, so a negative size is an inset. When locked, the height shrinks
    // by 36 + 84 = 120 and the centre rises by 42, which leaves 18 above the icon and 102 below
    // it.
    picture.size = -Vec2(2 * iconMargin, 2 * iconMargin + taken);
    picture.SetAt({0, taken / 2});
    UpdatePriceTag();
}

void UIShopItemView::UpdatePriceTag() {
    const ItemContent& terms = model->item->content;
    if (terms.unlockType == ItemUnlockType::UnlockByRewarded) {
        priceTag.SetColor(ButtonColor::Violet);
        priceTag.SetIcon("ui/icon_play");
        priceTag.SetText(fmt::format("{}/{}", model->shopService->GetUnlockProgress(model->item), terms.amount));
    } else if (terms.unlockType == ItemUnlockType::BuyInShop) {
        priceTag.SetColor(ButtonColor::Green);
        priceTag.SetIcon("ui/coin");
        priceTag.SetText(std::to_string(terms.amount));
    }
}

void UIShopItemView::LoadIcon() {
    const std::string address = Constants::iconAddressPrefix + model->item->id;
    if (address != loadedAddress && model->assetProvider->IsLocalAssetExist(address)) {
        TryUnloadIcon();
        Run(LoadIconAsync(address));
    }
}

// The address is taken by value because the coroutine can outlive the caller's local string.
Task<> UIShopItemView::LoadIconAsync(std::string address) {
    picture.image = {};
    // TryUnloadIcon has cancelled the previous source, so this load needs one of its own.
    iconLoad = CancellationSource();
    if (const auto loaded =
            co_await LoadAssetWithCancellation<Picture>(*model->assetProvider, address, iconLoad.Token())) {
        picture.image = *loaded;
        picture.color = Theme::white;
        // Set only after a successful load, so that TryUnloadIcon releases nothing that was never
        // loaded.
        loadedAddress = address;
    }
}

void UIShopItemView::TryUnloadIcon() {
    iconLoad.Cancel();
    if (!loadedAddress.empty()) {
        model->assetProvider->UnloadAsset(std::exchange(loadedAddress, ""));
    }
}

}  // namespace PL
