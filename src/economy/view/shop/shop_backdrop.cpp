#include "economy/view/shop/shop_backdrop.h"

#include "board/view/background_view.h"

namespace PL {

ShopBackdrop::ShopBackdrop(Node& parent, const BackgroundView& background, ISkinProvider<BackgroundSkinSettings>& skins)
    : Backdrop(parent, Theme::ink), background(background), skins(skins) {
    // Also while the shop is closed, or it would keep the art of a skin that is no longer selected.
    Listen(skins.skinChanged,
           [this](std::shared_ptr<const BackgroundSkinSettings> skin) { ShowSkin(std::move(skin)); });
    Run(ShowSelected());
}

void ShopBackdrop::OnLateUpdate() {
    if (picture) {
        picture->Cover(Size());
    }
}

Task<> ShopBackdrop::ShowSelected() {
    if (auto skin = co_await skins.GetSettingsAsync()) {
        ShowSkin(std::move(skin));
    }
}

void ShopBackdrop::ShowSkin(std::shared_ptr<const BackgroundSkinSettings> skin) {
    if (picture) {
        picture->Destroy();
    }
    picture = background.AddPicture(*this, std::move(skin));
    picture->Cover(Size());
}

}  // namespace PL
