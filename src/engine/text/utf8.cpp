#include "engine/text/utf8.h"

#include <array>
#include <bit>

namespace PL {
namespace {

constexpr char32_t replacement = 0xFFFD;
/// The least character that needs a sequence of each length; anything below is an overlong form.
constexpr std::array<char32_t, 5> leastOfLength{0, 0, 0x80, 0x800, 0x10000};

bool IsScalarValue(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const auto length = static_cast<size_t>(std::countl_one(lead));
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return replacement;
    }
    char32_t code = lead & (0x7FU >> length);
    for (size_t i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return replacement;
        }
        code = code << 6 | static_cast<char32_t>(text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code >= leastOfLength[length] && IsScalarValue(code) ? code : replacement;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) {
        decoded += TakeCharacter(text);
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        unsigned trailing = 0;
        while (trailing < 3 && code >= leastOfLength[trailing + 2]) {
            ++trailing;
        }
        const unsigned lead = trailing == 0 ? 0 : 0xFF80U >> trailing;
        encoded += static_cast<char>(lead | code >> (6 * trailing));
        while (trailing-- > 0) {
            encoded += static_cast<char>(0x80 | (code >> (6 * trailing) & 0x3F));
        }
    }
    return encoded;
}

}  // namespace PL
