/*
 * Opens gift boxes on a test stage and checks when awards are made, where they end up and which
 * state the box reports. The tests step time with RunFor and RunUntil, looking shortly before and
 * shortly after a mark. Awards are made through callbacks that note their index, so the order of
 * creation can be read as a string. The later tests put the box inside its popup, which claims the
 * gift, plays the sound and uses taps first to hurry the clip and then to signal its listeners.
 */
#include <gtest/gtest.h>

#include "economy/gifts/gift_popup.h"
#include "economy/view/currency_widgets.h"
#include "economy/view/tap_to_continue_button.h"
#include "shop_stage.h"
#include "support/log_capture.h"

namespace PL {
namespace {

class GiftsTest : public testing::Test, public ShopStage {
protected:
    GiftsTest() { sounds.Take(); }

    /// Awards that note when they are made, as labels that read their index.
    Gift::Configuration Awards(int count) {
        Gift::Configuration configuration;
        for (int i = 0; i < count; ++i) {
            // The index is captured by value, since the callback runs after the loop has ended.
            // `made` grows in the order of creation: "01" means that award 0 was made and then
            // award 1.
            configuration.rewards.push_back({.createAward = [this, i](Node& parent) -> Widget& {
                made += std::to_string(i);
                return parent.Add<Label>({.text = "award " + std::to_string(i), .width = 300});
            }});
        }
        return configuration;
    }

