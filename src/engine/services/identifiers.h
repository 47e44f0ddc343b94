#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Random ids of 32 hexadecimal digits, each kept in a file of its own. With an empty folder name nothing is kept.
namespace PL {

inline constexpr std::string_view installationIdFile = "installation_id";

std::optional<std::string> LoadIdentifier(const std::string& folder, std::string_view name);
/// A missing or damaged id is drawn from `seed`. Throws std::system_error if it can't be kept.
std::string LoadOrCreateIdentifier(const std::string& folder, std::string_view name, uint64_t seed);

}  // namespace PL
