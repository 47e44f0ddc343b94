/*
 * Builds the controls around the board and keeps one game type view entered at a time. The
 * constructor adds the rows in a fixed order, because AddTopRow sets levelText, which the quest
 * row, the daily views and the captions use. While enabled, the view reacts to three events: a
 * loaded level refreshes the title and the analytics, a completed one starts the complete flow
 * with the current view, and a new game type swaps the views. Taps go to the presenter, which does
 * the actual work.
 */
#include "screens/game/ui_game_view.h"

#include <algorithm>

#include "ad_networks/view/ads_banner_panel.h"
#include "api/ads/ads_presenter.h"
#include "api/analytics/game_analytics.h"
#include "api/puzzle/boosters.h"
#include "api/puzzle/levels_controller.h"
#include "economy/shop/shop_service.h"
#include "economy/view/coin_counter.h"
#include "economy/view/reskin_components.h"
#include "puzzle/rules/level_model.h"
#include "rating_quest/rating_quest_installer.h"
#include "rating_quest/view/leaderboard_hud.h"
#include "rating_quest/view/level_caption.h"
#include "rating_quest/view/rating_popups.h"
#include "screens/game/daily_game_type_views.h"
#include "screens/game/extra_column_button.h"
#include "screens/game/game_type_views.h"
#include "screens/game/game_view_presenter.h"
#include "screens/game/level_complete_flow.h"
#include "screens/game/win_streak_bar.h"
#include "stage/canvas_utilities.h"
#include "ui/controls/hud_buttons.h"
#include "ui/controls/hud_labels.h"
#include "ui/popup_manager.h"

