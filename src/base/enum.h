#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/text.h"

namespace PL {

/// The values among which the enumerators of an `enum class` are looked for. Specialise it for one that lies outside.
template <class E>
inline constexpr std::pair<int, int> enumRange{-2, 63};

template <class E>
struct Enumerator {
    E value;
    std::string_view name;
};

namespace Detail {

/// The compiler spells a template argument as its enumerator if it has one, and as a cast of a number otherwise.
template <auto value>
constexpr std::string_view SpelledName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() == '-' || (text.front() >= '0' && text.front() <= '9') ? "" : text;
}

template <class E, int... offsets>
constexpr auto FindEnumerators(std::integer_sequence<int, offsets...> /*offsets*/) {
    constexpr int first = std::is_signed_v<std::underlying_type_t<E>> ? enumRange<E>.first : 0;
    constexpr std::array names{SpelledName<static_cast<E>(first + offsets)>()...};
    std::array<Enumerator<E>, (size_t{!names[offsets].empty()} + ...)> found{};
    for (size_t i = 0, count = 0; i < names.size(); ++i) {
        if (!names[i].empty()) {
            found[count++] = {static_cast<E>(first + static_cast<int>(i)), names[i]};
        }
    }
    return found;
}

}  // namespace Detail

/// All enumerators, in order of value.
template <class E>
inline constexpr auto enumerators =
    Detail::FindEnumerators<E>(std::make_integer_sequence<int, enumRange<E>.second - enumRange<E>.first + 1>());

template <class E>
constexpr bool IsEnumerator(E value) {
    bool found = false;
    for (const auto& enumerator : enumerators<E>) {
        found = found || enumerator.value == value;
    }
    return found;
}

/// The enumerator's name, or the number of a value that has none.
template <class E>
std::string EnumName(E value) {
    for (const auto& enumerator : enumerators<E>) {
        if (enumerator.value == value) {
            return std::string(enumerator.name);
        }
    }
    return std::to_string(static_cast<int>(value));
}

/// By name in any letter case, or by a number, which need not be an enumerator's.
template <class E>
std::optional<E> ParseEnum(std::string_view text) {
    for (const auto& enumerator : enumerators<E>) {
        if (EqualsIgnoreCase(enumerator.name, text)) {
            return enumerator.value;
        }
    }
    const auto number = ParseInt(text);
    return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

}  // namespace PL
