/*
 * Turns an index into a level, either straight from the lines of an asset or through a shuffled
 * order of them. The random providers keep the order and a cursor in the preference store and ask
 * their base provider for the level named there. `GetLevelAtCursor` makes a new order when the old
 * one is used up or has the wrong length.
 */
#include "puzzle/levels/level_providers.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <span>

#include <fmt/core.h>

#include "core/persistence/prefs_persistence.h"

namespace PL {
namespace {

constexpr const char* orderKey = "game_random_level_indexes";
constexpr const char* cursorKey = "game_random_level_index";
constexpr const char* previousIndexKey = "game_random_level_previous_index";

}  // namespace

std::vector<LevelData> TakeLevels(ILevelProvider& provider, int index, int count) {
    std::vector<LevelData> levels;
    for (int offset = 0; offset < count; ++offset) {
        // Asked for in rising order, which matters to a random provider, where a new index moves
        // the cursor on.
        levels.push_back(provider.GetLevelByIndex(index + offset));
    }
    return levels;
}

// With 100 plain levels, index 99 is the last plain one and 100 asks the random provider for its
// 0.
LevelData GetLevelOrRandom(ILevelProvider& plain, ILevelProvider& random, int index) {
    const int count = plain.LevelsCount();
    return index < count ? plain.GetLevelByIndex(index) : random.GetLevelByIndex(index - count);
}

BasicLevelProvider::BasicLevelProvider(const LevelTextAssetProvider& textAssetProvider, LevelProviderType providerType)
    : textAssetProvider(textAssetProvider), providerType(providerType) {
    UpdateLevelAsset();
}

int BasicLevelProvider::LevelsCount() const {
    return asset->LinesCount(textAssetProvider.Files());
}

LevelData BasicLevelProvider::GetLevelByIndex(int index) {
    UpdateLevelAsset();
    return asset->Decode(textAssetProvider.Files(), index);
}

LevelData RepeatedLevelProvider::GetLevelByIndex(int index) {
    const int skipLevels = Asset().repeatedSkipLevelsCount;
    const int repeated = LevelsCount() - skipLevels;
    return BasicLevelProvider::GetLevelByIndex(skipLevels + (repeated > 0 ? index % repeated : index));
}

BasicSpecialLevelProvider::BasicSpecialLevelProvider(const LevelTextAssetProvider& textAssetProvider,
                                                     LevelProviderType providerType, IPrefsPersistence& persistence)
    : BasicLevelProvider(textAssetProvider, providerType),
      persistence(persistence),
      indexKey(fmt::format("special_.{}.current_index", EnumName(providerType))) {}

int BasicSpecialLevelProvider::CurrentIndex() const {
    return persistence.LoadInt(indexKey, 0);
}

void BasicSpecialLevelProvider::SetIndex(int index) {
    persistence.Save(indexKey, std::max(index, 0));
}

std::vector<int> RandomizedLevelsIndexes(int levelsCount, int takeLastLevelsCount, int moveToEndCount, Random& random) {
    // Of 100 levels, with the last 40 taken and 10 moved to the end, 60 to 89 are shuffled among
    // themselves and 90 to 99 behind them.
    const int first = std::max(0, levelsCount - takeLastLevelsCount);
    const int firstAtEnd = std::clamp(levelsCount - moveToEndCount, 0, levelsCount);
    if (firstAtEnd < first) {
        throw std::invalid_argument("More levels are moved to the end of a random order than it holds");
    }
    std::vector<int> order(levelsCount - first);
    std::iota(order.begin(), order.end(), first);
    for (auto part : {std::span(order).first(firstAtEnd - first), std::span(order).subspan(firstAtEnd - first)}) {
        random.Shuffle(part);
    }
    return order;
}

RandomLevelProviderBase::RandomLevelProviderBase(IPrefsPersistence& persistence, ILevelProvider& baseLevelProvider,
                                                 Random random, std::string savePrefix)
    : persistence(persistence),
      baseLevelProvider(baseLevelProvider),
      savePrefix(std::move(savePrefix)),
      random(random) {}

int RandomLevelProviderBase::Cursor() const {
    // Whatever was stored, there must be room to step on.
    return std::clamp(persistence.LoadInt(savePrefix + cursorKey, 0), 0, INT_MAX - 1);
}

void RandomLevelProviderBase::SetCursor(int cursor) {
    persistence.Save(savePrefix + cursorKey, std::max(cursor, 0));
}

LevelData RandomLevelProviderBase::GetLevelAtCursor() {
    if (!cachedRandomLevelIndexes) {
        cachedRandomLevelIndexes = persistence.LoadJson<std::vector<int>>(savePrefix + orderKey);
    }
    // A used-up order is replaced first. The second check catches a length that no longer suits
    // the asset, for instance after a switch of level files. Either way the cursor goes back to 0,
    // so it is read afresh below.
    if (Cursor() >= LevelsCount()) {
        Generate(false);
    }
    if (LevelsCount() != WantedLength()) {
        Generate(true);
    }
    return baseLevelProvider.GetLevelByIndex(cachedRandomLevelIndexes->at(Cursor()));
}

int RandomLevelProviderBase::WantedLength() const {
    return Asset().RandomTakeLastLevelsCount(baseLevelProvider.LevelsCount());
}

void RandomLevelProviderBase::Generate(bool force) {
    // An order that follows a used-up one mixes all its levels; only a first or forced one keeps
    // the last levels back.
    const int moveToEndCount = force || LevelsCount() == 0 ? Asset().randomMoveToEndCount : 0;
    cachedRandomLevelIndexes =
        RandomizedLevelsIndexes(baseLevelProvider.LevelsCount(), WantedLength(), moveToEndCount, random);
    const auto transaction = persistence.BeginTransaction();
    persistence.SaveJson(savePrefix + orderKey, *cachedRandomLevelIndexes);
    SetCursor(0);
}

LevelData BasicRandomLevelProvider::GetLevelByIndex(int index) {
    // The index is only compared, not looked up: asking again for the same one stays at the
    // cursor, and any other, even a lower one, steps on. In a new order of three or more, indexes
    // 0, 0, 1, 0 put the cursor at 0, 0, 1, 2.
    if (index != persistence.LoadInt(savePrefix + previousIndexKey, 0)) {
        const auto transaction = persistence.BeginTransaction();
        SetCursor(Cursor() + 1);
        persistence.Save(savePrefix + previousIndexKey, index);
    }
    return GetLevelAtCursor();
}

}  // namespace PL