    Gift& box = Popups().Add<Gift>();
    std::string made;
};

TEST_F(GiftsTest, OneAwardComesOutAtItsMarkAndTheBoxHidesWithIt) {
    auto configuration = Awards(1);
    configuration.hideWithLast = true;
    EXPECT_EQ(box.State(), Gift::OpenState::NotOpened);
    box.Open(std::move(configuration));
    EXPECT_EQ(box.State(), Gift::OpenState::InOpeningProcess);

    // Stops 0.1 s short of the drop mark; the next run ends 0.1 s past it.
    RunFor(GiftAnimation::droppedAt - 0.1);
    EXPECT_EQ(made, "");
    RunFor(0.2);
    EXPECT_EQ(made, "0");
    EXPECT_EQ(box.Animation().RewardContainer().Children().size(), 1U);
    ASSERT_TRUE(RunUntil([&] { return box.State() == Gift::OpenState::Opened; }, 2));
    EXPECT_EQ(box.AwardTransform().Children().size(), 1U);
    EXPECT_TRUE(Shows("award 0"));
    // The state turns to Opened while the clip is still playing, so the box gets a further half
    // second to shrink to nothing.
    EXPECT_TRUE(box.Animation().IsPlaying());
    RunFor(0.5);
    EXPECT_NEAR(box.Animation().Box().scale.x, 0, 0.01);
}

TEST_F(GiftsTest, MiddleAwardsWaitForATapOrTheDelayAndEarlierOnesRiseAway) {
    auto configuration = Awards(4);
    // The first award needs no tap. The second comes with the delay of 3 s, between the checks at
    // 2.9 s and 3.1 s.
    configuration.moveNextDelay = 3;
    box.Open(std::move(configuration));

    RunFor(2.9);
    EXPECT_EQ(made, "0");
    RunFor(0.2);
    EXPECT_EQ(made, "01");
    box.MoveNext();
    RunFor(1.0 / 60);
    EXPECT_EQ(made, "01");
    // Skipping the next drop before its mark still makes the award that the clip would have made.
    box.MoveNext();
    EXPECT_EQ(made, "012");
    // The fourth award is the last one, and it follows within three frames without another tap or
    // another wait of 3 s.
    RunFor(3.0 / 60);
    EXPECT_EQ(made, "0123");
    EXPECT_EQ(box.State(), Gift::OpenState::InOpeningProcess);
    ASSERT_TRUE(RunUntil([&] { return box.State() == Gift::OpenState::Opened; }, 1));

    RunFor(0.5);
    const auto& parked = box.AwardTransform().Children();
    ASSERT_EQ(parked.size(), 4U);
    // Earlier awards stay in the container but are switched off, so the count is still 4 and the
    // last index is the award on show.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(parked[i]->IsActive()) << i;
    }
    EXPECT_TRUE(parked[3]->IsActive());
    EXPECT_TRUE(Shows("award 3"));
}

TEST_F(GiftsTest, AnOpeningHoldsTheAwardsOfItsOwnConfiguration) {
    auto& resting = Popups().Add<Widget>();
    GiftOpenStrategy strategy(
        0.5f, box.Animation(), resting, [](Widget&) {},
        [&resting](const Gift::AwardInfo& award) -> Widget& { return award.createAward(resting); });
    EXPECT_TRUE(strategy.Awards().empty());
    const Task<> opening = strategy.OpenRoutine(Awards(2), {});
    // No frame has run since the call, so the routine must fill the list and set the state before
    // it first waits.
    EXPECT_EQ(strategy.Awards().size(), 2U);
    EXPECT_EQ(strategy.State(), Gift::OpenState::InOpeningProcess);
}

TEST_F(GiftsTest, TwoAwardsFollowEachOtherAfterTheBoxDelay) {
    box.defaultMoveNextDelay = 2.5f;
    box.Open(Awards(2));
    RunFor(2.4);
    EXPECT_EQ(made, "0");
    ASSERT_TRUE(RunUntil([&] { return box.State() == Gift::OpenState::Opened; }, 1.2));
    EXPECT_EQ(made, "01");
}

TEST_F(GiftsTest, AwardsOfARewardCarryItsFirstCoinsAndMakeTheirLinesWidgets) {
    // Two lines hold coins. Every award carries the first amount, 50, and not the sum of 70; a
    // reward without coins gives 0.
    const RewardInfo reward{{{Currency::Coins, 50}, {Currency::BoosterUndoStep, 1}, {Currency::Coins, 20}}};
    const auto awards = shop.giftAwards.Create(RewardsPlacements::DailyGoal, reward);
    ASSERT_EQ(awards.size(), 3U);
    for (const Gift::AwardInfo& award : awards) {
        EXPECT_EQ(award.coinsAmount, 50);
    }
    EXPECT_NE(dynamic_cast<UICurrencyView*>(&awards[1].createAward(Popups())), nullptr);
    EXPECT_TRUE(Shows("+1"));
    EXPECT_EQ(shop.giftAwards.Create(RewardsPlacements::DailyGoal, {{{Currency::BoosterUndoStep, 2}}})[0].coinsAmount,
              0);
}

TEST_F(GiftsTest, ShippedGiftsOpenInTheirOwnBoxesAndTiltTheOuterOfThreeThumbnails) {
    const GiftConfiguration* gift = shop.giftSettings.GetBoxSettings("quest_place_1");
    ASSERT_NE(gift, nullptr);
    ASSERT_EQ(gift->content.size(), 3U);
    LogCapture log;
    EXPECT_EQ(shop.giftSettings.GetBoxSettings("nothing"), nullptr);
    EXPECT_TRUE(log.Has("Gift settings for nothing not found"));

    GiftWidget& widget = shop.giftSettings.GetBoxPrefab(gift->giftVisual)(Popups());
    EXPECT_EQ(widget.VisualType(), GiftVisualType::LargeBox);
    widget.Setup(*gift);
    widget.Appear();
    widget.Open();
    EXPECT_TRUE(widget.Animations().IsPlaying());
    // This refers to the live list: it holds two views after the second Setup and Open, and none
    // after Hide.
    const auto& views = widget.Content().ShowedViews();
    ASSERT_EQ(views.size(), 3U);
    // Of three thumbnails the outer two turn by 15 and -15, and the first differs from the middle
    // one by -35 in y. With two thumbnails, as in the second gift, the first is not turned.
    EXPECT_EQ(views[0]->dummy.rotation.z, 15);
    EXPECT_EQ(views[2]->dummy.rotation.z, -15);
    EXPECT_EQ(views[1]->dummy.rotation.z, 0);
    EXPECT_EQ(views[0]->dummy.position.y - views[1]->dummy.position.y, -35);
    EXPECT_TRUE(Shows("+ 300"));

    widget.Setup(*shop.giftSettings.GetBoxSettings("quest_place_2"));
    widget.Open();
    ASSERT_EQ(views.size(), 2U);
    EXPECT_EQ(views[0]->dummy.rotation.z, 0);
    RunFor(0.1);

    // The thumbnails fly on after the box has gone, and the first to arrive ends them all.
    widget.Hide();
    EXPECT_TRUE(views.empty());
    // `widget` and `views` must not be used from here on, so the remaining checks go through the
    // screen and the overlay.
    widget.Destroy();
    RunFor(0.5);
    EXPECT_TRUE(Shows("+ 200"));
    RunFor(1);
    EXPECT_FALSE(Shows("+ 200"));
    EXPECT_TRUE(shop.currenciesOverlay->destinationPoint.Children().size() == 1U);
}

class GiftPopupTest : public GiftsTest {
protected:
    GiftsDistributionPopup& Open() {
        // Setup starts the opening by itself: `claims` is already 1 when Open returns, before the
        // test has run a frame.
        auto* popup = popups.manager.Create<GiftsDistributionPopup>(UIPopup::GiftPopup);
        popup->Setup({.gatherGiftOutput = [this] { ++claims; },
                      .giftOutput = shop.giftAwards.Create(RewardsPlacements::DailyGoal, {{{Currency::Coins, 40}}})});
        return *popup;
    }

