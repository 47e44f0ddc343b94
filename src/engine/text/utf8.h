#pragma once

#include <string>
#include <string_view>

namespace PL {

/// Removes the first character of a non-empty text and returns it. A malformed byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace PL
