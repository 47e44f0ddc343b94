/*
 * Plays the part of an ad network with house ads, driven by settings and answered through the
 * scheduler. A fullscreen ad goes from Load through FinishLoad, FindLoadError and RunAuction into
 * loadedAds; Show takes it out again and hands it to the screen. The banner has its own cycle, in
 * which LoadBanner books the next load and UpdateBanner matches the screen to what is wanted. Both
 * paths share the parameters of a unit, so floors and bids apply to either. Loads fail until a
 * start with an SDK key has finished.
 */
#include "sdk/ads/local_mediation.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/enum.h"
#include "base/text.h"
#include "engine/services/device.h"
#include "engine/services/engine_log.h"
#include "engine/services/preference_store.h"

namespace PL {
namespace {

constexpr char houseNetwork[] = "House";
constexpr char bidNetwork[] = "HouseBids";
constexpr char consentKey[] = "mediation_has_user_consent";
constexpr char doNotSellKey[] = "mediation_do_not_sell";
constexpr char serialKey[] = "mediation_fullscreen_serial";
constexpr int serialPeriod = 1'000'000;
constexpr double shortestRefreshSeconds = 10;

std::string FormatName(MediationFormat format) {
    return ToLower(EnumName(format));
}

std::string Flag(bool value) {
    return value ? "true" : "false";
}

MediationWaterfall HouseWaterfall(float seconds) {
    // Seconds become milliseconds: a load delay of 0.3 gives 300.
    const int64_t latency = RoundToInt(seconds * 1000);
    return {.name = "Default", .latency = latency, .responses = {{houseNetwork, latency}}};
}

/// Kept between runs, or a player of short sessions would only ever see the first tip. Not worth a wait for the disk
/// in the frame that shows the ad: a power cut at worst shows a tip again.
int TakeSerial(PreferenceStore& store) {
    // The clamp brings a stored number into 0 to 999999, and the modulo below wraps 999999 to 0.
    // What is stored is the number of the next ad, while this one gets the number read.
    const int serial = std::clamp(store.GetInt(serialKey), 0, serialPeriod - 1);
    const PreferenceStore::Transaction noWait(store, PreferenceStore::Survives::Kill);
    store.SetInt(serialKey, (serial + 1) % serialPeriod);
    return serial;
}

// Code 204 for a unit "a" gives the message "NoFill for a".
MediationErrorInfo Error(const std::string& adUnitId, int code, std::optional<MediationWaterfall> waterfall = {}) {
    return {adUnitId, code, fmt::format("{} for {}", MediationErrorCode::Name(code), adUnitId), std::move(waterfall)};
}

}  // namespace

LocalMediation::LocalMediation(Scheduler& scheduler, const Device& device, PreferenceStore& store, Journal& journal,
                               const HouseAdsSettings& settings, IHouseAdScreen& screen)
    : device(device), store(store), journal(journal), settings(settings), screen(screen), scope(scheduler) {}

void LocalMediation::Initialize(std::vector<std::string> adUnitIds) {
    Record("initialize", {{"ad_units", Join(adUnitIds, ",")},
                          {"consent", Flag(store.GetInt(consentKey) == 1)},
                          {"do_not_sell", Flag(store.GetInt(doNotSellKey) == 1)}});
    // Ids add up over several calls. A load for an id that was never listed here ends in
    // invalidAdUnit.
    knownUnits.insert(adUnitIds.begin(), adUnitIds.end());
    const auto finish = [this] {
        // Read when the delay ends, so a key set after Initialize but before this point still
        // counts.
        isStarted = hasKey && !settings.startFails;
        initialized.Raise({isStarted});
    };
    scope.After(settings.startDelay, finish, Clock::Real);
}

void LocalMediation::SetUserId(std::string userId) {
    Record("user_id", {{"id", std::move(userId)}});
}

void LocalMediation::SetMuted(bool muted) {
    Record("muted", {{"value", Flag(muted)}});
}

void LocalMediation::SetHasUserConsent(bool consent) {
    store.SetInt(consentKey, consent ? 1 : 0);
    Record("consent", {{"value", Flag(consent)}});
}

void LocalMediation::SetDoNotSell(bool doNotSell) {
    store.SetInt(doNotSellKey, doNotSell ? 1 : 0);
    Record("do_not_sell", {{"value", Flag(doNotSell)}});
}

void LocalMediation::ShowDebugger() {
    JournalParams states;
    for (const auto& id : knownUnits) {
        // Banner ads are not kept in loadedAds, so the banner itself is asked for its own.
        const bool hasAd = IsReady(MediationFormat::Interstitial, id) || IsReady(MediationFormat::Rewarded, id) ||
                           (banner.adUnitId == id && banner.ad);
        states.emplace_back(id, hasAd ? "ready" : "empty");
    }
    Record("debugger", std::move(states));
}

bool LocalMediation::IsTablet() const {
    return device.IsTablet();
}

void LocalMediation::SetExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    Record("extra_parameter", {{"ad_unit", adUnitId}, {"key", key}, {"value", value}});
    // Text that is no number counts as 0, which removes a floor and gives the shortest refresh
    // time.
    const double number = ParseDouble(value).value_or(0);
    if (key == MediationParameter::bidFloor) {
        // The floor arrives for a thousand impressions and is kept for one, to compare with
        // revenues: "5" becomes 0.005, which an interstitial at 0.008 meets and a banner at 0.0002
        // does not.
        parameters[adUnitId].floor = number / 1000;
    } else if (key == MediationParameter::bannerRefreshSeconds) {
        parameters[adUnitId].refreshSeconds = std::max(number, shortestRefreshSeconds);
    }
}

