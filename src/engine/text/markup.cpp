/*
 * Turns a tagged text into characters that each carry their look, with the tags taken out and the
 * link targets gathered in a list of their own. The parser keeps one current look, which the tags
 * change and which is copied to each character as it is read.
 */
#include "engine/text/markup.h"

#include <utility>

#include "base/text.h"
#include "engine/text/utf8.h"

namespace PL {
namespace {

std::string_view Unquote(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// The unit is required: 0.6em gives 0.6, and a bare 0.6 gives nothing. Zero is refused, as it
// stands for a character's own advance.
std::optional<float> ParseEms(std::string_view value) {
    const auto ems = value.ends_with("em") ? ParseDouble(value.substr(0, value.size() - 2)) : std::nullopt;
    return ems && *ems > 0 && *ems < 100 ? std::optional(static_cast<float>(*ems)) : std::nullopt;
}

class MarkupParser {
public:
    MarkedText Parse(std::string_view text) && {
        while (!text.empty()) {
            // A second opening bracket before any closing one makes the first one text, while the
            // second may still start a tag. If `Apply` refuses a tag, its opening bracket becomes
            // text and reading goes on right behind it.
            const size_t close = text.front() == '<' ? text.find_first_of("<>", 1) : std::string_view::npos;
            if (close != std::string_view::npos && text[close] == '>' && Apply(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else {
                look.code = TakeCharacter(text);
                result.characters.push_back(look);
            }
        }
        return std::move(result);
    }

private:
    bool Apply(std::string_view tag) {
        if (const size_t equals = tag.find('='); equals != std::string_view::npos) {
            return Open(tag.substr(0, equals), Unquote(tag.substr(equals + 1)));
        }
        if (tag == "u" || tag == "/u") {
            look.underlined = tag == "u";
        } else if (tag == "/link") {
            look.link.reset();
        } else if (tag == "/mspace") {
            look.monospace = 0;
        } else if (tag == "/color") {
            CloseColor();
        } else {
            return false;
        }
        return true;
    }

    bool Open(std::string_view name, std::string_view value) {
        // A colour that can't be parsed ends in the refusal below, so its tag stays visible. A
        // valid one saves the colour around it: blue within red pushes red, and `CloseColor`
        // brings it back.
        if (const auto color = name == "color" ? Color::Parse(value) : std::nullopt) {
            outerColors.push_back(std::exchange(look.color, color));
        } else if (const auto ems = name == "mspace" ? ParseEms(value) : std::nullopt) {
            look.monospace = *ems;
        } else if (name == "link") {
            // The index is taken before the link is added, and so points at it.
            look.link = result.links.size();
            result.links.emplace_back(value);
        } else {
            return false;
        }
        return true;
    }

    void CloseColor() {
        if (!outerColors.empty()) {
            look.color = outerColors.back();
            outerColors.pop_back();
        }
    }

    MarkedText result;
    MarkedCharacter look;
    std::vector<std::optional<Color>> outerColors;
};

}  // namespace

std::string MarkedText::Plain() const {
    std::u32string codes;
    for (const MarkedCharacter& character : characters) {
        codes += character.code;
    }
    return EncodeUtf8(codes);
}

MarkedText ParseMarkup(std::string_view text) {
    return MarkupParser().Parse(text);
}

MarkedText WithoutMarkup(std::string_view text) {
    MarkedText result;
    while (!text.empty()) {
        result.characters.push_back({.code = TakeCharacter(text)});
    }
    return result;
}

}  // namespace PL
