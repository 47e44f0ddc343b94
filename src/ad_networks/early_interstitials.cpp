/*
 * Serves one set of interstitial units on a player's first levels and another later, and gives the
 * early units a price floor that falls with each show. The level source raises a change; the
 * plugin stores the new level in its conditions, resets the floor when the stage differs, and asks
 * the ads controller to sync when the early period begins or ends. Conditions and floors work from
 * one config, whose stages must be sorted before a lookup. The multipliers alone are saved, so the
 * base floor has to be applied again whenever the plugin is enabled.
 */
#include "ad_networks/early_interstitials.h"

#include <algorithm>

#include "ads/ads_debug.h"
#include "ads/units/ad_units.h"
#include "base/json.h"
#include "base/scheduler.h"
#include "core/persistence/preferences.h"
#include "engine/services/preference_store.h"

namespace PL {
namespace {

bool Lists(const std::vector<std::string>& ids, const std::string& adUnitId) {
    return std::ranges::any_of(ids, [&](const std::string& id) { return EqualsIgnoreCase(id, adUnitId); });
}

struct SaveData {
    void MapJson(JsonFields& f) {
        f("AdUnitId", adUnitId);
        f("Multiplier", multiplier);
    }

    std::string adUnitId;
    double multiplier = 1;
};

// An absent record reads as an empty list, and so does a damaged one once the error is logged. Bad
// saved data therefore costs the discounts but does not stop the plugin.
std::vector<SaveData> ReadSaved(const std::optional<std::string>& text) {
    try {
        return FromJson<std::vector<SaveData>>(text.value_or("[]"));
    } catch (const JsonError& error) {
        AdsDebug::LogException(error);
        return {};
    }
}

}  // namespace

bool EarlyInterstitialsConfig::IsEarlyUnit(const std::string& adUnitId) const {
    return Lists(earlyUnitIds, adUnitId);
}

bool EarlyInterstitialsConfig::IsLateUnit(const std::string& adUnitId) const {
    return Lists(lateUnitIds, adUnitId);
}

const EarlyInterstitialsConfig::Stage* EarlyInterstitialsConfig::GetStage(int level) const {
    // Finds the first stage whose maxLevel is strictly above the level. With stages ending at 10
    // and 20, level 9 gives the first, level 10 the second and level 20 null. The pointer leads
    // into the vector, so it must not be kept across a config change or a sort.
    const auto stage = std::ranges::upper_bound(stages, level, {}, &Stage::maxLevel);
    return stage == stages.end() ? nullptr : &*stage;
}

void EarlyInterstitialsConfig::SortStages() {
    std::ranges::sort(stages, {}, &Stage::maxLevel);
}

bool EarlyInterstitialsConditions::CanShowAdUnit(const std::string& adUnitId, const AdShowContext& context) const {
    // A show that serves as a rewarded ad passes whatever the unit type, level or mute, and leaves
    // no log line.
    if (context.usage == AdShowContext::UsagePurpose::RewardedAd) {
        return true;
    }
    const auto type = GetUnitType(adUnitId);
    // The level does not block an early unit here, so one that is already loaded may still show
    // after the last stage; CanAutoloadAdUnit is what ends its loading. A late unit waits for the
    // early levels to pass, unless mute is on. Unmanaged units match neither half.
    const bool isBlocked =
        (type == UnitType::Early && mute) || (type == UnitType::Late && config.IsEarlyLevel(currentLevel) && !mute);
    return Logged("CanShowAdUnit", adUnitId, !isBlocked);
}

// Mute plays no part here: a muted early unit keeps loading on early levels, so it can be ready
// when mute is lifted.
bool EarlyInterstitialsConditions::CanAutoloadAdUnit(const std::string& adUnitId) const {
    return Logged("CanAutoloadAdUnit", adUnitId,
                  GetUnitType(adUnitId) != UnitType::Early || config.IsEarlyLevel(currentLevel));
}

bool EarlyInterstitialsConditions::Logged(std::string_view question, const std::string& adUnitId, bool answer) const {
    AdsDebug::Log("[EarlyInterstitialsConditions] {} {} => {} (unitType={}, isEarlyLevel={})", question, adUnitId,
                  answer, EnumName(GetUnitType(adUnitId)), config.IsEarlyLevel(currentLevel));
    return answer;
}

// Compares early against not early, not stage against stage. With stages ending at 10 and 20,
// going from 9 to 10 changes the floor but needs no sync, while 19 to 20 does.
bool EarlyInterstitialsConditions::ShouldSyncConditions(int previousLevel, int nextLevel) const {
    return config.IsEarlyLevel(previousLevel) != config.IsEarlyLevel(nextLevel);
}

// The early list is asked first, so an id found in both lists counts as early.
EarlyInterstitialsConditions::UnitType EarlyInterstitialsConditions::GetUnitType(const std::string& adUnitId) const {
    if (config.IsEarlyUnit(adUnitId)) {
        return UnitType::Early;
    }
    return config.IsLateUnit(adUnitId) ? UnitType::Late : UnitType::Unmanaged;
}

// The multiplier is clamped on reading, not on storing, so a product above 1 cannot lift the floor
// over its base. A base of 10 with multiplier 0.64 gives 6.4; without a base there is no floor at
// all.
std::optional<double> EarlyIntersPriceFloorState::UnitState::PriceFloor() const {
    return basePriceFloor ? std::optional(*basePriceFloor * std::clamp(multiplier, 0.0, 1.0)) : std::nullopt;
}

// Units are matched by address. The result points into the vector and is good only until units are
// added or removed.
EarlyIntersPriceFloorState::UnitState* EarlyIntersPriceFloorState::Find(const IAdUnit& unit) {
    const auto state = std::ranges::find(units, &unit, &UnitState::unit);
    return state == units.end() ? nullptr : &*state;
}

void EarlyIntersPriceFloorState::Load(const AdUnits& adUnits) {
    std::vector<std::string> lines;
    for (const auto& saved : ReadSaved(store.GetString(savingKey))) {
        // Of two records for the same unit the first wins. A loaded unit has no base floor until
        // UpdatePriceFloor runs.
        if (auto* unit = adUnits.FindUnit(saved.adUnitId); unit && Find(*unit) == nullptr) {
            units.push_back({.unit = unit, .multiplier = saved.multiplier});
            lines.push_back(fmt::format("{} — multiplier={}", unit->adUnitId, saved.multiplier));
        }
    }
    if (!lines.empty()) {
        AdsDebug::Log("[EarlyInterstitials] Loaded units states.\n{}", Join(lines, "\n"));
    }
}

void EarlyIntersPriceFloorState::Save() const {
    std::vector<SaveData> records;
    for (const auto& state : units) {
        records.push_back({state.unit->adUnitId, state.multiplier});
    }
    store.SetString(savingKey, ToJson(records));
}

EarlyInterstitialsPriceFloorController::EarlyInterstitialsPriceFloorController(PreferenceStore& store,
                                                                               const AdUnits& adUnits)
    : adUnits(adUnits), states(store) {}

void EarlyInterstitialsPriceFloorController::AddUnits(const EarlyInterstitialsConfig& config) {
    // Not in the constructor: a plugin may be made before the controller has any units to match the records with.
    if (states.units.empty()) {
        states.Load(adUnits);
    }
    for (auto* unit : adUnits.AllFullscreenAdUnits()) {
        // Units restored by Load are already in the list, so they keep their saved multiplier
        // instead of getting a second entry that starts at 1.
        if (config.IsEarlyUnit(unit->adUnitId) && states.Find(*unit) == nullptr) {
            states.units.push_back({unit});
        }
    }
}

// An empty floor lifts the floor from every held unit. Without a reset the discount carries over
// to the new base: a multiplier of 0.8 turns a base of 12 into 9.6.
void EarlyInterstitialsPriceFloorController::UpdatePriceFloor(int level, std::optional<double> floor,
                                                              bool resetDiscount) {
    AdsDebug::Log("Setting price floor of early ad units. Level={}, PriceFloor={}, ResetDiscount={}", level,
                  AdsDebug::Price(floor), resetDiscount);
    for (auto& state : states.units) {
        state.basePriceFloor = floor;
        if (resetDiscount) {
            state.multiplier = 1;
        }
        state.unit->SetPriceFloor(state.PriceFloor());
    }
    states.Save();
}

// Units that are not held are ignored, so the caller may pass whichever unit was shown. Discounts
// compound: with 0.8 per show, three shows leave 0.512, and a base of 10 falls to 5.12.
void EarlyInterstitialsPriceFloorController::Discount(IAdUnit& unit, double multiplier) {
    if (auto* state = states.Find(unit)) {
        const double oldMultiplier = std::exchange(state->multiplier, state->multiplier * multiplier);
        states.Save();
        AdsDebug::Log("Increased early unit discount. OldMultiplier={}, NewMultiplier={}, PriceFloor={}", oldMultiplier,
                      state->multiplier, AdsDebug::Price(state->PriceFloor()));
        unit.SetPriceFloor(state->PriceFloor());
    }
}

void EarlyInterstitialsPriceFloorController::Clear() {
    AdsDebug::Log("Removing price floor of early ad units");
    // The list is emptied before the save below, so the store ends up with no records and units
    // added later start again without a discount.
    for (const auto& state : std::exchange(states.units, {})) {
        state.unit->SetPriceFloor(std::nullopt);
    }
    states.Save();
}

void EarlyInterstitialsConfig::Stage::MapJson(JsonFields& f) {
    f("price_floor", priceFloor);
    f("max_level", maxLevel);
}

void EarlyInterstitialsConfig::MapJson(JsonFields& f) {
    f("early_unit_ids", earlyUnitIds);
    f("late_unit_ids", lateUnitIds);
    f("stages", stages);
    f("price_floor_reduction_multiplier", priceFloorReductionMultiplier);
    f("activation_level", activationLevel);
}

EarlyInterstitialsPlugin::EarlyInterstitialsPlugin(IAdsController& adsController, const IDataSource& dataSource,
                                                   EarlyInterstitialsConfig config, PreferenceStore& store)
    : AdsPluginBase(adsController, "EarlyInterstitialsPlugin"),
      dataSource(dataSource),
      priceFloorController(store, adsController.AdUnits()) {
    // The level goes in before the config, because UpdateConfig may choose a stage by it.
    conditions.currentLevel = dataSource.CurrentLevel();
    UpdateConfig(std::move(config));
}

void EarlyInterstitialsPlugin::SetMute(bool mute) {
    conditions.mute = mute;
    AdsDebug::Log(
        "[EarlyInterstitials] Mute={}. If true, showing video from early interstitial ad units is blocked. "
        "Otherwise, plugin works as desired.",
        mute);
}

void EarlyInterstitialsPlugin::UpdateConfig(EarlyInterstitialsConfig config) {
    conditions.config = std::move(config);
    // GetStage does a binary search, so a new config must be sorted before anything asks for a
    // stage.
    conditions.config.SortStages();
    // While disabled the config is only stored; OnEnabled applies its floor later. A config change
    // keeps the discounts already earned.
    if (IsEnabled()) {
        adsController.SyncConditions();
        ApplyStageFloor(/*resetDiscount=*/false);
    }
}

void EarlyInterstitialsPlugin::OnEnabled() {
    // Level changes are not heard while the plugin is disabled, so the stored level may be stale.
    conditions.currentLevel = dataSource.CurrentLevel();
    levelChanged = dataSource.currentLevelChanged.Connect([this](int next) { OnLevelChanged(next); });
    // Units must be taken in before the floor is applied, since UpdatePriceFloor reaches only the
    // units in the list.
    priceFloorController.AddUnits(conditions.config);
    ApplyStageFloor(/*resetDiscount=*/false);
}

void EarlyInterstitialsPlugin::OnDisabled() {
    priceFloorController.Clear();
    levelChanged.Disconnect();
}

void EarlyInterstitialsPlugin::OnAdShown(IAdUnit& unit, const std::string& /*placement*/,
                                         const AdCallbackResult& /*result*/) {
    priceFloorController.Discount(unit, conditions.config.priceFloorReductionMultiplier);
}

void EarlyInterstitialsPlugin::OnLevelChanged(int next) {
    // The new level is stored first because both ApplyStageFloor and the conditions read it from
    // there.
    const int previous = std::exchange(conditions.currentLevel, next);
    // Stages are compared by address within one config, and two levels past the last stage both
    // give null and count as equal. Moving back to an earlier stage also resets the discount.
    if (conditions.config.GetStage(previous) != conditions.config.GetStage(next)) {
        AdsDebug::Log("Early interstitials stage changed");
        ApplyStageFloor(/*resetDiscount=*/true);
    }
    if (conditions.ShouldSyncConditions(previous, next)) {
        adsController.SyncConditions();
    }
}

void EarlyInterstitialsPlugin::ApplyStageFloor(bool resetDiscount) {
    const auto* stage = conditions.config.GetStage(conditions.currentLevel);
    priceFloorController.UpdatePriceFloor(conditions.currentLevel,
                                          stage ? std::optional(stage->priceFloor) : std::nullopt, resetDiscount);
}

// The stored index counts from 0 and the level from 1. The level is read before the polling
// starts, so the starting level raises no event.
PlayerLevelSource::PlayerLevelSource(Scheduler& scheduler, const IPreferences& preferences)
    : preferences(preferences),
      level(preferences.TotalLevelIndex() + 1),
      everyFrame(scheduler.EveryFrame([this] { Refresh(); })) {}

void PlayerLevelSource::Refresh() {
    if (const int now = preferences.TotalLevelIndex() + 1; now != level) {
        // The new value is stored before the event, so a listener that calls CurrentLevel sees it.
        // A jump from 3 to 7 raises one event, with 7.
        level = now;
        currentLevelChanged.Raise(level);
    }
}

}  // namespace PL
