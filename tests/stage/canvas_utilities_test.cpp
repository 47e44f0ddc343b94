/*
 * Checks the helpers that fit a canvas and its widgets to their surroundings: safe area, reference
 * resolution, camera, language and alpha. Each test builds its own stage, changes the display, the
 * scene or the language, and compares the widget with values worked out by hand, so no state
 * passes from one test to the next.
 */
#include "stage/canvas_utilities.h"

#include <tuple>

#include <gtest/gtest.h>

#include "core/performance/rendering_settings.h"
#include "stage/camera_controller.h"
#include "support/stage.h"

namespace PL {
namespace {

// Both features are off; it is here only because a `CameraController` cannot be built without
// rendering settings.
struct PlainRendering final : IRenderingSettings {
    bool IsFxaaAvailable() const override { return false; }
    bool IsShadowsAvailable() const override { return false; }
    void Configure() override {}
};

TEST(SafeArea, KeepsClearOfTheNotchAndFollowsOnlyAChangeOfSize) {
    Stage stage({.size = {1080, 2400}});
    stage.display.SetSafeInsets({0, 0}, {0, 100});
    auto& panel = stage.Screens().Add<SafeArea>(stage.canvas.Add<SafeAreaSource>(stage.canvas));
    stage.Step();
    // The first pair insets the lower edge and the second the upper one, so 2400 - 100 leaves 2300
    // before the panel's own 48.
    EXPECT_NEAR(panel.ScreenBounds().max.y, 2300 - 48, 0.01);

    stage.display.SetSafeInsets({0, 100}, {0, 0});
    // Moving the 100 from top to bottom leaves the safe area 2300 high, and an unchanged size does
    // not move the panel. An inset of 60 makes it 2340, which is a change, so the next check sees
    // the panel move.
    EXPECT_NEAR(panel.ScreenBounds().min.y, 0, 0.01);
    stage.display.SetSafeInsets({0, 60}, {0, 0});
    EXPECT_NEAR(panel.ScreenBounds().min.y, 60, 0.01);
}

TEST(CanvasResolutionUpdater, OnlyATabletGetsMoreUnitsAsTheWindowChangesShape) {
    // The first entry names `std::pair` so that the list's element type can be deduced; the braces
    // after it take that type. At 768 by 1024 both reference sides grow by half: 1080 to 1620 and
    // 1920 to 2880.
    for (const auto& [size, reference] : {std::pair(Vec2(540, 960), Vec2(1080, 1920)), {{768, 1024}, {1620, 2880}}}) {
        Stage stage({.size = size});
        stage.canvas.Add<CanvasResolutionUpdater>(stage.canvas, stage.device);
        EXPECT_EQ(stage.canvas.ReferenceResolution(), reference);
    }

    // Reshaped to and fro, the scale starts each time from the resolution that the canvas was made with. A tablet's
    // width holds the reference's, and a low window's height the design's.
    Stage stage({.size = {540, 960}});
    stage.canvas.Add<CanvasResolutionUpdater>(stage.canvas, stage.device);
    // The second row returns to 1080 by 1920 straight after a tablet, which would fail if the
    // growth were applied to the last result. In the last row the height decides, 700 / 1920,
    // although the width alone would allow 1400 / 1080.
    for (const auto& [size, reference, factor] : {std::tuple(Vec2(1536, 2048), Vec2(1620, 2880), 1536 / 1620.0f),
                                                  {{1080, 2520}, {1080, 1920}, 1},
                                                  {{1200, 1600}, {1620, 2880}, 1200 / 1620.0f},
                                                  {{1400, 700}, {1080, 1920}, 700 / 1920.0f}}) {
        stage.display.Fit(size);
        // A change of insets after the resize must leave both the reference and the factor as they
        // are.
        stage.display.SetSafeInsets({0, 0}, {0, 40});
        EXPECT_EQ(stage.canvas.ReferenceResolution(), reference);
        EXPECT_FLOAT_EQ(stage.canvas.ScaleFactor(), factor);
    }
}

TEST(CanvasScreenSpaceCameraHelper, TakesTheFirstGameCameraOnceThereIsOne) {
    PlainRendering rendering;
    Stage stage;
    CanvasScreenSpaceCameraHelper::Apply(stage.canvas);
    EXPECT_FALSE(stage.canvas.worldCamera);

    auto& first = stage.World().Add<CameraController>(rendering);
    stage.World().Add<CameraController>(rendering);
    CanvasScreenSpaceCameraHelper::Apply(stage.canvas);
    // Compares addresses, since two cameras of the same type are on the stage and the one added
    // first must win.
    EXPECT_EQ(stage.canvas.worldCamera.Get(), &first);

    // A canvas that another camera holds is still tied to the game's.
    auto& other = stage.World().Add<Camera>();
    stage.canvas.worldCamera = other;
    CanvasScreenSpaceCameraHelper::Apply(stage.canvas);
    EXPECT_EQ(stage.canvas.worldCamera.Get(), &first);
}

TEST(TextRandomizer, FollowsTheLanguageUnlessItIsNotToApply) {
    Stage stage;
    const std::vector<std::string> keys = {"popup.confirmation.yes"};
    auto& applied = stage.Screens().Add<Label>({});
    auto& spared = stage.Screens().Add<Label>({.text = "mine"});
    // A single key leaves only one text to pick, so the result is known.
    applied.Add<TextRandomizer>(applied, keys);
    // The last argument, false, makes the label keep its own text, both now and when the locale
    // changes.
    spared.Add<TextRandomizer>(spared, keys, false);
    EXPECT_EQ(applied.Text(), "Yes");
    stage.strings.SetLocale("es");
    EXPECT_EQ(applied.Text(), "S\u00ed");
    EXPECT_EQ(spared.Text(), "mine");
}

TEST(AlphaSetters, ChangeOnlyTheAlphaOfATextOrAPicture) {
    Stage stage;
    // The three colour channels differ, so a setter that reset or swapped them would be noticed.
    const Color tint{0.2f, 0.4f, 0.6f, 1};
    auto& text = stage.Screens().Add<Label>({.text = "mine"});
    auto& image = stage.Screens().Add<Image>({.color = tint});
    text.look.color = tint;
    SetTextAlpha(text, 0.25f);
    EXPECT_EQ(text.look.color, tint.WithAlpha(0.25f));
    SetAlpha(text, 0);
    EXPECT_EQ(text.look.color, tint.WithAlpha(0));
    SetAlpha(image, 0.5f);
    EXPECT_EQ(image.color, tint.WithAlpha(0.5f));
}

}  // namespace
}  // namespace PL
