/*
 * Loads ads from the local mediation under different price floors and checks what is kept, what is
 * loaded and what is refused. The fixture starts the mediation and writes the answers to
 * interstitial loads down as text, a price on success and a code on failure. Time moves only when
 * the test runs the scheduler.
 */
#include "sdk/ads/local_mediation.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "engine/services/device.h"
#include "engine/services/preference_store.h"

namespace PL {
namespace {

// Stands in where no ad has to be shown, as these tests only load them.
struct NoScreen final : IHouseAdScreen {
    void ShowFullscreen(FullscreenHouseAd) override {}
    void ShowBanner(int, Color) override {}
    void HideBanner() override {}
    float BannerHeight() const override { return 0; }
};

class HouseMediation : public testing::Test {
protected:
    HouseMediation() {
        house.adUnitRevenues = {{"pricey", 0.014}};
        mediation.SetSdkKey("house");
        mediation.Initialize({"plain", "pricey"});
        // Lets the start of the mediation finish before a test asks for ads.
        scheduler.RunFor(1);
        auto& callbacks = mediation.Callbacks(MediationFormat::Interstitial);
        listeners += callbacks.loaded.Connect(
            [this](const MediationAdInfo& ad) { answers.push_back(fmt::format("{} {}", ad.adUnitId, ad.revenue)); });
        listeners += callbacks.loadFailed.Connect([this](const MediationErrorInfo& error) {
            answers.push_back(fmt::format("{} {}", error.adUnitId, error.code));
        });
    }

    // The order of these members matters: the mediation is built from the ones above it.
    Scheduler scheduler;
    Device device;
    PreferenceStore store;
    Journal journal;
    HouseAdsSettings house;
    NoScreen screen;
    LocalMediation mediation{scheduler, device, store, journal, house, screen};
    Connections listeners;
    std::vector<std::string> answers;
};

// A unit that wants a better ad asks again under a higher floor; the one it holds must meet that floor too.
TEST_F(HouseMediation, EachUnitPaysItsOwnPriceAndAKeptAdMeetsTheFloorOfEveryLoad) {
    struct Case {
        const char* unit;
        const char* floorPerThousand;
        bool isKeptAtOnce;
        const char* answer;
    };
    // The cases build on each other, as a loaded ad is kept for the next. Floors are per thousand
    // showings: 12 means 0.012, which the price of 0.014 meets, and 14 is met exactly by the ad
    // already held. At 18 that ad falls short and the load fails with 204. The plain unit meets 8
    // with its 0.008 but not 8.01.
    for (const auto& [unit, floor, isKeptAtOnce, answer] : {
             Case{"plain", "0", false, "plain 0.008"},
             Case{"pricey", "12", false, "pricey 0.014"},
             Case{"pricey", "14", true, "pricey 0.014"},
             Case{"pricey", "18", false, "pricey 204"},
             Case{"plain", "8", true, "plain 0.008"},
             Case{"plain", "8.01", false, "plain 204"},
         }) {
        SCOPED_TRACE(fmt::format("{} at {}", unit, floor));
        mediation.SetExtraParameter(unit, MediationParameter::bidFloor, floor);
        mediation.Load(MediationFormat::Interstitial, unit);
        // Asked before the scheduler runs, so only an ad that was already held can be ready.
        EXPECT_EQ(mediation.IsReady(MediationFormat::Interstitial, unit), isKeptAtOnce);
        scheduler.RunFor(1);
        // Empties the answers for the next case; joining them also reveals a load that answered
        // twice.
        EXPECT_EQ(Join(std::exchange(answers, {}), ", "), answer);
    }
}

}  // namespace
}  // namespace PL
