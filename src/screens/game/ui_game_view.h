#pragma once

#include <vector>

#include "daily/game/view/daily_buttons.h"
#include "screens/game/extra_column_button_hint.h"
#include "screens/game/special_mode_back_button.h"

namespace PL {

class Camera;
class GameViewPresenter;
class IGameAnalytics;
class IGameTypeController;
class ILimitMovesService;
class IWinStreakLevelsController;
class StepsLevelsDailyRule;
class IMediation;
class IReskinService;
class IShopService;
class IUndoService;
class LevelCompleteFlow;
class ProgressBarStartAnimationsController;
class SafeAreaSource;
class UIExtraColumnButton;
class UIGameTypeViewBase;
class UILevelText;
class UIShopCurrencyHandler;
class UIStepsGameTypeView;
struct ColumnSettings;
struct GameSettings;
struct RatingQuestViewServices;

/// The controls around the board: the level's name, restart and menu above it, the shop and the boosters below. The
/// row under the title and the right end of the bottom row are left free for the events.
class UIGameView final : public Widget {
public:
    struct Services {
        const SafeAreaSource& safeArea;
        UIPopupManager& popups;
        IGameTypeController& gameTypeController;
        const ILevelsController& levels;
        IGameAnalytics& analytics;
        IAnalyticsTracker& tracker;
        ISoundService& sound;
        IFeedbackService& feedback;
        IUndoService& undo;
        const IExtraColumnService& extraColumn;
        const IShopService& shop;
        UIShopCurrencyHandler& currencyHandler;
        const IReskinService& reskin;
        const IMediation& mediation;
        const GameSettings& gameSettings;
        const ColumnSettings& columnSettings;
        const Camera& camera;
        GameViewPresenter& presenter;
        LevelCompleteFlow& completeFlow;
        UISpecialModeBackButton::Services backButton;
        UIExtraColumnButtonHint::Services hint;
        struct Daily {
            UIEnterDailyGameButton::Services button;
            UIDailyBackButton::Services backButton;
            const StepsLevelsDailyRule& extraHard;
            const StepsLevelsDailyRule& kittyQuestion;
            IWinStreakLevelsController& limitMovesLevels;
            const ILimitMovesService& moves;
        } daily;
        const RatingQuestViewServices& ratingQuest;
    };

    UIGameView(Node& parent, const Services& services);

    void UpdateLevel();
    void UpdateGameTypeView();
    void AddItemClicked() const;
    void SetExtraColumnPosition(Vec3 worldPosition);
    /// Switches between the main progression and the special levels.
    void ChangeFlow() const;

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    /// Returns the group of the menu button.
    UIView& AddTopRow(Widget& area);
    /// Returns the shop button.
    Widget& AddBottomRow(Widget& area);
    /// The views of the three daily modes, which share the way back. Returns the extra-hard one.
    UIStepsGameTypeView& AddDailyViews(Widget& area, Widget& bottomArea, UIView& menuButton, Widget& shopButton);
    /// Where the captions of the main and the hard levels stand, and how they come in.
    void AddCaptionPlaces(UIStepsGameTypeView& hardLevelView);
    /// The stars bar under the title and the leaderboard button beside it, shown while a quest runs.
    void AddQuestRow(Widget& area);
    void OnLevelLoaded();
    void OpenMenu() const;
    void PlayTap() const;

    const Services services;
    UILevelText* levelText = nullptr;
    ProgressBarStartAnimationsController* startAnimations = nullptr;
    bool isQuestRowShown = false;
    UIExtraColumnButton* extraColumnButton = nullptr;
    std::vector<UIGameTypeViewBase*> gameTypeViews;
    UIGameTypeViewBase* currentView = nullptr;
};

}  // namespace PL
