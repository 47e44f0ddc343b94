/*
 * Controls that show an on or off state by swapping pictures, colours or materials. None of them
 * changes its state by itself: a click on the settings row just runs onClick, and the owner then
 * calls SetOn.
 */
#include "ui/controls/switches.h"

namespace PL {

UIToggleContainer::UIToggleContainer(Node& parent, const Props& props)
    : Button(parent, {.name = props.name,
                      .at = props.at,
                      .size = props.size,
                      .anchor = props.anchor,
                      .color = ButtonColor::None,
                      .onClick = props.onClick}),
      card(face.Add<Panel>({.anchor = Anchor::fill, .style = PanelStyle::Card})),
      iconImage(card.Add<Image>({.image = props.icon, .at = {78, 0}, .size = {88, 88}, .anchor = Anchor::left})),
      titleText(card.Add<Label>({.text = props.title,
                                 .at = {148, 0},
                                 .width = props.size.x - 370,
                                 .anchor = Anchor::left,
                                 .pivot = {0, 0.5f},
                                 .style = TextStyle::Heading,
                                 .fontSize = 54,
                                 .align = TextAlign::Left,
                                 .wrap = false})),
      toggleButton(card.Add<UIToggleButton>(Widget::Props{.at = {-116, 0}, .anchor = Anchor::right})),
      iconSpriteOff(Load(props.iconOff)) {
    // Lets a press on the switch fall through to the row, which is the button.
    toggleButton.blocksRaycasts = false;
    SetOn(true);
}

void UIToggleContainer::SetOn(bool isOn) {
    toggleButton.SetIsOn(isOn);
    // An empty override brings back the icon's own picture, so the off picture is an override that
    // is laid over it.
    iconImage.overrideImage = isOn ? Picture() : iconSpriteOff;
    iconImage.color = titleText.look.color = isOn ? colorOn : colorOff;
}

UISpriteOverrider::UISpriteOverrider(Node& parent, const Props& props, const PictureRef& overrideSprite)
    : Image(parent, props), overrideSprite(Load(overrideSprite)) {
    // Applies the initial state, which is on, since the base has just set the plain picture.
    SetIsOn(isOn);
}

void UISpriteOverrider::SetIsOn(bool value) {
    isOn = value;
    overrideImage = isOn ? overrideSprite : Picture();
}

void UIMaterialSwitcherBase::SetIsActive(bool value) {
    isActive = value;
    // Runs even when the state is unchanged. A new activeMaterial or disabledMaterial shows only
    // after this call.
    ApplyMaterial(isActive ? activeMaterial : disabledMaterial);
}

void UISpineMaterialSwitcher::ApplyMaterial(ImageMaterial material) {
    // Reaches the images that the figure has now; ones added later keep their own material until
    // the next switch.
    target.ForEach<Image>([material](Image& image) { image.material = material; });
}

}  // namespace PL
