/*
 * Turns the style and colour enums of the interface into plain structs of picture names, colours
 * and measures. Each overload of `PresetOf` is a switch without state: most cases return at once,
 * while the one that breaks, like a value outside the enum, gets the struct after the switch.
 * Ribbons take their outline from the button overload, so changing that button colour changes the
 * ribbon too.
 */
#include "engine/canvas/theme.h"

namespace PL {

TextPreset PresetOf(TextStyle style) {
    switch (style) {
    case TextStyle::Heading:
        return {64, {.color = Theme::ink}};
    case TextStyle::Body:
        return {50, {.color = Theme::ink, .weight = 0.008f}};
    case TextStyle::Caption:
        return {38, {.color = Theme::mutedInk, .weight = 0.008f}};
    case TextStyle::Light:
        break;
    case TextStyle::Title:
        return {72, OutlinedLook(Theme::ink)};
    case TextStyle::Reward: {
        // Only the letters turn gold: the outline keeps the ink colour and the widths that
        // `OutlinedLook` gives it.
        TextLook look = OutlinedLook(Theme::ink);
        look.color = Theme::gold;
        return {130, look};
    }
    }
    // `Light` lands here and keeps the default `TextLook`, without naming a colour.
    return {48, {}};
}

ButtonPreset PresetOf(ButtonColor color) {
    switch (color) {
    case ButtonColor::Green:
        return {"ui/button_green", Color::Hex(0x2f8a35), Color::Hex(0x2b7434)};
    case ButtonColor::Violet:
        return {"ui/button_violet", Color::Hex(0x5744ad), Color::Hex(0x45349a)};
    case ButtonColor::Orange:
        return {"ui/button_orange", Color::Hex(0xbb6717), Color::Hex(0x9a4d00)};
    case ButtonColor::Red:
        return {"ui/button_red", Color::Hex(0xbb3d55), Color::Hex(0x993450)};
    case ButtonColor::Blue:
        return {"ui/button_blue", Color::Hex(0x1f6fb8), Color::Hex(0x1a5c9e)};
    case ButtonColor::Grey:
        return {"ui/button_grey", Color::Hex(0x77729a), Color::Hex(0x6b668c)};
    case ButtonColor::None:
        break;
    }
    return {"", Theme::white.WithAlpha(0), Theme::ink};
}

PanelPreset PresetOf(PanelStyle style) {
    switch (style) {
    case PanelStyle::Dialog:
        break;
    case PanelStyle::Card:
        return {"ui/rounded", Theme::sand, 40, 64};
    case PanelStyle::Pill:
        // The same picture as `Card`, so the drawn radius stays 64; only the radius asked for
        // grows, from 40 to 200.
        return {"ui/rounded", Theme::night.WithAlpha(0.45f), 200, 64};
    case PanelStyle::Bubble:
        return {"ui/bubble", Theme::white, 42, 42};
    case PanelStyle::Tab:
        return {"ui/tab", Theme::lavender, 44, 44};
    case PanelStyle::Frame:
        return {"ui/frame", Theme::green, 40, 64};
    }
    return {"ui/panel", Theme::white, 64, 64};
}

RibbonPreset PresetOf(RibbonColor color) {
    switch (color) {
    case RibbonColor::Red:
        break;
    case RibbonColor::Violet:
        return {"ui/ribbon_violet", PresetOf(ButtonColor::Violet).textOutline};
    case RibbonColor::Orange:
        return {"ui/ribbon_orange", PresetOf(ButtonColor::Orange).textOutline};
    }
    return {"ui/ribbon_red", PresetOf(ButtonColor::Red).textOutline};
}

}  // namespace PL