void LocalMediation::SetLocalExtraParameter(const std::string& adUnitId, const std::string& key, BidOutcome value) {
    Record("local_extra_parameter", {{"ad_unit", adUnitId}, {"key", key}});
    // A BidError is journalled too but changes nothing here, so a bid that is still unused stays.
    if (const auto* bid = std::get_if<BidResponse>(&value)) {
        parameters[adUnitId].bid = *bid;
    }
}

// May be called while an ad is held. If that ad still meets the floor, the delay runs all the same
// and FinishLoad announces it again without a new auction.
void LocalMediation::Load(MediationFormat format, const std::string& adUnitId) {
    const UnitKey unit(format, adUnitId);
    // A floor raised since the ad came rules it out, as it would a new one: this is how a unit gives up an ad that now
    // pays too little.
    if (const auto kept = loadedAds.find(unit);
        kept != loadedAds.end() && kept->second.revenue < parameters[adUnitId].floor) {
        loadedAds.erase(kept);
    }
    // Everyone hears every answer, so one serves all who asked meanwhile. Were there one for each, two units with the
    // same id would double their retries with every failure.
    if (loading.insert(unit).second) {
        Record("load", {{"format", FormatName(format)}, {"ad_unit", adUnitId}});
        scope.After(settings.loadDelay, [this, unit] { FinishLoad(unit); }, Clock::Real);
    }
}

void LocalMediation::FinishLoad(const UnitKey& unit) {
    const auto& [format, adUnitId] = unit;
    // Cleared before any event is raised, so that a listener that calls Load from its handler
    // starts a new load instead of being taken for part of this one.
    loading.erase(unit);
    if (!loadedAds.contains(unit)) {
        if (const auto error = FindLoadError(format, adUnitId)) {
            Callbacks(format).loadFailed.Raise(*error);
            return;
        }
        loadedAds[unit] = RunAuction(format, adUnitId);
    }
    // A copy, as a listener may show the ad at once.
    Callbacks(format).loaded.Raise(MediationAdInfo(loadedAds[unit]));
}

// Gives nothing when an auction can go ahead. It is not const because looking up a unit in
// `parameters` creates its defaults.
std::optional<MediationErrorInfo> LocalMediation::FindLoadError(MediationFormat format, const std::string& adUnitId) {
    if (!isStarted) {
        return Error(adUnitId, MediationErrorCode::notInitialized);
    }
    if (!knownUnits.contains(adUnitId)) {
        return Error(adUnitId, MediationErrorCode::invalidAdUnit);
    }
    if (!device.IsOnline()) {
        return Error(adUnitId, MediationErrorCode::noNetwork);
    }
    const auto& unit = parameters[adUnitId];
    // The better of the house price and the bid has to reach the floor. With a floor of 0.01, an
    // interstitial at 0.008 fails alone but passes with a bid of 0.012. The 0.0 lets a unit
    // without a floor fill even when its price is negative.
    if (!settings.fill ||
        unit.floor > std::max({HouseRevenue(format, adUnitId), unit.bid ? unit.bid->price : 0, 0.0})) {
        return Error(adUnitId, MediationErrorCode::noFill, HouseWaterfall(settings.loadDelay));
    }
    return std::nullopt;
}

