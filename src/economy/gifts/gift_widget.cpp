/*
 * Builds the gift box widgets: the row of content thumbnails, the box that opens over it, the
 * greying effect and the small preview. A box is given its configuration with Setup, then Open
 * plays the animation and lays out the thumbnails, and Hide sends them off to the overlay. The
 * thumbnails are tracked through handles, which are tested before use because a view may be gone
 * by then. The effect works apart from this, copying the state of its target pictures to their
 * fills on every late update.
 */
#include "economy/gifts/gift_widget.h"

#include "economy/gifts/gift_animation.h"
#include "economy/view/currency_widgets.h"

namespace PL {

GiftContent::GiftContent(Node& parent, const ICurrencyViewPrefabsProvider& currencyViewPrefabsProvider,
                         CurrenciesOverlayContainer& currenciesContainer)
    : Widget(parent),
      prefabs(currencyViewPrefabsProvider),
      currenciesContainer(currenciesContainer),
      boosterContainer(Add<Widget>()) {}

// Replaces the row that is showing. A currency without a template is skipped, and the layout
// counts the views that were built rather than the lines, so a skipped line leaves no gap.
void GiftContent::ShowInnerContent(const std::vector<CurrencyInfo>& filling) {
    Clear();
    for (const CurrencyInfo& line : filling) {
        if (const CurrencyViewTemplate build = prefabs.GetCurrencyPrefab(line.currency)) {
            UICurrencyView& view = build(boosterContainer);
            view.Refresh(line.amount);
            showedViews.emplace_back(view);
        }
    }
    // Centres the row on zero. With a spacing of 190, three views stand at -190, 0 and 190, and
    // two at -95 and 95. For an empty row the value goes unused, as the loop does not run.
    const float left = -spacing * static_cast<float>(showedViews.size() - 1) / 2;
    for (size_t i = 0; i < showedViews.size(); ++i) {
        showedViews[i]->SetAt({left + spacing * static_cast<float>(i), 0});
    }
    // From three views up, the outer two fan out: the first turns by 15 degrees and the last by
    // -15, and both have 35 taken off their y. This follows the layout loop because it adjusts the
    // positions set there.
    if (showedViews.size() >= 3) {
        for (auto* side : {showedViews.front().Get(), showedViews.back().Get()}) {
            const float sign = side == showedViews.front().Get() ? 1 : -1;
            side->dummy.rotation.z = sign * degreesToRotateBooster;
            side->dummy.position.y -= sideBoosterIndent;
            side->dummy.position.z = 0;
        }
    }
}

void GiftContent::Clear() {
    for (const Handle<UICurrencyView>& view : showedViews) {
        if (view) {
            view->Destroy();
        }
    }
    showedViews.clear();
}

void GiftContent::FlyToPointWithEffect() {
    // The thumbnails fly on the overlay, and may well outlive the box: the first arrival ends them all, so each flight
    // knows the whole row rather than this content.
    const std::vector<Handle<UICurrencyView>> flying = std::exchange(showedViews, {});
    // A local reference lets the arrival callback capture the overlay itself instead of this
    // content, which may be gone by then.
    CurrenciesOverlayContainer& overlay = currenciesContainer;
    for (const Handle<UICurrencyView>& view : flying) {
        if (!view) {
            continue;
        }
        view->SetParent(overlay);
        view->MoveToPoint(overlay.destinationPoint, [&overlay, flying] {
            overlay.PlayCompleteParticleEffect();
            for (const Handle<UICurrencyView>& arrived : flying) {
                if (arrived) {
                    arrived->Destroy();
                }
            }
        });
    }
}

GiftWidget::GiftWidget(Node& parent, GiftVisualType giftVisualType, const ICurrencyViewPrefabsProvider& prefabs,
                       CurrenciesOverlayContainer& currenciesContainer)
    : Widget(parent),
      giftVisualType(giftVisualType),
      giftAnimations(Add<GiftAnimation>(giftVisualType)),
      giftContent(Add<GiftContent>(prefabs, currenciesContainer)) {
    giftContent.SetAt({0, 430});
}

void GiftWidget::Appear() {
    SetActive(true);
    giftAnimations.SetActive(true);
}

// Shows what the last Setup stored, so Setup has to come first; a default configuration is used
// otherwise.
void GiftWidget::Open() {
    SetActive(true);
    giftAnimations.PlayOpenAnimation({});
    giftContent.ShowInnerContent(giftConfiguration.content);
}

// Switches off the animated box but leaves this widget itself active. Appear switches the box on
// again.
void GiftWidget::Hide() {
    giftContent.FlyToPointWithEffect();
    giftAnimations.SetActive(false);
}

UIColorFillEffect::UIColorFillEffect(Node& parent, std::vector<Image*> targets) : Node(parent) {
    for (Image* target : targets) {
        Image& fill = target->Parent()->Add<Image>({.size = target->size});
        fill.SetSiblingIndex(target->SiblingIndex() + 1);
        fill.material = ImageMaterial::Grey;
        fills.emplace_back(target, &fill);
    }
}

void UIColorFillEffect::OnLateUpdate() {
    // With a colorFactor of 0.3 the fill gets opacity 0.3 and the picture 0.7. With the gradient
    // enabled the factor is 0, so the picture shows in full and the fill not at all.
    const float factor = gradientEnabled ? 0 : colorFactor;
    for (const auto& [target, fill] : fills) {
        target->color = fills.front().first->color;
        fill->image = target->image;
        // Whole, so that the shades read over a dark panel as well: a grey box, not a shadow of one.
        fill->color = Theme::white;
        fill->SetAt(target->At());
        fill->scale = target->scale;
        fill->opacity = factor;
        // What is poured over the picture takes its place, rather than lying on top of it.
        target->opacity = 1 - factor;
    }
}

// The shadow is added before the box so that it lies beneath it. previewImage is the box's body
// itself, and the body is the effect's first target, which is why a tint set on it reaches the lid
// too.
GiftPreview::GiftPreview(Node& parent)
    : Widget(parent, {.size = {200, 200}}),
      containerTransform(Add<Widget>({.size = {200, 200}})),
      shadowImage(containerTransform.Add<Image>({.image = "gifts/shadow", .at = {0, -88}, .size = {180, 44}})),
      box(containerTransform.Add<GiftBoxPicture>(Widget::Props{.at = {0, 6}, .size = {200, 200}},
                                                 GiftVisualType::LargeBox)),
      previewImage(box.body),
      effect(Add<UIColorFillEffect>(std::vector<Image*>{&box.body, &box.lid})) {}

}  // namespace PL
