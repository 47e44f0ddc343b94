/*
 * Names the presets for placing a widget in its parent and the functions that apply them.
 */
#pragma once

namespace PL {

class Widget;

// The numbers are table indexes, so a preset can't be added or moved here alone.
enum class AnchorPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottonCenter,
    BottomRight,
    /// Leaves the anchors as they are.
    BottomStretch,
    // The vertical ones span 0 to 1 in y at a fixed x of 0, 1 or 0.5.
    VertStretchLeft,
    VertStretchRight,
    VertStretchCenter,
    HorStretchTop,
    HorStretchMiddle,
    HorStretchBottom,
    StretchAll,
};

enum class PivotPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

void SetAnchor(Widget& source, AnchorPresets align, float offsetX = 0, float offsetY = 0);
void SetPivot(Widget& source, PivotPresets preset);
void StretchToParent(Widget& source);

}  // namespace PL
