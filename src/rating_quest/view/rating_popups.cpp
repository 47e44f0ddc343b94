/*
 * Builds the rating quest's popups and its hint layer, and connects their buttons to the quest's
 * services. BindRatingQuestPopups registers a maker for each popup, so a popup is built when the
 * factory calls for it. Constructors lay out the fixed parts, while Show fills in what can differ
 * between showings. The leaderboard popup also asks for the results popup once results are ready.
 * There the player either closes plain results or opens a gift, and the results are cleared only
 * at the end of either path.
 */
#include "rating_quest/view/rating_popups.h"

#include <memory>

#include "api/ads/ads_presenter.h"
#include "api/device/feedback_service.h"
#include "api/device/sound_service.h"
#include "api/rating_quest/rating_quest_model.h"
#include "base/text.h"
#include "economy/gifts/gift_animation.h"
#include "economy/gifts/gift_settings.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/scene/scene.h"
#include "rating_quest/rating_constants.h"
#include "rating_quest/rating_quest_installer.h"
#include "ui/animations/view_animations.h"
#include "ui/popup_manager.h"

namespace PL {

using namespace RatingQuestConstants;

namespace {

/// The restart popup's stars, the middle one raised, all empty until the level's stars are known.
LevelStarsUI::Stars AddStars(Widget& panel) {
    const auto add = [&panel](float x, float y) -> Image& {
        return panel.Add<Image>({.image = "ui/star_empty", .at = {x, y}, .size = {170, 170}});
    };
    // Left, middle, right, which LevelStarsUI fills in this order. Braces evaluate from left to
    // right, so the images are also added to the panel in this order.
    return {add(-190, 290), add(0, 330), add(190, 290)};
}

/// Lets a button be tapped only once the popup has been seen for a moment.
void EnableAfter(Button& button, float seconds) {
    button.SetInteractable(false);
    // The button runs the timer itself, and on the unscaled clock, so a change of the game's time
    // scale does not stretch the wait.
    button.After(seconds, [&button] { button.SetInteractable(true); }, Clock::Unscaled);
}

// Gives zero when no quest is active or its range is absent, so the popup's timer can keep calling
// it after the quest ends.
TimeSpan RemainingWhileActive(const RatingQuestModel& model) {
    const GameQuestTimeRange* range = model.QuestTimeRange();
    return model.IsActive().Value() && range != nullptr ? range->RemainingTime() : TimeSpan();
}

}  // namespace

// The whole popup is built inside the initializer of `closeButton`: a reference member must be
// bound there, and its button needs the frame and the cards first. The lambda is called on the
// spot and returns the button it adds last.
UIRatingQuestInfoPopup::UIRatingQuestInfoPopup(Node& parent, const RatingQuestViewServices& services)
    : UIPopupView(parent, UIPopup::RatingQuestInfo), services(services), closeButton([this]() -> Button& {
          auto& frame = Add<UIDialogFrame>({.size = {880, 1140}, .title = Localize("leaderboard.rules.title")});
          const std::pair<const char*, const char*> rules[] = {{"ui/star", "leaderboard.rules.stars"},
                                                               {"rating/trophy", "leaderboard.rules.climb"},
                                                               {"rating/gift_1", "leaderboard.rules.gifts"}};
          // The rules read as one text, at one size.
          const auto rows = std::make_shared<TextSizeGroup>();
          // The centre of the first card. Each card is 240 high and the step is 260, so the three
          // stand at 350, 90 and -170 with gaps of 20.
          float y = 350;
          for (const auto& [icon, text] : rules) {
              auto& card = frame.panel.Add<Panel>({.at = {0, y}, .size = {780, 240}, .style = PanelStyle::Card});
              card.Add<Image>(
                  {.image = icon, .at = {90, 0}, .size = {120, 120}, .anchor = Anchor::left, .preserveAspect = true});
              card.Add<Label>({.text = Localize(text),
                               .at = {170, 0},
                               .size = {570, 210},
                               .anchor = Anchor::left,
                               .pivot = {0, 0.5f},
                               .style = TextStyle::Body,
                               .align = TextAlign::Left})
                  .JoinGroup(rows);
              y -= 260;
          }
          return frame.panel.Add<Button>({.name = "quest.rules.continue",
                                          .at = {0, -440},
                                          .size = {460, 140},
                                          .text = Localize("leaderboard.rules.continue"),
                                          .onClick = [this] {
                                              // `this->` reaches the member; the plain name would
                                              // mean the constructor's parameter, which this
                                              // lambda does not capture.
                                              this->services.quest.analytics.TrackRatingRulesContinue();
                                              Hide();
                                          }});
      }()) {}

void UIRatingQuestInfoPopup::Show() {
    UIPopupView::Show();
    closeButton.SetActive(true);
    // Needed at each showing, since Dismiss leaves the button disabled.
    EnableAfter(closeButton, interactableDelay);
    services.quest.analytics.TrackRatingRulesShow();
}

void UIRatingQuestInfoPopup::Dismiss() {
    FadeOut();
    // The popup is still on screen while it fades, and a tap in that time must not count.
    closeButton.SetInteractable(false);
}

// The button and its countdown share one face. The countdown is a child of the button, laid over
// the label and icons, and RefreshCooldown decides which of them is seen.
StarsForRewardAdsButtonUI::StarsForRewardAdsButtonUI(Node& parent, const Props& props,
                                                     const RatingQuestViewServices& services)
    : Widget(parent, props),
      services(services),
      button(Add<Button>({.name = "quest.stars",
                          .size = props.size,
                          .anchor = Anchor::center,
                          .color = ButtonColor::Orange,
                          .icon = "ui/icon_ad",
                          .trailingIcon = "ui/star",
                          .onClick = [this] { Tap(); }})),
      cooldownText(button.face.Add<TimerText>(Label::Props{.size = {props.size.x - 40, 80}, .style = TextStyle::Title},
                                              services.timeSource)) {}

void StarsForRewardAdsButtonUI::OnEnable() {
    // The subscriptions last while the widget is enabled. The two refreshes below make up for
    // anything that changed while it was not.
    Scope& scope = WhileEnabled();
    StarsForRewardService& stars = services.quest.starsForReward;
    scope.Listen(stars.starsAmountChanged, [this] { RefreshAmount(); });
    scope.Listen(stars.cooldownStarted, [this] { RefreshCooldown(); });
    scope.Listen(stars.cooldownFinished, [this] { RefreshCooldown(); });
    RefreshAmount();
    RefreshCooldown();
}

void StarsForRewardAdsButtonUI::RefreshAmount() {
    // An amount of 3 reads +3; the star beside it is the trailing icon.
    button.SetText("+" + std::to_string(services.quest.starsForReward.GetStarsAmount()));
}

// Brings the whole button in line with the service's present state, whichever event led here, so
// it can be called at any time and repeated without harm.
void StarsForRewardAdsButtonUI::RefreshCooldown() {
    const StarsForRewardService& stars = services.quest.starsForReward;
    const bool resting = stars.IsInCooldown();
    cooldownText.SetActive(resting);
    button.label.SetActive(!resting);
    button.icon.SetActive(!resting);
    button.trailingIcon.SetActive(!resting);
    opacity = resting ? inactiveAlpha : 1;
    button.SetInteractable(!resting);
    if (const auto end = stars.CooldownEndTime()) {
        // The countdown text only displays time. The button wakes up through the service's
        // `cooldownFinished`, not when the text runs out.
        cooldownText.SetEndTime(*end);
    } else {
        // Without an end time the label stops rewriting itself while hidden.
        cooldownText.Stop();
    }
}

void StarsForRewardAdsButtonUI::Tap() {
    // Read once at the tap and carried through the ad, so that the tracked amount and the granted
    // one agree even if the service's amount changes meanwhile.
    const int amount = services.quest.starsForReward.GetStarsAmount();
    services.quest.analytics.TrackRatingStarsTap(amount);
    services.ads.LoadAndShowRewardedAd(
        AdPlacements::starsAddButton, IfAlive([this, amount](const AdCallbackResult& result) {
            if (result.success) {
                // The points are added in the callback given to GrantAndCount, which leaves the
                // moment of the grant to that service. An ad that did not succeed grants nothing.
                services.quest.starsForReward.GrantAndCount(
                    [this, amount] { services.quest.rating.AddCustomPointsToPlayer(amount); });
            }
        }));
}

// Creates the frame, timer and standings as members, since later methods refresh them. The clock
// icon, info button and star button are added in the body and need no member, as nothing here
// touches them again.
UILeaderboardPopup::UILeaderboardPopup(Node& parent, const RatingQuestViewServices& services)
    : UIPopupView(parent, UIPopup::Leaderboard),
      services(services),
      frame(Add<UIDialogFrame>({.size = {960, 1430},
                                .title = Localize("leaderboard.title"),
                                .ribbon = RibbonColor::Violet,
                                .closeName = "quest.close",
                                .onClose = [this] { Back(); }})),
      timer(frame.panel.Add<UITimer>(
          Label::Props{.at = {40, -150}, .size = {320, 64}, .anchor = Anchor::top, .style = TextStyle::Heading},
          services.clock)),
      dailyLeaderboard(frame.panel.Add<LeaderboardWidget>(
          Widget::Props{.at = {0, -220}, .size = {880, 1080}, .anchor = Anchor::top, .pivot = {0.5f, 1}},
          services.view.sound)) {
    frame.panel.Add<Image>(
        {.image = "ui/icon_clock", .at = {-150, -150}, .size = {60, 60}, .anchor = Anchor::top, .color = Theme::ink});
    // Within the panel's margin, beside the timer and clear of the first row.
    frame.panel.Add<Button>({.name = "quest.info",
                             .at = {84, -150},
                             .size = {88, 84},
                             .anchor = Anchor::topLeft,
                             .color = ButtonColor::Blue,
                             .icon = "ui/icon_question",
                             .onClick = [this] {
                                 // The rules open over the leaderboard, which is not hidden here.
                                 this->services.popups.Create(UIPopup::RatingQuestInfo);
                                 this->services.quest.analytics.TrackRatingRulesTap();
                             }});
    frame.panel.Add<StarsForRewardAdsButtonUI>(
        Widget::Props{.at = {0, 110}, .size = {380, 130}, .anchor = Anchor::bottom}, services);
}

void UILeaderboardPopup::OnStart() {
    // Fills the list once before the listeners are attached; after that, any of the three refresh
    // events below rebuilds it whole.
    BuildList();
    RatingQuestUIInstaller& quest = services.quest;
    // Results can become ready while the popup is open; those that came earlier are picked up by
    // Show.
    Listen(quest.results.resultsPrepared, [this] { TryToConsumeResults(); });
    Listen(quest.management.onStartNewQuest, [this] { BuildList(); });
    Listen(quest.management.onRefreshLeaderboard, [this] { BuildList(); });
    Listen(quest.players.onRefreshLeaderboard, [this] { BuildList(); });
}

void UILeaderboardPopup::Show() {
    UIPopupView::Show();
    if (services.model.IsActive().Value() && services.model.QuestTimeRange() != nullptr) {
        // Decided once per showing: a popup opened before the threshold does not turn to the alert
        // look when the time drops below it.
        const bool alert = services.model.QuestTimeRange()->RemainingTime().TotalMinutes() <= minutesThresholdToAlert;
        // The timer gets a function rather than a value, so it can ask again for the time left.
        timer.Setup([this] { return RemainingWhileActive(services.model); }, alert);
    }
    // Comes after the base Show, because TryToConsumeResults does nothing until the popup is
    // visible.
    TryToConsumeResults();
}

void UILeaderboardPopup::BuildList() {
    LeaderboardWidget::Configuration configuration;
    // The quest's own participants, which a change of the remote size does not alter.
    for (int place = 1; place <= services.model.ParticipantsCount(); ++place) {
        configuration.participantsSortedByPosition.push_back(services.model.GetPlayerRatingAtPosition(place));
    }
    configuration.selectedPlayerPosition = services.model.MainPlayerPosition();
    dailyLeaderboard.Setup(configuration);
}

void UILeaderboardPopup::TryToConsumeResults() {
    // With the popup hidden the results stay with their service, and the next Show tries again.
    if (IsVisible()) {
        services.quest.results.TryToShowResultsPopup();
    }
}

void UILeaderboardPopup::Back() {
    Hide();
    services.quest.analytics.TrackRatingClose();
}

// The restart button has two modes, set by the remote number of extra moves: above zero it costs a
// rewarded ad, otherwise it restarts for free. Show sets the look for the mode and OnRestartClick
// acts on it, so both must test the same value in the same way.
UIRestartPopup::UIRestartPopup(Node& parent, const RatingQuestViewServices& services)
    : UIPopupView(parent, UIPopup::Restart),
      services(services),
      frame(Add<UIDialogFrame>({.size = {860, 960}, .title = Localize("leaderboard.restart.title")})),
      levelStars(Add<LevelStarsUI>(AddStars(frame.panel), services.progressBar, services.model)),
      extraMovesCountText(frame.panel.Add<Label>({.at = {-150, 0}, .size = {200, 110}, .style = TextStyle::Reward})),
      extraMovesText(frame.panel.Add<Label>({.text = Localize(restartAddMoves),
                                             .at = {100, 0},
                                             .size = {360, 110},
                                             .style = TextStyle::Heading,
                                             .align = TextAlign::Left})),
      restartButton(frame.panel.Add<Button>({.name = "quest.restart.yes",
                                             .at = {0, -190},
                                             .size = {500, 140},
                                             .icon = "ui/icon_ad",
                                             .text = Localize("leaderboard.restart.yes"),
                                             .onClick = [this] { OnRestartClick(); }})),
      continueButton(frame.panel.Add<Button>({.name = "quest.restart.no",
                                              .at = {0, -340},
                                              .size = {420, 120},
                                              .color = ButtonColor::Violet,
                                              .text = Localize("leaderboard.restart.no"),
                                              .onClick = [this] { Continue(); }})) {
    // Both captions take one common size, so the longer one does not look smaller than the other.
    TextSizeGroup::Of({&restartButton.label, &continueButton.label});
    frame.panel.Add<Label>({.text = Localize("leaderboard.restart.message"),
                            .at = {0, 140},
                            .size = {740, 120},
                            .style = TextStyle::Body});
}

void UIRestartPopup::Show() {
    UIPopupView::Show();
    // The delay covers the button that declines; the restart button can be tapped at once.
    EnableAfter(continueButton, interactableDelay);
    services.quest.analytics.TrackRestartPopupShow();
    // The constructor has already read the stars, but the player may have earned a different
    // number since.
    levelStars.UpdateView();
    const int extraMoves = services.model.RemoteConfigData().restartPopupExtraMoves;
    extraMovesText.SetActive(extraMoves > 0);
    extraMovesCountText.SetActive(extraMoves > 0);
    // Needs a name, as the placeholders are passed as a pointer and a count, and the string must
    // live through the call.
    const std::string count = std::to_string(extraMoves);
    extraMovesCountText.SetText(FillPlaceholders(Localize("leaderboard.moves_format"), {&count, 1}));
    // An empty name takes the ad icon off when the restart is free.
    restartButton.SetIcon(extraMoves > 0 ? "ui/icon_ad" : "");
}

void UIRestartPopup::OnRestartClick() {
    // No extra moves to offer means no ad to watch.
    if (services.model.RemoteConfigData().restartPopupExtraMoves <= 0) {
        Restart();
        return;
    }
    services.ads.LoadAndShowRewardedAd(AdPlacements::restartPopup, IfAlive([this](const AdCallbackResult& result) {
                                           // After a failed or abandoned ad the popup stays open,
                                           // and the player can try again or continue the level.
                                           if (result.success) {
                                               Restart();
                                           }
                                       }));
}

void UIRestartPopup::Continue() {
    Hide();
    // The restart service hears of the refusal as well as of the restart, so that it learns the
    // player's answer in both cases.
    services.quest.restartPopup.SkipRestart();
    services.quest.analytics.TrackRestartPopupContinue();
}

// Shared by the free restart and the one paid for with an ad.
void UIRestartPopup::Restart() {
    Hide();
    services.quest.restartPopup.Restart();
}

// Builds the scene of the final results once: a backdrop, a circle with rays, confetti, a
// container with the place and its prize, the gift view and the button. In `rewardStyles` the
// Default entry must stay first, because ApplyStyle falls back to the front one. Show, ShowGift
// and ClaimGift then switch between these parts without building anything new.
UILeaderboardResultsPopup::UILeaderboardResultsPopup(Node& parent, const RatingQuestViewServices& services,
                                                     const GiftSettingsProvider& gifts)
    : UIPopupView(parent, UIPopup::LeaderboardResults),
      services(services),
      gifts(gifts),
      rewardStyles{{PlaceState::Default, "rating/trophy", Theme::lavender, Theme::violet, Theme::white, false},
                   {PlaceState::Gold, "rating/gift_1", Theme::gold, Color::Hex(0xb36b00), Color::Hex(0xfff1a8), true},
                   {PlaceState::Silver, "rating/gift_2", Color::Hex(0xdfe6f2), Color::Hex(0x56617a),
                    Color::Hex(0xf4f7fc), false},
                   {PlaceState::Bronze, "rating/gift_3", Color::Hex(0xf0a46a), Color::Hex(0x7a3d12),
                    Color::Hex(0xffe3cc), false}},
      // Whole, since the rays lit even a faint trace of the standings beneath into names that read through the place.
      backdrop(Add<Backdrop>(Theme::night)),
      backCircle(Add<Widget>({.at = {0, backCircleDefaultPosition}})),
      // The light sits above the circle's middle, so that the place stands in it and the gift, lower, does too.
      rays(backCircle.Add<Image>({.image = "ui/soft/rays", .at = {0, 368}, .size = {1500, 1500}})),
      backCircleAnimator(backCircle.Add<UIBackCircleAnimator>(backCircle, services.view.rendering)),
      uiConfetti(Add<ParticleSystem>({.at = {0, 640, 0},
                                      .duration = 0,
                                      .burst = 90,
                                      .area = {700, 40},
                                      .direction = 90,
                                      .spread = 110,
                                      .lifetime = {1.8f, 2.8f},
                                      .speed = {700, 1500},
                                      .gravity = 1300,
                                      .drag = 1.4f,
                                      .size = {16, 28},
                                      .angle = {0, 360},
                                      .spin = {-320, 320},
                                      .tumble = {250, 700},
                                      .alphaOverLife = {{0.75f, 1}, {1, 0}}})),
      rewardContentContainer(Add<Widget>({.at = {0, 120}, .size = {900, 1100}})),
      crown(rewardContentContainer.Add<Image>({.image = "rating/crown", .at = {0, 430}, .size = {180, 135}})),
      rewardIcon(rewardContentContainer.Add<Image>(
          {.image = "rating/trophy", .at = {0, 230}, .size = {280, 280}, .preserveAspect = true})),
      giftPicture(rewardContentContainer.Add<GiftBoxPicture>(Widget::Props{.at = {0, 244}, .size = {290, 290}},
                                                             GiftVisualType::LargeBox)),
      placeText(rewardContentContainer.Add<Label>(
          {.at = {0, -130}, .size = {600, 200}, .style = TextStyle::Title, .fontSize = 170, .wrap = false})),
      levelsText(rewardContentContainer.Add<Label>(
          {.at = {0, -300}, .size = {760, 90}, .style = TextStyle::Light, .fontSize = 52})),
      rewardView(Add<GiftRewardView>(Widget::Props{.anchor = Anchor::fill},
                                     GiftRewardView::Services{gifts, services.view.sound, services.view.feedback})),
      tapToContinueButton(Add<Button>({.name = "quest.results.claim",
                                       .at = {0, -560},
                                       .size = {480, 140},
                                       .text = Localize("leaderboard.results.continue"),
                                       .onClick = [this] { Continue(); }})) {
    // Additive light brightens what lies beneath it, so the low opacity keeps the place readable
    // over the rays.
    rays.additive = true;
    rays.opacity = 0.35f;
    backCircleAnimator.duration = 0.7f;
    rewardContentContainer.Add<Ribbon>(
        {.text = Localize("leaderboard.results.title"), .at = {0, 610}, .width = 900, .color = RibbonColor::Orange});
    rewardContentContainer.Add<Label>({.text = Localize("leaderboard.results.place"),
                                       .at = {0, 30},
                                       .size = {700, 80},
                                       .style = TextStyle::Light,
                                       .fontSize = 56});
    Listen(rewardView.onClaimReward, [this] { ClaimGift(); });
    // Notes the designed height of each row for SpreadRows. It has to follow the ribbon and the
    // label added above, or these two would stay put while the others move. Children that are not
    // widgets are skipped.
    for (const auto& child : rewardContentContainer.Children()) {
        if (auto* row = dynamic_cast<Widget*>(child.get())) {
            rows.emplace_back(row, row->At().y);
        }
    }
    // The button belongs to the popup, not to the container, so the loop does not find it.
    rows.emplace_back(&tapToContinueButton, tapToContinueButton.At().y);
    // A resize can change the canvas's stretch; the call below does the first layout.
    Listen(GetScene().display.resized, [this] { SpreadRows(); });
    SpreadRows();
}

void UILeaderboardResultsPopup::SpreadRows() {
    const float stretch = FindInParents<Canvas>()->Stretch();
    for (const auto& [row, height] : rows) {
        // Always starts from the noted height, not the current one, so repeated resizes do not add
        // up. A row designed at 430 goes to 516 at a stretch of 1.2 and returns to 430 at 1.
        row->SetAt({row->At().x, height * stretch});
    }
}

void UILeaderboardResultsPopup::Show() {
    UIPopupView::Show();
    const QuestResultsInfo* results = services.quest.results.Results();
    // Without results there is nothing to fill in, and the popup keeps what it last held.
    if (results == nullptr) {
        return;
    }
    // The circle rises from below each time, and the results greet the player once it has come to rest.
    backCircle.SetAt({0, backCircleDefaultPosition - 900});
    backCircle.scale = Vec3(0.6f);
    // PlayStartEffects is handed over as the callback for the end of the rise, which keeps the
    // confetti and the sound from starting early.
    backCircleAnimator.PlayAnimation(backCircleDefaultPosition, [this] { PlayStartEffects(); });
    tapToContinueButton.SetActive(true);
    // Dismiss, or an earlier showing, may have left the button in another state, so it is made
    // active and then locked again for the delay.
    EnableAfter(tapToContinueButton, delayToActivateTapButton);
    const std::string levels = std::to_string(results->levels);
    levelsText.SetText(FillPlaceholders(Localize("leaderboard.results.levels"), {&levels, 1}));
    placeText.SetText(std::to_string(results->place));
    ApplyStyle(results->place);
    // Undoes ShowGift, which leaves the gift view on screen and the container switched off.
    rewardView.Hide();
    rewardContentContainer.SetActive(true);
    rewardContentContainer.scale = Vec3(0.7f);
    // OutBack passes the full size slightly before it settles, which gives the content a small
    // bounce.
    rewardContentContainer.ScaleTo(1, 0.45f).SetEase(Ease::OutBack);
    services.quest.analytics.TrackRatingFinalShow(results->place, results->points);
}

void UILeaderboardResultsPopup::PlayStartEffects() {
    services.view.feedback.CustomVibrate(FeedbackType::LightImpact);
    uiConfetti.Play();
    services.view.sound.Play(Sound::RatingFinalShow);
}

void UILeaderboardResultsPopup::Dismiss() {
    FadeOut();
    // A second tap during the fade would run Continue again.
    tapToContinueButton.SetInteractable(false);
}

void UILeaderboardResultsPopup::ApplyStyle(int place) {
    // The cast relies on PlaceState giving the values 1 to 3 to the styles of the first three
    // places. Place 2 casts to the state with value 2, while place 5, or 0, takes Default with the
    // trophy and no crown.
    const auto state = place >= 1 && place <= 3 ? static_cast<PlaceState>(place) : PlaceState::Default;
    const auto found = std::ranges::find(rewardStyles, state, &RewardStyle::state);
    const RewardStyle& style = found != rewardStyles.end() ? *found : rewardStyles.front();
    rewardIcon.SetImage(style.rewardIcon);
    // A place that wins a gift shows the box itself, as it is about to open.
    const QuestResultsInfo* results = services.quest.results.Results();
    // Null in three cases: no results, results without a reward, or a gift id for which the
    // provider has no box. Each of them falls back to the style's icon, so exactly one of the two
    // pictures is active.
    const GiftConfiguration* gift =
        results != nullptr && results->reward ? gifts.GetBoxSettings(results->reward->giftId) : nullptr;
    rewardIcon.SetActive(gift == nullptr);
    giftPicture.SetActive(gift != nullptr);
    if (gift != nullptr) {
        giftPicture.SetLook(gift->giftVisual);
    }
    rays.color = style.particleEffectColor;
    // The confetti repeats the colours of the place, with white added.
    uiConfetti.settings.palette = {style.particleEffectColor, style.textOutlineColor, style.textColor, Theme::white};
    // Each label has its own outline, so the colour of one place never reaches another text.
    placeText.look.outlineColor = style.textOutlineColor;
    placeText.look.color = style.textColor;
    crown.SetActive(style.showCrown);
}

void UILeaderboardResultsPopup::Continue() {
    services.quest.analytics.TrackRatingFinalSkip();
    // The results must outlive this tap when there is a gift: ShowGift reads the reward from them
    // and ClaimGift applies it. Only results without a reward are cleared here.
    if (services.quest.results.ContainReward()) {
        ShowGift();
        return;
    }
    services.quest.results.Clear();
    Hide();
}

// Must be called only while the results hold a reward, which Continue has checked, as the last
// line dereferences both.
void UILeaderboardResultsPopup::ShowGift() {
    // No callback this time, so the confetti and the final sound do not play again.
    backCircleAnimator.PlayAnimation(backCircleGiftPosition);
    tapToContinueButton.SetActive(false);
    rewardContentContainer.SetActive(false);
    // The button is gone by now, so the way on is the gift view's `onClaimReward`, which leads to
    // ClaimGift.
    rewardView.ShowReward(*services.quest.results.Results()->reward);
}

void UILeaderboardResultsPopup::ClaimGift() {
    // The reward is applied here, when it is claimed, and not when the gift is shown.
    services.quest.results.ApplyRewardsAndClear();
    Hide();
}

UIRatingQuestHints::UIRatingQuestHints(Node& parent, RatingQuestHintService& hints)
    : Widget(parent, {.anchor = Anchor::fill}),
      hints(hints),
      background(Add<Backdrop>(Theme::night.WithAlpha(0.55f))),
      bubbleHint(Add<UIBubbleHint>({.at = {0, 430}, .size = {760, 210}, .anchor = Anchor::center, .isUpArrow = true})),
      continueButton(Add<Button>({.name = "quest.hint.continue",
                                  .at = {0, -420},
                                  .size = {380, 130},
                                  .text = Localize("leaderboard.rules.continue"),
                                  .onClick = [this] { HideHint(); }})) {
    // These subscriptions are not tied to the enabled state, because the layer is inactive
    // whenever a hint is waiting to appear. The first rule stops the player with a backdrop and a
    // button; the lost star hint lets play go on.
    Listen(hints.onFirstRuleHint, [this] { ShowHint(ratingQuestHintCompleteLevel, true); });
    Listen(hints.onLostStarHint, [this] { ShowHint(ratingQuestHintLostStar, false); });
    // Starts out of sight until one of the two events arrives.
    SetActive(false);
}

void UIRatingQuestHints::ShowHint(std::string_view textKey, bool withBackground) {
    // Drops the timer of a hint still on screen, which would otherwise cut the new one short.
    pendingHide = {};
    SetActive(true);
    background.SetActive(withBackground);
    // Touches reach the game beneath unless the hint has its backdrop.
    blocksRaycasts = withBackground;
    bubbleHint.SetHintText(Localize(textKey));
    bubbleHint.ShowAnimated();
    continueButton.SetActive(withBackground);
    if (withBackground) {
        EnableAfter(continueButton, interactableDelay);
    }
    // Both kinds of hint leave by themselves after the delay; the button only lets the player
    // close the first kind sooner.
    pendingHide = scheduler.After(delayToHide, [this] { HideHint(); });
}

void UIRatingQuestHints::HideHint() {
    // Reached from the button as well as from the timer. After a tap the timer is still pending
    // and has to be dropped, or it would hide a later hint.
    pendingHide = {};
    bubbleHint.Hide();
    SetActive(false);
}

// The makers run later, when a popup is asked for, so they keep their own copy of `services`.
// `gifts` is captured by reference and must therefore outlive the factory's bindings.
void BindRatingQuestPopups(UIPopupFactory& factory, const RatingQuestViewServices& services,
                           const GiftSettingsProvider& gifts) {
    factory.BindSingle(UIPopup::RatingQuestInfo,
                       [services](Node& root) -> UIPopupView& { return root.Add<UIRatingQuestInfoPopup>(services); });
    factory.BindSingle(UIPopup::Leaderboard,
                       [services](Node& root) -> UIPopupView& { return root.Add<UILeaderboardPopup>(services); });
    factory.BindSingle(UIPopup::Restart,
                       [services](Node& root) -> UIPopupView& { return root.Add<UIRestartPopup>(services); });
    factory.BindSingle(UIPopup::LeaderboardResults, [services, &gifts](Node& root) -> UIPopupView& {
        return root.Add<UILeaderboardResultsPopup>(services, gifts);
    });
}

}  // namespace PL
