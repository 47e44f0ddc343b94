#pragma once

#include <utility>
#include <vector>

#include "engine/effects/particle_system.h"
#include "rating_quest/view/gift_reward_view.h"
#include "rating_quest/view/leaderboard_widget.h"
#include "rating_quest/view/level_stars.h"
#include "ui/controls/bubble_hint.h"
#include "ui/controls/timer.h"
#include "ui/dialog_frame.h"
#include "ui/popup_view.h"
#include "ui/view_kit.h"

namespace PL {

class GiftBoxPicture;
class GiftSettingsProvider;
class IAdsPresenter;
class ILeaderboardProgressBarModel;
class LeaderboardResultsService;
class PlayerManagementService;
class QuestManagementService;
class RatingQuestAnalytics;
class RatingQuestHintService;
class RatingQuestModel;
class RatingService;
class RestartPopupService;
class StarsForRewardService;
class UIBackCircleAnimator;
class UIPopupManager;
struct RatingQuestUIInstaller;

/// What the quest's popups and companions are made from.
struct RatingQuestViewServices {
    RatingQuestUIInstaller& quest;
    RatingQuestModel& model;
    const ILeaderboardProgressBarModel& progressBar;
    UIPopupManager& popups;
    IAdsPresenter& ads;
    ViewKit view;
    const WallClock& clock;
    const ITimeSource& timeSource;
};

/// The rules of the quest, shown once when the first quest begins and again from the leaderboard's info button.
class UIRatingQuestInfoPopup final : public UIPopupView {
public:
    UIRatingQuestInfoPopup(Node& parent, const RatingQuestViewServices& services);

    void Show() override;

    float interactableDelay = 0.5f;

protected:
    void Dismiss() override;

private:
    const RatingQuestViewServices services;
    Button& closeButton;
};

/// Offers extra stars for a rewarded advertisement: an escalating amount, then a day's rest with its countdown.
class StarsForRewardAdsButtonUI final : public Widget {
public:
    StarsForRewardAdsButtonUI(Node& parent, const Props& props, const RatingQuestViewServices& services);

    float inactiveAlpha = 0.3f;

protected:
    void OnEnable() override;

private:
    void RefreshAmount();
    void RefreshCooldown();
    void Tap();

    const RatingQuestViewServices services;
    Button& button;
    TimerText& cooldownText;
};

/// The standings, with the countdown to the quest's end.
class UILeaderboardPopup final : public UIPopupView {
public:
    UILeaderboardPopup(Node& parent, const RatingQuestViewServices& services);

    void Show() override;

protected:
    void OnStart() override;

private:
    void BuildList();
    void TryToConsumeResults();
    void Back();

    const RatingQuestViewServices services;
    UIDialogFrame& frame;
    UITimer& timer;
    LeaderboardWidget& dailyLeaderboard;
};

/// After a level of the quest won below three stars: its stars, and an offer to play it again with extra moves.
class UIRestartPopup final : public UIPopupView {
public:
    UIRestartPopup(Node& parent, const RatingQuestViewServices& services);

    void Show() override;

    float interactableDelay = 0.3f;

private:
    void OnRestartClick();
    void Continue();
    void Restart();

    const RatingQuestViewServices services;
    UIDialogFrame& frame;
    LevelStarsUI& levelStars;
    Label& extraMovesCountText;
    Label& extraMovesText;
    Button& restartButton;
    Button& continueButton;
};

/// The end of a quest: the place and the levels won, and for the first three the gift, which opens in its place.
class UILeaderboardResultsPopup final : public UIPopupView {
public:
    enum class PlaceState { Default, Gold, Silver, Bronze };

    struct RewardStyle {
        PlaceState state = PlaceState::Default;
        std::string rewardIcon;
        Color particleEffectColor;
        Color textOutlineColor;
        Color textColor;
        bool showCrown = false;
    };

    UILeaderboardResultsPopup(Node& parent, const RatingQuestViewServices& services, const GiftSettingsProvider& gifts);

    void Show() override;

    float delayToActivateTapButton = 0.5f;
    /// Heights of the circle behind the results and behind the gift.
    float backCircleDefaultPosition = -168;
    float backCircleGiftPosition = -600;

protected:
    void Dismiss() override;

private:
    void PlayStartEffects();
    void ApplyStyle(int place);
    void Continue();
    void ShowGift();
    void ClaimGift();
    /// Keeps the rows of the results as far apart, for the screen's height, as a phone's shape has them.
    void SpreadRows();

    const RatingQuestViewServices services;
    const GiftSettingsProvider& gifts;
    std::vector<RewardStyle> rewardStyles;
    Backdrop& backdrop;
    Widget& backCircle;
    Image& rays;
    UIBackCircleAnimator& backCircleAnimator;
    /// Thrown up behind the place as the results open, in the colours of its style.
    ParticleSystem& uiConfetti;
    Widget& rewardContentContainer;
    Image& crown;
    Image& rewardIcon;
    /// In the place of the icon for a place that wins a gift: the box that then opens.
    GiftBoxPicture& giftPicture;
    Label& placeText;
    Label& levelsText;
    GiftRewardView& rewardView;
    Button& tapToContinueButton;
    /// Each row with its height on a phone of the design's shape.
    std::vector<std::pair<Widget*, float>> rows;
};

/// The two one-time bubbles of the quest's teaching during play.
class UIRatingQuestHints final : public Widget {
public:
    UIRatingQuestHints(Node& parent, RatingQuestHintService& hints);

    float delayToHide = 3;
    float interactableDelay = 0.3f;

private:
    void ShowHint(std::string_view textKey, bool withBackground);
    void HideHint();

    RatingQuestHintService& hints;
    Backdrop& background;
    UIBubbleHint& bubbleHint;
    Button& continueButton;
    Connection pendingHide;
};

}  // namespace PL

namespace PL {

class UIPopupFactory;

/// Binds the quest's four popups, each made once and shown again whenever it is asked for.
void BindRatingQuestPopups(UIPopupFactory& factory, const RatingQuestViewServices& services,
                           const GiftSettingsProvider& gifts);

}  // namespace PL
