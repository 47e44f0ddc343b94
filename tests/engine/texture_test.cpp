/*
 * Checks the shrinking of RGBA images and the sizes that they are shrunk to. Shrunk feeds an image
 * to ImageShrinker row by row, and the shrinker writes into a buffer that the caller owns and must
 * size for the target. The expected pixels are area means, worked out by hand or compared with
 * HalveImage, which reduces in place. ReducedSize is tested apart from the pixels.
 */
#include "engine/render/texture.h"

#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace PL {
namespace {

using Image = std::vector<uint8_t>;

Image Shrunk(const Image& image, glm::ivec2 from, glm::ivec2 to) {
    Image shrunk(static_cast<size_t>(to.x * to.y) * 4);
    ImageShrinker shrinker(from, to, shrunk.data());
    const auto rowBytes = static_cast<size_t>(from.x) * 4;
    for (size_t row = 0; row < static_cast<size_t>(from.y); ++row) {
        shrinker.Add(std::span(image).subspan(row * rowBytes, rowBytes));
    }
    return shrunk;
}

Image Noise(glm::ivec2 size) {
    // The seed is fixed, so a failure comes back with the same pixels.
    std::mt19937 random(7);
    Image image(static_cast<size_t>(size.x * size.y) * 4);
    for (uint8_t& byte : image) {
        byte = static_cast<uint8_t>(random());
    }
    return image;
}

TEST(ImageShrinker, APlainColourStaysItselfAtAnySize) {
    const glm::ivec2 from = {13, 9};
    Image image;
    for (int i = 0; i < from.x * from.y; ++i) {
        image.insert(image.end(), {200, 17, 0, 255});
    }
    // Covers the unchanged size, ratios that do not divide evenly and a single pixel. The weights
    // of the covered pixels must add up exactly, or 255 would come out as 254.
    for (const glm::ivec2 to : {glm::ivec2{13, 9}, glm::ivec2{12, 8}, glm::ivec2{7, 5}, glm::ivec2{1, 1}}) {
        const Image shrunk = Shrunk(image, from, to);
        for (size_t pixel = 0; pixel < shrunk.size(); pixel += 4) {
            ASSERT_EQ(Image(shrunk.begin() + pixel, shrunk.begin() + pixel + 4), (Image{200, 17, 0, 255}))
                << to.x << " x " << to.y << ", pixel " << pixel / 4;
        }
    }
}

TEST(ImageShrinker, EachPixelIsTheMeanOfWhatItCovers) {
    // Eight columns into six: each smaller pixel covers one and a third, and the edge at 4 falls between two of them.
    Image row;
    for (const uint8_t value : {0, 0, 0, 0, 255, 255, 255, 255}) {
        row.insert(row.end(), {value, value, value, value});
    }
    const Image shrunk = Shrunk(row, {8, 1}, {6, 1});
    for (size_t pixel = 0; pixel < 6; ++pixel) {
        EXPECT_EQ(shrunk[pixel * 4], pixel < 3 ? 0 : 255) << pixel;
    }
    // Three columns into two: the middle one is halved between them.
    const Image three = {90, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0};
    // Each target pixel covers one and a half columns: (90 + 30 / 2) / 1.5 = 70 and (30 / 2 + 0) /
    // 1.5 = 10.
    EXPECT_EQ(Shrunk(three, {3, 1}, {2, 1}), (Image{70, 0, 0, 0, 10, 0, 0, 0}));
    // Down as across.
    EXPECT_EQ(Shrunk(three, {1, 3}, {1, 2}), (Image{70, 0, 0, 0, 10, 0, 0, 0}));
    // So many pixels to one that some of them cover nothing of it.
    Image wide;
    for (int i = 0; i < 1024; ++i) {
        wide.insert(wide.end(), {8, 16, 32, 255});
    }
    EXPECT_EQ(Shrunk(wide, {1024, 1}, {1, 1}), (Image{8, 16, 32, 255}));
}

TEST(ImageShrinker, HalvingGivesWhatTheReducedCopiesDo) {
    const glm::ivec2 from = {10, 6};
    Image image = Noise(from);
    const Image shrunk = Shrunk(image, from, from / 2);
    // This overwrites the image and leaves the result at its front, so the shrinker has to run
    // first and the rest is cut off before comparing.
    HalveImage(image.data(), static_cast<size_t>(from.x), static_cast<size_t>(from.y));
    image.resize(shrunk.size());
    EXPECT_EQ(shrunk, image);
}

TEST(ImageShrinker, RefusesToGrowAndRowsBeyondTheImage) {
    Image pixels(64);
    // Growing on one axis is enough to be refused, and so is an empty target or an empty source.
    EXPECT_THROW(ImageShrinker({2, 2}, {3, 2}, pixels.data()), std::invalid_argument);
    EXPECT_THROW(ImageShrinker({2, 2}, {2, 0}, pixels.data()), std::invalid_argument);
    EXPECT_THROW(ImageShrinker({0, 2}, {0, 2}, pixels.data()), std::invalid_argument);
    ImageShrinker shrinker({2, 2}, {1, 1}, pixels.data());
    const Image row(8, 255);
    // A row of two pixels has eight bytes. The refused half row is not counted, as two full rows
    // still fit after it.
    EXPECT_THROW(shrinker.Add(std::span(row).first(4)), std::out_of_range);
    shrinker.Add(row);
    shrinker.Add(row);
    // The refused third row leaves the finished pixel as it was.
    EXPECT_THROW(shrinker.Add(row), std::out_of_range);
    EXPECT_EQ(Image(pixels.begin(), pixels.begin() + 4), (Image{255, 255, 255, 255}));
}

TEST(ReducedSize, QuarterStepsOfHalvingAreEvenAndHalvingsExact) {
    struct Case {
        int reduction;
        glm::ivec2 size;
    };
    // Four steps make one halving, so step n divides by 2^(n/4) and goes to the nearest even
    // number. Step 1 turns 1088 into 914.9 and then 914, and 772 into 649.2 and then 650.
    for (const auto& [reduction, size] :
         {Case{0, {1088, 772}}, Case{1, {914, 650}}, Case{2, {770, 546}}, Case{3, {646, 460}}, Case{4, {544, 386}}}) {
        EXPECT_EQ(ReducedSize({1088, 772}, reduction), size) << reduction;
    }
    EXPECT_EQ(ReducedSize({3, 3}, 3), glm::ivec2(2, 2));
    // Never larger than the full size, nor empty.
    EXPECT_EQ(ReducedSize({1, 1}, 1), glm::ivec2(1, 1));
    // A whole halving rounds down, 5 to 2, while the side of 1 is held at 1.
    EXPECT_EQ(ReducedSize({1, 5}, 4), glm::ivec2(1, 2));
}

}  // namespace
}  // namespace PL
