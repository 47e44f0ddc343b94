#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace PL {

/// One character of a text with the look that the tags around it give it.
struct MarkedCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    /// The fixed advance in ems, or zero for the character's own.
    float monospace = 0;
    /// An index into `MarkedText::links`.
    std::optional<size_t> link;
    bool underlined = false;
};

/// A text with its tags resolved.
struct MarkedText {
    std::vector<MarkedCharacter> characters;
    std::vector<std::string> links;

    /// What a reader sees, as UTF-8.
    std::string Plain() const;
};

/// Resolves `<color=#rrggbb[aa]>`, `<u>`, `<link=id>` and `<mspace=0.6em>`. Anything else in angle brackets is text.
MarkedText ParseMarkup(std::string_view text);

/// Takes the text as it stands, for what a player typed.
MarkedText WithoutMarkup(std::string_view text);

}  // namespace PL
