#pragma once

#include "engine/effects/particle_system.h"
#include "rating_quest/view/leaderboard_widget.h"
#include "ui/controls/bubble_hint.h"
#include "ui/controls/timer.h"
#include "ui/dialog_frame.h"
#include "ui/popup_view.h"

namespace PL {

class IAdsPresenter;
class IFeedbackService;
class ILeaderboardProgressBarModel;
class ISoundService;
class LeaderboardResultsService;
class PlayerManagementService;
class QuestManagementService;
class RatingQuestAnalytics;
class RatingQuestHintService;
class RatingQuestModel;
class RatingService;
class RestartPopupService;
class StarsForRewardService;
class UIPopupManager;
struct RatingQuestUIInstaller;

/// What the quest's popups and companions are made from.
struct RatingQuestViewServices {
    RatingQuestUIInstaller& quest;
    RatingQuestModel& model;
    const ILeaderboardProgressBarModel& progressBar;
    UIPopupManager& popups;
    IAdsPresenter& ads;
    ISoundService& sound;
    IFeedbackService& feedback;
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
    LeaderboardWidget& Standings() { return dailyLeaderboard; }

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
    void UpdateStars();
    void OnRestartClick();
    void Continue();
    void Restart();

    const RatingQuestViewServices services;
    UIDialogFrame& frame;
    std::vector<Image*> stars;
    Label& extraMovesCountText;
    Label& extraMovesText;
    Button& restartButton;
    Button& continueButton;
};

/// The end of a quest: the place and the levels won, and for the first three the gift, which the player opens here.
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

    /// `openGift` opens the box of a gift id and calls back once the player has taken what it held.
    using GiftOpener = std::function<void(const std::string& giftId, std::function<void()> claimed)>;

    UILeaderboardResultsPopup(Node& parent, const RatingQuestViewServices& services, GiftOpener openGift);

    void Show() override;

    float delayToActivateTapButton = 0.5f;

protected:
    void Dismiss() override;

private:
    void ApplyStyle(int place);
    void Continue();
    void ShowGift();

    const RatingQuestViewServices services;
    const GiftOpener openGift;
    std::vector<RewardStyle> rewardStyles;
    Backdrop& backdrop;
    Image& rays;
    /// Thrown up behind the place as the results open, in the colours of its style.
    ParticleSystem& uiConfetti;
    Widget& rewardContentContainer;
    Image& crown;
    Image& rewardIcon;
    Label& placeText;
    Label& levelsText;
    Button& tapToContinueButton;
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

class GiftAwardInfoFactory;
class GiftSettingsProvider;
class UIPopupFactory;

/// Binds the quest's four popups. The results open the gift box of the economy for a paid place.
void BindRatingQuestPopups(UIPopupFactory& factory, const RatingQuestViewServices& services,
                           const GiftSettingsProvider& gifts, const GiftAwardInfoFactory& giftAwards);

}  // namespace PL
