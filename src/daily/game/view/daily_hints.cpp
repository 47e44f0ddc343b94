/*
 * Runs the finger as a small state machine: isWanted keeps what the service asks for, isActive
 * what is shown. The service's signal and the end of a popup meet in ShowWhenUncovered, which
 * shows the finger and starts its countdown, while ActivateHint does the fading and tapping. The
 * button's messages share one bubble, and the first-time ones leave a preference key behind so
 * that they don't come back.
 */
#include "daily/game/view/daily_hints.h"

#include "api/daily/daily_game_hints.h"
#include "core/persistence/preference_keys.h"
#include "core/persistence/prefs_persistence.h"
#include "engine/canvas/image.h"
#include "engine/scene/scene.h"
#include "engine/services/strings.h"
#include "ui/popup_manager.h"

namespace PL {

UIAnimatedFingerHint::UIAnimatedFingerHint(Node& parent, const Props& place, const IDailyGameHintService* hints,
                                           const UIPopupManager* popups)
    : Widget(parent, place),
      container(Add<Widget>()),
      hints(hints),
      popups(popups),
      idle(Add<UIIdleMotion>([this](bool moves) { moves ? tapping.Play() : tapping.Pause(); })) {
    container.Add<Image>({.image = "tutorial/finger", .at = {40, -70}});
    // Both the widget and its container let touches through, so the finger doesn't take the tap
    // meant for what lies under it.
    container.blocksRaycasts = false;
    blocksRaycasts = false;
    container.opacity = 0;
    container.SetActive(false);
}

void UIAnimatedFingerHint::OnEnable() {
    if (hints == nullptr) {
        return;
    }
    Scope& scope = WhileEnabled();
    scope.Listen(hints->onMainButtonFingerHintActive, [this](bool value) {
        isWanted = value;
        pendingHide.Kill();
        value ? ShowWhenUncovered() : ActivateHint(false);
    });
    if (popups != nullptr) {
        scope.Listen(popups->popupShow, [this](const UIPopupView&) {
            if (isActive) {
                // Shown again in full once the popup has gone.
                ActivateHint(false);
            }
        });
        scope.Listen(popups->popupHide, [this](const UIPopupView&) { ShowWhenUncovered(); });
    }
}

void UIAnimatedFingerHint::ShowWhenUncovered() {
    // After the countdown isWanted is false, so a popup that closes later doesn't bring the finger
    // back.
    if (!isWanted || isActive || (popups != nullptr && popups->IsAnyPopupActive())) {
        return;
    }
    ActivateHint(true);
    // With the default values this is 0.8 * 3 = 2.4 seconds.
    pendingHide = DelayedCall(clipLength * static_cast<float>(amountToPlayFingerAnimation), [this] {
                      isWanted = false;
                      ActivateHint(false);
                  }).SetUnscaled();
}

void UIAnimatedFingerHint::OnDisable() {
    if (hints != nullptr) {
        isWanted = false;
        ActivateHint(false);
    }
}

void UIAnimatedFingerHint::ActivateHint(bool value) {
    isActive = value;
    tapping.Kill();
    fading.Kill();
    if (!value) {
        pendingHide.Kill();
        fading = container.FadeTo(0, 0.2f).OnComplete([this] { container.SetActive(false); });
        return;
    }
    container.SetActive(true);
    // A killed tap can leave the container midway, so each show starts from the rest position.
    container.SetAt({0, 0});
    fading = container.FadeTo(1, 0.2f);
    tapping = NewSequence()
                  .Append(container.MoveTo(Vec2(-18, 26), clipLength / 2).SetEase(Ease::InOutSine))
                  .Append(container.MoveTo(Vec2(0, 0), clipLength / 2).SetEase(Ease::InOutSine))
                  .SetLoops(endless);
    // The idle callback may have fired before this sequence existed, so a new one has to be paused
    // here.
    if (!idle.Moves()) {
        tapping.Pause();
    }
}

void UIDailyButtonHints::ShowDisableDailyHint(int availableLevel) {
    Show(GetScene().strings.Format("daily.hint.available.level", availableLevel));
}

void UIDailyButtonHints::ShowFirstTimeDailyHint() {
    ShowOnce(PreferenceKeys::dailyButtonHelpOneTimeHintKey, "daily.hint.need.help");
}

void UIDailyButtonHints::ShowFirstTimeGarageHint() {
    ShowOnce(PreferenceKeys::dailyButtonGarageHintKey, "daily.hint.open.garage");
}

// The presence of the key decides, not the value saved under it.
void UIDailyButtonHints::ShowOnce(const char* key, const char* text) {
    if (!persistence.HasKey(key)) {
        Show(bubble.Localize(text));
        persistence.Save(key, true);
    }
}

void UIDailyButtonHints::Show(std::string text) {
    bubble.SetHintText(std::move(text));
    bubble.ShowAnimated();
}

}  // namespace PL
