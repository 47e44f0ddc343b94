#pragma once

#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/stack_layout.h"

namespace PL {

/// A dialog that stands outside the game's own popups: what the start-up asks, and the screens of the services. It
/// appears when it is made, is as tall as its content, grows as the game's dialogs do where the canvas is wide, and
/// covers everything beneath it until it has faded out.
class SystemDialog : public Widget {
public:
    static constexpr float contentWidth = 800;
    static constexpr float sideMargin = 60;

    struct Props {
        std::string titleKey;
        RibbonColor ribbon = RibbonColor::Violet;
        /// Stands before the evening sky instead of dimming what is beneath.
        bool isOpaque = false;
        /// Of the panel, which keeps `sideMargin` on each side of its content.
        float width = contentWidth + 2 * sideMargin;
    };

    SystemDialog(Node& parent, const Props& props);

    /// Nothing in it reacts from this call on.
    void Close();

protected:
    void OnLateUpdate() override;

    Panel& panel;
    /// A column, from the top.
    StackLayout& content;
};

}  // namespace PL
