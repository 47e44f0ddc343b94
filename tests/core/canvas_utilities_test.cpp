/*
 * Tests small canvas helpers on a bare stage, without a board or game services. Each test builds
 * its own stage, applies one helper and reads the result off the node or canvas.
 */
#include "core/view/canvas_utilities.h"

#include <gtest/gtest.h>

#include "core/performance/rendering_settings.h"
#include "core/view/camera_controller.h"
#include "support/stage.h"

namespace PL {
namespace {

// Exists only because a camera controller can't be built without rendering settings.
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
    // The notch takes 100 from 2400, and the panel keeps 48 more below it. The 48 is not added at
    // the bottom.
    EXPECT_NEAR(panel.ScreenBounds().max.y, 2300 - 48, 0.01);

    // The inset moves from top to bottom, but the safe area stays 2300 high, so the panel doesn't
    // follow and still starts at 0.
    stage.display.SetSafeInsets({0, 100}, {0, 0});
    EXPECT_NEAR(panel.ScreenBounds().min.y, 0, 0.01);
    // Now the height becomes 2340, a change of size, and the panel moves up to 60.
    stage.display.SetSafeInsets({0, 60}, {0, 0});
    EXPECT_NEAR(panel.ScreenBounds().min.y, 60, 0.01);
}

// 540 x 960 keeps the usual 1080 x 1920; the wider 768 x 1024 gets one and a half times as many
// units, which makes everything on it smaller.
TEST(CanvasResolutionUpdater, OnlyATabletGetsMoreUnits) {
    for (const auto& [size, reference] : {std::pair(Vec2(540, 960), Vec2(1080, 1920)), {{768, 1024}, {1620, 2880}}}) {
        Stage stage({.size = size});
        CanvasResolutionUpdater().Apply(stage.canvas, stage.device);
        EXPECT_EQ(stage.canvas.ReferenceResolution(), reference);
    }
}

TEST(CanvasScreenSpaceCameraHelper, TakesTheFirstGameCameraOnceThereIsOne) {
    PlainRendering rendering;
    Stage stage;
    // With no camera in the world this leaves the canvas without one. It doesn't wait for a camera
    // either, so it has to be applied again later.
    CanvasScreenSpaceCameraHelper::Apply(stage.canvas);
    EXPECT_FALSE(stage.canvas.worldCamera);

    auto& first = stage.World().Add<CameraController>(rendering);
    stage.World().Add<CameraController>(rendering);
    CanvasScreenSpaceCameraHelper::Apply(stage.canvas);
    EXPECT_EQ(stage.canvas.worldCamera.Get(), &first);
}

TEST(TextRandomizer, FollowsTheLanguageUnlessItIsNotToApply) {
    Stage stage;
    // A single key leaves nothing to chance, so the text is known in each language.
    const std::vector<std::string> keys = {"popup.confirmation.yes"};
    auto& applied = stage.Screens().Add<Label>({});
    auto& spared = stage.Screens().Add<Label>({.text = "mine"});
    applied.Add<TextRandomizer>(applied, keys);
    spared.Add<TextRandomizer>(spared, keys, false);
    EXPECT_EQ(applied.Text(), "Yes");
    // The label follows by itself; nothing is applied again after the switch.
    stage.strings.SetLocale("es");
    EXPECT_EQ(applied.Text(), "S\u00ed");
    EXPECT_EQ(spared.Text(), "mine");
}

TEST(CanvasUtilities, AlphaChangesOnlyTheOpacityOfATextOrAnImage) {
    Stage stage;
    auto& text = stage.Screens().Add<Label>({.text = "Hi", .color = Color::Hex(0x336699)});
    auto& image = stage.Screens().Add<Image>({.image = "ui/coin", .color = Color::Hex(0x996633)});
    SetTextAlpha(text, 0.25f);
    EXPECT_EQ(text.look.color, Color::Hex(0x336699).WithAlpha(0.25f));
    // The alpha is set, not multiplied: after 0.25 this gives 0.5 and not 0.125.
    SetAlpha(text, 0.5f);
    SetAlpha(image, 0);
    EXPECT_EQ(text.look.color, Color::Hex(0x336699).WithAlpha(0.5f));
    EXPECT_EQ(image.color, Color::Hex(0x996633).WithAlpha(0));
}

}  // namespace
}  // namespace PL
