/*
 * Plays an ad network from scripts that a test writes and reads. The provider builds each unit
 * around the `UnitScript` that `AdScripts` holds under its id; the unit takes its behaviour from
 * there and writes back what was done to it. A load stays open until the test calls `fill` or
 * `answerLoad`, and a show ends at once or waits for `closeAd`. Factory, provider and units all
 * refer to the same `AdScripts`, which must outlive them and stay where it is.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ads/ads_controller.h"
#include "ads/ads_presenter.h"
#include "ads/mediation_failures.h"
#include "api/app/gdpr_presenter.h"
#include "api/device/support_service.h"

namespace PL {

/// What a scripted unit does, and what was done to it.
struct UnitScript {
    bool ready = false;
    std::optional<double> revenue = 0.01;
    std::string currency = "USD";
    /// Without one, a show stays open until the test calls `closeAd`.
    std::optional<AdCallbackResult> showResult = AdCallbackResult::Completed();

    int loads = 0;
    int stops = 0;
    int burns = 0;
    // The floor last given to the unit, empty if none was given or if it was cleared.
    std::optional<double> floor;
    std::vector<std::string> bannerCalls;
    // Set by a show that finds no `showResult`. Calling it raises the unit's event and then
    // answers the caller of the show.
    AdCallback closeAd;
    // The callback of the load in progress. Called directly, it ends the load with whatever result
    // the test passes, a failure for example, and neither makes the unit ready nor raises
    // `loaded`. It is null for interstitials and banners, whose `Load` takes no callback.
    AdCallback answerLoad;
    /// Ends a load with an ad.
    std::function<void()> fill;
    // The unit made last for this id, to be used only while that unit lives; the same holds for
    // `fill`.
    IAdUnit* unit = nullptr;
};

template <class Interface>
class ScriptedUnit : public Interface {
public:
    // Details are filled in here already, so a unit that the script calls ready from the start can
    // be shown without a load.
    ScriptedUnit(const std::string& id, AdChannel adChannel, UnitScript& given)
        : Interface(id, adChannel), script(given) {
        script.unit = this;
        script.fill = [this] { Fill(); };
        TakeDetails();
    }

    std::string_view ClassName() const override { return "ScriptedUnit"; }
    bool IsReady() const override { return script.ready; }
    // The count is raised before it is compared, so even the first burn gives true.
    bool Burn() override { return ++script.burns > 0; }

    bool SetPriceFloor(std::optional<double> cpi) override {
        script.floor = cpi;
        return true;
    }

protected:
    // Leaves the load open. A second load before the first is answered replaces its callback, and
    // the first caller then hears nothing.
    void StartLoad(AdCallback callback) {
        ++script.loads;
        this->isAlive = true;
        script.answerLoad = std::move(callback);
    }

    UnitScript& script;

private:
    // Copies the script's revenue and currency at this moment; a later change to the script
    // reaches the unit at its next fill.
    void TakeDetails() { this->loadedAdDetails = {this->adUnitId, "Net", script.revenue, script.currency, "Med"}; }

    // The unit is ready and has its details before anyone is told, so a listener may show it at
    // once. The callback is taken out of the script before it is called: a new load started from
    // inside it stores its own callback, which would otherwise be wiped.
    void Fill() {
        script.ready = true;
        TakeDetails();
        if (const auto answer = std::exchange(script.answerLoad, nullptr)) {
            answer(AdCallbackResult::Completed());
        }
        this->loaded.Raise(*this);
    }
};

template <class Interface>
class ScriptedFullscreenUnit : public ScriptedUnit<Interface> {
public:
    using ScriptedUnit<Interface>::ScriptedUnit;

    // Showing doesn't clear `ready`, so a unit can be shown again until the test sets it to false.
    void Show(const std::string& placement, AdCallback callback) override {
        // Captures by value, since `closeAd` may run it long after `Show` has returned. A
        // dismissed ad was still on screen, so it raises `shown` like a completed one; the event
        // comes before the callback.
        const auto finish = [this, placement, callback](const AdCallbackResult& result) {
            (result.success || result.IsDismissed() ? this->shown : this->showFailed).Raise(*this, placement, result);
            callback(result);
        };
        // A unit that isn't ready answers through the callback alone and raises neither event.
        if (!this->script.ready) {
            callback(LoadFailureResult(204, AdFailureReason::NotReadyFailed));
        } else if (this->script.showResult) {
            finish(*this->script.showResult);
        } else {
            this->script.closeAd = finish;
        }
    }
};

struct ScriptedInterstitial final : ScriptedFullscreenUnit<IInterstitialAdUnit> {
    using ScriptedFullscreenUnit::ScriptedFullscreenUnit;
    void Load() override { StartLoad(nullptr); }
};

struct ScriptedRewarded final : ScriptedFullscreenUnit<IRewardedAdUnit> {
    using ScriptedFullscreenUnit::ScriptedFullscreenUnit;
    void Load(AdCallback callback) override { StartLoad(std::move(callback)); }
    // Only counts. The open load keeps its callback, so a test can still fill it afterwards, as a
    // late answer would.
    void StopLoading() override { ++script.stops; }
};

struct ScriptedBanner final : ScriptedUnit<IBannerAdUnit> {
    using ScriptedUnit::ScriptedUnit;
    void Load() override { StartLoad(nullptr); }
    // Banner calls share one list, so a test can check their order, as in "show menu", "hide".
    void Show(const std::string& placement) override { script.bannerCalls.push_back("show " + placement); }
    void Hide() override { script.bannerCalls.emplace_back("hide"); }
    void SetRefreshRate(double) override { script.bannerCalls.emplace_back("rate"); }
};

/// An ad network that does what the test says. Units are scripted by id, before or after they are created.
struct AdScripts {
    UnitScript& operator[](const std::string& id) { return units[id]; }
    AdsProviderFactory Factory();

    // A map, because units keep references to their scripts and adding other ids must not move
    // them.
    std::map<std::string, UnitScript> units;
    // The answer that `Initialize` gives.
    bool starts = true;
    // Calls in the order they came, each with its flag, as in "consent 1" or "start 0".
    std::vector<std::string> providerCalls;
};

class ScriptedAdsProvider final : public IAdsProvider {
public:
    explicit ScriptedAdsProvider(AdScripts& scripts) : scripts(scripts) {}

    bool SupportsReserveAdChannel(Ad) const override { return true; }
    void OpenDebugMenu() override {}
    void SetHasUserConsent(bool value) override { Note("consent", value); }
    void SetDoNotSell(bool value) override { Note("do_not_sell", value); }
    void SetIsAgeRestrictedUser(bool value) override { Note("restricted", value); }

    // Answers before it returns. The call is noted first, so whatever the callback sets on the
    // provider is listed after "start".
    void Initialize(Reply<bool> callback) override {
        Note("start", scripts.starts);
        callback(scripts.starts);
    }

    std::unique_ptr<IInterstitialAdUnit> CreateInterstitialAdUnit(const std::string& id, AdChannel channel) override {
        return std::make_unique<ScriptedInterstitial>(id, channel, scripts[id]);
    }

    std::unique_ptr<IRewardedAdUnit> CreateRewardedAdUnit(const std::string& id, AdChannel channel) override {
        return std::make_unique<ScriptedRewarded>(id, channel, scripts[id]);
    }

    std::unique_ptr<IBannerAdUnit> CreateBannerAdUnit(const std::string& id, AdChannel channel) override {
        return std::make_unique<ScriptedBanner>(id, channel, scripts[id]);
    }

private:
    void Note(const std::string& call, bool value) { scripts.providerCalls.push_back(call + (value ? " 1" : " 0")); }

    AdScripts& scripts;
};

// Defined down here because it needs the whole of `ScriptedAdsProvider`, which itself uses
// `AdScripts`.
inline AdsProviderFactory AdScripts::Factory() {
    return [this] { return std::make_unique<ScriptedAdsProvider>(*this); };
}

/// One unit for each format and channel, named by their initials.
inline AdUnitsConfig OneUnitEach() {
    return {{"mr"}, {"mi"}, "rr", "ri", "pr", "pi", {"si"}, "b"};
}

/// Show rules that the test sets.
struct FakeAdsConditions final : IAdsConditions {
    bool CanShowInterstitial(const std::string&) const override { return Ask(allowsInterstitials); }
    bool CanShowDoubleInterstitial(const std::string&) const override { return Ask(allowsDoubles); }
    bool CanShowAdUnit(const std::string& id, const AdShowContext&) const override { return Ask(id != refusedUnit); }
    // Unlike the show rules, this one doesn't go through `Ask`, so `onAsked` isn't called for it.
    bool CanAutoloadAdUnit(const std::string& id) const override { return id != manualUnit; }
    void Configure() override {}

    // The answer is worked out before `onAsked` runs, so a rule that the hook changes counts from
    // the next question on.
    bool Ask(bool answer) const {
        if (onAsked) {
            onAsked();
        }
        return answer;
    }

    bool allowsInterstitials = true;
    bool allowsDoubles = true;
    std::string refusedUnit;
    std::string manualUnit;
    std::function<void()> onAsked;
};

/// The real controller, with the steps that the game starts by itself open to tests.
class FullAdsController final : public AdsController {
public:
    using AdsController::AdsController;
    using AdsController::LoadBanner;
    using AdsController::Selection;
};

/// Stands in for all that the ads presenter needs of the screens.
struct FakeAdScreens final : IRewardedAdPopups, IGdprPresenter, ISupportService {
    void SetLoading(bool value) override { isLoading = value; }
    bool IsLoading() const override { return isLoading; }
    void ShowError(std::string_view textKey) override { errors.emplace_back(textKey); }
    // Stays suspended until the test completes `consentSettled`, which lets it look at the state
    // in between.
    Task<> Process() override { co_await consentSettled; }
    void OpenSupport() override { opened.Raise(); }

    bool isLoading = false;
    std::vector<std::string> errors;
    Completion<> consentSettled;
};

}  // namespace PL
