/*
 * Keeps a random id in a file and draws a new one when that file holds none that is sound.
 * `LoadOrCreateIdentifier` asks `LoadIdentifier` first, so a sound id is never overwritten.
 */
#include "engine/services/identifiers.h"

#include <fmt/core.h>

#include "base/random.h"
#include "base/text.h"
#include "engine/services/files.h"

namespace PL {
namespace {

constexpr size_t identifierLength = 32;

std::string PathOf(const std::string& folder, std::string_view name) {
    return fmt::format("{}/{}", folder, name);
}

}  // namespace

std::optional<std::string> LoadIdentifier(const std::string& folder, std::string_view name) {
    const std::string text(Trim(folder.empty() ? "" : ReadFile(PathOf(folder, name)).value_or("")));
    const bool isSound =
        text.size() == identifierLength && text.find_first_not_of("0123456789abcdef") == std::string::npos;
    return isSound ? std::optional(text) : std::nullopt;
}

std::string LoadOrCreateIdentifier(const std::string& folder, std::string_view name, uint64_t seed) {
    if (const auto kept = LoadIdentifier(folder, name)) {
        return *kept;
    }
    Random random(seed);
    // Drawn apart from the second half, since the order in which a call's arguments are evaluated
    // is not fixed.
    const auto high = random.Next();
    // Padding keeps each half at 16 digits; a shorter id would not load again.
    auto identifier = fmt::format("{:016x}{:016x}", high, random.Next());
    if (!folder.empty()) {
        WriteFile(PathOf(folder, name), identifier + '\n');
    }
    return identifier;
}

}  // namespace PL
