#include "economy/view/shop/shop_overlays.h"

#include "engine/canvas/stack_layout.h"
#include "engine/canvas/tap_guard.h"
#include "ui/animations/view_animations.h"

namespace PL {
namespace {

constexpr float prizePopInSeconds = 0.35f;
/// Far enough for the streak to be off the card at either end of its sweep.
constexpr float flareReach = 400;

void PopIn(Node& node, float from, float seconds) {
    node.KillTweens();
    node.scale = Vec3(from);
    node.ScaleTo(1, seconds).SetEase(Ease::OutBack);
}

}  // namespace

UIShopHintsView::UIShopHintsView(Node& parent, const Props& props) : Widget(parent, props), view(Add<UIView>()) {
    auto& container = view.Add<StackLayout>({.padding = {56, 34}});
    container.Add<Panel>({.anchor = Anchor::fill, .style = PanelStyle::Pill, .color = Theme::ink.WithAlpha(0.96f)});
    text = &container.Add<Label>({.style = TextStyle::Light, .wrap = false});
    blocksRaycasts = false;
    view.Hide();
}

void UIShopHintsView::Show(std::string message, float showTime) {
    CancelTasks();
    text->SetText(std::move(message));
    Run(ShowRoutine(showTime));
}

void UIShopHintsView::ForceHide() {
    CancelTasks();
    view.Hide();
}

Task<> UIShopHintsView::ShowRoutine(float showTime) {
    co_await NextFrame();
    view.Show();
    PopIn(view, 0.8f, 0.2f);
    co_await Delay(showTime);
    view.Hide();
}

UIShopUnlockedItemPopup::UIShopUnlockedItemPopup(Node& parent) : UIView(parent) {
    Add<Backdrop>(Theme::night.WithAlpha(0.93f));
    haloLightAnimation = &Add<UIHaloLightAnimation>({.at = {0, 60}, .size = Vec2(1500)});
    title = &Add<Ribbon>({.at = {0, 530}});
    prize = &Add<Widget>({.at = {0, 60}});
    itemView = &prize->Add<UIShopItemView>(Props{.size = {420, 420}});
    itemView->blocksRaycasts = false;
    // A streak of light runs over the new item once it has popped in. It is clipped inside the card's rounded corners,
    // and its ends fade, so that it never shows on the backdrop.
    auto& shineClip = prize->Add<Widget>({.size = Vec2(388)});
    shineClip.clipsChildren = true;
    shineClip.blocksRaycasts = false;
    auto& streak = shineClip.Add<Image>({.image = "ui/soft/flare", .at = {-flareReach, 0}, .size = {150, 560}});
    streak.rotation.z = -24;
    flare = &streak.Add<LightFlareEffect>(streak);
    flare->lightFlareDestinationPosX = flareReach;
    const auto apply = [this] {
        Hide();
        // Under the button lies a card, which a second tap would buy.
        IgnoreTaps(*Parent());
    };
    applyButton = &Add<Button>({.name = "shop.apply", .at = {0, -440}, .size = {520, 156}, .onClick = apply});
    UIView::Hide();
}

void UIShopUnlockedItemPopup::Configure(ShopItemModel model, Callback onHideAction) {
    itemView->SetData(std::move(model));
    onHide = std::move(onHideAction);
}

void UIShopUnlockedItemPopup::Show() {
    title->label.SetText(Localize("shop.unlocked"));
    applyButton->SetText(Localize("shop.apply"));
    UIView::Show();
    haloLightAnimation->Show();
    haloLightAnimation->Play();
    PopIn(*prize, 0.3f, prizePopInSeconds);
    flare->Play(prizePopInSeconds);
}

void UIShopUnlockedItemPopup::Hide() {
    UIView::Hide();
    haloLightAnimation->Hide();
    if (const Callback action = std::exchange(onHide, {})) {
        action();
    }
}

}  // namespace PL
