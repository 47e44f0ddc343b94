#pragma once

#include <optional>

#include "base/math.h"

namespace PL {

class PreferenceStore;

/// The window as the player left it: the size it had last while neither maximised nor minimised, in the system's
/// window units, which is where it goes back to when it is restored, and whether it was maximised. Kept between starts.
struct WindowPlacement {
    Vec2 size{0};
    bool maximised = false;

    /// What an earlier run kept, if it kept anything usable.
    static std::optional<WindowPlacement> Load(const PreferenceStore& store);
    void Save(PreferenceStore& store) const;

    /// Within a screen whose usable part is that large, with `frame` more above for the title bar: a window larger than
    /// the room shrinks until it fits, keeping its shape, since a game laid out for a tall window would come back
    /// almost square if only its height were cut.
    WindowPlacement Within(Vec2 room, float frame) const;

    bool operator==(const WindowPlacement&) const = default;
};

/// Follows a window through the system's events to know its placement at any time. Window managers tell a
/// maximisation and the resize that it brings in either order, though in one go: so a resize is taken back when a
/// maximisation follows it among the same events.
class PlacementTracker {
public:
    explicit PlacementTracker(WindowPlacement start) : placement(start), sizeBefore(start.size) {}

    WindowPlacement Placement() const { return placement; }

    /// Its new size, with whether it is maximised or minimised at the time, as far as the system has said yet.
    void Resized(Vec2 size, bool isMaximisedOrMinimised);
    void Maximised();
    void Restored() { placement.maximised = false; }
    /// The events that the system had for now are all told.
    void Settled() { resizedLast = false; }

private:
    WindowPlacement placement;
    Vec2 sizeBefore;
    bool resizedLast = false;
};

}  // namespace PL
