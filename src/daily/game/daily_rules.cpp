#include "daily/game/daily_rules.h"

#include "api/puzzle/boosters.h"
#include "api/puzzle/levels_controller.h"
#include "board/gameplay_settings.h"
#include "board/layout/field_layout.h"
#include "core/constants.h"
#include "core/persistence/preference_keys.h"
#include "core/persistence/preferences.h"
#include "puzzle/rules/level_model.h"
#include "ui/popup_manager.h"

namespace PL {
namespace {

void LoadLevelOf(IGameTypeController& gameTypeController, GameType type) {
    gameTypeController.SetGameType(type);
    gameTypeController.LevelsController().LoadLevel();
}

}  // namespace

int StepsLevelsDailyRule::Position() const {
    return levels.Position();
}

void StepsLevelsDailyRule::StartNewDay() {
    levels.MoveTotalLevelIndex(LevelsCountToComplete());
}

void StepsLevelsDailyRule::Enter(bool hasProgress) {
    if (!hasProgress) {
        SetCurrentStepProgress(0);
        services.persistence.DeletePrefByKey(CountedLevelKey());
        levels.ResetLevelState();
    }
    levelListeners += levels.levelCompleted.Connect([this] { OnLevelCompleted(); });
    levelListeners += levels.levelFinished.Connect([this] { OnLevelFinished(); });
    LoadRunLevel();
}

void StepsLevelsDailyRule::LoadRunLevel() {
    LoadLevelOf(services.gameTypeController, levels.Type());
    started.Raise();
}

void StepsLevelsDailyRule::OnLevelCompleted() {
    // A run left between a win and its finish screen comes back to the same won board, which then counts once. The
    // mark and the progress are stored together, or a kill between them would keep the mark and lose the step.
    const int level = levels.TotalLevelIndex();
    if (services.persistence.LoadInt(CountedLevelKey(), -1) != level) {
        const auto transaction = services.persistence.BeginTransaction();
        services.persistence.Save(CountedLevelKey(), level);
        SetCurrentStepProgress(CurrentStepProgress() + 1);
    }
    stepCompleted.Raise();
}

void StepsLevelsDailyRule::OnLevelFinished() {
    // The run is booked with its last level's finish, as the main game books a level with its reward: a game left
    // before then comes back to the won board, and nothing is owed twice or skipped.
    if (CurrentStepProgress() >= LevelsCountToComplete()) {
        completed.Raise();
    }
}

void StepsLevelsDailyRule::Exit() {
    levelListeners.Clear();
    LoadLevelOf(services.gameTypeController, GameType::Default);
}

ExtraHardDailyRule::ExtraHardDailyRule(const DailyRuleServices& services, IDailyLevelController& levels)
    : StepsLevelsDailyRule(services, levels),
      guide(services.persistence, PreferenceKeys::dailyGameExtraHardGuidePopupShowedKey,
            [this] { this->services.popups.Create(UIPopup::DailyEventGuide, true); }) {}

int ExtraHardDailyRule::CurrentStepProgress() const {
    return services.preferences.ExtraHardCurrentStepProgress();
}

void ExtraHardDailyRule::SetCurrentStepProgress(int value) {
    services.preferences.SetExtraHardCurrentStepProgress(value);
}

Task<bool> ExtraHardDailyRule::TryShowTutorialPopup() {
    if (guide.IsInvoked()) {
        co_return false;
    }
    guide.Invoke();
    UIPopupManager& popups = services.popups;
    co_await scope.WaitUntil([&popups] { return !popups.IsPopupActive(UIPopup::DailyEventGuide); });
    co_return true;
}

int KittyQuestionDailyRule::CurrentStepProgress() const {
    return services.preferences.KittyQuestionCurrentStepProgress();
}

void KittyQuestionDailyRule::SetCurrentStepProgress(int value) {
    services.preferences.SetKittyQuestionCurrentStepProgress(value);
}

LimitMovesDailyRule::LimitMovesDailyRule(const Services& services)
    : services(services),
      addMovesMultiplier(services.rule.persistence, PreferenceKeys::gameDailyLimitMovesAddMovesMultiplier,
                         Constants::addMovesMaxMultiplier, 1),
      nextStep(services.rule.scheduler) {}

int LimitMovesDailyRule::Position() const {
    return services.levels.Position();
}

void LimitMovesDailyRule::StartNewDay() {
    services.levels.MoveTotalLevelIndex(LevelsCountToComplete());
}

void LimitMovesDailyRule::Enter(bool hasProgress) {
    hasProgress ? SetupStoredRun() : ResetRun();
    LoadRunLevel();
    ListenToRun();
}

void LimitMovesDailyRule::EnterLost() {
    SetupStoredRun();
    // Moves bought, or a fresh start, that a kill kept from being marked: the run is simply played on.
    if (!services.moves.IsMovesEnded()) {
        Enter(true);
        return;
    }
    // Not started again: the run stands as it was lost, and only the popup's answer changes that.
    LoadLevelOf(services.rule.gameTypeController, GameType::LimitMoves);
    ListenToRun();
    OnMovesEnded();
}

void LimitMovesDailyRule::SetupStoredRun() {
    IPreferences& preferences = services.rule.preferences;
    services.levels.Setup(LevelsCountToComplete(), preferences.LimitMovesCurrentStepProgress());
    services.moves.Setup(services.levels.MovesLimitCount(), preferences.LimitMovesLeftMovesCount());
}

void LimitMovesDailyRule::ListenToRun() {
    runListeners += services.levels.stepCompleted.Connect([this] { OnStepCompleted(); });
    runListeners += services.levels.levelFinished.Connect([this] { OnLevelFinished(); });
    runListeners += services.moves.movesEnded.Connect([this] { OnMovesEnded(); });
    runListeners += services.moves.leftMovesChanged.Connect(
        [this] { services.rule.preferences.SetLimitMovesLeftMovesCount(services.moves.LeftMoves()); });
}

void LimitMovesDailyRule::Exit() {
    runListeners.Clear();
    // A step that was won just before leaving must not load itself over the main level.
    nextStep.EndAll();
    services.fieldOffset.ResetOffset();
    LoadLevelOf(services.rule.gameTypeController, GameType::Default);
}

int LimitMovesDailyRule::AddMovesReward() const {
    return Constants::addLimitMovesReward * addMovesMultiplier.Value();
}

void LimitMovesDailyRule::AddMoves() {
    // The next offer's larger amount is stored with these moves, or a kill between them would sell these again; and
    // the run's going on with them, or a kill would bring it back lost, with the moves bought but the popup asking
    // again.
    const auto transaction = services.rule.persistence.BeginTransaction();
    services.moves.AddAvailableMoves(AddMovesReward());
    addMovesMultiplier.Increase();
    resumed.Raise();
}

void LimitMovesDailyRule::RestartDaily() {
    nextStep.EndAll();
    ResetRun();
    LoadRunLevel();
}

void LimitMovesDailyRule::ResetRun() {
    // All of it or nothing, so that a kill in a fresh start never mixes the new run with the lost one.
    const auto transaction = services.rule.persistence.BeginTransaction();
    addMovesMultiplier.Reset();
    IPreferences& preferences = services.rule.preferences;
    preferences.SetLimitMovesCurrentStepProgress(0);
    services.levels.ResetLevelState();
    services.levels.Setup(LevelsCountToComplete(), 0);
    preferences.SetLimitMovesLeftMovesCount(services.levels.MovesLimitCount());
    services.moves.Setup(services.levels.MovesLimitCount(), preferences.LimitMovesLeftMovesCount());
}

void LimitMovesDailyRule::LoadRunLevel() {
    LoadLevelOf(services.rule.gameTypeController, GameType::LimitMoves);
    started.Raise();
}

void LimitMovesDailyRule::OnStepCompleted() {
    // The controller has finished the step already, so its progress is the advanced one.
    services.rule.preferences.SetLimitMovesCurrentStepProgress(services.levels.CurrentStepsProgress());
    services.fieldOffset.IncreaseOffset();
    stepCompleted.Raise();
    nextStep.After(
        services.gameSettings.levelStepCompleteDelay, [this] { services.levels.LoadLevel(); }, Clock::Unscaled);
}

void LimitMovesDailyRule::OnLevelFinished() {
    // Booked with the finish of the last step, for the same reason as a steps run.
    if (services.levels.CurrentStepsProgress() >= services.levels.StepsCountToComplete()) {
        completed.Raise();
    }
}

void LimitMovesDailyRule::OnMovesEnded() {
    const auto level = services.levels.CurrentLevel();
    if (level && level->IsCompleted()) {
        return;
    }
    services.rule.popups.Create(UIPopup::Lose, true);
    failed.Raise();
}

}  // namespace PL
