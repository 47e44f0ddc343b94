#pragma once

#include "base/scope.h"
#include "ui/animations/view_animations.h"
#include "ui/controls/bubble_hint.h"
#include "ui/view.h"

namespace PL {

class IDailyGameHintService;
class IPrefsPersistence;
class UIPopupManager;

/// A finger that taps at what it points to. With a hint service it follows that service's finger at the daily button,
/// and goes away by itself after a few taps. Given the popups, it waits while any of them covers the screen, and
/// its taps are counted from when it shows.
class UIAnimatedFingerHint final : public Widget {
public:
    UIAnimatedFingerHint(Node& parent, const Props& place, const IDailyGameHintService* hints = nullptr,
                         const UIPopupManager* popups = nullptr);

    bool IsActive() const { return isActive; }
    void ActivateHint(bool value);

    /// Seconds of one tap of the finger.
    float clipLength = 0.8f;
    int amountToPlayFingerAnimation = 3;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowWhenUncovered();

    Widget& container;
    const IDailyGameHintService* hints;
    const UIPopupManager* popups;
    /// The service asks for the finger, whether or not a popup lets it show yet.
    bool isWanted = false;
    /// A finger left to point at a screen that nobody touches stops tapping, and waits.
    UIIdleMotion& idle;
    bool isActive = false;
    Tween tapping;
    /// One fade at a time, or a hide that is still fading would put away the finger that was shown after it.
    Tween fading;
    Tween pendingHide;
};

/// The bubbles at the daily button: where it opens, and what it offers the first times.
class UIDailyButtonHints final : public Node {
public:
    UIDailyButtonHints(Node& parent, UIBubbleHint& bubble, IPrefsPersistence& persistence)
        : Node(parent), bubble(bubble), persistence(persistence) {}

    void ShowDisableDailyHint(int availableLevel);
    void ShowFirstTimeDailyHint();
    void ShowFirstTimeGarageHint();

private:
    void ShowOnce(const char* key, const char* text);
    void Show(std::string text);

    UIBubbleHint& bubble;
    IPrefsPersistence& persistence;
};

}  // namespace PL
