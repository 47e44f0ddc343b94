/*
 * Reads single pixels of an image in memory and writes the whole of it as a PNG with SDL_image.
 */
#include "engine/render/bitmap.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace PL {

Color Bitmap::At(Vec2 point) const {
    // Rows are stored from the top but `point` counts from the bottom: at 10 by 100, (3.7, 0.2) is
    // row 99, column 3, byte 3972.
    const auto index = static_cast<size_t>((height - 1 - FloorToInt(point.y)) * width + FloorToInt(point.x)) * 4;
    const auto channel = [&](size_t offset) { return static_cast<float>(pixels.at(index + offset)) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::SavePng(const std::string& path) const {
    // The surface borrows the pixels, and saving only reads them.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32, width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + path + ": " + IMG_GetError());
    }
}

}  // namespace PL
