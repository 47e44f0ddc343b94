/*
 * Applies layout presets to a widget by using the preset's number as an index into one table.
 * Anchors and pivots share that table, so its order must match both enums.
 */
#include "core/utils/rect_transform_extensions.h"

#include <array>
#include <optional>

#include "engine/canvas/widget.h"

namespace PL {
namespace {

/// In the order of `AnchorPresets`, whose first nine are those of `PivotPresets` too.
constexpr std::array<std::optional<Anchors>, 17> anchorsOfPreset = {
    Anchor::topLeft,
    Anchor::top,
    Anchor::topRight,
    Anchor::left,
    Anchor::center,
    Anchor::right,
    Anchor::bottomLeft,
    Anchor::bottom,
    Anchor::bottomRight,
    std::nullopt,
    Anchors{{0, 0}, {0, 1}},
    Anchors{{1, 0}, {1, 1}},
    Anchors{{0.5f, 0}, {0.5f, 1}},
    Anchor::alongTop,
    Anchors{{0, 0.5f}, {1, 0.5f}},
    Anchor::alongBottom,
    Anchor::fill,
};

}  // namespace

void SetAnchor(Widget& source, AnchorPresets align, float offsetX, float offsetY) {
    source.SetAt({offsetX, offsetY});
    // An entry without anchors keeps the widget's current ones, though its position has been set
    // already. A number past the table throws std::out_of_range.
    source.anchor = anchorsOfPreset.at(static_cast<size_t>(align)).value_or(source.anchor);
}

void SetPivot(Widget& source, PivotPresets preset) {
    // Guards the unchecked index below; a value outside the nine presets changes nothing.
    if (preset >= PivotPresets::TopLeft && preset <= PivotPresets::BottomRight) {
        source.pivot = anchorsOfPreset[static_cast<size_t>(preset)].value_or(Anchor::center).min;
    }
}

void StretchToParent(Widget& source) {
    // The default offsets also put the widget's position back to zero.
    SetAnchor(source, AnchorPresets::StretchAll);
    source.size = {0, 0};
}

}  // namespace PL
