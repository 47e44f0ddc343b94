#include "puzzle/levels/controllers/default_levels_controller.h"

#include "ads/ads_app_values.h"
#include "api/puzzle/boosters.h"
#include "core/dev_log.h"
#include "core/persistence/preference_keys.h"
#include "core/persistence/preferences.h"
#include "core/persistence/prefs_persistence.h"
#include "remote/keys.h"

namespace PL {
namespace {

constexpr int fallbackQuestionsFrequency = 3;
/// The first tutorial levels teach the taps alone.
constexpr int firstIndexWithExtraColumn = 2;

/// The undos that the tries of a guided level have spent on its board.
struct GuidedLevelTry {
    void MapJson(JsonFields& f) {
        f("Level", level);
        f("UndoSpent", undoSpent);
    }

    int level = -1;
    int undoSpent = 0;
};

int64_t QuestionsStartShowingIndex(const IRemoteConfigValues& remote) {
    return int64_t{remote[Keys::questionModeStartShowing]} - 1;
}

int QuestionsFrequency(const IRemoteConfigValues& remote) {
    const int frequency = remote[Keys::questionsModeFrequency];
    return frequency > 0 ? frequency : fallbackQuestionsFrequency;
}

}  // namespace

DefaultLevelsController::DefaultLevelsController(Providers providers, const LevelsControllerServices& services,
                                                 AdsAppValues& adsAppValues)
    : LevelsControllerBase(GameType::Default, services, ""), providers(providers), adsAppValues(adsAppValues) {
    adsAppValues.SetLevelController(this);
}

DefaultLevelsController::~DefaultLevelsController() {
    adsAppValues.SetLevelController(nullptr);
}

void DefaultLevelsController::LoadLevel() {
    const int index = TotalLevelIndex();
    // Choosing may switch to a level set with another tutorial, so it comes before the question of extra columns.
    LevelData level = GetLevelByIndex(index);
    Begin(std::move(level), {.extraColumns = !IsGuided()});
    RestoreGuidedStart();
    positionOnLevelLoaded = index + 1;
    levelLoaded.Raise();
}

// A tutorial level that hands out boosters keeps its board like any other, or a kill would give back the board
// without the slot or the undo that its booster's count paid for.
bool DefaultLevelsController::IsGuided() const {
    return IsTutorial() && TotalLevelIndex() < firstIndexWithExtraColumn;
}

// The undo button is there on a guided level, and its count is stored at once: without this a kill after an undo
// would give back the board of the level's start with the undo spent. Only what was spent on this board comes back,
// not what a daily run played in between spent on its own.
void DefaultLevelsController::RestoreGuidedStart() {
    IPrefsPersistence& persistence = services.persistence;
    if (!IsGuided()) {
        if (persistence.HasKey(PreferenceKeys::guidedLevelStartKey)) {
            persistence.DeletePrefByKey(PreferenceKeys::guidedLevelStartKey);
        }
        return;
    }
    const auto spent = persistence.LoadJson<GuidedLevelTry>(PreferenceKeys::guidedLevelStartKey);
    if (spent && spent->level == TotalLevelIndex() && spent->undoSpent <= 0) {
        return;
    }
    const auto transaction = persistence.BeginTransaction();
    if (spent && spent->level == TotalLevelIndex()) {
        services.preferences.SetUndoLeftCount(std::min(UndoLeft() + spent->undoSpent, maxBoosterCount));
    }
    persistence.SaveJson(PreferenceKeys::guidedLevelStartKey, GuidedLevelTry{.level = TotalLevelIndex()});
}

void DefaultLevelsController::ChangeBoard(const std::function<void()>& change) {
    if (!IsGuided()) {
        LevelsControllerBase::ChangeBoard(change);
        return;
    }
    // The count and what this board spent of it reach the disk together.
    LevelsControllerBase::ChangeBoard([this, &change] {
        const int before = UndoLeft();
        change();
        if (const int spent = before - UndoLeft(); spent > 0) {
            IPrefsPersistence& persistence = services.persistence;
            GuidedLevelTry record = persistence.LoadJson<GuidedLevelTry>(PreferenceKeys::guidedLevelStartKey)
                                        .value_or(GuidedLevelTry{.level = TotalLevelIndex()});
            if (record.level != TotalLevelIndex()) {
                record = {.level = TotalLevelIndex()};
            }
            record.undoSpent += spent;
            persistence.SaveJson(PreferenceKeys::guidedLevelStartKey, record);
        }
    });
}

int DefaultLevelsController::UndoLeft() const {
    return services.preferences.UndoLeftCount().value_or(std::max(services.remote[Keys::undoInitialCount], 0));
}

void DefaultLevelsController::ResetLevelState() {
    if (!IsGuided()) {
        LevelsControllerBase::ResetLevelState();
    }
}

void DefaultLevelsController::SaveLevelState() {
    if (!IsGuided()) {
        LevelsControllerBase::SaveLevelState();
    }
}

LevelData DefaultLevelsController::GetLevelByIndex(int index) const {
    if (auto level = FindRemoteLevel(index + 1)) {
        return std::move(*level);
    }
    if (auto level = providers.overrides.GetLevelByPosition(GameType::Default, index + 1)) {
        DevLog::Info("Loaded override level with id: {}", level->hash);
        return std::move(*level);
    }
    return GetShippedLevel(index);
}

// A question level takes the place of the standard level of its index, so that moving the question levels about by
// remote values never shifts the standard ones under a player.
LevelData DefaultLevelsController::GetShippedLevel(int index) const {
    const int afterTutorial = index - providers.tutorial.LevelsCount();
    if (afterTutorial < 0) {
        return providers.tutorial.GetLevelByIndex(index);
    }
    if (const std::optional<int> slot = QuestionSlotAt(index)) {
        return GetLevelOrRandom(providers.question, providers.randomQuestion, *slot);
    }
    return GetLevelOrRandom(providers.standard, providers.random, afterTutorial);
}

std::optional<int> DefaultLevelsController::QuestionSlotAt(int index) const {
    const int64_t distance = index - QuestionsStartShowingIndex(services.remote);
    const int frequency = QuestionsFrequency(services.remote);
    if (distance < 0 || distance % frequency != 0) {
        return std::nullopt;
    }
    return static_cast<int>(distance / frequency);
}

}  // namespace PL
