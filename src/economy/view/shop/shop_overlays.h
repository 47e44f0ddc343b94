#pragma once

#include <string>

#include "economy/view/shop/shop_item_view.h"
#include "ui/view.h"

namespace PL {

class LightFlareEffect;
class UIHaloLightAnimation;

/// A short message over the shop that goes away by itself.
class UIShopHintsView final : public Widget {
public:
    UIShopHintsView(Node& parent, const Props& props);

    /// Replaces a message that is still showing.
    void Show(std::string message, float showTime);
    void ForceHide();

private:
    Task<> ShowRoutine(float showTime);

    UIView& view;
    Label* text = nullptr;
};

/// Presents an item that the player has just earned, and offers to use it.
class UIShopUnlockedItemPopup final : public UIView {
public:
    explicit UIShopUnlockedItemPopup(Node& parent);

    void Configure(ShopItemModel model, Callback onHideAction);
    void Show() override;
    void Hide() override;

private:
    UIHaloLightAnimation* haloLightAnimation = nullptr;
    Widget* prize = nullptr;
    LightFlareEffect* flare = nullptr;
    UIShopItemView* itemView = nullptr;
    Ribbon* title = nullptr;
    Button* applyButton = nullptr;
    Callback onHide;
};

}  // namespace PL
