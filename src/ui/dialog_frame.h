#pragma once

#include <functional>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/panel.h"

namespace PL {

/// What all dialogs share: a backdrop over the screen and a panel with a title ribbon and a close button. It springs
/// up whenever it is enabled and shrinks as its popup hides, and grows where a low window leaves the canvas wide. The
/// dialog's content goes on `panel`, below the ribbon.
class UIDialogFrame : public Widget {
public:
    /// How much of the panel's top the ribbon takes.
    static constexpr float headerHeight = 110;

    struct Props {
        Vec2 size{860, 800};
        std::string title;
        RibbonColor ribbon = RibbonColor::Red;
        /// The close button's control name. Without one the dialog must bring its own way out.
        std::string closeName;
        std::function<void()> onClose;
    };

    UIDialogFrame(Node& parent, const Props& props);

    Backdrop& backdrop;
    Panel& panel;
    Ribbon& ribbon;
    Button& closeButton;

protected:
    void OnEnable() override { Enter(); }
    void OnLateUpdate() override;

private:
    void Enter();
    void Leave();

    /// Holds the panel at the size that the canvas gives it, apart from its motion.
    Widget& stand;
    Tween motion;
};

}  // namespace PL