    int claims = 0;
};

TEST_F(GiftPopupTest, ClaimsOnceAsTheBoxOpensAndHandsOnTapsOnceItIsOpen) {
    GiftsDistributionPopup& popup = Open();
    EXPECT_EQ(claims, 1);
    ASSERT_NE(popup.CurrentGift(), nullptr);
    EXPECT_EQ(sounds.Take(), std::vector<std::string>{"OpenGift"});
    int nexts = 0;
    popup.Listen(popup.onNextButtonClickedWhenGiftOpened, [&] { ++nexts; });

    RunFor(0.3);
    EXPECT_FALSE(CanTap("gift.continue"));
    RunFor(0.5);
    // The first tap only hurries the clip along.
    ASSERT_TRUE(TapControl("gift.continue"));
    EXPECT_EQ(nexts, 0);
    EXPECT_EQ(sounds.Take(), std::vector<std::string>{"SystemTap"});
    // The hurried clip has to reach Opened within 0.2 s. From then on a tap raises the signal, so
    // the two taps below bring `nexts` from 0 to 2.
    ASSERT_TRUE(RunUntil([&] { return popup.CurrentGift()->State() == Gift::OpenState::Opened; }, 0.2));
    EXPECT_TRUE(Shows("+40"));
    ASSERT_TRUE(TapControl("gift.continue"));
    ASSERT_TRUE(TapControl("gift.continue"));
    EXPECT_EQ(nexts, 2);

    const Node& coinsFrom = popup.CoinsTransformPoint();
    EXPECT_EQ(&coinsFrom, &popup.CurrentGift()->AwardTransform());
    popup.Hide(true);
    RunFor(0.5);
    EXPECT_EQ(popup.CurrentGift(), nullptr);
    EXPECT_FALSE(Shows("+40"));
    EXPECT_EQ(claims, 1);
}

TEST_F(GiftPopupTest, ANewBoxWaitsForTheOldOneToFadeOut) {
    GiftsDistributionPopup& popup = Open();
    // A handle can be tested after the old box is destroyed, which happens between the checks at
    // 0.2 s and 0.4 s. A plain reference would dangle by then.
    const Handle<Gift> first = popup.CurrentGift();
    // Drops the sound of the first box, so that the one read below can come from the second alone.
    sounds.Take();
    popup.PlayOpenGiftAnimation(
        {.getInstance = [](Node& parent) -> Gift& { return parent.Add<Gift>(); }, .configuration = {.rewards = {}}});
    EXPECT_EQ(sounds.Take(), std::vector<std::string>{"OpenGift"});
    EXPECT_EQ(popup.CurrentGift(), nullptr);
    RunFor(0.2);
    EXPECT_TRUE(first);
    RunFor(0.2);
    EXPECT_FALSE(first);
    ASSERT_NE(popup.CurrentGift(), nullptr);
    EXPECT_EQ(popup.CurrentGift()->Parent(), &popup.GiftContainer());
}

TEST_F(GiftPopupTest, TapToContinueStaysAtOneDistanceUnderTheBoxInEveryShapeOfScreen) {
    canvas.Add<CanvasResolutionUpdater>(canvas, device);
    GiftsDistributionPopup& popup = Open();
    ASSERT_TRUE(RunUntil([&] { return popup.CurrentGift()->State() == Gift::OpenState::Opened; }, 3));
    const Label* text = nullptr;
    popup.ForEach<TapToContinueButton>([&](TapToContinueButton& button) { text = &button.textContainer; });
    ASSERT_NE(text, nullptr);

    const std::vector<float> gaps = GapsUnderInEveryShape(popup.CurrentGift()->Animation(), *text);
    // The gaps are compared with the first of them, to within 1 unit. The distance itself may
    // change, as long as it stays above 200.
    for (const float gap : gaps) {
        EXPECT_NEAR(gap, gaps.front(), 1) << "in the shapes of screen in turn: " << testing::PrintToString(gaps);
    }
    EXPECT_GT(gaps.front(), 200) << "clear of the box";
}

}  // namespace
}  // namespace PL
