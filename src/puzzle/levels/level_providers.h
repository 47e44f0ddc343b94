#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "puzzle/levels/level_assets.h"

namespace PL {

class IPrefsPersistence;

/// Turns an index into a level of one kind. Every request decodes its line anew.
class ILevelProvider {
public:
    virtual ~ILevelProvider() = default;

    virtual const LevelAsset& Asset() const = 0;
    virtual int LevelsCount() const = 0;
    virtual LevelData GetLevelByIndex(int index) = 0;
};

std::vector<LevelData> TakeLevels(ILevelProvider& provider, int index, int count);
/// From `plain` while it lasts, and then from `random`, counting again from 0.
LevelData GetLevelOrRandom(ILevelProvider& plain, ILevelProvider& random, int index);

/// A provider that stores its own place, because special levels of two layouts take turns.
class ISpecialLevelProvider : public virtual ILevelProvider {
public:
    virtual int CurrentIndex() const = 0;
    /// Never stores less than 0.
    virtual void SetIndex(int index) = 0;
    virtual LevelData GetLevelByCurrentIndex() = 0;

    void IncreaseIndex() { SetIndex(CurrentIndex() + 1); }
    void DecreaseIndex() { SetIndex(CurrentIndex() - 1); }
};

/// Reads the lines of its asset in order. It looks the asset up at each read, so a change of level set takes effect
/// with the next level; until then the count is that of the old one.
class BasicLevelProvider : public virtual ILevelProvider {
public:
    BasicLevelProvider(const LevelTextAssetProvider& textAssetProvider, LevelProviderType providerType);

    const LevelAsset& Asset() const override { return *asset; }
    int LevelsCount() const override;
    LevelData GetLevelByIndex(int index) override;

private:
    void UpdateLevelAsset() { asset = &textAssetProvider.GetLevelAsset(providerType); }

    const LevelTextAssetProvider& textAssetProvider;
    LevelProviderType providerType;
    const LevelAsset* asset = nullptr;
};

/// The first levels of the main progression, which are never played again at random.
class TutorialLevelProvider final : public BasicLevelProvider {
public:
    explicit TutorialLevelProvider(const LevelTextAssetProvider& textAssetProvider)
        : BasicLevelProvider(textAssetProvider, LevelProviderType::Tutorial) {}
};

/// Skips the asset's first lines and repeats the rest in order without end.
class RepeatedLevelProvider final : public BasicLevelProvider {
public:
    using BasicLevelProvider::BasicLevelProvider;

    LevelData GetLevelByIndex(int index) override;
};

/// Reads the special levels of one layout in order.
class BasicSpecialLevelProvider final : public BasicLevelProvider, public ISpecialLevelProvider {
public:
    BasicSpecialLevelProvider(const LevelTextAssetProvider& textAssetProvider, LevelProviderType providerType,
                              IPrefsPersistence& persistence);

    int CurrentIndex() const override;
    void SetIndex(int index) override;
    LevelData GetLevelByCurrentIndex() override { return GetLevelByIndex(CurrentIndex()); }

private:
    IPrefsPersistence& persistence;
    std::string indexKey;
};

/// The last `takeLastLevelsCount` indexes, shuffled, with the last `moveToEndCount` of them kept at the end.
std::vector<int> RandomizedLevelsIndexes(int levelsCount, int takeLastLevelsCount, int moveToEndCount, Random& random);

/// Replays another provider's levels in shuffled orders. The order and the cursor into it are stored, so a restart
/// resumes the same order at the same level.
class RandomLevelProviderBase : public virtual ILevelProvider {
public:
    /// No two providers may share a prefix.
    RandomLevelProviderBase(IPrefsPersistence& persistence, ILevelProvider& baseLevelProvider, Random random,
                            std::string savePrefix);

    const LevelAsset& Asset() const override { return baseLevelProvider.Asset(); }
    /// 0 until the first request has loaded or made an order.
    int LevelsCount() const override {
        return cachedRandomLevelIndexes ? static_cast<int>(cachedRandomLevelIndexes->size()) : 0;
    }

protected:
    int Cursor() const;
    void SetCursor(int cursor);
    LevelData GetLevelAtCursor();

    IPrefsPersistence& persistence;
    ILevelProvider& baseLevelProvider;
    const std::string savePrefix;

private:
    int WantedLength() const;
    void Generate(bool force);

    Random random;
    std::optional<std::vector<int>> cachedRandomLevelIndexes;
};

/// Advances once for each new index it is asked for, so asking again for the same index gives the same level.
class BasicRandomLevelProvider final : public RandomLevelProviderBase {
public:
    using RandomLevelProviderBase::RandomLevelProviderBase;

    LevelData GetLevelByIndex(int index) override;
};

/// Advances only when told to. An index names a line of the asset, not a place in the order.
class BasicSpecialRandomLevelProvider final : public RandomLevelProviderBase, public ISpecialLevelProvider {
public:
    using RandomLevelProviderBase::RandomLevelProviderBase;

    LevelData GetLevelByIndex(int index) override { return baseLevelProvider.GetLevelByIndex(index); }
    int CurrentIndex() const override { return Cursor(); }
    void SetIndex(int index) override { SetCursor(index); }
    LevelData GetLevelByCurrentIndex() override { return GetLevelAtCursor(); }
};

}  // namespace PL
