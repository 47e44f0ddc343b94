/*
 * Counts time and hints on the current level and mirrors them in the preference store. Entering a
 * level sets a key and leaving deletes it, so a key found at the next start means that the run
 * ended on a level. Those values have to be read before `OnLevelEnter`, which writes over the same
 * keys. In between, the scheduler drives `Update`, which adds up the time and saves it
 * periodically.
 */
#include "analytics/level_stats.h"

#include <algorithm>
#include <limits>

#include "base/scheduler.h"
#include "engine/services/preference_store.h"

namespace PL {
namespace {

constexpr std::string_view isOnLevelKey = "level_stats_is_on_level";
constexpr std::string_view levelTimeKey = "level_stats_level_time";
constexpr std::string_view stretchTimeKey = "level_stats_stats_level_time";
constexpr std::string_view levelHintsKey = "level_stats_hint_used";
constexpr std::string_view stretchHintsKey = "level_stats_stats_hint_used";
constexpr std::string_view levelIdKey = "level_stats_cached_level_id";
constexpr std::string_view positionKey = "level_stats_cached_position";
constexpr std::string_view placementKey = "level_stats_cached_placement";

/// A damaged store may hold any number.
int WholeSeconds(double seconds) {
    // Drops the fraction and clamps: 12.9 gives 12, while -3 and NaN give 0. The upper limit
    // matters because casting a double beyond the range of int is undefined.
    return seconds > 0 ? static_cast<int>(std::min<double>(seconds, std::numeric_limits<int>::max())) : 0;
}

}  // namespace

// The second callback tells how long the next frame can wait. With a period of 1 and 0.4 already
// gone, that is 0.6; off a level there is nothing to save, so it is `never`.
LevelStats::LevelStats(Scheduler& scheduler, PreferenceStore& store, double autoSavePeriod)
    : store(store),
      autoSavePeriod(autoSavePeriod),
      // A still board sleeps between frames, but not past the next save of the time.
      everyFrame(scheduler.EveryFrame(
          [this, &scheduler] { Update(scheduler.UnscaledDeltaTime()); },
          [this] { return isOnLevel ? this->autoSavePeriod - autoSaveTime : Scheduler::never; })) {}

void LevelStats::OnLevelEnter(ParameterText levelId, ParameterText position, ParameterText placement) {
    isOnLevel = true;
    level = stretch = {};
    cachedLevelId = levelId;
    cachedPosition = position;
    cachedPlacement = placement;

    const PreferenceStore::Transaction transaction(store);
    SetOnLevelFlag();
    // The store has no form for a missing text here: an absent id is written as "" and comes back
    // as "", not as nullopt.
    store.SetString(levelIdKey, cachedLevelId.value_or(""));
    store.SetString(positionKey, cachedPosition.value_or(""));
    store.SetString(placementKey, cachedPlacement.value_or(""));
    SaveUsedHintsCount();
    SaveLevelTime();
}

void LevelStats::OnLevelLeave() {
    // The counters keep their values, so the time of the level can still be read after leaving it.
    isOnLevel = false;
    ClearOnLevelFlag();
}

void LevelStats::TrackHintUse() {
    ++level.hints;
    ++stretch.hints;
    SaveUsedHintsCount();
}

void LevelStats::OnBackground() {
    // Only the stretch starts again: 90 seconds on the level with 30 in the stretch become 90 and
    // 0. The caller has to report the stretch before this.
    stretch = {};
    // The first frame after the return may span the whole absence, so `Update` leaves its time
    // out.
    returnFromBackground = true;
    const PreferenceStore::Transaction transaction(store);
    SaveUsedHintsCount();
    SaveLevelTime();
}

bool LevelStats::HasPendingValuesFromLastSession() {
    if (!store.HasKey(isOnLevelKey)) {
        return false;
    }
    // `isOnLevel` stays false, so the loaded values do not grow while they wait to be reported.
    level = {store.GetFloat(levelTimeKey), store.GetInt(levelHintsKey)};
    stretch = {store.GetFloat(stretchTimeKey), store.GetInt(stretchHintsKey)};
    cachedLevelId = store.GetString(levelIdKey).value_or("");
    cachedPosition = store.GetString(positionKey).value_or("");
    cachedPlacement = store.GetString(placementKey).value_or("");
    return true;
}

void LevelStats::ClearPendingValues() {
    level = stretch = {};
    cachedLevelId = cachedPosition = cachedPlacement = std::nullopt;
    ClearOnLevelFlag();
}

int LevelStats::LevelTimeInSeconds() const {
    return WholeSeconds(level.seconds);
}

int LevelStats::LevelStatsTimeInSeconds() const {
    return WholeSeconds(stretch.seconds);
}

void LevelStats::Update(float frameSeconds) {
    if (!isOnLevel) {
        return;
    }
    autoSaveTime += frameSeconds;
    if (autoSaveTime >= autoSavePeriod) {
        autoSaveTime = 0;
        // Waiting for the disk would stall a frame every second.
        const PreferenceStore::Transaction transaction(store, PreferenceStore::Survives::Kill);
        // Runs before this frame is added below, so the stored time trails the counters by one
        // frame.
        SaveLevelTime();
    }
    // Reading the flag also clears it, so just one frame is skipped.
    if (!std::exchange(returnFromBackground, false)) {
        level.seconds += frameSeconds;
        stretch.seconds += frameSeconds;
    }
}

void LevelStats::SetOnLevelFlag() {
    store.SetInt(isOnLevelKey, 1);
}

void LevelStats::ClearOnLevelFlag() {
    store.DeleteKey(isOnLevelKey);
}

void LevelStats::SaveLevelTime() {
    const PreferenceStore::Transaction transaction(store);
    store.SetFloat(levelTimeKey, static_cast<float>(level.seconds));
    store.SetFloat(stretchTimeKey, static_cast<float>(stretch.seconds));
}

void LevelStats::SaveUsedHintsCount() {
    const PreferenceStore::Transaction transaction(store);
    store.SetInt(levelHintsKey, level.hints);
    store.SetInt(stretchHintsKey, stretch.hints);
}

}  // namespace PL
