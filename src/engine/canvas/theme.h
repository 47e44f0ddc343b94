#pragma once

#include "base/math.h"
#include "engine/text/text_painter.h"

namespace PL {

/// The colours and measures that all screens share. Lengths are design units, of which a screen has 1080 x 1920 or
/// more.
namespace Theme {

inline constexpr Color white;
inline constexpr Color ink = Color::Hex(0x33286b);
inline constexpr Color mutedInk = Color::Hex(0x857a9f);
inline constexpr Color night = Color::Hex(0x140a36);
inline constexpr Color cream = Color::Hex(0xfff7e8);
inline constexpr Color sand = Color::Hex(0xf2e4cb);
inline constexpr Color darkSand = Color::Hex(0xdccbb0);
inline constexpr Color lavender = Color::Hex(0xb4a3ea);
inline constexpr Color violet = Color::Hex(0x7a63f0);
inline constexpr Color green = Color::Hex(0x46c93a);
inline constexpr Color mint = Color::Hex(0xddf5cf);
inline constexpr Color gold = Color::Hex(0xffc21f);
inline constexpr Color orange = Color::Hex(0xff9d1c);
inline constexpr Color red = Color::Hex(0xff4f5e);
inline constexpr Color skyTop = Color::Hex(0x2a2470);
inline constexpr Color skyBottom = Color::Hex(0x6f4cb0);
inline constexpr Color backdrop = night.WithAlpha(0.82f);

inline constexpr Vec2 designSize{1080, 1920};
inline constexpr Vec2 textButtonSize{440, 140};
inline constexpr Vec2 iconButtonSize{116, 108};
inline constexpr float minTapSize = 96;
/// The strip at the bottom of the screen that is left to the ad banner.
inline constexpr float bannerHeight = 140;
/// Titles of one kind show at one size, whatever the width of their ribbon: those that crown a whole screen, and the
/// smaller ones of popups. Each fits the longest title of its kind in every language.
inline constexpr float screenTitleSize = 80;
inline constexpr float popupTitleSize = 64;

}  // namespace Theme

enum class TextStyle {
    /// Dark, for panels.
    Heading,
    Body,
    Caption,
    /// White, for the scene, backdrops and pills.
    Light,
    /// White with an outline.
    Title,
    /// Big and golden.
    Reward,
};

struct TextPreset {
    float fontSize = 0;
    TextLook look;
};

TextPreset PresetOf(TextStyle style);

/// `None` draws nothing, for a button that brings its own look.
enum class ButtonColor { Green, Violet, Orange, Red, Blue, Grey, None };

struct ButtonPreset {
    const char* face = "";
    /// The side of the button that shows below its face.
    Color edge;
    Color textOutline;
};

ButtonPreset PresetOf(ButtonColor color);

enum class PanelStyle {
    /// Cream with a lip, the body of a popup.
    Dialog,
    /// A sand-coloured tile on a dialog.
    Card,
    /// Dark and translucent with round ends, behind a counter.
    Pill,
    /// White with a lip, for speech.
    Bubble,
    /// Round at the top only.
    Tab,
    /// Only a rim.
    Frame,
};

struct PanelPreset {
    const char* image = "";
    Color color;
    float radius = 0;
    /// The radius that the picture was drawn with.
    float drawnRadius = 0;
};

PanelPreset PresetOf(PanelStyle style);

enum class RibbonColor { Red, Violet, Orange };

struct RibbonPreset {
    const char* image = "";
    Color textOutline;
};

RibbonPreset PresetOf(RibbonColor color);

/// White letters that stand on an outline of `color`.
constexpr TextLook OutlinedLook(Color color) {
    return {.outlineColor = color, .outlineWidth = 0.1f, .outlineDrop = 0.045f};
}

}  // namespace PL
