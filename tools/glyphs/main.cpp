// Makes, as the game is built, the glyphs of every character that its texts use, so that a first screen finds them
// ready rather than making their distance fields as it starts.

#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <sstream>

#include <fmt/format.h>

#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace PL {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw std::runtime_error(fmt::format("{} can't be read", path.string()));
    }
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

/// Every printable character of the basic Latin block, which counters, names and numbers are made of, and the others
/// that the texts use.
std::set<char32_t> CharactersOf(std::span<char*> textFiles) {
    std::set<char32_t> characters;
    for (char32_t code = U' '; code < 0x7F; ++code) {
        characters.insert(code);
    }
    for (const char* file : textFiles) {
        for (const std::filesystem::path& path : std::filesystem::recursive_directory_iterator(file)) {
            if (std::filesystem::is_regular_file(path)) {
                const std::u32string text = DecodeUtf8(ReadFile(path));
                characters.insert(text.begin(), text.end());
            }
        }
    }
    return characters;
}

}  // namespace
}  // namespace PL

int main(int argc, char** argv) try {
    if (argc < 4) {
        throw std::runtime_error("usage: ringlet-glyphs FONT OUTPUT TEXT_FOLDER...");
    }
    PL::Font font(PL::ReadFile(argv[1]));
    for (const char32_t code : PL::CharactersOf(std::span(argv + 3, argv + argc))) {
        font.GetGlyph(code);
    }
    std::ofstream(argv[2], std::ios::binary) << font.SaveGlyphs();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
