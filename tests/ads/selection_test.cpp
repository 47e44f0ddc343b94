/*
 * Checks which interstitial unit is picked and what floor price the postbid unit is asked to load
 * with. The units mi and mi2 are the main ones and pi is the postbid one. Fill and Miss play the
 * network's answers, after which a test reads the choice, the floor, or how often pi was loaded or
 * burned. A main unit's dollar price sets the floor, and the floor in turn decides whether a
 * waiting postbid ad is kept.
 */
#include "ads/mediation_failures.h"
#include "ads_fixture.h"
#include "support/log_capture.h"

namespace PL {
namespace {

class SelectionTest : public AdsFixture {
protected:
    SelectionTest() {
        // The order matters, since the earlier id wins when prices are equal. The configuration
        // has to be complete before Start.
        config.adUnits.interstitialAdUnitIds = {"mi", "mi2"};
        config.postbid = {.enabled = true,
                          .postbidCoefficient = 1.5,
                          .consecutiveShowLimit = 2,
                          .reductionPercentage = 0.25f,
                          .interstitialReductionLimit = 0.001};
        Start();
    }

    // Without a revenue the unit is filled but has no price, which differs from a price of zero.
    void Fill(const std::string& id, std::optional<double> revenue, const std::string& currency = "USD") {
        units[id].revenue = revenue;
        units[id].currency = currency;
        units[id].fill();
    }

    // The code matters to the floor: below, -1009 from mi2 does not count as a failure that lets
    // the floor sink, while the default does.
    void Miss(const std::string& id, int code = 204) {
        units[id].ready = false;
        units[id].unit->loadFailed.Raise(*units[id].unit, LoadFailure(code, AdFailureReason::NotReady));
    }

    std::string Chosen(PostbidStrategy strategy) {
        const auto* unit = ads.Selection().SelectWithStrategy(Ad::Interstitial, strategy, {}, true);
        return unit ? unit->adUnitId : "-";
    }

