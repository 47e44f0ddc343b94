/*
 * Turns drawings into one picture and an index of where each lies. WriteAtlas sizes a cell for
 * each drawing, tries a range of widths, packs the cells for good at the best one, then rasterises
 * and pastes them one at a time. Cells point into the caller's drawings, which must outlive them,
 * and carry the positions that Pack writes, so nothing may be pasted before the last Pack.
 * Rasterising runs the rsvg-convert program and uses scratch files in the output folder.
 */
#include "atlas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "qoi.h"

namespace PL::Art {
namespace {

namespace fs = std::filesystem;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The renderer reduces an atlas twice, so one of its coarsest texels covers 4 x 4 pixels. Cells on
// that grid, with a margin that wide, never bleed into their neighbours.
constexpr int grid = 4;
constexpr int maxSide = 4096;

/// A drawing's place in the atlas, in pixels and without its margin.
struct Cell {
    const Drawing* drawing;
    int width;
    int height;
    int x = 0;
    int y = 0;
};

// In grid squares: the pixels rounded up, plus one square of margin on either side. 10 pixels take
// 3 + 2 = 5 squares, or 20 pixels.
int GridSpan(int pixels) {
    return (pixels + grid - 1) / grid + 2;
}

/// Drops each cell where it comes to rest nearest the top, and returns the height that takes.
int Pack(std::vector<Cell>& cells, int width) {
    // For each grid column, how many squares from the top are taken. A span of columns is free
    // from the largest of its values.
    std::vector<int> skyline(static_cast<size_t>(width / grid));
    for (Cell& cell : cells) {
        const int span = GridSpan(cell.width);
        int bestTop = INT_MAX;
        auto best = skyline.end();
        for (auto left = skyline.begin(); skyline.end() - left >= span; ++left) {
            // Strictly less, so that the leftmost of equal places wins.
            if (const int top = *std::max_element(left, left + span); top < bestTop) {
                bestTop = top;
                best = left;
            }
        }
        // The cell is wider than the atlas; INT_MAX then fails the caller's height limit.
        if (best == skyline.end()) {
            return INT_MAX;
        }
        std::fill_n(best, span, bestTop + GridSpan(cell.height));
        // One square in and one down, past the margin.
        cell.x = static_cast<int>(best - skyline.begin() + 1) * grid;
        cell.y = (bestTop + 1) * grid;
    }
    return std::ranges::max(skyline) * grid;
}

int TightestWidth(std::vector<Cell>& cells) {
    int bestWidth = 0;
    int bestArea = INT_MAX;
    for (int width = 64; width <= maxSide; width += 64) {
        const int height = Pack(cells, width);
        // The height is checked first, as INT_MAX times the width would overflow; within the limit
        // the product is at most 4096 x 4096.
        if (height <= maxSide && width * height < bestArea) {
            bestArea = width * height;
            bestWidth = width;
        }
    }
    if (bestWidth == 0) {
        throw std::runtime_error("too much for one atlas: split the folder or lower a data-scale");
    }
    return bestWidth;
}

std::vector<Cell> MakeCells(const std::vector<Drawing>& drawings) {
    std::vector<Cell> cells;
    for (const Drawing& drawing : drawings) {
        const auto pixels = [&](float length) {
            return std::max(1, static_cast<int>(std::lround(length * drawing.rasterScale)));
        };
        cells.push_back({&drawing, pixels(drawing.size[0]), pixels(drawing.size[1])});
    }
    std::ranges::sort(cells, std::greater{}, &Cell::height);
    return cells;
}

bool RunProgram(std::vector<std::string> arguments) {
    // The extra slot stays null, which ends the argument list.
    std::vector<char*> pointers(arguments.size() + 1);
    std::ranges::transform(arguments, pointers.begin(), [](std::string& argument) { return argument.data(); });
    pid_t child = 0;
    int status = 0;
    // A status of 0 means a normal exit with code 0; death by a signal counts as failure too.
    return posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

Surface Rasterise(const Cell& cell, const fs::path& folder) {
    // Fixed names, so a folder can serve only one call at a time.
    const fs::path svg = folder / "scratch.svg";
    const fs::path png = folder / "scratch.png";
    WriteFile(svg, cell.drawing->svg);
    if (!RunProgram(
            {"rsvg-convert", "-w", std::to_string(cell.width), "-h", std::to_string(cell.height), "-o", png, svg})) {
        throw std::runtime_error("rsvg-convert failed on " + cell.drawing->name);
    }

    const Surface loaded(IMG_Load(png.c_str()), SDL_FreeSurface);
    if (!loaded) {
        throw std::runtime_error(IMG_GetError());
    }
    fs::remove(svg);
    fs::remove(png);
    // RGBA32 puts the bytes in the order R, G, B, A on every machine, as Paste and the encoder
    // expect.
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

uint8_t* PixelAt(const SDL_Surface& surface, ptrdiff_t x, ptrdiff_t y) {
    return static_cast<uint8_t*>(surface.pixels) + y * surface.pitch + x * 4;
}

/// The margin repeats the picture's edge, so that one drawn to its very border keeps a hard edge.
void Paste(const SDL_Surface& picture, const Cell& cell, SDL_Surface& atlas) {
    for (int y = -grid; y < (GridSpan(cell.height) - 1) * grid; ++y) {
        for (int x = -grid; x < (GridSpan(cell.width) - 1) * grid; ++x) {
            const uint8_t* from = PixelAt(picture, std::clamp(x, 0, picture.w - 1), std::clamp(y, 0, picture.h - 1));
            uint8_t* to = PixelAt(atlas, cell.x + x, cell.y + y);
            for (int channel = 0; channel < 3; ++channel) {
                // Premultiplies, rounding to the nearest: 200 at alpha 128 gives (25600 + 127) /
                // 255 = 100.
                to[channel] = static_cast<uint8_t>((from[channel] * from[3] + 127) / 255);
            }
            to[3] = from[3];
        }
    }
}

nlohmann::json IndexEntry(const Cell& cell) {
    const Drawing& drawing = *cell.drawing;
    return {{"cell", {cell.x, cell.y, cell.width, cell.height}},
            {"size", drawing.size},
            {"pivot", drawing.pivot},
            {"slice", drawing.slice},
            {"repeat", drawing.repeatsUpwards},
            {"unit", drawing.pixelsPerUnit}};
}

}  // namespace

void WriteAtlas(const std::vector<Drawing>& drawings, const fs::path& folder) {
    std::vector<Cell> cells = MakeCells(drawings);
    const int width = TightestWidth(cells);
    // The search left the positions of the last width it tried, so the cells are packed once more.
    const int height = Pack(cells, width);

    const Surface atlas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    nlohmann::json index = {{"width", width}, {"height", height}};
    for (const Cell& cell : cells) {
        Paste(*Rasterise(cell, folder), cell, *atlas);
        index["pictures"][cell.drawing->name] = IndexEntry(cell);
    }
    // Reads the surface as one block, which needs rows without padding: a pitch of width x 4.
    WriteFile(folder / "atlas.qoi", EncodeQoi({PixelAt(*atlas, 0, 0), PixelAt(*atlas, 0, height)}, width, height));
    WriteFile(folder / "atlas.json", index.dump());
}

}  // namespace PL::Art
