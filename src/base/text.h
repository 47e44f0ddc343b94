#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// None of these depends on the C locale, and letter case is that of ASCII.
namespace PL {

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string_view Trim(std::string_view text);
/// Empty or only white space.
bool IsBlank(std::string_view text);
/// Keeps empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Fills "{0}", "{1}" ... in a pattern that comes from data; a placeholder without an argument stays as it is.
std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> arguments);

// The whole text must be the number, but for white space around it and a plus sign.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
/// Finite numbers only.
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false", in any letter case.
std::optional<bool> ParseBool(std::string_view text);

/// The shortest text that reads back as the same number: "1.5", "20".
std::string FormatNumber(double value);
std::string FormatNumber(float value);
/// At most `decimals` decimals, without trailing zeros.
std::string FormatRounded(double value, int decimals);

}  // namespace PL
