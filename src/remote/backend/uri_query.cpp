#include "remote/backend/uri_query.h"

#include <charconv>

#include <fmt/core.h>

#include "base/text.h"

namespace PL {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("!()*-._").find(c) != std::string_view::npos;
}

std::optional<char> EscapedByte(std::string_view text) {
    unsigned char byte = 0;
    if (text.size() < 3 || text[0] != '%' ||
        std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr != text.data() + 3) {
        return std::nullopt;
    }
    return static_cast<char>(byte);
}

std::vector<std::string_view> NonEmptyPieces(std::string_view text, char separator) {
    auto pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::string_view QueryOf(std::string_view uri) {
    uri = uri.substr(0, uri.find('#'));
    const auto mark = uri.find('?');
    return mark == std::string_view::npos ? "" : uri.substr(mark + 1);
}

}  // namespace

std::string FormEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            encoded += c;
        } else {
            encoded += c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string FormDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const auto escaped = EscapedByte(text);
        decoded += escaped.value_or(text[0] == '+' ? ' ' : text[0]);
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

std::string ToQueryString(const MultiValueMap& parameters) {
    std::vector<std::string> pairs;
    for (const auto& [name, values] : parameters) {
        for (const auto& value : values) {
            pairs.push_back(FormEncode(name) + "=" + FormEncode(value));
        }
    }
    return Join(pairs, "&");
}

std::map<std::string, std::string> ParseQuery(std::string_view query) {
    std::map<std::string, std::string> parameters;
    for (const auto pair : NonEmptyPieces(query, '&')) {
        const auto pieces = NonEmptyPieces(pair, '=');
        if (!pieces.empty()) {
            parameters[std::string(Trim(pieces[0]))] = Trim(pieces.size() == 2 ? FormDecode(pieces[1]) : "");
        }
    }
    return parameters;
}

std::map<std::string, std::string> ParseQueryString(std::string_view uri) {
    return ParseQuery(QueryOf(uri));
}

}  // namespace PL
