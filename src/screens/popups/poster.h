#pragma once

#include "ui/dialog_frame.h"

namespace PL {

/// The dialog that announces something: a large picture, a few words on it, and a row for what the player can do.
class UIPoster final : public UIDialogFrame {
public:
    struct Props {
        std::string title;
        RibbonColor ribbon = RibbonColor::Violet;
        PictureRef picture;
        std::string message;
        std::string closeName;
        std::function<void()> onClose;
    };

    UIPoster(Node& parent, const Props& props);

    Image& picture;
    Label& message;
    Widget& actions;

protected:
    void OnEnable() override;

private:
    Tween entrance;
};

}  // namespace PL