    // Gives -1 as long as pi has no floor.
    double Floor() { return units["pi"].floor.value_or(-1); }
};

TEST_F(SelectionTest, ReadyUnitsCompeteOnRevenueAndTheEarlierWinsADraw) {
    using enum PostbidStrategy;
    EXPECT_EQ(Chosen(Disable), "mi");
    Fill("mi2", std::nullopt);
    EXPECT_EQ(Chosen(Disable), "mi2");
    Fill("mi", 0.004);
    EXPECT_EQ(Chosen(Disable), "mi");
    Fill("mi2", 0.004);
    EXPECT_EQ(Chosen(Disable), "mi");
    // A price in another currency does not compete, so 0.006 EUR loses to 0.004 USD. The currency
    // code is matched without regard to case, as the "usd" fill then shows.
    Fill("mi2", 0.006, "EUR");
    EXPECT_EQ(Chosen(Disable), "mi");
    Fill("mi2", 0.006, "usd");
    EXPECT_EQ(Chosen(Disable), "mi2");
    conditions.refusedUnit = "mi2";
    EXPECT_EQ(Chosen(Disable), "mi");
    conditions.refusedUnit = "pi";
    EXPECT_EQ(ads.Selection().Select(Ad::Interstitial, AdChannel::Postbid, {}), nullptr);
}

TEST_F(SelectionTest, EachStrategyGivesPostbidItsPlace) {
    using enum PostbidStrategy;
    const auto choices = [this] {
        return Join(std::vector{Chosen(Disable), Chosen(Prioritize), Chosen(Compare), Chosen(Fallback)}, " ");
    };
    Fill("pi", 0.004);
    EXPECT_EQ(choices(), "mi pi pi pi");
    Fill("mi", 0.005);
    EXPECT_EQ(choices(), "mi pi mi mi");
    // At equal prices Compare takes the postbid unit, while Fallback keeps to a filled main unit
    // whatever the prices.
    Fill("pi", 0.005);
    EXPECT_EQ(choices(), "mi pi pi mi");
    Miss("pi");
    EXPECT_EQ(choices(), "mi mi mi mi");
}

TEST_F(SelectionTest, AStreakOfPostbidShowsGivesTheMainUnitsATurn) {
    Fill("mi", 0.004);
    Fill("pi", 0.009);
    TraceEvents();
    std::string shown;
    for (int i = 0; i < 4; ++i) {
        // By price pi would win every time, 0.009 against 0.004. The limit of 2 gives the third
        // show to mi, which ends the streak, so the fourth is pi's again.
        ads.ShowInterstitial("level_finish", nullptr);
        shown += TakeTrace().substr(8, 3);
    }
    EXPECT_EQ(shown, " pi pi mi pi");
}

TEST_F(SelectionTest, FloorFollowsTheMainUnitsAndSinksOnlyWhenAllHaveFailed) {
    EXPECT_EQ(units["pi"].loads, 0);
    // The first main price sets the floor at 0.002 * 1.5 = 0.003 and starts the postbid load,
    // which had been waiting for it.
    Fill("mi", 0.002);
    EXPECT_DOUBLE_EQ(Floor(), 0.003);
    EXPECT_EQ(units["pi"].loads, 1);

    Miss("mi");
    Miss("mi2", -1009);
    Miss("pi");
    EXPECT_DOUBLE_EQ(Floor(), 0.003);

    Miss("mi2");
    // Each miss takes off a quarter of the full 0.003, not of the last value: 0.00225, then
    // 0.0015. The next would be 0.00075, so the limit of 0.001 holds from there on.
    for (const double expected : {0.00225, 0.0015, 0.001, 0.001}) {
        Miss("pi");
        EXPECT_DOUBLE_EQ(Floor(), expected);
    }
    Fill("pi", 0.001);
    EXPECT_DOUBLE_EQ(Floor(), 0.003);
    EXPECT_EQ(units["pi"].loads, 1);
}

TEST_F(SelectionTest, AMainFillBurnsAPostbidAdBelowTheNewFloor) {
    Fill("mi", 0.002);
    Fill("pi", 0.004);
    Fill("mi", 0.002);
    EXPECT_EQ(units["pi"].burns, 0);
    // The floor rises to 0.003 * 1.5 = 0.0045, above the 0.004 that pi holds. The EUR ad that
    // follows is kept, as its price can't be set against a dollar floor.
    Fill("mi2", 0.003);
    EXPECT_EQ(units["pi"].burns, 1);
    Fill("pi", 0.0001, "EUR");
    Fill("mi2", 0.003);
    EXPECT_EQ(units["pi"].burns, 1);
}

// Neither a price in another currency nor a time-out tells what advertisers pay now.
TEST_F(SelectionTest, AFillWithoutADollarPriceKeepsTheFloorButEndsItsDiscountAndATimeOutMovesNothing) {
    Fill("mi", 0.002);
    Miss("mi");
    Miss("mi2");
    Miss("pi");
    EXPECT_DOUBLE_EQ(Floor(), 0.00225);
    units["pi"].unit->loadFailed.Raise(*units["pi"].unit, AdFailure::Timeout());
    EXPECT_DOUBLE_EQ(Floor(), 0.00225);

    // Had the 0.01 EUR counted, the floor would be 0.015. The last dollar price stays the base,
    // and since a main unit is filled again, the next postbid miss gives no discount.
    Fill("mi", 0.01, "EUR");
    EXPECT_DOUBLE_EQ(Floor(), 0.003);
    Miss("pi");
    EXPECT_DOUBLE_EQ(Floor(), 0.003);
}

TEST_F(SelectionTest, APostbidAdWithoutRevenueIsBurnedAtTheNextMainFill) {
    const LogCapture log;
    Fill("mi", 0.002);
    Fill("pi", std::nullopt);
    EXPECT_EQ(units["pi"].burns, 0);
    // The same price leaves the floor at 0.003, so it is the missing revenue that costs pi its ad,
    // and only now, not at its own fill.
    Fill("mi", 0.002);
    EXPECT_EQ(units["pi"].burns, 1);
    EXPECT_TRUE(log.Has("Burning ad of pi as it no longer fulfills floor CPI. Revenue=none, Floor=0.003"));
}

}  // namespace
}  // namespace PL
