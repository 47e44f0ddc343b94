#pragma once

#include <memory>

#include "api/economy/skin_provider.h"
#include "engine/canvas/panel.h"

namespace PL {

class BackgroundPicture;
class BackgroundView;
struct BackgroundSkinSettings;

/// Hides the game behind the selected background skin, which makes the whole shop that skin's preview.
class ShopBackdrop final : public Backdrop {
public:
    ShopBackdrop(Node& parent, const BackgroundView& background, ISkinProvider<BackgroundSkinSettings>& skins);

private:
    void OnLateUpdate() override;
    Task<> ShowSelected();
    void ShowSkin(std::shared_ptr<const BackgroundSkinSettings> skin);

    const BackgroundView& background;
    ISkinProvider<BackgroundSkinSettings>& skins;
    Handle<BackgroundPicture> picture;
};

}  // namespace PL