// Does not look at the floor, so FindLoadError has to come first.
MediationAdInfo LocalMediation::RunAuction(MediationFormat format, const std::string& adUnitId) {
    MediationAdInfo ad{.adUnitId = adUnitId,
                       .networkName = houseNetwork,
                       .networkPlacement = "tips_" + FormatName(format),
                       .revenue = HouseRevenue(format, adUnitId),
                       .waterfall = HouseWaterfall(settings.loadDelay)};
    // A bid is good for one auction.
    if (const auto bid = std::exchange(parameters[adUnitId].bid, std::nullopt); bid && bid->price > ad.revenue) {
        // A tie goes to the house. A bid of 0.0001 against a banner at 0.0002 loses, and is used
        // up all the same.
        ad.networkName = bidNetwork;
        ad.networkPlacement = bid->slotId;
        ad.revenue = bid->price;
    }
    return ad;
}

double LocalMediation::HouseRevenue(MediationFormat format, const std::string& adUnitId) const {
    // A price set for the unit itself wins over the price of its format.
    if (const auto own = settings.adUnitRevenues.find(adUnitId); own != settings.adUnitRevenues.end()) {
        return own->second;
    }
    if (format == MediationFormat::Banner) {
        return settings.bannerRevenue;
    }
    return format == MediationFormat::Rewarded ? settings.rewardedRevenue : settings.interstitialRevenue;
}

bool LocalMediation::IsReady(MediationFormat format, const std::string& adUnitId) const {
    return loadedAds.contains({format, adUnitId});
}

void LocalMediation::Show(MediationFormat format, const std::string& adUnitId, const std::string& placement) {
    // Taken out before the checks, so an ad is used up even when it fails to display, and the unit
    // has to load again.
    auto entry = loadedAds.extract({format, adUnitId});
    // With nothing loaded, a blank ad carries the unit and placement into the failure report.
    auto ad = entry ? std::move(entry.mapped()) : MediationAdInfo{.adUnitId = adUnitId};
    ad.placement = placement;
    if (!entry) {
        FailToDisplay(format, ad, MediationErrorCode::adNotReady);
    } else if (isFullscreenUp) {
        FailToDisplay(format, ad, MediationErrorCode::adAlreadyShowing);
    } else if (settings.displayFails) {
        FailToDisplay(format, ad, MediationErrorCode::displayFailed);
    } else {
        try {
            Display(format, ad);
        } catch (...) {
            // A throw from the screen still has to end in displayFailed, or the caller would wait
            // for an answer for ever.
            scope.scheduler.Report(std::current_exception());
            FailToDisplay(format, ad, MediationErrorCode::displayFailed);
        }
    }
}

void LocalMediation::Display(MediationFormat format, const MediationAdInfo& ad) {
    auto& events = Callbacks(format);
    const bool isRewarded = format == MediationFormat::Rewarded;
    const auto reward = [&events, ad, isRewarded] {
        if (isRewarded) {
            events.rewardReceived.Raise(ad, "1 reward");
        }
    };
    const auto hide = [this, &events, ad, isRewarded] {
        // Cleared before the event, so that a listener can show another ad from its handler.
        isFullscreenUp = false;
        // The game answers a closed ad with several writes in one frame (the count of ads seen, the screen left, the
        // level entered), which would each wait for the disk. An interstitial's close grants nothing, and the level's
        // progress was saved when it was won, so a power cut at worst forgets the count and the next board's start;
        // a wait for a busy disk here was the longest frame of a session. A reward waits, as it must.
        const PreferenceStore::Transaction together(
            store, isRewarded ? PreferenceStore::Survives::PowerCut : PreferenceStore::Survives::Kill);
        // Raised while the transaction is open, so that the listeners' writes fall within it.
        events.hidden.Raise(ad);
    };
    // Puts off what the screen reports to a later frame but keeps its order, so a reward reported
    // before the close is also heard before `hidden`.
    const auto later = [this](Scope::Callback action) { return scope.IfAlive([this, action] { Later(action); }); };
    const int serial = TakeSerial(store);
    screen.ShowFullscreen({.serial = serial,
                           .isRewarded = isRewarded,
                           .secondsToWatch = isRewarded ? settings.rewardedSeconds : settings.interstitialSeconds,
                           .onWatched = later(reward),
                           .onClicked = later([&events, ad] { events.clicked.Raise(ad); }),
                           .onClosed = later(hide)});
    // Set only once ShowFullscreen has returned, so a throw from it does not block later ads. A
    // close reported inside that call goes through Later and therefore still clears the flag after
    // this line.
    isFullscreenUp = true;
    Record("show", {{"format", FormatName(format)}, {"placement", ad.placement}});
    // Listeners hear these three in the order they are queued, after Show has returned. Serial 0
    // gives "house-0" plus one, that is "house-1".
    Later([&events, ad, id = fmt::format("house-{}", serial + 1)] { events.creativeIdGenerated.Raise(ad, id); });
    Later([&events, ad] { events.displayed.Raise(ad); });
    Later([&events, ad] { events.revenuePaid.Raise(ad); });
}

