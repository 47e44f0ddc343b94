#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace PL::Art {

/// One picture to rasterise: finished SVG text and what its root tag says about it. Lengths are
/// design pixels from the top left.
struct Drawing {
    std::string name;
    std::string svg;
    std::array<float, 2> size{};
    std::array<float, 2> pivot{};
    /// Left, top, right, bottom.
    std::array<float, 4> slice{};
    bool repeatsUpwards = false;
    float pixelsPerUnit = 200;
    float rasterScale = 1;
};

/// Expands the SVG `file` into its drawings: one, or one for each row of its variant table. Tables
/// and included fragments are looked up under `root`. Throws with the file's name on any mistake.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& root, const std::filesystem::path& file);

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& text);

}  // namespace PL::Art
