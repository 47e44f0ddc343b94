/*
 * Draws a coin total that can jump to a new value or climb while coins land on it, and switches
 * the counter between its looks. New amounts raise `revision` first, and a flight keeps the number
 * it started with, so a late coin can tell whether it may still change the figure. `ShowAmount`
 * then stores the figure and writes the label together, so the two agree. State changes are handed
 * to the states node, which sets opacity and input and moves the whole counter between two
 * parents.
 */
#include "economy/view/coin_counter.h"

#include <cmath>

#include "api/puzzle/levels_controller.h"
#include "base/enum.h"
#include "base/text.h"
#include "stage/canvas_utilities.h"
#include "ui/animations/fly_animation.h"
#include "ui/view.h"

namespace PL {
namespace {

/// Faded, beside a lock that stays whole, so that the counter reads as one that opens later rather than as broken.
constexpr float disabledAlpha = 0.4f;

// Hides through opacity and input instead of switching the node off, so the group stays active
// while it is unseen.
void SetEnabled(Widget& group, bool value) {
    group.opacity = value ? 1 : 0;
    SetTakesInput(group, value);
}

// Builds both the body and the parts of the disabled state, so that the lock lines up with the
// faded coin.
Widget& AddFrame(Widget& area) {
    return area.Add<Widget>({.at = {190, -62}, .size = {296, 104}, .anchor = Anchor::topLeft});
}

UIShopCurrencyHandlerStatesBehaviour& AddStates(Widget& counter, const SafeAreaSource& safeArea, Node& popupViewRoot) {
    auto& area = counter.Add<SafeArea>(safeArea);
    Widget& common = AddFrame(area);
    // Over the faded counter, outside it, or it would fade with it.
    Widget& disabledStateRoot = AddFrame(area);
    return counter.Add<UIShopCurrencyHandlerStatesBehaviour>(common, disabledStateRoot, popupViewRoot);
}

}  // namespace

// Members are built in the order in which the header declares them. `states` has to stay ahead of
// `plate` and `coin`, which are added to its `common`, and `plate` ahead of the label inside it.
UIShopCurrencyHandler::UIShopCurrencyHandler(Node& gameViewRoot, const Services& services,
                                             const UIFlyAnimationSettingsSO& flySettings)
    : Widget(gameViewRoot, {.anchor = Anchor::fill}),
      levelsController(services.levelsController),
      states(AddStates(*this, services.safeArea, services.popupViewRoot)),
      plate(states.common.Add<Panel>({.at = {24, 0}, .size = {248, 84}, .style = PanelStyle::Pill})),
      coin(states.common.Add<Image>({.image = "ui/coin", .at = {-94, 0}, .size = Vec2(104)})),
      currencyAmountText(
          plate.Add<Label>({.at = {24, 0}, .size = {156, 84}, .style = TextStyle::Light, .wrap = false})),
      flyAnimationPlayer(Add<UIFlyAnimationPlayer>(services.rendering, services.sound, services.focusChanged)) {
    // Over a popup's dark backdrop the plate would vanish without a rim.
    states.popupStateRoot.Add<Panel>({.at = plate.At(),
                                      .size = plate.size,
                                      .style = PanelStyle::Frame,
                                      .color = Theme::lavender.WithAlpha(0.35f),
                                      .radius = plate.size.y / 2});
    // Before the shop opens the counter waits with a lock on its coin, as the daily button waits for its level.
    auto& lock = states.disabledStateRoot.Add<Panel>({.name = "hud.coins.lock",
                                                      .at = {-56, -32},
                                                      .size = Vec2(56),
                                                      .style = PanelStyle::Pill,
                                                      .color = Theme::violet,
                                                      .radius = 28});
    lock.Add<Image>({.image = "ui/icon_lock", .size = Vec2(38), .color = Theme::white});
    // `enabledStateRoot` joined `common` before the plate did, so without this the plate would
    // cover the popup rim.
    plate.SetSiblingIndex(0);
    flyAnimationPlayer.SetSettings(flySettings);
    ShowAmount(0);
    SetState(State::Menu);
}

void UIShopCurrencyHandler::SetAmount(double amount) {
    ++revision;
    ShowAmount(amount);
}

void UIShopCurrencyHandler::SetAmountAnimated(double amount, const Node& coinsSpawnPosition, Callback onFinished) {
    // Raised before the comparison below, so a call with nothing to count still makes earlier
    // flights stale.
    const int flight = ++revision;
    const auto finish = [this, flight, amount, onFinished = std::move(onFinished)] {
        // If flight 3 ends after `SetAmount` has raised the revision to 4, the newer figure stays,
        // but the callback below still runs.
        if (flight == revision) {
            ShowAmount(amount);
        }
        if (onFinished) {
            onFinished();
        }
    };
    if (amount == currentAmount) {
        finish();
        return;
    }
    // Whole steps can miss the total, and `finish` puts that right. From 100 to 125 with 10 coins,
    // 2.5 rounds to 2 in the default rounding mode: the coins count to 120, then `finish` shows
    // 125.
    const float step = std::nearbyint(static_cast<float>(amount - currentAmount) /
                                      static_cast<float>(flyAnimationPlayer.SpawnCount()));
    const auto count = [this, flight, step] {
        Bounce();
        if (flight == revision) {
            ShowAmount(currentAmount + step);
        }
    };
    flyAnimationPlayer.Play(coinsSpawnPosition, coin, *this, count, finish);
}

UIShopCurrencyHandler::State UIShopCurrencyHandler::CurrentState() const {
    return states.CurrentState();
}

void UIShopCurrencyHandler::SetState(State value) {
    states.SetState(value);
}

void UIShopCurrencyHandler::SetMenuState() {
    SetState(levelsController.IsTutorial() ? State::Disabled : State::Menu);
}

void UIShopCurrencyHandler::OnEnable() {
    // A level load sets Menu or Disabled whatever the state was, so it also takes the counter out
    // of Popup.
    WhileEnabled().Listen(levelsController.levelLoaded, [this] { SetMenuState(); });
}

void UIShopCurrencyHandler::ShowAmount(double amount) {
    currentAmount = amount;
    currencyAmountText.SetText(FormatRounded(amount, 2));
}

void UIShopCurrencyHandler::Bounce() {
    // Coins can land less than 0.15 seconds apart. The running tween has to stop first, or two
    // would write the same scale.
    bounce.Kill();
    coin.scale = Vec3(1.18f);
    bounce = coin.ScaleTo(1, 0.15f);
}

// The game view is read from the counter's parent once, here, so this node must be made before the
// counter first moves to the popups.
UIShopCurrencyHandlerStatesBehaviour::UIShopCurrencyHandlerStatesBehaviour(Node& counter, Widget& common,
                                                                           Widget& disabledStateRoot,
                                                                           Node& popupViewRoot)
    : Node(counter),
      common(common),
      disabledStateRoot(disabledStateRoot),
      enabledStateRoot(common.Add<Widget>({.anchor = Anchor::fill})),
      menuStateRoot(enabledStateRoot.Add<Widget>({.anchor = Anchor::fill})),
      popupStateRoot(enabledStateRoot.Add<Widget>({.anchor = Anchor::fill})),
      gameViewRoot(*counter.Parent()),
      popupViewRoot(popupViewRoot) {}

void UIShopCurrencyHandlerStatesBehaviour::SetState(State value) {
    // Checked before anything changes, so a bad value leaves the old state whole.
    if (!IsEnumerator(value)) {
        throw std::out_of_range("state");
    }
    state = value;
    const bool isLive = state == State::Menu || state == State::Popup;
    // Disabled gives 0.4 and None gives 0, so None hides the counter completely.
    const float idleAlpha = state == State::Disabled ? disabledAlpha : 0;
    common.opacity = isLive ? 1 : idleAlpha;
    SetEnabled(disabledStateRoot, state == State::Disabled);
    SetEnabled(enabledStateRoot, isLive);
    // Otherwise both keep their last setting, which does not show because `enabledStateRoot`
    // around them is at opacity 0.
    if (isLive) {
        SetEnabled(menuStateRoot, state == State::Menu);
        SetEnabled(popupStateRoot, state == State::Popup);
    }
    // The parent of this node is the counter, so the whole widget moves. Every state but Popup,
    // None included, brings it back to the game view.
    Parent()->SetParent(state == State::Popup ? popupViewRoot : gameViewRoot, false);
}

}  // namespace PL
