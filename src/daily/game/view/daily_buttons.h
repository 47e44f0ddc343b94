#pragma once

#include "ui/view.h"

namespace PL {

class Button;
class DailyCooldownHelper;
class DailyGameAnalyticsTracker;
class IDailyGameHintService;
class IDailyGameService;
class IEnterDailyGameButtonActivator;
class IFeedbackService;
class IPreferences;
class IPrefsPersistence;
class ISoundService;
class ITimeSource;
class Image;
class UIBubbleHint;
class UICountdownDateTimeText;
class UIDailyButtonHints;
class UIIdleMotion;
class UIPopupManager;
struct AppSettings;

/// The way into the daily game from the main screen. It shows the mascot while today's run waits and the car with a
/// countdown while it doesn't, a lock before the level from which the daily game opens, and nothing in other modes.
class UIEnterDailyGameButton final : public Widget {
public:
    struct Services {
        const AppSettings& appSettings;
        IPreferences& preferences;
        IPrefsPersistence& persistence;
        IDailyGameService& daily;
        const DailyCooldownHelper& cooldown;
        const IEnterDailyGameButtonActivator& activator;
        const DailyGameAnalyticsTracker& analytics;
        const IDailyGameHintService& hints;
        const ITimeSource& timeSource;
        /// The finger waits while any of them covers the button.
        const UIPopupManager& popups;
    };

    UIEnterDailyGameButton(Node& parent, const Props& place, const Services& services);

    float buttonScaleFactor = 1.2f;
    float bouncingDuration = 3;
    int bouncingTimes = 6;
    float changeButtonDuration = 1;
    float showTimerAnimationDuration = 0.6f;
    float timerAnimationAmplitude = 0.7f;
    float timerAnimationPeriod = 0.6f;
    float garageScaleUp = 1.04f;
    float garageAnimTime = 0.75f;

protected:
    void OnEnable() override;

private:
    void Redraw();
    void DrawCar();
    void DrawNubi();
    void PlayPicture(Image& shown, Image& hidden);
    /// Starts the idle sway of the picture shown, or brings it upright.
    void Sway(bool value);
    void ShowCountdown();
    void OnCountdownFinished();
    void CheckActivation();
    void StartBounce();
    void OnClick();
    /// The garage answers a touch before the tap is over.
    void PlayGarageAccent();

    const Services services;
    Widget& buttonContainer;
    Button& button;
    Widget& skeletonGraphicContainer;
    Image& nubi;
    Image& car;
    Image& disabledIcon;
    Widget& countdownTransform;
    UICountdownDateTimeText& countdownDateTimeText;
    UIBubbleHint& bubble;
    UIDailyButtonHints& dailyButtonHints;
    bool isButtonInteractable = false;
    bool animateShow = true;
    Tween bounce;
    Tween pictureTween;
    Image* shownPicture = nullptr;
    Tween sway;
    UIIdleMotion& idle;
    Tween change;
    Tween accent;
};

/// Leaves the daily game at once, back to the main level.
class UIDailyBackButton final : public UIView {
public:
    struct Services {
        IDailyGameService& daily;
        const IDailyGameHintService& hints;
        IFeedbackService& feedback;
        ISoundService& sound;
    };

    UIDailyBackButton(Node& parent, const Props& place, const Services& services);

    float delayToShow = 0.5f;

protected:
    void OnEnable() override;

private:
    const Services services;
    UIBubbleHint& bubble;
    bool wasGuideShowed;
};

}  // namespace PL
