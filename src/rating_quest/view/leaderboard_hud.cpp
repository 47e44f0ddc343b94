/*
 * Drives the quest's controls on the game screen: whether they show, the button into the
 * standings, and the bar of three stars. The views hold little data of their own; an event only
 * tells them to look again, and they then read the quest's model, results or progress values. The
 * end of a level reaches the bar and the button's animator through the same event. Each lit star
 * then adds a pulse to the animator, moves itself into the button's space to fly there, and on
 * landing returns to the bar and clears the count.
 */
#include "rating_quest/view/leaderboard_hud.h"

#include <algorithm>
#include <cmath>

#include "api/device/feedback_service.h"
#include "api/device/sound_service.h"
#include "api/puzzle/levels_controller.h"
#include "core/dev_log.h"
#include "rating_quest/rating_constants.h"
#include "rating_quest/rating_quest_installer.h"
#include "rating_quest/view/rating_popups.h"
#include "ui/controls/hud_labels.h"
#include "ui/popup_manager.h"

namespace PL {

using namespace RatingQuestConstants;

namespace {

constexpr float barWidth = 540;
constexpr float segmentGap = 8;
constexpr int segments = 3;

// The two gaps come off the bar before it is split: (540 - 8 * 2) / 3 is about 174.67.
float SegmentWidth() {
    return (barWidth - segmentGap * (segments - 1)) / segments;
}

// Gives the middle of a segment, measured from the middle of the bar. Index 0 gives about -182.67,
// index 1 gives 0 and index 2 about 182.67, so the row is symmetric.
float SegmentX(int index) {
    return -barWidth / 2 + SegmentWidth() / 2 + static_cast<float>(index) * (SegmentWidth() + segmentGap);
}

}  // namespace

LeaderboardObjectVisibility::LeaderboardObjectVisibility(Node& parent, const RatingQuestViewServices& services,
                                                         std::function<void(bool)> setShown)
    : Node(parent), services(services), setShown(std::move(setShown)) {
    Listen(services.model.IsActive().changed, [this] { UpdateVisibility(); });
    Listen(services.quest.activation.onActivationChanged, [this] { UpdateVisibility(); });
    // Sets the starting state at once, without waiting for either signal.
    UpdateVisibility();
}

// Both signals lead here, and the answer is read from the model each time, so it does not matter
// which of them fires first or how often.
void LeaderboardObjectVisibility::UpdateVisibility() {
    setShown(services.model.IsActive().Value());
}

LeaderboardButtonAnimator::LeaderboardButtonAnimator(Node& parent, const Props& props,
                                                     const RatingQuestViewServices& services)
    : Widget(parent, props),
      services(services),
      sparkle(Add<Image>({.image = "ui/soft/glow", .size = {260, 260}, .color = Theme::gold})),
      starsParticleSystem(Add<ParticleSystem>({.images = {"ui/sparkle"},
                                               .loop = true,
                                               .duration = 0.5f,
                                               .rate = 24,
                                               .area = {150, 150},
                                               .radius = {40, 70},
                                               .lifetime = {0.4f, 0.8f},
                                               .speed = {60, 160},
                                               .drag = 1.5f,
                                               .size = {18, 36},
                                               .spin = {-180, 180},
                                               .palette = {Theme::white, Theme::gold, Color::Hex(0xffe873)},
                                               .sizeOverLife = {{0, 0.4f}, {0.3f, 1}, {1, 0}},
                                               .additive = true})) {
    sparkle.additive = true;
    sparkle.opacity = 0;
}

void LeaderboardButtonAnimator::OnEnable() {
    WhileEnabled().Listen(services.progressBar.onLevelCompleted, [this] { StartFinishAnimation(); });
}

// The glow and the sparks start at once, while the pulse waits for the stars to be counted. With
// the default timings the first star lands after 0.3 s of delay, 0.4 s of squash and 1 s of
// flight, at 1.7 s, and its landing clears the count. The count is read at 1.2 s, so raising this
// delay past the first landing would lose pulses.
void LeaderboardButtonAnimator::StartFinishAnimation() {
    sparkle.opacity = 0.8f;
    starsParticleSystem.Play();
    After(animationDelay, [this] { PlayFinishAnimation(); });
}

void LeaderboardButtonAnimator::PlayFinishAnimation() {
    pulse.Kill();
    Sequence sequence = NewSequence();
    // The count is used up here, while the sequence is built, so a landing star that clears it
    // later does not cut the pulses short. A level that ends with no lit star still gives one
    // pulse. Three stars give three of 0.1 + 0.15 s, 0.75 s in all.
    for (int loop = 0; loop < std::max(1, loopAmount); ++loop) {
        sequence = sequence.Append(ScaleTo(buttonContainerScale, buttonContainerScaleIntervalFirst))
                       .Append(ScaleTo(Vec3(1), buttonContainerScaleIntervalSecond));
    }
    // The glow fades only after the last pulse, and the sparks, which loop, run until this stops
    // them.
    pulse = sequence.Append(sparkle.FadeTo(0, 0.3f)).OnComplete([this] { starsParticleSystem.Stop(); });
}

LeaderboardButtonView::LeaderboardButtonView(Node& parent, const Props& props, const RatingQuestViewServices& services,
                                             const ILevelsController& levels)
    : Widget(parent, props),
      services(services),
      levels(levels),
      leaderboardPositionSettings{{Color::Hex(0xfff1a8), ButtonColor::Orange, true},
                                  {Theme::white, ButtonColor::Blue, false},
                                  {Theme::white, ButtonColor::Red, false},
                                  {Theme::white, ButtonColor::Violet, false}},
      buttonAnimator(Add<LeaderboardButtonAnimator>(Widget::Props{.anchor = Anchor::fill}, services)),
      button(buttonAnimator.Add<Button>({.name = "hud.leaderboard",
                                         .size = props.size,
                                         .color = ButtonColor::Violet,
                                         .onClick = [this] { OpenLeaderboard(); }})),
      // Perched on the top left corner, in front of any seasonal trim along the top edge, and clear of the trophy
      // and the place beside it.
      crownImage(button.face.Add<Image>(
          {.image = "rating/crown", .at = {16, -2}, .size = {54, 40}, .anchor = Anchor::topLeft})),
      leaderboardPositionText(button.face.Add<Label>(
          {.at = {36, 8}, .size = {68, 60}, .style = TextStyle::Title, .fontSize = 50, .wrap = false})),
      timer(button.face.Add<UITimer>(
          Label::Props{.at = {0, -39}, .size = {props.size.x - 16, 34}, .style = TextStyle::Light, .fontSize = 30},
          services.clock)),
      badge(button.Add<Image>(
          {.image = "ui/badge_check", .at = {-8, -8}, .size = {56, 56}, .anchor = Anchor::topRight})) {
    button.face.Add<Image>({.image = "rating/trophy", .at = {-30, 4}, .size = {52, 52}});
    crownImage.rotation.z = 20;
    badge.SetActive(false);
}

void LeaderboardButtonView::OnEnable() {
    Scope& scope = WhileEnabled();
    scope.Listen(levels.levelLoaded, [this] { UpdateButtonView(); });
    scope.Listen(services.model.questModelUpdated, [this] { UpdateButtonView(); });
    scope.Listen(services.quest.results.rewardsApplied, [this] { UpdateButtonView(); });
    scope.Listen(services.quest.results.resultsCleared, [this] { UpdateButtonView(); });
    // The end of the quest draws near by time alone, with no change in the model, so the badge is
    // checked on the timer's ticks too.
    scope.Listen(timer.onTick, [this] { RefreshBadge(); });
    // The quest is set up before it counts as active, so the first level would otherwise show nothing.
    scope.Listen(services.model.IsActive().changed, [this] { UpdateButtonView(); });
}

// Both parts are needed: callers read the time range through its pointer straight after this
// returns true.
bool LeaderboardButtonView::IsRunning() const {
    return services.model.IsActive().Value() && services.model.QuestTimeRange() != nullptr;
}

// Does nothing while no quest runs, so the last look stays until the next update.
void LeaderboardButtonView::UpdateButtonView() {
    if (!IsRunning()) {
        return;
    }
    const int place = services.model.MainPlayerPosition();
    // Clamping maps the place onto the four looks: place 1 takes index 0, place 3 index 2, and
    // place 7 is clamped to 4 and takes index 3. The label still shows the real place, 7.
    const PrizePositionSettings& row = leaderboardPositionSettings[static_cast<size_t>(std::clamp(place, 1, 4) - 1)];
    leaderboardPositionText.SetText(std::to_string(place));
    leaderboardPositionText.look.color = row.color;
    crownImage.SetActive(row.showCrown);
    button.SetColor(row.background);
    // The timer gets a function rather than a value, and the function looks up the range afresh on
    // each call. It has to check for a missing range itself, as the quest may end after this
    // setup.
    timer.Setup(
        [this] {
            const GameQuestTimeRange* range = services.model.QuestTimeRange();
            return services.model.IsActive().Value() && range != nullptr ? range->RemainingTime() : TimeSpan();
        },
        false);
    RefreshBadge();
}

void LeaderboardButtonView::RefreshBadge() {
    if (!IsRunning()) {
        return;
    }
    // The pointer is valid here only because of the check above.
    const bool ending = services.model.QuestTimeRange()->RemainingTime().TotalMinutes() <= minutesThresholdToAlert;
    const bool results = services.quest.results.Available();
    badge.SetActive(ending || results);
    if (ending || results) {
        // When both reasons hold, the nearing end wins over a waiting result.
        badge.SetImage(ending ? "ui/badge_attention" : "ui/badge_check");
    }
}

void LeaderboardButtonView::OpenLeaderboard() {
    services.quest.analytics.TrackRatingOpen(RatingQuestAnalytics::OpenPoint::Gameplay);
    UIPopupView& popup = services.popups.Create(UIPopup::Leaderboard);
    // The connection exists only once the callback has been handed over, so the callback reaches
    // it through shared storage. It drops the connection on the first hide, and so refreshes the
    // button once per opening.
    auto listener = std::make_shared<Connection>();
    *listener = popup.onHide.Connect(IfAlive([this, listener](UIPopupView& /*view*/) {
        *listener = {};
        UpdateButtonView();
    }));
}

ProgressBarStar::ProgressBarStar(Node& parent, const Props& props, int starState)
    : Widget(parent, props),
      starState(starState),
      container(Add<Image>({.image = "ui/star_empty", .size = props.size})),
      activeStar(container.Add<Image>({.image = "ui/star", .size = props.size})),
      shineStar(container.Add<Image>({.image = "ui/soft/glow", .size = props.size * 1.6f, .color = Theme::gold})),
      starTrail(activeStar.Add<Trail>({.width = props.size.x * 0.6f,
                                       .lifetime = 0.35f,
                                       .color = Theme::gold.WithAlpha(0.8f),
                                       .order = -1,
                                       .additive = true,
                                       .emitting = false})) {
    activeStar.opacity = 0;
    shineStar.additive = true;
    shineStar.opacity = 0;
}

// The bar calls this for every star on each refresh, so an unchanged state must return early or
// the pulse would restart with every move. The three steps run one after another, each half of the
// duration: 0.15 s each, 0.45 s in all.
void ProgressBarStar::ActivateStar(bool isActive) {
    if (isActive == isActiveState) {
        return;
    }
    isActiveState = isActive;
    pulse.Kill();
    pulse = NewSequence()
                .Append(container.ScaleTo(Vec3(scale), duration / 2))
                .Append(activeStar.FadeTo(isActive ? 1 : 0, duration / 2))
                .Append(container.ScaleTo(Vec3(1), duration / 2));
}

// A shake cut short may leave the star tilted, so the rotation is reset before the new one starts.
// After a 0.7 s wait come three rounds of one second each: 0.08 s out, three swings of 0.12 s,
// 0.08 s back and 0.48 s of rest.
void ProgressBarStar::Shake() {
    shake.Kill();
    container.rotation = Vec3(0);
    constexpr float angle = 6;
    Sequence sequence = NewSequence().AppendInterval(0.7f);
    for (int loop = 0; loop < 3; ++loop) {
        sequence = sequence.Append(container.RotateTo({0, 0, angle}, 0.08f).SetEase(Ease::InOutSine));
        // Three swings to and fro, so that the star comes to rest from the other side.
        for (int swing = 0; swing < 3; ++swing) {
            const float to = swing % 2 == 0 ? -angle : angle;
            sequence = sequence.Append(container.RotateTo({0, 0, to}, 0.12f).SetEase(Ease::InOutSine));
        }
        sequence = sequence.Append(container.RotateTo(Vec3(0), 0.08f).SetEase(Ease::InOutSine)).AppendInterval(0.48f);
    }
    shake = sequence;
}

// The count goes up at once, before any delay, because the animator reads it while the stars are
// still under way.
void ProgressBarStar::PlayFinishAnimation(float delay, LeaderboardButtonAnimator& target, IFeedbackService& feedback) {
    target.AddLoop();
    // It comes back under the glow, which flashes over it.
    const size_t siblingIndex = activeStar.SiblingIndex();
    activeStar.SetParent(target.ButtonContainer());
    activeStar.MoveToFront();
    // The flash marks where the star leaves from, at once and whatever the delay.
    shine.Kill();
    shine = NewSequence().Append(shineStar.FadeTo(1, shineFadeDuration)).Append(shineStar.FadeTo(0, shineFadeDuration));
    flight.Kill();
    // Read after the change of parent, so the flight runs in the button's space and ends at its
    // origin.
    const Vec3 start = activeStar.position;
    const Handle<LeaderboardButtonAnimator> button(target);
    const float fly = flyDuration;
    // The move to the button's space is a jump, which must not streak.
    starTrail.Clear();
    starTrail.emitting = true;
    flight =
        NewSequence()
            .AppendInterval(delay)
            .Append(activeStar.ScaleTo({1.4f, 1.4f, 1}, starScaleDuration / 2))
            .Append(activeStar.ScaleTo(Vec3(1), starScaleDuration / 2))
            .Append(activeStar.ScaleTo({1.3f, 0.7f, 1}, starScaleDuration / 2))
            .Append(activeStar.ScaleTo(Vec3(1), starScaleDuration / 2))
            .AppendCallback([this, &feedback, fly] {
                // Timed from take-off: 1 s of flight less 0.1 s puts the tap just before the
                // landing.
                After(fly + jumpHapticTimeOffset, [&feedback] { feedback.CustomVibrate(FeedbackType::LightImpact); });
            })
            .Append(Animate(fly,
                            [this, start](float t) {
                                // A parabola that is zero at both ends and peaks at jumpPower: 75
                                // at a quarter of the way, 100 at the middle. The star doubles in
                                // size up to the middle, then shrinks and fades together: at t =
                                // 0.75 its scale is 1.5 and its opacity 0.5.
                                const float arc = jumpPower * 4 * t * (1 - t);
                                activeStar.position = Lerp(start, Vec3(0), t) + Vec3(0, arc, 0);
                                activeStar.rotation = {0, 0, 360 * t};
                                activeStar.scale =
                                    Vec3(t < 0.5f ? Lerp(1.0f, 2.0f, t * 2) : Lerp(2.0f, 1.0f, t * 2 - 1));
                                activeStar.opacity = t < 0.5f ? 1 : 1 - (t * 2 - 1);
                            })
                        .SetEase(Ease::Linear))
            .AppendCallback([this, button, siblingIndex] {
                starTrail.emitting = false;
                starTrail.Clear();
                activeStar.SetParent(container, false);
                activeStar.SetSiblingIndex(siblingIndex);
                // Set directly rather than through ActivateStar, which would play a pulse. The
                // star is now unlit, so the next refresh that earns it lights it again with the
                // usual animation.
                isActiveState = false;
                activeStar.opacity = 0;
                activeStar.position = Vec3(0);
                activeStar.scale = Vec3(1);
                activeStar.rotation = Vec3(0);
                if (button) {
                    // The first landing clears the count for the next level; later ones only
                    // repeat it.
                    button->ResetAnimation();
                }
            });
}

LeaderboardProgressBarView::LeaderboardProgressBarView(Node& parent, const Props& props,
                                                       const RatingQuestViewServices& services,
                                                       const ILevelsController& levels,
                                                       LeaderboardButtonAnimator& button, UILevelText& levelText)
    : Widget(parent, props),
      services(services),
      levels(levels),
      button(button),
      levelText(levelText),
      stepsAmount(Add<Label>({.at = {-barWidth / 2 - 64, 0},
                              .size = {110, 64},
                              .style = TextStyle::Title,
                              .fontSize = 46,
                              .wrap = false})) {
    Add<Panel>({.size = {barWidth + 24, 44}, .style = PanelStyle::Pill});
    for (int index = 0; index < segments; ++index) {
        auto& track = Add<Image>({.image = "ui/rounded",
                                  .at = {SegmentX(index), 0},
                                  .size = {SegmentWidth(), 26},
                                  .color = Theme::night.WithAlpha(0.45f)});
        auto& fill = track.Add<Image>({.image = "ui/rounded", .anchor = Anchor::fill, .color = Theme::gold});
        fill.fillOrigin = FillOrigin::Left;
        fills.push_back(&fill);
        auto& shine = track.Add<Image>({.image = "ui/rounded", .anchor = Anchor::fill, .color = Theme::white});
        shine.additive = true;
        shine.opacity = 0;
        shines.push_back(&shine);
    }
    // The stars come in a second pass, after all the tracks, because they reach over the gaps. The
    // first stands at about -101 and is 78 wide, so it overlaps the second track, which starts at
    // about -87. Their states run from 1 to 3 and are compared with the current star state.
    for (int index = 0; index < segments; ++index) {
        const float x = SegmentX(index) + SegmentWidth() / 2 - 6;
        stars.push_back(&Add<ProgressBarStar>(Widget::Props{.at = {x, 4}, .size = {78, 78}}, index + 1));
    }
    fillTweens.resize(segments);
}

void LeaderboardProgressBarView::OnEnable() {
    Scope& scope = WhileEnabled();
    scope.Listen(services.progressBar.onUpdateProgressBar, [this] { Refresh(); });
    scope.Listen(services.progressBar.onLevelCompleted, [this] { PlayFinish(); });
    scope.Listen(levels.levelLoaded, [this] { levelText.SetLevelId(levels.Position()); });
}

// Brings the whole bar up to date from one set of values, and leaves it alone when there are none.
void LeaderboardProgressBarView::Refresh() {
    const auto values = services.progressBar.Values();
    if (!values) {
        return;
    }
    const float targets[] = {values->oneStarSliderValue, values->twoStarsSliderValue, values->threeStarsSliderValue};
    for (size_t index = 0; index < fills.size(); ++index) {
        Image& fill = *fills[index];
        // The end of a level fades the fills out, so they are made visible again here.
        fill.opacity = 1;
        // Restarts a fill's tween only when it is not yet at its target, so segments that are
        // already right stay still.
        if (std::abs(fill.fillAmount - targets[index]) > 1e-6f) {
            fillTweens[index].Kill();
            fillTweens[index] = TweenTo(fill.fillAmount, targets[index], valueChangeDuration);
        }
    }
    const int state = static_cast<int>(values->currentStarState);
    for (ProgressBarStar* star : stars) {
        // State 2, for example, lights stars 1 and 2 and puts out star 3.
        star->ActivateStar(star->StarState() <= state);
    }
    const LevelStarsSteps& left = values->stepsForLevelsToGetStars;
    const int leftForStar =
        state == 3 ? left.threeStarsStepsAmount : (state == 2 ? left.twoStarsStepsAmount : left.oneStarStepsAmount);
    // All three segments are empty, so there is nothing to count down; the text and the warning
    // keep their last state.
    if (targets[0] + targets[1] + targets[2] == 0) {
        stepsAmount.opacity = 0;
        return;
    }
    stepsAmount.opacity = 1;
    // The number shown is the level's step amount, but the warning depends on the steps left for
    // the star now held.
    UpdateStepsText(values->levelStepsAmount, leftForStar < stepsAmountToAlertPlayer);
}

void LeaderboardProgressBarView::UpdateStepsText(int value, bool isAlmostFinished) {
    stepsAmount.SetText(std::to_string(value));
    if (isAlmostFinished == isWarning) {
        // Only a change of state goes on from here, so the sound and the shake come once on
        // entering the warning, not on every move within it.
        return;
    }
    isWarning = isAlmostFinished;
    counterTween.Kill();
    colorTween.Kill();
    // Starts from the colour on screen, so a change that interrupts another does not jump.
    const Color from = stepsAmount.look.color;
    const Color to = isAlmostFinished ? almostFinishedColor : currentColor;
    colorTween = Animate(colorChangeDuration, [this, from, to](float t) {
        stepsAmount.look.color = {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
                                  Lerp(from.a, to.a, t)};
    });
    if (!isAlmostFinished) {
        return;
    }
    services.view.sound.Play(Sound::LooseStarSound);
    counterTween = NewSequence()
                       .Append(stepsAmount.ScaleTo(Vec3(1.2f), 0.5f).SetEase(Ease::OutBack))
                       .Append(stepsAmount.ScaleTo(Vec3(1), 0.5f).SetEase(Ease::OutBack));
    // Read without a check: Refresh, the only caller, has already found the values present. A
    // state of 0 matches no star, and then nothing shakes.
    const int state = static_cast<int>(services.progressBar.Values()->currentStarState);
    const auto star = std::ranges::find(stars, state, &ProgressBarStar::StarState);
    if (star != stars.end()) {
        (*star)->Shake();
    }
}

void LeaderboardProgressBarView::PlayFinish() {
    DevLog::Info(LogCategory::Leaderboard, "Play finish animation: LeaderboardProgressBarView");
    services.view.sound.Play(Sound::StarsFlySound);
    // Each segment flashes once as its stars leave, and empties after it.
    for (size_t index = 0; index < fills.size(); ++index) {
        Image& shine = *shines[index];
        NewSequence().Append(shine.FadeTo(0.8f, shineDuration / 2)).Append(shine.FadeTo(0, shineDuration / 2));
        // Waits for the flash to end, then takes the fill away by opacity; its amount is left for
        // Refresh to set.
        fills[index]->FadeTo(0, fadeDuration).SetDelay(shineDuration);
    }
    stepsAmount.opacity = 0;
    float delay = starAnimationDelayStep;
    for (ProgressBarStar* star : stars) {
        if (star->IsActiveState()) {
            star->PlayFinishAnimation(delay, button, services.view.feedback);
            // Grows only for lit stars, so they leave at an even pace: two lit stars start at 0.3
            // and 0.6 s.
            delay += starAnimationDelayStep;
        }
    }
}

}  // namespace PL
