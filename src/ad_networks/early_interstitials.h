#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/ads_plugin.h"
#include "ads/selection/ads_conditions.h"

namespace PL {

class AdUnits;
class IPreferences;
class JsonFields;
class PreferenceStore;
class Scheduler;

struct EarlyInterstitialsConfig {
    struct Stage {
        void MapJson(JsonFields& f);

        double priceFloor = 0;  ///< US dollars for one impression.
        int maxLevel = 0;       ///< The first level after the stage.
    };

    /// Both ignore the letter case.
    bool IsEarlyUnit(const std::string& adUnitId) const;
    bool IsLateUnit(const std::string& adUnitId) const;
    /// Null past the last stage. The stages must be sorted.
    const Stage* GetStage(int level) const;
    bool IsEarlyLevel(int level) const { return GetStage(level) != nullptr; }
    void SortStages();
    void MapJson(JsonFields& f);

    std::vector<std::string> earlyUnitIds;
    std::vector<std::string> lateUnitIds;
    std::vector<Stage> stages;
    /// Each show of an early unit multiplies its floor by this.
    double priceFloorReductionMultiplier = 1;
    /// No interstitial is shown below this level.
    int activationLevel = 0;
};

/// Which units may show and load at the player's level. The plugin keeps the fields up to date.
class EarlyInterstitialsConditions final : public IAdsConditions {
public:
    enum class UnitType { Unmanaged, Early, Late };

    bool CanShowInterstitial(const std::string&) const override {
        return mute || currentLevel >= config.activationLevel;
    }
    bool CanShowDoubleInterstitial(const std::string&) const override { return true; }
    bool CanShowAdUnit(const std::string& adUnitId, const AdShowContext& context) const override;
    bool CanAutoloadAdUnit(const std::string& adUnitId) const override;
    void Configure() override {}

    bool ShouldSyncConditions(int previousLevel, int nextLevel) const;
    UnitType GetUnitType(const std::string& adUnitId) const;

    EarlyInterstitialsConfig config;
    int currentLevel = 0;
    bool mute = false;

private:
    bool Logged(std::string_view question, const std::string& adUnitId, bool answer) const;
};

/// The floors of the early units. Only the discounts are saved: the base always comes from the present stage.
class EarlyIntersPriceFloorState {
public:
    static constexpr char savingKey[] = "early_inters_price_floor_state";

    struct UnitState {
        std::optional<double> PriceFloor() const;

        IAdUnit* unit = nullptr;
        std::optional<double> basePriceFloor{};
        double multiplier = 1;
    };

    explicit EarlyIntersPriceFloorState(PreferenceStore& store) : store(store) {}

    UnitState* Find(const IAdUnit& unit);
    /// Drops the records of units that no longer exist.
    void Load(const AdUnits& adUnits);
    void Save() const;

    std::vector<UnitState> units;

private:
    PreferenceStore& store;
};

/// Gives the early units their stage's floor, less a discount that grows with each show.
class EarlyInterstitialsPriceFloorController {
public:
    EarlyInterstitialsPriceFloorController(PreferenceStore& store, const AdUnits& adUnits);

    /// Takes in the early units that are not known yet.
    void AddUnits(const EarlyInterstitialsConfig& config);
    void UpdatePriceFloor(int level, std::optional<double> floor, bool resetDiscount);
    void Discount(IAdUnit& unit, double multiplier);
    void Clear();

private:
    const AdUnits& adUnits;
    EarlyIntersPriceFloorState states;
};

/// Treats a new player's first levels differently: they get the early interstitial units, with price floors that fall
/// with every ad shown so that the ads keep coming, and the late units take over afterwards.
class EarlyInterstitialsPlugin final : public AdsPluginBase {
public:
    class IDataSource {
    public:
        virtual ~IDataSource() = default;

        virtual int CurrentLevel() const = 0;

        Event<int> currentLevelChanged;
    };

    EarlyInterstitialsPlugin(IAdsController& adsController, const IDataSource& dataSource,
                             EarlyInterstitialsConfig config, PreferenceStore& store);

    IAdsConditions* ExtraConditions() override { return &conditions; }
    void OnAdShown(IAdUnit& unit, const std::string& placement, const AdCallbackResult& result) override;

    /// While muted, the early units are blocked and the late ones serve at every level.
    bool Mute() const { return conditions.mute; }
    void SetMute(bool mute);
    void UpdateConfig(EarlyInterstitialsConfig config);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLevelChanged(int next);
    void ApplyStageFloor(bool resetDiscount);

    const IDataSource& dataSource;
    EarlyInterstitialsConditions conditions;
    EarlyInterstitialsPriceFloorController priceFloorController;
    Connection levelChanged;
};

/// The player's place in the main progression, counted from 1, as the early interstitials see it. It follows the
/// stored place, which every game type's finish and every jump write.
class PlayerLevelSource final : public EarlyInterstitialsPlugin::IDataSource {
public:
    PlayerLevelSource(Scheduler& scheduler, const IPreferences& preferences);

    int CurrentLevel() const override { return level; }

private:
    void Refresh();

    const IPreferences& preferences;
    int level;
    Connection everyFrame;
};

}  // namespace PL
