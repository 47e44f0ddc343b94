/*
 * Keeps a window's placement in the preferences, shrinks it to fit a screen, and follows its
 * resizes and maximisations so that the size to restore is not lost.
 */
#include "engine/platform/window_placement.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/services/preference_store.h"

namespace PL {
namespace {

constexpr std::string_view widthKey = "window_width";
constexpr std::string_view heightKey = "window_height";
constexpr std::string_view maximisedKey = "window_maximised";

}  // namespace

std::optional<WindowPlacement> WindowPlacement::Load(const PreferenceStore& store) {
    const auto width = store.FindInt(widthKey);
    const auto height = store.FindInt(heightKey);
    // A missing or non-positive side discards the whole placement.
    if (!width || !height || *width <= 0 || *height <= 0) {
        return std::nullopt;
    }
    return WindowPlacement{{*width, *height}, store.GetInt(maximisedKey) == 1};
}

void WindowPlacement::Save(PreferenceStore& store) const {
    // Lives to the end of the function, so that all three writes belong to one transaction.
    const PreferenceStore::Transaction together(store, PreferenceStore::Survives::Kill);
    store.SetInt(widthKey, static_cast<int>(size.x));
    store.SetInt(heightKey, static_cast<int>(size.y));
    store.SetInt(maximisedKey, maximised ? 1 : 0);
}

WindowPlacement WindowPlacement::Within(Vec2 room, float frame) const {
    const Vec2 free{std::max(room.x, 1.0f), std::max(room.y - frame, 1.0f)};
    // A 600 by 1000 window in a room of 1920 by 848 with a frame of 48 has 800 of height free, so
    // it scales by 0.8 to 480 by 800. It never grows.
    const float scale = std::min({1.0f, free.x / size.x, free.y / size.y});
    if (scale >= 1) {
        return *this;
    }
    return {{std::round(size.x * scale), std::round(size.y * scale)}, maximised};
}

void PlacementTracker::Resized(Vec2 size, bool isMaximisedOrMinimised) {
    resizedLast = !isMaximisedOrMinimised && !placement.maximised;
    if (resizedLast) {
        // Saved before it is overwritten, for `Maximised` to bring back.
        sizeBefore = placement.size;
        placement.size = size;
    }
}

void PlacementTracker::Maximised() {
    // The resize just before was the maximisation's own, told first.
    if (resizedLast) {
        placement.size = sizeBefore;
    }
    resizedLast = false;
    placement.maximised = true;
}

}  // namespace PL
