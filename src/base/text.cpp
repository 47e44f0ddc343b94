/*
 * Provides locale-independent helpers to compare, cut, fill, parse and format text. The parsers
 * share one strict routine that trims first and signals bad input with an empty optional. `Trim`
 * and `Split` return views, so the caller's text must outlive their results.
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace PL {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string Mapped(std::string_view text, char (*map)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so a plus is removed here. "+-5" keeps its plus and
    // therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Requiring `stop` to reach the end rejects "12px"; a value out of range gives an error and no
    // number.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string ToLower(std::string_view text) {
    return Mapped(text, Lower);
}

std::string ToUpper(std::string_view text) {
    return Mapped(text, Upper);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(whiteSpace);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(whiteSpace) + 1 - first);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // The rest after the last separator is always added, so "a,,b" gives "a", "" and "b", and an
    // empty text gives one empty piece.
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, hence the check. Inserted text is not searched
    // again, so `to` may contain `from`.
    for (size_t at = text.find(from); at != std::string_view::npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> arguments) {
    std::string result;
    for (size_t open = pattern.find('{'); open != std::string_view::npos; open = pattern.find('{')) {
        result.append(pattern.substr(0, open));
        pattern.remove_prefix(open + 1);
        const size_t close = pattern.find('}');
        const auto index = ParseNumber<size_t>(pattern.substr(0, close));
        if (close != std::string_view::npos && index && *index < arguments.size()) {
            result += arguments[*index];
            pattern.remove_prefix(close + 1);
        } else {
            // Only the brace is copied, and the search goes on right behind it. With the argument
            // "x", "{a{0}" thus becomes "{ax".
            result += '{';
        }
    }
    return result.append(pattern);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto value = ParseNumber<double>(text);
    // `from_chars` also accepts "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
    const bool isTrue = EqualsIgnoreCase(Trim(text), "true");
    return isTrue || EqualsIgnoreCase(Trim(text), "false") ? std::optional(isTrue) : std::nullopt;
}

std::string FormatNumber(double value) {
    return fmt::to_string(value);
}

std::string FormatNumber(float value) {
    return fmt::to_string(value);
}

std::string FormatRounded(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // Without a point the zeros are significant: 20 with no decimals must stay "20". With two
    // decimals, 1.5 goes from "1.50" to "1.5", and -0.001 from "-0.00" through "-0." and "-0" to
    // "0".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

}  // namespace PL
