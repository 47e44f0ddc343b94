#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "api/puzzle/game_type.h"
#include "base/ease.h"
#include "board/layout/layout_settings.h"

namespace PL {

class IPreferences;
class Random;
class Settings;

/// The geometry that every column, ring and stick shares, in world units. Heights count from the column's foot.
struct ColumnSettings {
    /// The middle of the bottom ring.
    float itemBaseOffset = 0.325f;
    float itemHeight = 0.487f;
    float baseFlaskHeight = 1.12f;
    float flaskPartHeight = 1;
    float maskPartHeight = 0.24f;
    float baseMaskHeight = 0.04f;
    /// Widens the area that takes taps.
    float columnWidth = 1.2f;
    float topLineOffset = -0.01f;
    float capOffsetY = 0.127f;
    /// How far a lifted ring hangs above the slot after the last.
    float selectedItemOffset = 0.33f;

    float SlotHeight(int index) const { return itemBaseOffset + itemHeight * static_cast<float>(index); }
    float HoverHeight(int capacity) const { return SlotHeight(capacity) + selectedItemOffset; }
    /// The room that a column takes up with its base, its locks and a lifted ring, in any skin.
    Rect Footprint(int capacity) const;

    void MapJson(JsonFields& f);
};

/// How a column answers a tap that its ice refuses.
struct ColumnViewSettings {
    float columnMoveShakeDistance = 0.05f;
    float columnMoveShakeStepDuration = 0.05f;
    float itemShakeStrength = 0.1f;
    Ease shakeEasing = Ease::InOutQuad;

    void MapJson(JsonFields& f);
};

/// How a ring moves. Times are seconds.
struct ItemViewSettings {
    struct Leg {
        float duration = 0.15f;
        Ease ease = Ease::OutQuad;

        void MapJson(JsonFields& f);
    };

    Leg raiseAnimation{};
    Leg raiseBeforeMoveAnimation{};
    Leg moveAnimation{};
    Leg dropAnimation{};
    /// From the end of the drop to the ring's bounce.
    float dropAnimationOffset = 0;
    float moveSequenceDelayAnimation = 0.1f;
    float showSequenceDelayAnimation = 0.25f;
    float showScaleAnimationTime = 0.25f;
    float changeMaterialAnimationTime = 0.25f;

    void MapJson(JsonFields& f);
};

/// The room that the screen's controls take from the board, in design units.
struct FramingSettings {
    float topControls = 200;
    /// Below the top controls; given up when the board needs the height.
    float secondaryControls = 130;
    float bottomControls = 400;
    float sideMargin = 24;
    /// A world unit is never drawn larger than this, however small the board.
    float largestUnit = 435;
    /// A limited-moves run keeps its moves and the row of its steps under the top controls, so there the board never
    /// takes that room, however much height it needs.
    float limitMovesTopControls = 450;

    /// The room that the controls of a game type's screen take.
    FramingSettings For(GameType type) const;

    void MapJson(JsonFields& f);
};

/// One bundle of presentation data: the "gameplay" settings.
struct GameplaySettings {
    std::string id = "default";
    GameFieldLayouts gameFieldLayouts{};
    FramingSettings camera{};
    ColumnSettings columnSettings{};
    ColumnViewSettings columnView{};
    ItemViewSettings itemView{};
    /// Whether the shop's catalogue comes from the shipped `localStorageAsset` instead of the remote values.
    bool useLocalStore = false;
    std::string localStorageAsset = "Config/local_storage.json";
    /// Where a skin is looked for before "skins/".
    std::string customSkinPrefix{};

    void MapJson(JsonFields& f);
};

/// The pauses around the end of a level, and the field's move between the steps of a limited-moves run: the "game"
/// settings.
struct GameSettings {
    float levelFinishDelay = 2;
    float levelEffectDelay = 0.7f;
    float levelStepCompleteDelay = 1;
    float delayBeforeFinishPopup = 0.7f;
    /// Added to the position of every column.
    Vec3 gameLayoutOffset{0};
    /// From one step's field to the next.
    Vec3 stepOffset{0};
    float gameFieldPositionAnimationDuration = 1;
    Ease gameFieldPositionAnimationEase = Ease::OutCubic;

    void MapJson(JsonFields& f);
};

/// Knows the bundles, and the one in use for this run.
class IGameplaySettingsProvider {
public:
    virtual ~IGameplaySettingsProvider() = default;

    virtual std::span<const GameplaySettings> AvailableSettings() const = 0;
    virtual const GameplaySettings& Settings() const = 0;
};

/// Gives everyone the same bundle.
class DefaultGameplaySettingsProvider final : public IGameplaySettingsProvider {
public:
    explicit DefaultGameplaySettingsProvider(GameplaySettings settings) : gameSettings(std::move(settings)) {}

    std::span<const GameplaySettings> AvailableSettings() const override { return {&gameSettings, 1}; }
    const GameplaySettings& Settings() const override { return gameSettings; }

private:
    GameplaySettings gameSettings;
};

/// Draws one of its bundles for each new installation, which then keeps it. Earlier players keep the first.
class RandomGameplaySettingsProvider final : public IGameplaySettingsProvider {
public:
    RandomGameplaySettingsProvider(std::vector<GameplaySettings> bundles, IPreferences& preferences, Random& random);

    std::span<const GameplaySettings> AvailableSettings() const override { return gameSettings; }
    const GameplaySettings& Settings() const override { return gameSettings.at(selected); }

private:
    std::vector<GameplaySettings> gameSettings;
    size_t selected = 0;
};

/// Whether the "gameplay_bundles" settings have each new installation draw its bundle, from the shipped "gameplay"
/// bundle and those others. Throws SettingsError.
bool DrawsGameplayBundles(const Settings& settings);

/// The provider that the settings ask for: the shipped bundle for all, or a bundle drawn for each installation.
/// Throws SettingsError.
std::unique_ptr<IGameplaySettingsProvider> MakeGameplaySettingsProvider(const Settings& settings,
                                                                        IPreferences& preferences, Random& random);

}  // namespace PL
