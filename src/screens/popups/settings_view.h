#pragma once

#include "ui/popup_view.h"

namespace PL {

class Button;
class IFeedbackService;
class ILegalPages;
class IMusicService;
class INativeShim;
class ISoundService;
class ISupportService;
class UIToggleContainer;
struct Device;

/// Slides a panel down into its place, and up out of it again.
class UIShowPanelAnimation final : public Node {
public:
    /// `panel` must live as long as this node.
    UIShowPanelAnimation(Node& parent, Widget& panel) : Node(parent), panel(panel) {}

    void AnimatedShowPanel();
    void AnimatedHidePanel();

    float duration = 0.25f;
    Vec2 fromPosition{0, 30};

private:
    void StopMoving();

    Widget& panel;
    Vec2 defaultPosition{0};
    Tween move;
};

/// The menu: the switches for sound and vibration, the way to support, and the small print.
class UISettingsView final : public UIPopupView {
public:
    struct Services {
        ISoundService& sound;
        IMusicService& music;
        IFeedbackService& feedback;
        ISupportService& support;
        ILegalPages& legalPages;
        const Device& device;
        const INativeShim& shim;
    };

    UISettingsView(Node& parent, const Services& services);

    using UIPopupView::Show;
    void Show() override;

    void TapClose();
    void TapSound();
    void TapVibro();
    void TapSupport() const;

protected:
    void Dismiss() override;

private:
    void AddToggles(Widget& panel);
    void AddLinks(Widget& panel);
    void WidenForLinks(Widget& panel, Button& support, Button& terms, Button& privacy);
    void RedrawToggles();

    const Services services;
    UIToggleContainer* soundToggle = nullptr;
    UIToggleContainer* vibroToggle = nullptr;
    UIShowPanelAnimation* showPanelAnimation = nullptr;
};

}  // namespace PL
