/*
 * Drives the garage scene by passing each request on to the car view, the two labels and the car
 * animator, and pairs the car's movements with sound and vibration. SetupView comes first for a
 * new car, since it loads the looks and sets the starting percentage that UpdateProgress later
 * moves on from.
 */
#include "daily/workshop/view/workshop_view.h"

#include "api/device/feedback_service.h"
#include "api/device/sound_service.h"
#include "daily/workshop/workshop_presenter.h"

namespace PL {

UIWorkshopView::UIWorkshopView(Node& parent, const Props& place, const Services& services)
    : Widget(parent, place),
      services(services),
      garage(Add<Image>({.image = "workshop/garage", .at = {0, 40}})),
      backTint(Add<Image>({.image = "ui/soft/glow", .size = {1300, 900}, .color = Theme::night.WithAlpha(0.85f)})),
      carView(Add<UICarView>()),
      progressLabel(Add<UIProgressLabel>(Props{.at = {190, -300}})),
      rarityLabel(Add<UIRarityLabel>(Props{.at = {-150, -300}})),
      carAnimator(Add<UICarAnimator>(carView, carView.boxContainer, services.settings.carAnimator)) {
    carView.SetAt({0, -40});
    backTint.opacity = 0;
}

Task<> UIWorkshopView::SetupView(CarInfo car, int percent) {
    // Hidden before the wait, so the previous car does not stay on screen while the looks load. If
    // the load throws, the lines after it are skipped and the labels keep their old values.
    carView.Hide();
    backTint.opacity = 0;
    const auto settings = co_await services.presenter.GetViewSettings(car);
    carView.InitView(settings->settings, percent);
    progressLabel.UpdateProgress(percent);
    rarityLabel.Init(car.Rarity());
}

void UIWorkshopView::ShowOnlyContainerView() {
    backTint.opacity = 0;
    carView.ShowOnlyContainer();
    progressLabel.SetActive(false);
    rarityLabel.SetActive(false);
}

void UIWorkshopView::ShowCarView(bool withLabels) {
    carView.Show();
    progressLabel.SetActive(withLabels);
    rarityLabel.SetActive(withLabels);
}

void UIWorkshopView::UpdateProgress(int amount) {
    progressLabel.UpdateProgress(amount);
    // The hold button's drain rate stands for the length of each step of the mask, as in the shipped tuning.
    carView.UpdateProgress(static_cast<float>(amount), services.settings.holdButton.fillSpeed);
    carAnimator.PlayBounce();
}

void UIWorkshopView::PlayAccentCarAnimation() {
    backTint.FadeTo(1, durationToShowBackTint);
    carAnimator.PlayAccentAnimation();
    Play(Sound::CarCompleteRepair);
}

void UIWorkshopView::PlayCarCompleteEffects() {
    carAnimator.PlayCompleteEffects();
    Play(Sound::CarBeep);
    // Goes straight to the sound service, because Play above has already vibrated once for this
    // moment.
    services.sound.Play(Sound::LevelComplete);
}

void UIWorkshopView::PlayCarDriveAwayAnimation(Callback callback) {
    Play(Sound::CarDriveAway);
    // The second callback captures this view, so the view must still exist when the animator calls
    // it.
    carAnimator.PlayUnlockAnimation(std::move(callback), [this] { Play(Sound::ShowNewCar); });
}

void UIWorkshopView::Play(Sound sound) {
    services.sound.Play(sound);
    services.feedback.CustomVibrate(FeedbackType::SoftImpact);
}

Widget& UIWorkshopView::CarPlace() const {
    return carView;
}

}  // namespace PL
