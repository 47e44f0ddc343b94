#pragma once

#include <string>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace PL {

class Canvas;
struct Device;

/// Works out which part of a canvas no notch covers, less a margin at the top, for the `SafeArea` panels to follow.
class SafeAreaSource final : public Node {
public:
    SafeAreaSource(Node& parent, const Canvas& canvas);

    void ApplySafeArea();
    Vec2 AnchorMin() const { return anchors.min; }
    Vec2 AnchorMax() const { return anchors.max; }

    /// In canvas units.
    float minTopOffset = 48;
    Event<> safeAreaUpdated;

protected:
    void OnStart() override { ApplySafeArea(); }

private:
    const Canvas& canvas;
    Anchors anchors = Anchor::fill;
    Vec2 lastSafeArea;
};

/// The part of a screen-sized parent that is safe to put controls in.
class SafeArea final : public Widget {
public:
    SafeArea(Node& parent, const SafeAreaSource& source) : Widget(parent), source(source) {}

    void UpdateAnchors() { anchor = {source.AnchorMin(), source.AnchorMax()}; }

protected:
    void OnEnable() override;

private:
    const SafeAreaSource& source;
};

/// Draws a canvas smaller on a tablet held upright, where a phone's layout would look huge. It follows the window,
/// which a desktop player may reshape from the one to the other, and scales the resolution that the canvas had when it
/// was made.
class CanvasResolutionUpdater final : public Node {
public:
    /// The canvas and the device must outlive it: it is usually the canvas's own child.
    CanvasResolutionUpdater(Node& parent, Canvas& canvas, const Device& device,
                            float tabletResolutionMultiplier = 1.5f);

private:
    void Apply();

    Canvas& canvas;
    const Device& device;
    const float tabletResolutionMultiplier;
    const Vec2 authoredResolution;
};

/// Ties a canvas to the first `CameraController` of the world, if there is one.
struct CanvasScreenSpaceCameraHelper {
    static void Apply(Canvas& targetCanvas);
};

/// Gives a label one of several phrases, drawn anew whenever it is enabled or the language changes.
class TextRandomizer final : public Node {
public:
    /// `targetText` must live as long as this node: it is usually its parent.
    TextRandomizer(Node& parent, Label& targetText, std::vector<std::string> phraseKeys, bool apply = true);

    void UpdateView();
    std::string GetRandomText() const;

protected:
    void OnEnable() override;

private:
    Label& targetText;
    const std::vector<std::string> phraseKeys;
    const bool apply;
};

inline void SetTextAlpha(Label& text, float alpha) {
    text.look.color.a = alpha;
}

inline void SetAlpha(Label& text, float alpha) {
    SetTextAlpha(text, alpha);
}

inline void SetAlpha(Image& image, float alpha) {
    image.color.a = alpha;
}

}  // namespace PL
