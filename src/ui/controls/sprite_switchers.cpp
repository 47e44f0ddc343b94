/*
 * Picks pictures for images: by the target's shape once at start, or by selection for a page dot.
 */
#include "ui/controls/sprite_switchers.h"

namespace PL {

UISpriteAspectSwitcher::UISpriteAspectSwitcher(Node& parent, Image& target, PictureRef squareSprite,
                                               PictureRef customSprite)
    : Node(parent), target(target), squareSprite(std::move(squareSprite)), customSprite(std::move(customSprite)) {}

void UISpriteAspectSwitcher::OnStart() {
    // The handle may be empty by now. The sizes are compared exactly, and a later resize doesn't
    // change the choice.
    if (target) {
        target->SetImage(target->Size().x == target->Size().y ? squareSprite : customSprite);
    }
}

UIShopPageScrollerItem::UIShopPageScrollerItem(Node& parent, const PictureRef& selectedSprite,
                                               const PictureRef& disabledSprite)
    : Image(parent, {.image = disabledSprite}), selectedSprite(Load(selectedSprite)), disabledSprite(image) {}

}  // namespace PL