namespace PL {
namespace {

/// From the top of the safe area, and from the top of the banner.
constexpr float topRow = -62;
// This is 126 below the title row. The leaderboard button hangs another 54 lower, at -242.
constexpr float questRow = -188;
/// While a quest runs the caption rises, so that the stars bar and the stars that leave it keep clear of its text.
constexpr Vec2 captionAt{0, topRow};
// Comes to -48, which is 14 above captionAt.
constexpr Vec2 questCaptionAt{0, topRow + 14};
// Positive, unlike the rows above, because these controls hang from the top edge of the banner
// panel and stand above it.
constexpr float bottomRow = 118;
constexpr Vec2 boosterSize{230, 144};

// Takes a positive distance from the right edge and negates it for the anchor, so 110 becomes x =
// -110. The menu button and both back buttons use 110 and share one spot.
Widget::Props InTopRow(float fromRight) {
    return {.at = {-fromRight, topRow}, .anchor = Anchor::topRight};
}

// Here x counts from the middle. The boosters at -150 and 150 are 300 apart and 230 wide, which
// leaves a gap of 70 between them.
Widget::Props InBottomRow(float x, Vec2 size) {
    return {.at = {x, bottomRow}, .size = size, .anchor = Anchor::top};
}

}  // namespace

UIGameView::UIGameView(Node& parent, const Services& services)
    : Widget(parent, {.anchor = Anchor::fill}), services(services) {
    // A child of the view itself and not of the safe area, since SetExtraColumnPosition places it
    // by a world position.
    extraColumnButton =
        &Add<UIExtraColumnButton>(services.extraColumn, services.levels, services.camera, services.columnSettings);
    Listen(extraColumnButton->button.clicked, [this] { AddItemClicked(); });

    auto& area = Add<SafeArea>(services.safeArea);
    // Has to come before the other rows: it sets levelText, which AddQuestRow dereferences.
    UIView& menuButton = AddTopRow(area);
    AddQuestRow(area);
    auto& bottomArea = area.Add<AdsBannerPanel>(services.mediation);
    Widget& shopButton = AddBottomRow(bottomArea);
    auto& backButton = area.Add<UISpecialModeBackButton>(InTopRow(110), services.backButton);
    const UISpecialGameTypeView::Parts specialParts{{&shopButton}, menuButton, backButton};
    // The default view must stay first, as UpdateGameTypeView falls back to the front of this
    // list. The assignment replaces the whole list, so AddDailyViews, which appends to it, has to
    // run afterwards.
    gameTypeViews = {&area.Add<UIDefaultGameTypeView>(services.gameSettings),
                     &area.Add<UISpecialGameTypeView>(services.gameSettings, specialParts)};
    UIStepsGameTypeView& hardLevelView = AddDailyViews(area, bottomArea, menuButton, shopButton);
    AddCaptionPlaces(hardLevelView);
    Add<UIRatingQuestHints>(services.ratingQuest.quest.hints);
}

// Needs levelText from AddTopRow and the hard level view from AddDailyViews, so it runs after
// both. It sets startAnimations, which OnLevelLoaded relies on.
void UIGameView::AddCaptionPlaces(UIStepsGameTypeView& hardLevelView) {
    const LeaderboardLevelCaptionPosition::Places places{hardLevelView.LevelText(), *levelText, questCaptionAt,
                                                         captionAt};
    Add<LeaderboardLevelCaptionPosition>(places, services.levels, services.ratingQuest.model);
    startAnimations = &Add<ProgressBarStartAnimationsController>(*levelText, hardLevelView.Counter());
    // The casts drop any fraction. The present values, -62 and -48, are whole and lose nothing.
    startAnimations->leaderboardDefaultYPosition = static_cast<int>(captionAt.y);
    startAnimations->leaderboardYPosition = static_cast<int>(questCaptionAt.y);
}

// Appends one limited-moves view and two step views to gameTypeViews, all given the same back
// button. Expects levelText to be set and the default view to be in the list already.
UIStepsGameTypeView& UIGameView::AddDailyViews(Widget& area, Widget& bottomArea, UIView& menuButton,
                                               Widget& shopButton) {
    const Services::Daily& daily = services.daily;
    bottomArea.Add<UIEnterDailyGameButton>(
        Widget::Props{.at = {-118, bottomRow}, .size = {150, 144}, .anchor = Anchor::topRight}, daily.button);
    auto& backButton = area.Add<UIDailyBackButton>(InTopRow(110), daily.backButton);
    // Hidden at first, because it stands where the menu button does.
    backButton.Hide();
    auto& movesBadge = area.Add<UILimitMovesBadge>(Widget::Props{.at = {0, -200}, .anchor = Anchor::top}, daily.moves);
    area.Add<UIWinStreakProgressBar>(Widget::Props{.at = {0, -330}, .anchor = Anchor::top}, services.gameTypeController,
                                     services.sound);
    const UIDailyGameTypeViewBase::Parts limitParts{{&shopButton}, menuButton, backButton};
    // The step views also receive the main title, which the limited-moves view does not. They have
    // a caption of their own, as LevelText() in AddCaptionPlaces shows.
    const UIDailyGameTypeViewBase::Parts stepsParts{{&shopButton, levelText}, menuButton, backButton};
    gameTypeViews.push_back(&area.Add<UILimitMovesGameTypeView>(services.gameSettings, limitParts, movesBadge,
                                                                daily.limitMovesLevels, services.analytics));
    UIStepsGameTypeView* hardLevelView = nullptr;
    // The two step modes differ only in their type and rule. The first pair spells out its type so
    // that the list can be deduced; the second is converted to it.
    for (const auto& [type, rule] :
         {std::pair<GameType, const StepsLevelsDailyRule*>{GameType::ExtraHard, &daily.extraHard},
          {GameType::KittyQuestion, &daily.kittyQuestion}}) {
        auto& view =
            area.Add<UIStepsGameTypeView>(type, services.gameSettings, stepsParts,
                                          UIStepsGameTypeView::Services{*rule, services.levels, services.undo});
        gameTypeViews.push_back(&view);
        // Keeps the extra-hard view: the first pass stores it, and the pass for KittyQuestion
        // leaves it as it is.
        hardLevelView = type == GameType::ExtraHard ? &view : hardLevelView;
    }
    // Not null as long as the list above holds an ExtraHard entry. Taking that entry out would
    // break this line.
    return *hardLevelView;
}

void UIGameView::AddQuestRow(Widget& area) {
    // The button hangs below the row, so that the first place's crown on its corner stays clear of the menu button
    // above.
    auto& button = area.Add<LeaderboardButtonView>(
        Widget::Props{.at = {-110, questRow - 54}, .size = {144, 124}, .anchor = Anchor::topRight},
        services.ratingQuest, services.levels);
    // Created after the button, whose animator it takes.
    auto& bar =
        area.Add<LeaderboardProgressBarView>(Widget::Props{.at = {-50, questRow}, .anchor = Anchor::top},
                                             services.ratingQuest, services.levels, button.Animator(), *levelText);
    // The lambda outlives this method. It may hold button and bar by reference because both names
    // refer to child widgets, not to local objects.
    area.Add<LeaderboardObjectVisibility>(services.ratingQuest, [this, &button, &bar](bool shown) {
        button.SetShown(shown);
        bar.SetShown(shown);
        // A game that starts during a quest finds the caption in its place already; only a bar that comes in moves it.
        const bool appears = shown && !isQuestRowShown;
        isQuestRowShown = shown;
        // Still null while the constructor runs this method, since AddCaptionPlaces comes later. A
        // row shown that early appears without the animation.
        if (appears && startAnimations != nullptr) {
            startAnimations->PlayProgressBarAnimation();
        }
    });
}

// Sets levelText as a side effect, apart from returning the group of the menu button.
UIView& UIGameView::AddTopRow(Widget& area) {
    const Widget::Props title{.at = {0, topRow}, .size = {340, 100}, .anchor = Anchor::top};
    levelText = &area.Add<UILevelText>(title, services.gameTypeController);
    levelText->Add<ReskinHandler>(services.reskin).With<TextReskin>("level.text", *levelText);

    const auto restart = [this] {
        services.presenter.Restart(AdPlacements::restartLevel, 0);
        PlayTap();
    };
    area.Add<Widget>(InTopRow(258))
        .Add<UIIconBadgeButton>(
            {.name = "hud.restart", .color = ButtonColor::Violet, .icon = "ui/icon_restart", .onClick = restart});

    // The button sits in a UIView of its own, so that the game type views can be handed the whole
    // group.
    auto& menuButton = area.Add<UIView>(InTopRow(110));
    menuButton.Add<UIIconBadgeButton>(
        {.name = "hud.menu", .color = ButtonColor::Violet, .icon = "ui/icon_menu", .onClick = [this] { OpenMenu(); }});
    return menuButton;
}

Widget& UIGameView::AddBottomRow(Widget& area) {
    auto& undoButton = area.Add<UIUndoButton>(InBottomRow(-150, boosterSize), services.undo);
    Listen(undoButton.clicked, [this] {
        services.presenter.UndoStep();
        PlayTap();
    });

    auto& addItemButton = area.Add<UIAddItemButton>(InBottomRow(150, boosterSize), services.extraColumn);
    // This booster and the button at the extra column lead to the same action.
    Listen(addItemButton.clicked, [this] { AddItemClicked(); });
    area.Add<UIExtraColumnButtonHint>(addItemButton, services.hint);

    const Widget::Props corner{.at = {118, bottomRow}, .size = {132, 124}, .anchor = Anchor::topLeft};
    return area.Add<UIShopButton>(corner, services.levels, services.popups, services.sound, services.feedback,
                                  services.tracker);
}

// The subscriptions belong to the enabled scope. A change of game type while the view is disabled
// goes unheard, so the last line catches up with the current type.
void UIGameView::OnEnable() {
    Scope& scope = WhileEnabled();
    scope.Listen(services.levels.levelLoaded, [this] { OnLevelLoaded(); });
    // currentView is dereferenced when the event arrives, not here. The call to UpdateGameTypeView
    // below has set it by then.
    scope.Listen(services.levels.levelCompleted, [this] { services.completeFlow.Start(*currentView); });
    scope.Listen(services.gameTypeController.gameTypeChanged, [this] { UpdateGameTypeView(); });
    UpdateGameTypeView();
}

// Fills the title in once without waiting for a levelLoaded event.
void UIGameView::OnStart() {
    UpdateLevel();
}

void UIGameView::UpdateLevel() {
    levelText->SetLevelId(services.levels.Position());
}

// Leaves the old view before it enters the new one, so that two views are never entered together.
// If the type is unchanged, as when the screen is enabled again, the same view exits and enters
// once more.
void UIGameView::UpdateGameTypeView() {
    if (currentView != nullptr) {
        currentView->Exit();
    }
    const GameType type = services.gameTypeController.CurrentType();
    const auto found = std::ranges::find(gameTypeViews, type, &UIGameTypeViewBase::gameType);
    // A type without a view of its own is shown with the default one.
    currentView = found == gameTypeViews.end() ? gameTypeViews.front() : *found;
    currentView->Enter();
    services.currencyHandler.SetAmount(services.shop.GoldBalance());
}

void UIGameView::AddItemClicked() const {
    services.presenter.AddItem();
}

void UIGameView::SetExtraColumnPosition(Vec3 worldPosition) {
    extraColumnButton->SetPosition(worldPosition);
}

void UIGameView::ChangeFlow() const {
    IGameTypeController& controller = services.gameTypeController;
    // Only Default leads to Special. Any other type, ExtraHard for example, leads back to Default.
    controller.SetGameType(controller.CurrentType() == GameType::Default ? GameType::Special : GameType::Default);
}

void UIGameView::OnLevelLoaded() {
    const auto currentLevel = services.levels.CurrentLevel();
    // With no current level, the title, the analytics and the presenter's flag stay untouched.
    if (!currentLevel) {
        return;
    }
    startAnimations->PlayHardLevelAnimation(services.levels.Type() == GameType::ExtraHard);
    // The flag is true when there is nothing to undo, so a level that loads with moves in its
    // history is reported with false.
    services.analytics.TrackLevelStart(!currentLevel->History().CanUndo());
    UpdateLevel();
    services.presenter.isInGameView = true;
    // A level can load with all its columns solved already, which would leave the player nothing
    // to do, so the undo service is called in to change that.
    if (currentLevel->IsAllColumnsSolved()) {
        services.undo.MakeUndoOnLevelStart();
    }
}

void UIGameView::OpenMenu() const {
    services.analytics.TrackButtonUse(AnalyticsButton::Menu);
    services.popups.Create(UIPopup::Settings);
    PlayTap();
}

void UIGameView::PlayTap() const {
    services.presenter.TapFeedback(Sound::SystemTap, FeedbackType::LightImpact);
}

}  // namespace PL
