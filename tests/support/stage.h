#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/camera.h"
#include "support/screen_shapes.h"

namespace PL {

/// A headless engine for the tests of views, with the shipped assets. An error that it catches ends
/// the test, unless the test listens to `scheduler.errorCaught`. Points are pixels from the bottom left.
class Stage : public Engine {
public:
    using Engine::Engine;

    Node& World() { return scene.World(); }
    Node& Overlay() { return scene.Overlay(); }
    Widget& Screens() { return canvas.Root(CanvasLayer::Screens); }
    Widget& Popups() { return canvas.Root(CanvasLayer::Popups); }

    void RunFrames(long count) {
        for (; count > 0; --count) {
            Step();
        }
    }

    void RunFor(double seconds) { RunFrames(std::lround(seconds * 60)); }

    /// False if the condition still fails after `seconds`.
    bool RunUntil(auto condition, double seconds = 10) {
        for (long frames = std::lround(seconds * 60); frames > 0 && !condition(); --frames) {
            Step();
        }
        return static_cast<bool>(condition());
    }

    /// Each of these takes one frame, and a tap two.
    void Press(Vec2 point) { Send(PointerEvent{PointerPhase::Down, point}); }
    void MoveTo(Vec2 point) { Send(PointerEvent{PointerPhase::Move, point}); }
    void Release() { Send(PointerEvent{PointerPhase::Up, input.PointerPosition()}); }
    void Type(std::string text) { Send(std::move(text)); }

    void Tap(Vec2 point) {
        Press(point);
        Release();
    }

    /// Taps a control of the canvas by its name. False if no tap would reach it.
    [[nodiscard]] bool TapControl(std::string_view name) {
        const auto point = canvas.ReachablePoint(name);
        if (point) {
            Tap(*point);
        }
        return point.has_value();
    }

    bool CanTap(std::string_view name) { return canvas.ReachablePoint(name).has_value(); }
    bool Shows(std::string_view text) { return std::ranges::count(canvas.VisibleTexts(), text) > 0; }

    Vec2 ScreenPointOf(const Node& node, Vec3 local = Vec3(0)) { return canvas.ScreenPointOf(node, local); }

    /// At each of `screenShapes` in turn, in design units, how far the top of `below` stands under the origin of
    /// `above`: the same figure each time for what is laid out at one distance under a picture.
    std::vector<float> GapsUnderInEveryShape(const Node& above, const Widget& below) {
        std::vector<float> gaps;
        for (const Vec2 screen : screenShapes) {
            display.Fit(screen);
            RunFrames(1);
            gaps.push_back((ScreenPointOf(above).y - below.ScreenBounds().max.y) / canvas.ScaleFactor());
        }
        return gaps;
    }

private:
    void Send(Input::Message message) {
        input.Post(std::move(message));
        Step();
    }
};

}  // namespace PL
