/*
 * Ties the presentation settings to their JSON keys and decides which bundle an installation uses.
 * The list of bundles starts with the shipped one, followed by each configured bundle laid over a
 * copy of it. When bundles are drawn, the preferences keep only an index into that list, so the
 * order of the list has to stay stable between releases.
 */
#include "board/gameplay_settings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/random.h"
#include "core/dev_log.h"
#include "core/persistence/preferences.h"
#include "engine/services/settings.h"

namespace PL {
namespace {

/// The "gameplay_bundles" settings.
struct GameplayBundlesSettings {
    // While false, everyone gets the shipped bundle and no index is drawn or stored.
    bool random = false;
    /// Each holds only what differs from the shipped bundle, and an `id` of its own.
    std::vector<Json> bundles;

    void MapJson(JsonFields& f) {
        f("random", random);
        f("bundles", bundles);
    }
};

// The limits that docs/skins.md sets for the art.
constexpr float halfColumnWidth = 0.395f;
// Reaches below the column's foot, which is height zero.
constexpr float baseDepth = 0.04f;
// Half a ring, because the hover height is that of the ring's middle.
constexpr float halfLiftedRingHeight = 0.23f;

}  // namespace

Rect ColumnSettings::Footprint(int capacity) const {
    // With the default sizes and a capacity of 4, the lifted ring hangs at 0.325 + 4 * 0.487 +
    // 0.33 = 2.603, so the footprint runs from -0.04 to 2.833. `columnWidth` plays no part, as it
    // only sizes the tap area.
    return {{-halfColumnWidth, -baseDepth}, {halfColumnWidth, HoverHeight(capacity) + halfLiftedRingHeight}};
}

void ColumnSettings::MapJson(JsonFields& f) {
    f("itemBaseOffset", itemBaseOffset);
    f("itemHeight", itemHeight);
    f("baseFlaskHeight", baseFlaskHeight);
    f("flaskPartHeight", flaskPartHeight);
    f("maskPartHeight", maskPartHeight);
    f("baseMaskHeight", baseMaskHeight);
    f("columnWidth", columnWidth);
    f("topLineOffset", topLineOffset);
    f("capOffsetY", capOffsetY);
    f("selectedItemOffset", selectedItemOffset);
    // Checked after the fields are read, so the values that will be used are the ones tested; zero
    // is refused as well.
    if (columnWidth <= 0 || itemHeight <= 0) {
        throw JsonError("expected a positive columnWidth and itemHeight");
    }
}

void ColumnViewSettings::MapJson(JsonFields& f) {
    f("columnMoveShakeDistance", columnMoveShakeDistance);
    f("columnMoveShakeStepDuration", columnMoveShakeStepDuration);
    f("itemShakeStrength", itemShakeStrength);
    f("shakeEasing", shakeEasing);
}

void ItemViewSettings::Leg::MapJson(JsonFields& f) {
    f("duration", duration);
    f("ease", ease);
}

void ItemViewSettings::MapJson(JsonFields& f) {
    f("raiseAnimation", raiseAnimation);
    f("raiseBeforeMoveAnimation", raiseBeforeMoveAnimation);
    f("moveAnimation", moveAnimation);
    f("dropAnimation", dropAnimation);
    f("dropAnimationOffset", dropAnimationOffset);
    f("moveSequenceDelayAnimation", moveSequenceDelayAnimation);
    f("showSequenceDelayAnimation", showSequenceDelayAnimation);
    f("showScaleAnimationTime", showScaleAnimationTime);
    f("changeMaterialAnimationTime", changeMaterialAnimationTime);
}

void FramingSettings::MapJson(JsonFields& f) {
    f("topControls", topControls);
    f("secondaryControls", secondaryControls);
    f("bottomControls", bottomControls);
    f("sideMargin", sideMargin);
    f("largestUnit", largestUnit);
    f("limitMovesTopControls", limitMovesTopControls);
}

FramingSettings FramingSettings::For(GameType type) const {
    FramingSettings framing = *this;
    if (type == GameType::LimitMoves) {
        // The secondary room moves into the top, where it can't be given up. With the defaults,
        // 200 + 130 is below 450, so the top takes 450; with top controls of 400 it would take
        // 530.
        framing.topControls = std::max(topControls + secondaryControls, limitMovesTopControls);
        framing.secondaryControls = 0;
    }
    return framing;
}

void GameplaySettings::MapJson(JsonFields& f) {
    f("id", id);
    f("gameFieldLayouts", gameFieldLayouts);
    f("camera", camera);
    f("columnSettings", columnSettings);
    f("columnView", columnView);
    f("itemView", itemView);
    f("useLocalStore", useLocalStore);
    f("localStorageAsset", localStorageAsset);
    f("customSkinPrefix", customSkinPrefix);
}

void GameSettings::MapJson(JsonFields& f) {
    f("levelFinishDelay", levelFinishDelay);
    f("levelEffectDelay", levelEffectDelay);
    f("levelStepCompleteDelay", levelStepCompleteDelay);
    f("delayBeforeFinishPopup", delayBeforeFinishPopup);
    f("gameLayoutOffset", gameLayoutOffset);
    f("stepOffset", stepOffset);
    f("gameFieldPositionAnimationDuration", gameFieldPositionAnimationDuration);
    f("gameFieldPositionAnimationEase", gameFieldPositionAnimationEase);
}

RandomGameplaySettingsProvider::RandomGameplaySettingsProvider(std::vector<GameplaySettings> bundles,
                                                               IPreferences& preferences, Random& random)
    : gameSettings(std::move(bundles)) {
    // Counts the member, as `bundles` has been moved from. There must be at least one bundle, or
    // Settings() throws.
    const int count = static_cast<int>(gameSettings.size());
    // -1 means that nothing was drawn yet. Any other value is left alone, which is how an
    // installation keeps its bundle from one start to the next.
    if (preferences.SelectedGameplaySettingsIndex() == -1) {
        if (preferences.IsUpdateFromOldVersion()) {
            // Index 0 is the shipped bundle in the list that MakeGameplaySettingsProvider builds.
            preferences.SetSelectedGameplaySettingsIndex(0);
            DevLog::Info("Migration from old version, use default view");
        } else {
            preferences.SetSelectedGameplaySettingsIndex(random.Range(0, count));
        }
    }
    // An update may have taken the stored bundle away.
    const int index = preferences.SelectedGameplaySettingsIndex();
    // Falls back to the first bundle for this run only. The stored index stays, and applies again
    // once the list is long enough.
    selected = index >= 0 && index < count ? static_cast<size_t>(index) : 0;
}

bool DrawsGameplayBundles(const Settings& settings) {
    // Reads the same flag as MakeGameplaySettingsProvider, so the two agree.
    return settings.Get<GameplayBundlesSettings>("gameplay_bundles").random;
}

std::unique_ptr<IGameplaySettingsProvider> MakeGameplaySettingsProvider(const Settings& settings,
                                                                        IPreferences& preferences, Random& random) {
    const auto choice = settings.Get<GameplayBundlesSettings>("gameplay_bundles");
    // Read even while they are not drawn from, so that a file that spoils one stops the start all the same.
    std::vector<GameplaySettings> bundles = {settings.Get<GameplaySettings>("gameplay")};
    // Null when there are no "gameplay" settings; the differences are then laid over an empty
    // object.
    const Json* shipped = settings.Find("gameplay");
    for (const Json& differences : choice.bundles) {
        Json bundle = shipped ? *shipped : Json::object();
        // Merges nested objects key by key: {"id": "b", "camera": {"topControls": 250}} keeps the
        // other camera values. Arrays are replaced whole, and a null removes its key.
        bundle.merge_patch(differences);
        try {
            bundles.push_back(FromJsonValue<GameplaySettings>(bundle));
        } catch (const std::exception& error) {
            settings.Reject("gameplay_bundles.bundles", error.what());
        }
        // The service menu names the bundles by their ids.
        if (std::ranges::count(bundles, bundles.back().id, &GameplaySettings::id) > 1) {
            // The new bundle is in the list and counts itself, so more than one means a clash. A
            // bundle that names no id carries the shipped one and ends up here too.
            settings.Reject("gameplay_bundles.bundles", "expected an id of its own in each bundle");
        }
    }
    if (!choice.random) {
        // Only the shipped bundle is passed on, so the service menu then lists just that one.
        return std::make_unique<DefaultGameplaySettingsProvider>(std::move(bundles.front()));
    }
    return std::make_unique<RandomGameplaySettingsProvider>(std::move(bundles), preferences, random);
}

}  // namespace PL
