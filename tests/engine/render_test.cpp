/*
 * Draws small scenes on an off-centre-free 300 x 400 stage and checks the captured pixels, the
 * draw lists and which bundles stay loaded. A typical test adds nodes to the stage's world,
 * overlay, screens or popups, then lets ExpectPixels or Capture draw them and reads points
 * measured from the bottom left. The colours are picked so that a broken rule shows as a different
 * colour at a tested point. The fixture is built anew for each test, so no nodes carry over.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/canvas/panel.h"
#include "engine/effects/line.h"
#include "engine/scene/sprite.h"
#include "support/stage.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

constexpr Color black = {0, 0, 0, 1};
constexpr Color white = {1, 1, 1, 1};
constexpr Color red = {1, 0, 0, 1};
constexpr Color green = {0, 1, 0, 1};
constexpr Color blue = {0, 0, 1, 1};

/// 20 x 20: a frame 5 pixels wide, red along the top and blue elsewhere, around a green middle.
Picture FramePicture() {
    const auto texture = std::make_shared<Texture>(20, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            std::array<uint8_t, 4> pixel = {0, 0, 0, 255};
            // Picks the channel to fill. The top band is tested first and so keeps its corners:
            // (2, 2) is red, (2, 10) and (10, 17) are blue, (10, 10) is green.
            pixel[y < 5 ? 0 : (x < 5 || x >= 15 || y >= 15 ? 2 : 1)] = 255;
            texture->Write(x, y, 1, 1, pixel);
        }
    }
    return Picture::Of(texture);
}

Picture WhitePicture() {
    // This format holds one byte of alpha a pixel and no colour, so a sprite with this picture
    // shows its own color.
    const auto texture = std::make_shared<Texture>(1, 1, PixelFormat::Alpha);
    texture->Write(0, 0, 1, 1, std::array<uint8_t, 1>{255});
    return Picture::Of(texture);
}

/// One world unit is one pixel, and the world's origin the bottom left of a black screen.
class RenderTest : public testing::Test {
protected:
    // The orthographic size is half the height seen, so 200 around a centre of (150, 200) spans 0
    // to 300 across and 0 to 400 up. The camera looks along z from -10, which makes a smaller z
    // nearer.
    RenderTest() {
        stage.World().Add<Camera>(
            {.at = {150, 200, -10}, .orthographic = true, .orthographicSize = 200, .background = black});
    }

    // The square is centred on its position and reaches 20 pixels each way. The reference returned
    // lets a test change the sprite after it is added.
    Sprite& Square(Vec3 at, Color color, int order = 0) {
        return stage.World().Add<Sprite>({.image = plain, .at = at, .size = Vec2(40), .color = color, .order = order});
    }

    // All points are read from a single capture. The three channel differences are summed, so 0.03
    // allows about 7 steps of 255 between them, and alpha is not compared.
    void ExpectPixels(const std::vector<std::pair<Vec2, Color>>& expected) {
        const Bitmap shot = stage.Capture();
        for (const auto& [point, color] : expected) {
            const Color found = shot.At(point);
            EXPECT_LT(std::abs(found.r - color.r) + std::abs(found.g - color.g) + std::abs(found.b - color.b), 0.03f)
                << "at " << point.x << ", " << point.y << ": " << found.r << ' ' << found.g << ' ' << found.b;
        }
    }

    Stage stage{{.size = {300, 400}}};
    Picture plain = WhitePicture();
};

// What the driver's shots and the testers' screenshots are made of.
TEST_F(RenderTest, AScreenshotHoldsExactlyWhatWasDrawn) {
    Square({150, 200, 0}, Color::Hex(0xee3330));
    const TempFolder folder;
    stage.Screenshot(folder / "shot.png");
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Surface file(IMG_Load((folder / "shot.png").c_str()), SDL_FreeSurface);
    ASSERT_NE(file, nullptr) << IMG_GetError();
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, whatever format
    // the loader chose. Four bytes a pixel leave no padding between rows, so the pixels can be
    // compared as one run.
    const Surface read(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    const Bitmap shot = stage.Capture();
    ASSERT_EQ(read->w, shot.width);
    ASSERT_EQ(read->h, shot.height);
    const auto* bytes = static_cast<const uint8_t*>(read->pixels);
    EXPECT_TRUE(std::equal(shot.pixels.begin(), shot.pixels.end(), bytes));
    // The folder "missing" was never made, so the file cannot be written, and that has to be
    // thrown rather than passed over.
    EXPECT_THROW(stage.Screenshot(folder / "missing/shot.png"), std::runtime_error);
}

TEST_F(RenderTest, SpritesSortByOrderThenDepthThenTreeAndTheOverlayComesLast) {
    // Red must win in each pair, against the rule next in line: order 1 beats a nearer depth, z 0
    // beats a square added later at z 1, and on a full tie the later one lies on top. In the last
    // pair the overlay beats even order 99 in the world.
    Square({50, 50, 5}, red, 1);
    Square({50, 50, 0}, blue);
    Square({100, 50, 0}, red);
    Square({100, 50, 1}, blue);
    Square({150, 50, 0}, blue);
    Square({150, 50, 0}, red);
    Square({200, 50, 0}, blue, 99);
    stage.Overlay().Add<Sprite>({.image = plain, .at = {200, 50, 9}, .size = Vec2(40), .color = red});
    ExpectPixels({{{50, 50}, red}, {{100, 50}, red}, {{150, 50}, red}, {{200, 50}, red}, {{250, 50}, black}});
}

TEST_F(RenderTest, ColoursBlendAddFadeAndDissolve) {
    Square({50, 50, 0}, blue);
    // Half of red over blue leaves half of each, while the additive pair below keeps blue whole
    // and gives (1, 0, 1).
    Square({50, 50, 0}, red.WithAlpha(0.5f));
    Square({100, 50, 0}, blue);
    Square({100, 50, 0}, red).additive = true;
    Node& group = stage.World().Add();
    group.opacity = 0.5f;
    // The group's opacity multiplies the sprite's own alpha: 0.5 * 0.5 leaves a quarter of white
    // over black.
    Square({150, 50, 0}, white.WithAlpha(0.5f)).SetParent(group);
    // Values just inside the two ends are used: close to 0 the square is still whole, close to 1
    // it is gone.
    Square({200, 50, 0}, green).dissolve = 0.001f;
    Square({250, 50, 0}, green).dissolve = 0.999f;
    ExpectPixels({{{50, 50}, {0.5f, 0, 0.5f}},
                  {{100, 50}, {1, 0, 1}},
                  {{150, 50}, {0.25f, 0.25f, 0.25f}},
                  {{200, 50}, green},
                  {{250, 50}, black}});
}

TEST_F(RenderTest, SlicesKeepTheirBordersAndRegionsAndMasksCutInPlace) {
    Picture frame = FramePicture();
    // Borders keep their 5 pixels while the middle stretches, so red fills only 95 to 100. Scaling
    // the whole picture by five would make that band 25 high and turn the point at 90 red.
    frame.borders = {5, 5, 5, 5};
    stage.World().Add<Sprite>({.image = frame, .at = {50, 50, 0}, .size = Vec2(100)});
    stage.World().Add<Sprite>({.image = frame, .at = {200, 50, 0}, .size = Vec2(100), .region = {{0, 0.5f}, {1, 1}}});
    Sprite& masked = Square({50, 200, 0}, white);
    // Turned by 45 degrees, the square is a diamond reaching about 28 from its centre. That takes
    // in (26, 200), which the upright square would miss, and leaves out (32, 218), which it would
    // cover.
    masked.rotation.z = 45;
    // The mask is a rectangle in the world and does not turn with the sprite: (53, 218) stays,
    // while (57, 200) is cut although the diamond covers it.
    masked.mask = stage.World().Add<SpriteMask>(Rect{{0, 0}, {55, 400}});
    stage.World().Add<Line>({.points = {{100, 300, 0}, {200, 300, 0}}, .width = 6, .color = green});

    // The region shows the upper half where it lies in the whole sprite, from 50 to 100, instead
    // of stretching it over the full height. Hence green at 52 and nothing at 48.
    ExpectPixels({{{50, 97}, red},
                  {{50, 90}, green},
                  {{2, 50}, blue},
                  {{10, 50}, green},
                  {{50, 2}, blue},
                  {{200, 97}, red},
                  {{200, 52}, green},
                  {{200, 48}, black},
                  {{26, 200}, white},
                  {{53, 218}, white},
                  {{57, 200}, black},
                  {{32, 218}, black},
                  {{150, 301}, green},
                  {{150, 305}, black}});
}

TEST_F(RenderTest, AWindowThatFadesItsEdgesShowsRowsCrossingThemEvenlyFadedAndNoneCutHard) {
    auto& window = stage.Screens().Add<Widget>({.size = {400, 600}});
    window.clipsChildren = true;
    window.clipFade = 150;
    // A sliced picture and a plain one, both reaching past the window at either end.
    Picture frame = FramePicture();
    frame.borders = {5, 5, 5, 5};
    window.Add<Image>({.image = frame, .at = {-100, 0}, .size = {100, 900}});
    window.Add<Image>({.image = plain, .at = {100, 0}, .size = {100, 900}});
    stage.RunFrames(1);
    // The checks work in shares of the measured box, so they hold at any canvas scale: the fade of
    // 150 is a quarter of the height of 600, and each image's middle lies a quarter of the width
    // from the centre.
    const Rect box = window.ScreenBounds();
    const float band = box.Size().y / 4;
    const float x = box.Center().x + box.Size().x / 4;
    const Bitmap shot = stage.Capture();
    const auto grey = [&](float y) { return shot.At({x, y}).r; };
    EXPECT_NEAR(grey(box.Center().y), 1, 0.02f);
    for (const float from : {box.min.y, box.max.y}) {
        // Points into the window from either edge, so the same offsets test both ends. The fade
        // runs evenly from 0 at the edge to 1 a whole band in, and two pixels outside nothing may
        // show.
        const float inwards = from == box.min.y ? 1 : -1;
        EXPECT_NEAR(grey(from + inwards * band * 0.25f), 0.25f, 0.04f);
        EXPECT_NEAR(grey(from + inwards * band * 0.5f), 0.5f, 0.04f);
        EXPECT_NEAR(grey(from + inwards * band * 1.5f), 1, 0.02f);
        EXPECT_NEAR(grey(from - inwards * 2), 0, 0.02f);
    }
    // The green middle of the sliced one fades alike.
    const float left = box.Center().x - box.Size().x / 4;
    EXPECT_NEAR(shot.At({left, box.max.y - band * 0.5f}).g, 0.5f, 0.04f);
    EXPECT_NEAR(shot.At({left, box.Center().y}).g, 1, 0.02f);
}

TEST_F(RenderTest, ARepeatingPictureFillsItsHeightWithWholeCopiesOfItsMiddle) {
    Picture pole = FramePicture();
    pole.borders = {.bottom = 5};
    pole.repeatsUpwards = true;
    // Room for 3.2 copies of 15 pixels, so three of 16 above the border.
    stage.World().Add<Sprite>({.image = pole, .at = {50, 200, 0}, .size = Vec2(20, 53), .scale = Vec3(4)});
    // Turns a height in the picture's own units into a point on the screen; 26.5 is half of 53, so
    // at(2) lies at 200 - 98 = 102. The first copy runs from 5 to 21, green up to about 15.7 and
    // red above, which at(10) and at(18.5) hit.
    const auto at = [](float y) { return Vec2(50, 200 + 4 * (y - 26.5f)); };
    ExpectPixels({{at(2), blue},
                  {at(10), green},
                  {at(18.5f), red},
                  {at(26), green},
                  {at(34.5f), red},
                  {at(42), green},
                  {at(50.5f), red},
                  {at(54), black}});
}

TEST_F(RenderTest, ASecondCameraDrawsItsLayerUprightIntoATexture) {
    const auto target = std::make_shared<Texture>(40, 40);
    // Half a height of 20 over a texture of 40 keeps one unit to a pixel, and the camera sees 30
    // to 70 each way. Its clear colour is white at zero alpha, so (200, 215) would turn white if
    // the texture's alpha were ignored.
    stage.World().Add<Camera>({.at = {50, 50, -10},
                               .orthographic = true,
                               .orthographicSize = 20,
                               .background = white.WithAlpha(0),
                               .visibleLayer = Layer::Preview,
                               .target = target});
    Node& preview = stage.World().Add();
    // The layer is set on the parent alone and still holds for the sprite under it, which the main
    // camera must not show: (50, 50) stays black.
    preview.layer = Layer::Preview;
    auto& framed = preview.Add<Sprite>({.image = FramePicture(), .at = {50, 50, 0}});
    stage.Overlay().Add<Sprite>({.image = Picture::Of(target), .at = {200, 200, 0}});
    ExpectPixels({{{50, 50}, black}, {{200, 208}, red}, {{200, 192}, blue}, {{200, 215}, black}});

    // The texture is drawn again only when what the camera sees changes.
    ExpectPixels({{{200, 208}, red}});
    // The sprite now spans 30 to 50, which the texture shows at 180 to 200 on the screen. Its red
    // top moves from 205-210 to 195-200.
    framed.position.y -= 10;
    stage.Step();
    ExpectPixels({{{200, 208}, black}, {{200, 198}, red}, {{200, 190}, green}});
}

TEST_F(RenderTest, BatchesMergeAcrossOthersOnlyWhereNothingOverlaps) {
    const Picture frame = FramePicture();
    for (const float x : {50.f, 100.0f, 150.0f}) {
        Square({x, 50, 0}, white);
        stage.World().Add<Sprite>({.image = frame, .at = {x, 50, 0}});
    }
    // The squares are 40 wide and 50 apart, so all three can be drawn first and all three frames
    // after them, although they were added in turn.
    EXPECT_EQ(stage.BuildDrawList().Batches().size(), 2U);

    Square({100, 50, 0}, red);
    // This square lies over the middle frame. Merging it with the other squares would draw it too
    // early and hide it, so it needs a batch of its own.
    EXPECT_EQ(stage.BuildDrawList().Batches().size(), 3U);
    ExpectPixels({{{50, 50}, green}, {{100, 50}, red}, {{150, 50}, green}});
}

TEST_F(RenderTest, WhatAnOpaqueFillHidesIsLeftOutOfTheFrame) {
    Square({50, 50, 0}, red);
    Square({280, 50, 0}, red);
    auto& backdrop = stage.Popups().Add<Backdrop>(blue.WithAlpha(0.5f));
    // Over the canvas's layers.
    stage.Overlay().Add<Sprite>(
        {.image = plain, .at = {150, 200, 0}, .size = Vec2(40), .color = green, .order = 1 << 24});
    // A half-transparent backdrop hides nothing, so both squares, the backdrop and the green
    // sprite are all kept.
    EXPECT_EQ(stage.BuildDrawList().Quads().size(), 4U);

    // From the world up, across the flush between them, and only what lies wholly under it.
    backdrop.color = blue;
    // The backdrop stops at 0.8 of the width. The square at 50 is dropped from the list, the one
    // at 280 has to stay, and four quads become three.
    backdrop.anchor = {{0, 0}, {0.8f, 1}};
    stage.Step();
    EXPECT_EQ(stage.BuildDrawList().Quads().size(), 3U);
    ExpectPixels({{{50, 50}, blue}, {{150, 200}, green}, {{295, 50}, red}});
}

TEST_F(RenderTest, ATextureHoldsItsRowsDownToTheLowestWrittenAndIsDrawnWholeAsItGrows) {
    const auto texture = std::make_shared<Texture>(4, 16, PixelFormat::Alpha);
    texture->Write(1, 2, 2, 2, std::array<uint8_t, 4>{255, 255, 255, 255});
    // And one empty row more, for filtering along the lowest.
    EXPECT_EQ(texture->PixelRows(), 5);
    EXPECT_EQ(std::ranges::count(texture->Pixels(), 255), 4);
    // A write higher up must not shrink what is held: the lowest row written is still 3, which
    // makes four rows and the empty one.
    texture->Write(0, 0, 1, 1, std::array<uint8_t, 1>{255});
    EXPECT_EQ(texture->PixelRows(), 5);

    // Drawn 20 pixels to a texel, from the top row down.
    stage.World().Add<Sprite>({.image = Picture::Of(texture), .at = {150, 200, 0}, .size = Vec2{80, 320}});
    // Tells which texels show as lit. The sprite's top left corner is at (110, 360), so the centre
    // of texel (1, 2) is at (140, 310).
    const auto lit = [&](std::initializer_list<glm::ivec2> texels) {
        const Bitmap shot = stage.Capture();
        std::vector<bool> found;
        for (const glm::ivec2 texel : texels) {
            found.push_back(shot.At({120 + 20 * texel.x, 350 - 20 * texel.y}).r > 0.5f);
        }
        return found;
    };
    EXPECT_EQ(lit({{0, 0}, {1, 2}, {2, 3}, {1, 4}, {3, 7}, {3, 15}}),
              (std::vector{true, true, true, false, false, false}));
    // Past the rows that the GPU was given for it.
    texture->Write(2, 12, 2, 1, std::array<uint8_t, 2>{255, 255});
    // Row 12 makes 13 rows, and the empty one makes 14. The older texels must survive the growth,
    // and row 15, which is not held, must still read as empty.
    EXPECT_EQ(texture->PixelRows(), 14);
    EXPECT_EQ(lit({{0, 0}, {1, 3}, {3, 12}, {1, 12}, {3, 15}}), (std::vector{true, true, true, false, false}));
}

TEST_F(RenderTest, DrawListsAreEqualOnlyWhileNothingVisibleChanges) {
    const auto texture = std::make_shared<Texture>(1, 1, PixelFormat::Alpha);
    auto& sprite = stage.World().Add<Sprite>({.image = Picture::Of(texture), .at = {50, 50, 0}});
    Sprite& offScreen = Square({-100, 0, 0}, red);
    // Compares the lists on both sides of a change and a step. The first use moves only a square
    // outside the view, so it also shows that a step by itself alters nothing.
    const auto changesFrame = [&](auto change) {
        const DrawList before = stage.BuildDrawList();
        change();
        stage.Step();
        return before != stage.BuildDrawList();
    };
    EXPECT_FALSE(changesFrame([&] { offScreen.position.y += 10; }));
    EXPECT_TRUE(changesFrame([&] { sprite.position.x += 0.1f; }));
    // The quad stays the same here and only the texture's content differs, which must count as a
    // change too.
    EXPECT_TRUE(changesFrame([&] { texture->Write(0, 0, 1, 1, std::array<uint8_t, 1>{9}); }));
    EXPECT_TRUE(changesFrame([&] { sprite.image = plain; }));
    EXPECT_TRUE(changesFrame([&] { stage.scene.MainCamera()->background = blue; }));
}

TEST_F(RenderTest, PackedArtKeepsItsColoursAndMarginsAtEverySize) {
    for (const float scale : {1.f, 0.5f, 0.2f}) {
        // Each circle has to be gone before the next size is drawn, or the larger one could colour
        // the corners tested for the smaller.
        const OwnedNode<Sprite> circle = stage.World().Add<Sprite>(
            {.image = "ui/circle", .at = {150, 200, 0}, .size = Vec2(200 * scale), .color = green});
        circle->image.borders = {};
        // One unit inside the corner of the box: at half size it is 49 each way from the middle.
        // The art's margin must be clear there.
        const Vec2 corner = Vec2(100 * scale - 1);
        ExpectPixels({{{150, 200}, green}, {Vec2(150, 200) + corner, black}, {Vec2(150, 200) - corner, black}});
    }
}

TEST_F(RenderTest, ArtIsKeptNoLargerThanItIsDrawnAndIsJustAsSharpWhenItGrows) {
    // Draws one coin at each size in turn and returns the last picture, so an earlier size can
    // affect a later one only within a call.
    const auto drawnAt = [&](std::initializer_list<float> sizes) {
        auto& coin = stage.Overlay().Add<Sprite>({.image = "ui/coin", .at = {150, 200, 0}});
        Bitmap shot;
        for (const float size : sizes) {
            coin.scale = Vec3(size);
            shot = stage.Capture();
        }
        coin.Destroy();
        // Draws a frame without the coin before the next call. If the full-size copy were still
        // held from an earlier call, kept below would equal full.
        stage.Step();
        stage.Capture();
        return shot.pixels;
    };
    // At this scale one pixel of the picture covers one pixel of the screen.
    const float whole = stage.assets.GetPicture("ui/coin").pixelsPerUnit;
    const std::vector<uint8_t> sharp = drawnAt({whole});
    for (const float first : {whole / 4, whole * 0.8f}) {
        EXPECT_TRUE(drawnAt({first, whole}) == sharp) << "first drawn at " << first / whole;
    }

    // Drawn a little smaller, it is kept at a smaller copy, which shows what the full size would.
    const std::vector<uint8_t> kept = drawnAt({whole * 0.8f});
    // Drawing at full size first makes the second size come from the full copy, which gives the
    // reference for the smaller one.
    const std::vector<uint8_t> full = drawnAt({whole, whole * 0.8f});
    EXPECT_FALSE(kept == full);
    int64_t differences = 0;
    for (size_t i = 0; i < kept.size(); ++i) {
        differences += std::abs(kept[i] - full[i]);
    }
    // The coin's side in screen pixels at 0.8 of full size. Only its square can differ, so the
    // limit is side * side pixels of four bytes, two steps each: a side of 100 would allow 80000.
    const float side = stage.assets.GetPicture("ui/coin").size.x * 0.8f;
    EXPECT_LT(differences, static_cast<int64_t>(side * side * 4 * 2)) << "two steps of each byte in the coin's square";
}

TEST_F(RenderTest, AWiderWindowShowsTheFrameInItsMiddleAndWhatBleedsAllAround) {
    stage.Resize({1200, 400});
    Sprite& scenery = Square({150, 300, 0}, red);
    scenery.size = Vec2(1200, 40);
    // Centred on 150 and 1200 wide, the scenery reaches from -450 to 750 in the world, which is 0
    // to 1200 in the window. The blue bar is as wide but does not bleed, so at 20 and 1180 only
    // the dimmed green is left.
    scenery.bleeds = true;
    Square({150, 200, 0}, blue).size = Vec2(1200, 40);
    stage.Screens().Add<Backdrop>(green).opacity = 0.5f;

    // In pixels of the whole window, where the frame runs from 450 to 750.
    const Color dimGreen = {0, 0.5f, 0, 1};
    ExpectPixels({{{20, 300}, {0.5f, 0.5f, 0, 1}},
                  {{1180, 300}, {0.5f, 0.5f, 0, 1}},
                  {{20, 200}, dimGreen},
                  {{1180, 200}, dimGreen},
                  {{600, 200}, {0, 0.5f, 0.5f, 1}}});
    EXPECT_EQ(stage.Capture().width, 1200);
}

TEST_F(RenderTest, MultisamplingSmoothsTheEdgesAndLeavesTheRestAlone) {
    // The tilt makes the edges cross pixels at many different offsets; an upright square could
    // line up with the pixels and show no partial ones at all.
    Square({150, 200, 0}, white).rotation = {0, 0, 30};
    const auto edgePixels = [&](int samples) {
        stage.display.multisampling = samples;
        const Bitmap shot = stage.Capture();
        int partial = 0;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                const float grey = shot.At(Vec2(x, y)).r;
                // Counts pixels that are neither in nor out. With four samples, a partly covered
                // pixel comes to about 0.25, 0.5 or 0.75, well within these limits.
                partial += grey > 0.1f && grey < 0.9f ? 1 : 0;
            }
        }
        return std::pair{partial, shot.At({150, 200}).r};
    };
    const auto [hardEdges, middle] = edgePixels(0);
    const auto [smoothEdges, smoothMiddle] = edgePixels(4);
    EXPECT_EQ(hardEdges, 0) << "one sample a pixel leaves every pixel in or out";
    // The square's rim is some 160 pixels long; most of the pixels that it crosses are partly covered.
    EXPECT_GT(smoothEdges, 80);
    EXPECT_FLOAT_EQ(middle, smoothMiddle);
    EXPECT_EQ(edgePixels(0).first, 0) << "and going back to one sample a pixel draws as before";
}

TEST_F(RenderTest, ABundleStaysLoadedOnlyWhileItsPicturesAreHeld) {
    Picture ring = stage.assets.GetPicture("rings/balls_02/ring_0");
    EXPECT_EQ(ring, stage.assets.GetPicture("rings/balls_02/ring_0"));
    EXPECT_NE(ring, stage.assets.GetPicture("rings/balls_02/ring_1"));
    EXPECT_TRUE(stage.assets.IsBundleLoaded("rings/balls_02"));
    // The pictures fetched for the comparisons above were temporaries and are already gone, so
    // this drops the last one held from the bundle.
    ring = {};
    EXPECT_FALSE(stage.assets.IsBundleLoaded("rings/balls_02"));

    // An address is not resolved like a path: "ui/../ui/coin" and "/ui/coin" are refused although
    // "ui/coin" exists. FindPicture reports each failure by its result, GetPicture by throwing.
    for (const char* address : {"", "ui", "ui/", "ui/nothing", "ui/../ui/coin", "/ui/coin"}) {
        EXPECT_FALSE(stage.assets.FindPicture(address)) << address;
        EXPECT_THROW(stage.assets.GetPicture(address), std::runtime_error) << address;
    }
}

}  // namespace
}  // namespace PL
