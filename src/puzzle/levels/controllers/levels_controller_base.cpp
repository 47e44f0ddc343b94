#include "puzzle/levels/controllers/levels_controller_base.h"

#include <algorithm>
#include <utility>

#include "api/economy/shop_data.h"
#include "core/dev_log.h"
#include "core/persistence/prefs_persistence.h"
#include "engine/services/engine_log.h"
#include "puzzle/levels/level_model_factory.h"
#include "puzzle/rules/solver.h"
#include "remote/keys.h"

namespace PL {
namespace {

/// About 250 bytes a board: a level that can't be shown to be winnable within it costs the start some 15 MB and
/// a few tenths of a second at worst, once.
constexpr int remoteLevelSearchBudget = 60'000;

}  // namespace

LevelsControllerBase::LevelsControllerBase(GameType type, const LevelsControllerServices& services,
                                           const std::string& savePrefix)
    : services(services),
      savedLevel(services.persistence, services.modelFactory, services.errors, savePrefix),
      type(type),
      remoteChanged(services.remote.remoteConfigChanged.Connect([this] {
          remoteLevelsData.reset();
          winnableRemoteLevels.clear();
      })) {}

LevelIndex LevelsControllerBase::CurrentLevelIndex() const {
    return {currentLevel ? currentLevel->Id() : "", Position()};
}

int LevelsControllerBase::LevelCompleteReward() const {
    return services.remote.GetValueOrShipped(Keys::shopData).value_or(ShopData{}).levelCompleteReward;
}

void LevelsControllerBase::ReloadLevel() {
    ResetLevelState();
    LoadLevel();
    levelReloaded.Raise();
}

void LevelsControllerBase::CompleteLevel() {
    SaveCompletedLevel();
    levelCompleted.Raise();
}

void LevelsControllerBase::FinishLevel() {
    const auto transaction = services.persistence.BeginTransaction();
    RecordCompletion();
    ShiftTotalLevelIndex(1);
    DropSavedLevel();
    levelFinished.Raise();
}

void LevelsControllerBase::DropSavedLevel() {
    savedLevel.ResetState();
    isLevelLeft = true;
}

void LevelsControllerBase::SaveLevelState() {
    if (currentLevel && !currentLevel->IsCompleted() && !isLevelLeft) {
        savedLevel.SaveLevelState(currentLevel->State());
    }
}

void LevelsControllerBase::ChangeBoard(const std::function<void()>& change) {
    const auto transaction = services.persistence.BeginTransaction();
    change();
}

void LevelsControllerBase::MoveLevelsBy(int count) {
    services.gameStats.ChangeCompletedLevels(type, count);
    ShiftTotalLevelIndex(count);
    LoadLevel();
}

void LevelsControllerBase::LoadLevelWithIndex(int index) {
    SetTotalLevelIndex(index);
    services.gameStats.SetCompletedLevels(type, index);
    LoadLevel();
}

void LevelsControllerBase::ShiftTotalLevelIndex(int count) {
    SetTotalLevelIndex(std::max(0, TotalLevelIndex() + count));
}

const RemoteLevelsData& LevelsControllerBase::RemoteLevels() const {
    if (!remoteLevelsData) {
        remoteLevelsData = services.remote.GetValue(Keys::remoteLevels).value_or(RemoteLevelsData{});
    }
    return *remoteLevelsData;
}

std::optional<LevelData> LevelsControllerBase::FindRemoteLevel(int position) const {
    std::optional<LevelData> level = RemoteLevels().Find(type, position);
    if (!level || !IsWinnable(*level, position)) {
        return std::nullopt;
    }
    DevLog::Info("Loaded remote level with id: {}", level->hash);
    return level;
}

bool LevelsControllerBase::IsWinnable(const LevelData& level, int position) const {
    if (const auto known = winnableRemoteLevels.find(position); known != winnableRemoteLevels.end()) {
        return known->second;
    }
    const SolveOptions options{.budget = remoteLevelSearchBudget,
                               .extraColumnCapacity = services.modelFactory.GetExtraColumnMaxItemsCount(level)};
    const Solution proof = ProveWinnable(level, options, MoveLimitAt(position));
    if (!proof.Found()) {
        EngineLog::Warning(
            fmt::format("kept the shipped level at {} of {}: remote level {} can't be shown to be winnable ({})",
                        position, EnumName(type), level.hash, EnumName(proof.outcome)));
    }
    return winnableRemoteLevels[position] = proof.Found();
}

void LevelsControllerBase::Begin(LevelData level, PlayOptions options) {
    currentLevel = services.modelFactory.CreateModel(savedLevel.LoadLevelState(std::move(level)), options.extraColumns);
    isLevelLeft = false;
    isMoveToReport = false;
    levelEvents.Clear();
    levelEvents += currentLevel->levelCompleted.Connect([this] { CompleteLevel(); });
    if (options.reportsMoves) {
        levelEvents += currentLevel->itemsMoved.Connect([this] { isMoveToReport = true; });
    }
    // A desktop game may die at any moment without a pause first, and a write costs less than a frame. A move is
    // reported as the board that it made is saved, so that the counts it moves take the same write, while each
    // survives what it would have alone.
    levelEvents += currentLevel->stateChanged.Connect([this] {
        const auto transaction = services.persistence.BeginTransaction(PreferenceStore::Survives::AsWritten);
        if (std::exchange(isMoveToReport, false)) {
            itemsMovedOnLevel.Raise();
        }
        SaveLevelState();
    });
    const RemoteLevelData* entry = RemoteLevels().FindRemote(type, Position());
    if (entry && options.remoteStars && entry->levelData && entry->levelData->hash == currentLevel->Id()) {
        currentLevel->customStarsStepsConfig = entry->ratingStarsSteps;
    }
}

void LevelsControllerBase::SaveCompletedLevel() {
    if (currentLevel) {
        savedLevel.SaveLevelState(currentLevel->State());
    }
}

void LevelsControllerBase::RecordCompletion() {
    services.gameContext.completedLevelIndex = CurrentLevelIndex();
    services.gameContext.completedGameType = type;
    services.gameStats.ChangeCompletedLevels(type, 1);
}

}  // namespace PL
