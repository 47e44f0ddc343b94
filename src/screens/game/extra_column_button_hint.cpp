/*
 * Shows a bubble above the extra column's button, and shakes that button, when the player has made
 * no move for a while on a listed extra-hard level. Loads, moves and the guide's hide signal lead
 * to WaitIfDue, which starts the wait over if a hint is due; when the wait runs out, ShowHint
 * takes over. HideHint stops both timers, the shake and the fade together. Levels already hinted
 * are stored in the preferences, so a later session does not repeat them.
 */
#include "screens/game/extra_column_button_hint.h"

#include <algorithm>

#include "api/daily/daily_game_hints.h"
#include "api/puzzle/boosters.h"
#include "api/puzzle/levels_controller.h"
#include "core/persistence/preferences.h"
#include "engine/canvas/button.h"
#include "engine/canvas/panel.h"

namespace PL {
namespace {

constexpr Vec2 bubbleSize{620, 150};

bool Lists(const std::vector<int>& levels, int level) {
    return std::ranges::find(levels, level) != levels.end();
}

}  // namespace

UIExtraColumnButtonHint::UIExtraColumnButtonHint(Node& parent, Widget& buttonAnimateTarget, const Services& services)
    : Widget(parent, {.at = buttonAnimateTarget.At() + Vec2(0, 210), .anchor = buttonAnimateTarget.anchor}),
      services(services),
      buttonAnimateTarget(buttonAnimateTarget),
      hintView(Add<UIAnimationView>({.size = bubbleSize})),
      levelsWithHintShow(services.preferences.ExtraColumnButtonHintLevelsShown()) {
    auto& bubble = hintView.Add<Panel>({.size = bubbleSize, .style = PanelStyle::Bubble});
    bubble.Add<Image>({.image = "ui/bubble_arrow_down", .at = {0, -12}, .anchor = Anchor::bottom});
    bubble.Add<Label>({.text = Localize("gameplay.extra_column_hint"), .size = bubbleSize - 40.0f, .fontSize = 44});
    // A colourless button as large as the bubble lies over it, so a tap anywhere on the bubble
    // closes the hint.
    hintView.Add<Button>(
        {.name = "hint.close", .size = bubbleSize, .color = ButtonColor::None, .onClick = [this] { HideHint(); }});
    hintView.Hide();
}

void UIExtraColumnButtonHint::OnEnable() {
    Scope& scope = WhileEnabled();
    scope.Listen(services.levels.levelLoaded, [this] {
        // WaitIfDue leaves a running timer alone when no hint is due, so without this the last
        // level's wait could run out in the new one.
        waitTimer.Kill();
        WaitIfDue();
    });
    scope.Listen(services.dailyHints.hideGuidePopup, [this] { WaitIfDue(); });
    scope.Listen(services.levels.itemsMovedOnLevel, [this] { isShowed ? HideHint() : WaitIfDue(); });
    scope.Listen(services.levels.levelReloaded, [this] { HideHint(); });
    // The winning move has just restarted the wait, which would run out behind the finish screen.
    scope.Listen(services.levels.levelCompleted, [this] { HideHint(); });
}

// More than a test: it also hides the hint outside extra-hard levels and switches the whole widget
// off once the hints are used up.
bool UIExtraColumnButtonHint::IsTimeToShowHint() {
    if (services.levels.Type() != GameType::ExtraHard) {
        HideHint();
        return false;
    }
    // Compares counts, not contents: with levels 1 and 2 listed, two stored entries end the hints.
    if (levelsWithHintShow.size() == levelsToShowHint.size()) {
        SetActive(false);
        return false;
    }
    const int level = services.levels.TotalLevelIndex();
    return services.dailyHints.IsExtraHardGuidePopupWasShowed() && Lists(levelsToShowHint, level) &&
           services.extraColumn.IsExtraItemsAvailable() && !Lists(levelsWithHintShow, level);
}

void UIExtraColumnButtonHint::WaitIfDue() {
    if (IsTimeToShowHint()) {
        // The wait counts from the latest move: with 10 s to wait, a move at second 8 puts the
        // hint off to second 18.
        waitTimer.Kill();
        waitTimer = DelayedCall(timeToWaitPlayerActions, [this] { ShowHint(); });
    }
}

void UIExtraColumnButtonHint::ShowHint() {
    isShowed = true;
    hintView.ShowAnimated();
    hideTimer = DelayedCall(timeToHideHint, [this] { HideHint(); });
    // Stored when the hint appears, not when it closes, so a hint cut short still counts as shown
    // and the next move starts no new wait.
    levelsWithHintShow.push_back(services.levels.TotalLevelIndex());
    services.preferences.SetExtraColumnButtonHintLevelsShown(levelsWithHintShow);
    Shake();
}

void UIExtraColumnButtonHint::HideHint() {
    isShowed = false;
    waitTimer.Kill();
    hideTimer.Kill();
    StopShaking();
    // The end of a fade-in would show the hint again, with no timer left to hide it.
    hintView.KillTweens();
    hintView.Hide();
}

void UIExtraColumnButtonHint::Shake() {
    StopShaking();
    const auto turn = [this](float angle, float seconds) {
        return buttonAnimateTarget.RotateTo({0, 0, angle}, seconds).SetEase(settings.idleEase);
    };
    const float angle = settings.idleAngle;
    // With the default settings, and a Yoyo loop taken as one swing, a round lasts 0.08 + 3 × 0.12
    // + 0.08 + 0.48 = 1 s, and three rounds are played.
    shake = buttonAnimateTarget.NewSequence()
                .Append(turn(angle, settings.idleInDuration))
                .Append(turn(-angle, settings.idleLoopDuration).SetLoops(settings.fullLoopsCount, LoopType::Yoyo))
                .Append(turn(0, settings.idleOutDuration))
                .AppendInterval(settings.idleStepDelay)
                .SetLoops(settings.idleLoopsCount)
                .SetDelay(settings.idleDelay);
}

void UIExtraColumnButtonHint::StopShaking() {
    // Killing the sequence can leave the button at any angle, so it is turned upright by hand.
    shake.Kill();
    buttonAnimateTarget.rotation = Vec3(0);
}

}  // namespace PL
