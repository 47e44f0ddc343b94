/*
 * Builds a backdrop, a plain widget on it, the panel on that and a column for content on the
 * panel, then plays the entrance. The middle widget takes the canvas growth and the panel takes
 * the entrance scale, so neither overwrites the other. Each late update fits the panel to its
 * content, and closing ends with the dialog destroying itself.
 */
#include "sdk/system_dialog.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/tap_guard.h"

namespace PL {
namespace {

constexpr float roomForRibbon = 160;
constexpr float bottomMargin = 84;
constexpr float fadeSeconds = 0.15f;

}  // namespace

SystemDialog::SystemDialog(Node& parent, const Props& props)
    : Widget(parent, {.anchor = Anchor::fill}),
      panel((props.isOpaque ? Add<Backdrop>(Theme::skyTop, Theme::skyBottom) : Add<Backdrop>())
                .Add<Widget>()
                .Add<Panel>({.at = {0, -30}, .size = Vec2(props.width)})),
      content(panel.Add<StackLayout>({.at = {0, -roomForRibbon},
                                      .anchor = Anchor::top,
                                      .pivot = {0.5f, 1},
                                      .axis = StackAxis::Column,
                                      .spacing = 36})) {
    panel.Add<Ribbon>({.text = Localize(props.titleKey),
                       .at = {0, -10},
                       .width = 810,
                       .anchor = Anchor::top,
                       .color = props.ribbon,
                       .fontSize = Theme::popupTitleSize});
    opacity = 0;
    FadeTo(1, fadeSeconds);
    panel.scale = Vec3(0.88f);
    panel.ScaleTo(1, 0.3f).SetEase(Ease::OutBack);
}

void SystemDialog::Close() {
    IgnoreTaps(*this);
    // A fade-in still under way would pull the opacity against the fade-out.
    KillTweens();
    FadeTo(0, fadeSeconds).OnComplete([this] { Destroy(); });
}

void SystemDialog::OnLateUpdate() {
    content.Arrange();
    // Needs the arranged column: content 500 high gives 160 + 500 + 84 = 744.
    panel.size.y = roomForRibbon + content.Size().y + bottomMargin;
    auto& stand = static_cast<Widget&>(*panel.Parent());
    const float growth = FindInParents<Canvas>()->GrowthFor(panel.size);
    if (stand.scale.x != growth) {
        stand.scale = {growth, growth, 1};
    }
}

}  // namespace PL
