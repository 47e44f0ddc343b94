#pragma once

#include "engine/canvas/image.h"

namespace PL {

/// Gives an image one picture if it turns out to be square, and another if not.
class UISpriteAspectSwitcher final : public Node {
public:
    UISpriteAspectSwitcher(Node& parent, Image& target, PictureRef squareSprite, PictureRef customSprite);

private:
    void OnStart() override;

    Handle<Image> target;
    PictureRef squareSprite;
    PictureRef customSprite;
};

/// One dot of the shop's page indicator.
class UIShopPageScrollerItem final : public Image {
public:
    UIShopPageScrollerItem(Node& parent, const PictureRef& selectedSprite = "ui/page_dot_selected",
                           const PictureRef& disabledSprite = "ui/page_dot");

    void SetSelected(bool isSelected) { image = isSelected ? selectedSprite : disabledSprite; }

private:
    Picture selectedSprite;
    Picture disabledSprite;
};

}  // namespace PL
