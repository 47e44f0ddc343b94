/*
 * Helpers that keep a canvas fitted to its display, its camera and its language. SafeAreaSource
 * turns the safe area into anchors and raises an event, on which the enabled SafeArea panels copy
 * them. The resolution updater works from the window's shape, and TextRandomizer from the locale;
 * both apply their result once by themselves and then on each change they listen for.
 */
#include "stage/canvas_utilities.h"

#include <utility>

#include "core/utils/utils.h"
#include "engine/canvas/canvas.h"
#include "engine/services/strings.h"
#include "stage/camera_controller.h"

namespace PL {

SafeAreaSource::SafeAreaSource(Node& parent, const Canvas& canvas)
    : Node(parent), canvas(canvas), lastSafeArea(GetScene().display.SafeArea().Size()) {
    Listen(GetScene().display.resized, [this] {
        const Vec2 size = GetScene().display.SafeArea().Size();
        if (std::exchange(lastSafeArea, size) != size) {
            ApplySafeArea();
        }
    });
}

void SafeAreaSource::ApplySafeArea() {
    const Display& display = GetScene().display;
    const Rect safe = display.SafeArea();
    // The offset is in canvas units and the safe area in pixels: at a scale factor of 2, 48
    // becomes 96.
    const Vec2 margin{0, minTopOffset * canvas.ScaleFactor()};
    // Anchors are fractions of the display. With a height of 2000, a safe area from 100 to 1900
    // and a margin of 96, they run from 0.05 to 0.902.
    anchors = {safe.min / display.Size(), (safe.max - margin) / display.Size()};
    safeAreaUpdated.Raise();
}

void SafeArea::OnEnable() {
    WhileEnabled().Listen(source.safeAreaUpdated, [this] { UpdateAnchors(); });
    // The listener lasts only while enabled, so an update raised before that has to be caught up
    // on here.
    UpdateAnchors();
}

CanvasResolutionUpdater::CanvasResolutionUpdater(Node& parent, Canvas& canvas, const Device& device,
                                                 float tabletResolutionMultiplier)
    : Node(parent),
      canvas(canvas),
      device(device),
      tabletResolutionMultiplier(tabletResolutionMultiplier),
      authoredResolution(canvas.ReferenceResolution()) {
    // The engine brings the device up to the new size before this hears of it.
    Listen(GetScene().display.resized, [this] { Apply(); });
    Apply();
}

void CanvasResolutionUpdater::Apply() {
    // A landscape window is a desktop's monitor rather than a tablet held up, and there the game has only the
    // window's height to draw in: a further third off would leave the buttons too small to hit.
    const Vec2 window = GetScene().display.Window().Size();
    const bool portrait = window.y >= window.x;
    const float multiplier = DeviceUtils::IsTablet(device) && portrait ? tabletResolutionMultiplier : 1;
    // Multiplies the authored resolution, not the current one, so repeated resizes do not add up:
    // 1000 by 2000 becomes 1500 by 3000 on an upright tablet and goes back exactly when the window
    // turns wide.
    if (canvas.ReferenceResolution() != authoredResolution * multiplier) {
        canvas.SetReferenceResolution(authoredResolution * multiplier);
    }
}

void CanvasScreenSpaceCameraHelper::Apply(Canvas& targetCanvas) {
    CameraController* first = nullptr;
    targetCanvas.GetScene().World().ForEach<CameraController>(
        [&first](CameraController& found) { first = first != nullptr ? first : &found; });
    if (first != nullptr) {
        targetCanvas.worldCamera = first->MainCamera();
    }
}

TextRandomizer::TextRandomizer(Node& parent, Label& targetText, std::vector<std::string> phraseKeys, bool apply)
    : Node(parent), targetText(targetText), phraseKeys(std::move(phraseKeys)), apply(apply) {}

void TextRandomizer::UpdateView() {
    if (apply) {
        targetText.SetText(GetRandomText());
    }
}

std::string TextRandomizer::GetRandomText() const {
    // Without phrases there is nothing to pick from, so the label is given an empty text.
    return phraseKeys.empty() ? "" : GetScene().strings[GetScene().random.Pick(phraseKeys)];
}

void TextRandomizer::OnEnable() {
    WhileEnabled().Listen(GetScene().strings.localeChanged, [this] { UpdateView(); });
    UpdateView();
}

}  // namespace PL
