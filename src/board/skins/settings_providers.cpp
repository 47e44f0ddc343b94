/*
 * Answers colour and sprite queries from the skin held at that moment, so results fetched before a
 * skin change have to be fetched again.
 */
#include "board/skins/settings_providers.h"

#include "core/constants.h"

namespace PL {
namespace {

constexpr Color neutralColor = Color::Hex(0xd9d5ea);

// In a palette of five, ids 0 to 4 are found; 5 or -1 gets the neutral colour.
Color ColorAt(const std::vector<Color>& palette, int colorId) {
    return colorId >= 0 && colorId < std::ssize(palette) ? palette[colorId] : neutralColor;
}

}  // namespace

Color ItemSettingsProvider::GetColorFor(int colorId) const {
    return ColorAt(Settings().colors, colorId);
}

Color ItemSettingsProvider::GetShineColorFor(int colorId) const {
    return ColorAt(Settings().shineColors, colorId);
}

RingSprite ItemSettingsProvider::GetMaterialFor(int colorId) const {
    return colorId == Constants::hiddenColorId ? Settings().questionMaterial : Settings().GetMaterialFor(colorId);
}

}  // namespace PL
