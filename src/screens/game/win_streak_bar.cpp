/*
 * Shows a streak as a row of round markers over a slider, and stays hidden for game types whose
 * levels controller is not a streak. Check runs on enabling and on each change of game type; it
 * drops the old listeners, finds the new controller and has Build make the markers. After that the
 * controller's events drive it: a won step fills its marker, moves the slider and then recolours
 * the row, in a chain of callbacks. The members levels and currentItem may both be null, and the
 * callbacks that can come late check for that.
 */
#include "screens/game/win_streak_bar.h"

#include <algorithm>

#include "api/device/sound_service.h"
#include "api/puzzle/levels_controller.h"
#include "engine/canvas/slider.h"

namespace PL {
namespace {

// Shared by the slider and the row of markers, so that each marker stands over its value on the
// slider.
constexpr float barWidth = 560;

}  // namespace

UIWinStreakProgressBarItem::UIWinStreakProgressBarItem(Node& parent)
    : Widget(parent, {.size = {84, 84}}),
      borderImage(Add<Image>({.image = "ui/circle", .size = {80, 80}, .color = Theme::night.WithAlpha(0.6f)})
                      .Add<Image>({.image = "workshop/streak_border"})),
      filledImage(Add<Image>({.image = "workshop/streak_fill"})),
      checkmarkImage(Add<Image>({.image = "ui/icon_check", .size = {54, 54}})) {
    checkmarkImage.SetActive(false);
}

// Ends a colour change under way and starts from the colours on screen, so an interrupted change
// goes on without a jump. Without animation onCompleted runs before the method returns; otherwise
// it runs when the tween ends.
void UIWinStreakProgressBarItem::SetState(Color borderColor, Color fillColor, bool animate,
                                          std::function<void()> onCompleted) {
    colorTween.Kill();
    if (!animate) {
        borderImage.color = borderColor;
        filledImage.color = fillColor;
        // Empty by default, and calling an empty std::function throws.
        if (onCompleted) {
            onCompleted();
        }
        return;
    }
    const Color borderFrom = borderImage.color;
    const Color fillFrom = filledImage.color;
    // Captured by value, because the parameters and locals are gone by the time the tween runs.
    colorTween = Animate(colorAnimationDuration, [=, this](float t) {
                     borderImage.color = Lerp(borderFrom, borderColor, t);
                     filledImage.color = Lerp(fillFrom, fillColor, t);
                 }).OnComplete([done = std::move(onCompleted)] {
        if (done) {
            done();
        }
    });
}

void UIWinStreakProgressBarItem::SetCheckmarkEnabled(bool value) {
    checkmarkImage.SetActive(value);
}

void UIWinStreakProgressBarItem::SetNormalScale() {
    scaleTween.Kill();
    scale = Vec3(1);
}

// Grows to scaleEndValue and shrinks back to 1, half of the duration each way: with the defaults,
// to 1.3 in 0.5 seconds and back in another 0.5.
void UIWinStreakProgressBarItem::AnimateBounce() {
    scaleTween.Kill();
    scaleTween = NewSequence()
                     .Append(ScaleTo(scaleEndValue, scaleAnimationDuration / 2))
                     .Append(ScaleTo(1, scaleAnimationDuration / 2));
}

// Unlike AnimateBounce, leaves the marker at its larger size.
void UIWinStreakProgressBarItem::AnimateScaleUp() {
    scaleTween.Kill();
    scaleTween = ScaleTo(scaleEndValue, scaleAnimationDuration / 2);
}

UIWinStreakProgressBar::UIWinStreakProgressBar(Node& parent, const Props& place,
                                               IGameTypeController& gameTypeController, ISoundService& sound)
    : Widget(parent, place),
      unlockedColors{Color::Hex(0x4fd2f7), Color::Hex(0xffd824), Color::Hex(0xff8a1c), Color::Hex(0xc2146b),
                     Color::Hex(0x12934e), Color::Hex(0x2b62e8), Color::Hex(0xa95cf0), Color::Hex(0xee3330)},
      gameTypeController(gameTypeController),
      sound(sound),
      view(Add<UIView>()),
      slider(view.Add<Slider>({.size = {barWidth, 26}})),
      itemsContent(view.Add<Widget>({.size = {barWidth, 84}})) {
    // Only the inner view is hidden. The bar itself stays enabled, so that it still hears the game
    // type change.
    view.Hide();
}

void UIWinStreakProgressBar::OnEnable() {
    WhileEnabled().Listen(gameTypeController.gameTypeChanged, [this] { Check(); });
    Check();
}

void UIWinStreakProgressBar::Check() {
    // The cast gives null when the current controller does not run a streak, and that alone
    // decides whether the bar shows.
    levels = dynamic_cast<IWinStreakLevelsController*>(&gameTypeController.LevelsController());
    // Cleared before anything is connected, or a second streak would add its listeners to those of
    // the first and each step would be handled twice.
    levelListeners.Clear();
    sliderTween.Kill();
    flash.Kill();
    if (levels == nullptr) {
        view.Hide();
        return;
    }
    levelListeners += levels->stepCompleted.Connect([this] { OnStepCompleted(); });
    levelListeners += levels->levelCompleted.Connect([this] { OnStreakCompleted(); });
    // The run is set up when its level loads, after the game type has changed.
    levelListeners += levels->levelsToCompleteChanged.Connect([this] { Build(); });
    view.Show();
    Build();
}

// Makes the whole row anew. Needs levels to be set: Check tests it first, and the listener that
// also leads here is cleared with the others.
void UIWinStreakProgressBar::Build() {
    for (UIWinStreakProgressBarItem* item : items) {
        item->Destroy();
    }
    items.clear();
    // It would otherwise point to a destroyed marker. Until Colour sets it again, OnStepCompleted
    // does nothing.
    currentItem = nullptr;
    const int steps = levels->StepsCountToComplete();
    for (int i = 0; i < steps; ++i) {
        // Spreads the markers evenly around the middle: with 5 steps they stand at -280, -140, 0,
        // 140 and 280. A single marker goes to 0, which also avoids a division by zero.
        const float x = steps > 1 ? barWidth * (static_cast<float>(i) / static_cast<float>(steps - 1) - 0.5f) : 0;
        auto& item = itemsContent.Add<UIWinStreakProgressBarItem>();
        item.SetAt({x, 0});
        item.SetState(lockedColor, lockedColor, false);
        items.push_back(&item);
    }
    // Five markers give the range 0 to 4, so that value i lies under marker i. A single one gets 0
    // to 1, as the range would otherwise be empty.
    slider.SetRange(0, static_cast<float>(std::max(steps - 1, 1)));
    slider.SetValue(static_cast<float>(levels->CurrentStepsProgress()));
    if (levels->CurrentStepsProgress() != 0) {
        Colour(false);
        // Null when the progress is past the last marker, for then Colour finds none to make
        // current.
        if (currentItem != nullptr) {
            currentItem->AnimateBounce();
        }
    } else {
        // A fresh streak starts fully locked. After 0.25 seconds the slider flashes for 0.5, and
        // only then does the first marker take its colour.
        After(firstStepAnimationDelay, [this] { Flash([this] { Colour(true); }); });
    }
}

// With a progress of 2 out of 5, markers 0 and 1 are filled, marker 2 gets its ring only and
// becomes current, and 3 and 4 stay locked. Once the progress reaches the count, no marker matches
// and currentItem keeps its old value.
void UIWinStreakProgressBar::Colour(bool animate) {
    // The delayed start in Build may arrive here after the streak has been left.
    if (levels == nullptr) {
        return;
    }
    const int progress = levels->CurrentStepsProgress();
    for (int i = 0; i < std::ssize(items); ++i) {
        // The colours repeat after the eighth, so marker 8 looks like marker 0.
        const Color own = unlockedColors[static_cast<size_t>(i) % unlockedColors.size()];
        if (i < progress) {
            items[i]->SetState(own, own, animate);
        } else if (i == progress) {
            items[i]->SetState(own, lockedColor, animate);
            currentItem = items[i];
            if (animate) {
                currentItem->AnimateBounce();
            }
        } else {
            items[i]->SetState(lockedColor, lockedColor, animate);
        }
    }
}

void UIWinStreakProgressBar::Flash(std::function<void()> then) {
    flash.Kill();
    Panel& background = slider.background;
    flash = NewSequence()
                .Append(background.FadeTo(sliderHighlightTargetValue, sliderHighlightDuration / 2))
                .Append(background.FadeTo(sliderHighlightInitialValue, sliderHighlightDuration / 2))
                .AppendCallback(std::move(then));
}

void UIWinStreakProgressBar::OnStepCompleted() {
    if (currentItem == nullptr) {
        return;
    }
    const auto position = std::ranges::find(items, currentItem) - items.begin();
    const Color own = unlockedColors[static_cast<size_t>(position) % unlockedColors.size()];
    // Each stage starts the next: the marker fills, the slider moves to the new progress, and then
    // Colour picks the next current marker.
    currentItem->SetState(own, own, true, [this] { MoveSlider([this] { Colour(true); }); });
    currentItem->AnimateBounce();
    sound.Play(Sound::ItemMoveDown);
    sound.Play(Sound::LevelComplete);
}

void UIWinStreakProgressBar::OnStreakCompleted() {
    MoveSlider([this] {
        for (int i = 0; i < std::ssize(items); ++i) {
            const Color own = unlockedColors[static_cast<size_t>(i) % unlockedColors.size()];
            items[i]->SetState(own, own, true);
        }
        // Still the marker of the last step won, which therefore gets the checkmark and stays
        // enlarged.
        if (currentItem != nullptr) {
            currentItem->SetCheckmarkEnabled(true);
            currentItem->AnimateScaleUp();
        }
        sound.Play(Sound::ItemMoveDown);
    });
}

// Starts from where the slider stands now, so a move that is cut short goes on from there. When
// the streak has been left, then is not called.
void UIWinStreakProgressBar::MoveSlider(std::function<void()> then) {
    sliderTween.Kill();
    // A marker's colour may finish turning after the streak has been left.
    if (levels == nullptr) {
        return;
    }
    sliderTween = TweenValue(slider.Value(), static_cast<float>(levels->CurrentStepsProgress()), sliderAnimateTime,
                             [this](float value) { slider.SetValue(value); })
                      .OnComplete(std::move(then));
}

}  // namespace PL
