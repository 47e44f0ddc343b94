#pragma once

#include <string>

#include "engine/canvas/panel.h"
#include "engine/canvas/toggle.h"

namespace PL {

/// A switch that only shows a state; whoever owns the state sets it.
class UIToggleButton final : public Toggle {
public:
    UIToggleButton(Node& parent, const Widget::Props& place)
        : Toggle(parent, {.name = place.name, .at = place.at, .anchor = place.anchor, .flipsOnClick = false}) {}
};

/// A row of the settings: an icon, a title and a switch. The whole row is the button.
class UIToggleContainer final : public Button {
public:
    struct Props {
        std::string name;
        Vec2 at{0};
        Vec2 size{720, 140};
        Anchors anchor;
        PictureRef icon;
        PictureRef iconOff;
        std::string title;
        std::function<void()> onClick;
    };

    UIToggleContainer(Node& parent, const Props& props);

    void SetOn(bool isOn);

    Panel& card;
    Image& iconImage;
    Label& titleText;
    UIToggleButton& toggleButton;
    Picture iconSpriteOff;
    Color colorOn = Theme::ink;
    Color colorOff = Theme::mutedInk;
};

/// An image that shows another picture while it is on, as it is at first.
class UISpriteOverrider final : public Image {
public:
    UISpriteOverrider(Node& parent, const Props& props, const PictureRef& overrideSprite);

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);

private:
    Picture overrideSprite;
    bool isOn = true;
};

/// Draws something in colour or in grey. Its "active" is the look's, and has nothing to do with the node's.
class UIMaterialSwitcherBase {
public:
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);

    ImageMaterial activeMaterial = ImageMaterial::Normal;
    ImageMaterial disabledMaterial = ImageMaterial::Grey;

protected:
    // Nothing holds a switcher by its base, so the base need not be destroyed through one.
    ~UIMaterialSwitcherBase() = default;

    virtual void ApplyMaterial(ImageMaterial material) = 0;

private:
    bool isActive = true;
};

/// Switches one image.
class UIImageMaterialSwitcher final : public UIMaterialSwitcherBase {
public:
    explicit UIImageMaterialSwitcher(Image& target) : target(target) {}

private:
    void ApplyMaterial(ImageMaterial material) override { target.material = material; }

    Image& target;
};

/// Switches all the images of an animated figure.
class UISpineMaterialSwitcher final : public UIMaterialSwitcherBase {
public:
    explicit UISpineMaterialSwitcher(Node& target) : target(target) {}

private:
    void ApplyMaterial(ImageMaterial material) override;

    Node& target;
};

}  // namespace PL
