#pragma once

#include <optional>
#include <string>

#include "api/economy/storage_item.h"
#include "base/cancellation.h"
#include "engine/canvas/button.h"
#include "engine/canvas/panel.h"

namespace PL {

class IAssetProvider;
class IShopService;

/// One item as the shop screen sees it. It holds no view, so a callback may keep it after its page has gone.
struct ShopItemModel {
    bool IsLocked() const;
    bool IsSelected() const;

    ShopItemPtr item;
    IAssetProvider* assetProvider = nullptr;
    const IShopService* shopService = nullptr;
};

/// An item's card: its icon, and either what it costs or whether it is selected.
class UIShopItemView final : public Button {
public:
    UIShopItemView(Node& parent, const Widget::Props& place);

    void SetData(ShopItemModel value);

private:
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }
    void OnDestroy() override { TryUnloadIcon(); }

    void Subscribe();
    void UpdateView();
    void UpdatePriceTag();
    void LoadIcon();
    Task<> LoadIconAsync(std::string address);
    void TryUnloadIcon();

    Panel& card;
    Image& picture;
    Panel& border;
    Panel& padlock;
    Button& priceTag;
    std::optional<ShopItemModel> model;
    std::string loadedAddress;
    CancellationSource iconLoad;
    Connections subscriptions;
};

}  // namespace PL
