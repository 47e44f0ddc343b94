/*
 * A stretched child catches the pointer until its own timed Destroy removes it.
 */
#include "engine/canvas/tap_guard.h"

#include "engine/canvas/widget.h"

namespace PL {

void IgnoreTaps(Node& parent, float seconds) {
    auto& cover = parent.Add<Widget>({.anchor = Anchor::fill});
    cover.raycastTarget = true;
    cover.Destroy(seconds);
}

}  // namespace PL
