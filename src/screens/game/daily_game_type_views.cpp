/*
 * Swaps the game screen's controls while a daily mode runs and shows that mode's progress. The
 * base view trades the menu button for the back button and switches the listed widgets off, then
 * undoes both on the way out. The derived views put their own badge or label around those calls
 * and connect to level events in OnEnter, which runs after Show because Enter calls the two in
 * that order. The steps view keeps no counts of its own: it reads the level and the rule again at
 * each event.
 */
#include "screens/game/daily_game_type_views.h"

#include <fmt/format.h>

#include "api/analytics/game_analytics.h"
#include "api/puzzle/boosters.h"
#include "api/puzzle/levels_controller.h"
#include "daily/game/daily_rules.h"
#include "engine/canvas/label.h"
#include "engine/scene/scene.h"
#include "engine/services/strings.h"
#include "puzzle/rules/level_model.h"
#include "ui/controls/currency_counter.h"

namespace PL {

UIDailyGameTypeViewBase::UIDailyGameTypeViewBase(Node& parent, GameType gameType, const GameSettings& gameSettings,
                                                 Parts parts)
    : UIGameTypeViewBase(parent, gameType, gameSettings), parts(std::move(parts)) {}

void UIDailyGameTypeViewBase::Show() {
    UIGameTypeViewBase::Show();
    parts.menuButton.Hide();
    parts.backButton.Show();
    for (Widget* object : parts.hideObjects) {
        object->SetActive(false);
    }
}

// Every listed widget is switched on here whatever its state was before Show, so the list should
// hold only widgets that belong on the screen outside the mode.
void UIDailyGameTypeViewBase::Hide() {
    for (Widget* object : parts.hideObjects) {
        object->SetActive(true);
    }
    parts.backButton.Hide();
    parts.menuButton.Show();
    UIGameTypeViewBase::Hide();
}

UILimitMovesGameTypeView::UILimitMovesGameTypeView(Node& parent, const GameSettings& gameSettings, Parts parts,
                                                   UIView& limitMovesBadge, IWinStreakLevelsController& levels,
                                                   IGameAnalytics& analytics)
    : UIDailyGameTypeViewBase(parent, GameType::LimitMoves, gameSettings, std::move(parts)),
      limitMovesBadge(limitMovesBadge),
      levels(levels),
      analytics(analytics) {
    // The badge is handed in, not added by this view, so its visibility has to be set by hand here
    // and in Show and Hide.
    limitMovesBadge.Hide();
}

void UILimitMovesGameTypeView::Show() {
    UIDailyGameTypeViewBase::Show();
    limitMovesBadge.Show();
}

void UILimitMovesGameTypeView::Hide() {
    UIDailyGameTypeViewBase::Hide();
    limitMovesBadge.Hide();
}

void UILimitMovesGameTypeView::OnEnter() {
    // Connected only between OnEnter and OnExit, so steps completed in other modes are not
    // reported from here.
    stepCompleted = levels.stepCompleted.Connect([this] { analytics.TrackLevelFinish(); });
}

UIStepsGameTypeView::UIStepsGameTypeView(Node& parent, GameType gameType, const GameSettings& gameSettings, Parts parts,
                                         const Services& services)
    : UIDailyGameTypeViewBase(parent, gameType, gameSettings, std::move(parts)),
      services(services),
      levelText(Add<Label>(
          {.at = {0, -62}, .size = {420, 100}, .anchor = Anchor::top, .style = TextStyle::Title, .wrap = false})),
      currencyCounter(
          Add<UIDailyCurrencyCounter>({.icon = "workshop/counter_ring", .at = {0, -176}, .anchor = Anchor::top})) {}

void UIStepsGameTypeView::Show() {
    UIDailyGameTypeViewBase::Show();
    levelText.SetActive(true);
}

void UIStepsGameTypeView::Hide() {
    levelText.SetActive(false);
    UIDailyGameTypeViewBase::Hide();
}

Widget& UIStepsGameTypeView::Counter() const {
    return currencyCounter;
}

void UIStepsGameTypeView::OnEnter() {
    modeListeners += services.levels.levelLoaded.Connect([this] { OnLevelLoaded(); });
    modeListeners += services.undo.undoUsed.Connect([this] { UpdateCounter(false); });
    // The level may have loaded before the mode was entered, and levelLoaded would not fire again
    // for it. The type check keeps a level of another mode from filling the label and counter.
    if (services.levels.CurrentLevel() && services.levels.Type() == gameType) {
        OnLevelLoaded();
    }
}

void UIStepsGameTypeView::OnLevelLoaded() {
    const auto level = services.levels.CurrentLevel();
    // Holds one level's connection at a time. With no level it becomes an empty one, and the
    // counter below falls to zero.
    columnSolved =
        level ? level->columnSolved.Connect([this](ColumnModelBase&) { UpdateCounter(true); }) : Connection();
    UpdateText();
    UpdateCounter(false);
}

void UIStepsGameTypeView::UpdateText() {
    // Progress counts from zero: a progress of 1 in a run of 3 levels is shown as step 2 of 3.
    const int step = services.rule.CurrentStepProgress() + 1;
    const int steps = services.rule.LevelsCountToComplete();
    // The question run puts its count first, as its own words have it.
    const Strings& strings = GetScene().strings;
    levelText.SetText(gameType == GameType::ExtraHard
                          ? strings.Format("gameplay.level_label.default", fmt::format("{}/{}", step, steps))
                          : strings.Format("gameplay.level_label.question", step, steps));
}

// Only a solved column animates the change; a load or an undo sets the number at once. The value
// is counted afresh from the level, so an undo needs no subtraction.
void UIStepsGameTypeView::UpdateCounter(bool animated) {
    const auto level = services.levels.CurrentLevel();
    const int solved = level ? level->SolvedItemsCount() : 0;
    if (animated) {
        currencyCounter.SetValueAnimated(solved);
    } else {
        currencyCounter.SetValue(solved, true);
    }
}

}  // namespace PL
