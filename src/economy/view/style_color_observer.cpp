/*
 * Applies the current style's colour on enabling, since changes made while disabled go unheard,
 * then again at each change.
 */
#include "economy/view/style_color_observer.h"

#include "board/view/background_view.h"

namespace PL {

void StyleColorObserver::OnEnable() {
    WhileEnabled().Listen(backgroundView.styleChanged, [this] { Apply(); });
    Apply();
}

void StyleColorObserver::Apply() {
    if (const auto color = colors.TryGetColor(backgroundView.Style())) {
        target = *color;
        colorChanged.Raise();
    }
}

}  // namespace PL
