#pragma once

#include "api/device/sound_service.h"
#include "daily/workshop/view/car_view.h"

namespace PL {

class IFeedbackService;
class ISoundService;
class CarInfo;
class IWorkshopViewPresenter;

/// The garage with the car in repair, its progress and its rarity. The daily finish screen and the not-ready popup
/// each hold one, and drive it.
class UIWorkshopView final : public Widget {
public:
    struct Services {
        IWorkshopViewPresenter& presenter;
        IFeedbackService& feedback;
        ISoundService& sound;
        const WorkshopViewSettings& settings;
    };

    UIWorkshopView(Node& parent, const Props& place, const Services& services);

    /// Shows `car` at `percent` once its looks are loaded. Throws when there are none for it.
    Task<> SetupView(CarInfo car, int percent);
    void ShowOnlyContainerView();
    void ShowCarView(bool withLabels);
    void PlayCarDriveAwayAnimation(Callback callback);
    void PlayAccentCarAnimation();
    void SkipAnimation() { carAnimator.Skip(); }
    void UpdateProgress(int amount);
    void PlayCarCompleteEffects();
    /// The car's place, which stays put while the car itself moves.
    Widget& CarPlace() const;

    float durationToShowBackTint = 1;

private:
    void Play(Sound sound);

    const Services services;
    Widget& garage;
    Image& backTint;
    UICarView& carView;
    UIProgressLabel& progressLabel;
    UIRarityLabel& rarityLabel;
    UICarAnimator& carAnimator;
};

}  // namespace PL