void LocalMediation::FailToDisplay(MediationFormat format, const MediationAdInfo& ad, int code) {
    Record("display_failed", {{"format", FormatName(format)}, {"placement", ad.placement}});
    Later([this, format, ad, code] {
        Callbacks(format).displayFailed.Raise(Error(ad.adUnitId, code, ad.waterfall), ad);
    });
}

void LocalMediation::CreateBanner(const std::string& adUnitId, BannerPosition /*position*/) {
    Record("load", {{"format", FormatName(MediationFormat::Banner)}, {"ad_unit", adUnitId}});
    banner.adUnitId = adUnitId;
    // Only the first load is booked here; LoadBanner books each one after it.
    banner.nextLoad = scope.scheduler.After(settings.loadDelay, [this] { LoadBanner(); }, Clock::Real);
}

void LocalMediation::LoadBanner() {
    // On the unscaled clock, so that nothing is fetched for a game in the background.
    banner.nextLoad =
        scope.scheduler.After(parameters[banner.adUnitId].refreshSeconds, [this] { LoadBanner(); }, Clock::Unscaled);
    // The next load is already booked at this point, so the early return on a failure does not end
    // the cycle. The banner's previous ad then stays as it was.
    auto& events = Callbacks(MediationFormat::Banner);
    if (const auto error = FindLoadError(MediationFormat::Banner, banner.adUnitId)) {
        events.loadFailed.Raise(*error);
        return;
    }
    banner.ad = RunAuction(MediationFormat::Banner, banner.adUnitId);
    // UpdateBanner reports the revenue once the ad is visible. An ad replaced while the banner is
    // hidden is never paid.
    banner.isPaid = false;
    UpdateBanner();
    events.loaded.Raise(MediationAdInfo(*banner.ad));
}

void LocalMediation::UpdateBanner() {
    // Takes both the wish and an ad, so a ShowBanner that comes before the first load takes effect
    // when that load succeeds.
    const bool isVisible = banner.isWanted && banner.ad;
    const bool wasVisible = std::exchange(banner.isOnScreen, isVisible);
    if (!isVisible) {
        screen.HideBanner();
        return;
    }
    // Each ad is paid once, when it first appears. Hiding and showing it again changes neither the
    // revenue nor the serial.
    if (!std::exchange(banner.isPaid, true)) {
        ++banner.serial;
        banner.ad->placement = banner.placement;
        Later([this, ad = *banner.ad] { Callbacks(MediationFormat::Banner).revenuePaid.Raise(ad); });
    }
    // The serial was raised above, so the first ad shows number 0.
    screen.ShowBanner(banner.serial - 1, banner.background);
    // A refresh of a banner already on screen is not journalled as another "show".
    if (!wasVisible) {
        Record("show", {{"format", FormatName(MediationFormat::Banner)}, {"placement", banner.placement}});
    }
}

void LocalMediation::SetBannerBackgroundColor(const std::string& /*adUnitId*/, Color color) {
    // Reaches the screen with the next UpdateBanner that shows the banner.
    banner.background = color;
}

void LocalMediation::SetBannerPlacement(const std::string& /*adUnitId*/, const std::string& placement) {
    banner.placement = placement;
}

void LocalMediation::ShowBanner(const std::string& /*adUnitId*/) {
    banner.isWanted = true;
    UpdateBanner();
}

void LocalMediation::HideBanner(const std::string& /*adUnitId*/) {
    // Loads go on while the banner is hidden.
    banner.isWanted = false;
    UpdateBanner();
}

void LocalMediation::Record(std::string_view name, JournalParams params) {
    if (isVerbose) {
        // Built before the journal is written, because the parameters are moved away there.
        std::string line = fmt::format("[mediation] {}", name);
        for (const auto& [key, value] : params) {
            line += fmt::format(" {}={}", key, value);
        }
        EngineLog::Info(line);
    }
    journal.Write("mediation", name, std::move(params));
}

}  // namespace PL
