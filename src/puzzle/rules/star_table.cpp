/*
 * Turns star limits into lines of text and back. Both directions have to agree on the order of the
 * three numbers and on single spaces, since the reader accepts nothing looser. Modes are known
 * only by their position, so one without rows still keeps its place as an empty list.
 */
#include "puzzle/rules/star_table.h"

#include <array>
#include <charconv>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace PL {
namespace {

constexpr std::string_view modeLine = "mode";

/// The row of one level, or nothing where the line is not one.
std::optional<StarLimits> ReadRow(std::string_view line) {
    const size_t space = line.find(' ');
    if (space == 0 || space == std::string_view::npos) {
        return std::nullopt;
    }
    StarLimits row{.levelHash = std::string(line.substr(0, space))};
    const char* next = line.data() + space;
    const char* end = line.data() + line.size();
    // The pointers lead into the row, so each number lands in its field, in the order that
    // WriteStarTable prints them.
    for (int* limit : std::array{&row.oneStar, &row.twoStars, &row.threeStars}) {
        if (next == end || *next != ' ') {
            return std::nullopt;
        }
        // std::from_chars skips no spaces and reports a number too large for an int, so a doubled
        // space or an overflow refuses the row.
        const auto [stop, error] = std::from_chars(next + 1, end, *limit);
        if (error != std::errc() || stop == next + 1) {
            return std::nullopt;
        }
        next = stop;
    }
    // Leftover text, such as a fourth number or a carriage return, refuses the row.
    return next == end ? std::optional(std::move(row)) : std::nullopt;
}

}  // namespace

std::string WriteStarTable(std::span<const std::vector<StarLimits>> modes) {
    std::string text;
    for (const auto& rows : modes) {
        text += modeLine;
        text += '\n';
        for (const StarLimits& row : rows) {
            text += fmt::format("{} {} {} {}\n", row.levelHash, row.oneStar, row.twoStars, row.threeStars);
        }
    }
    return text;
}

std::vector<std::vector<StarLimits>> ReadStarTable(std::string_view text) {
    std::vector<std::vector<StarLimits>> modes;
    for (size_t number = 1; !text.empty(); ++number) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The last line may lack its line break.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line == modeLine) {
            modes.emplace_back();
        } else if (auto row = ReadRow(line); row && !modes.empty()) {
            modes.back().push_back(std::move(*row));
        } else {
            throw std::runtime_error(fmt::format("line {} of the star limits is not a row of a mode", number));
        }
    }
    return modes;
}

}  // namespace PL
