/*
 * Checks the popup that opens a quest's gift and lets the player claim it. Showing a reward opens
 * the box at once, with sound and haptics, but the button to go on takes taps only after a pause;
 * the tap then raises the claim and sends the content away. A gift without settings skips the box
 * and keeps the rest of that path, so the player isn't stuck.
 */
#include "rating_quest/view/gift_reward_view.h"

#include <gtest/gtest.h>

#include "economy/gifts/gift_animation.h"
#include "economy/gifts/gift_widget.h"
#include "economy/rewards/rating_quest_rewards.h"
#include "economy/shop_stage.h"
#include "economy/view/tap_to_continue_button.h"
#include "support/log_capture.h"

namespace PL {
namespace {

class GiftRewardViewTest : public testing::Test, public ShopStage {
protected:
    GiftRewardViewTest() {
        Listen(view.onOpenGift, [this] { ++opened; });
        Listen(view.onClaimReward, [this] { ++claimed; });
        // Empties what the setup has recorded, so that later lists hold only what the test itself
        // caused.
        sounds.Take();
        haptics.Take();
    }

    template <class F>
    void Listen(Event<>& event, F handler) {
        // The connection is kept in the fixture, as the handlers count into its fields.
        connections += event.Connect(std::move(handler));
    }

    GiftRewardView& view = Popups().Add<GiftRewardView>(Widget::Props{.anchor = Anchor::fill},
                                                        GiftRewardView::Services{shop.giftSettings, sounds, haptics});
    Connections connections;
    int opened = 0;
    int claimed = 0;
};

TEST_F(GiftRewardViewTest, OpensTheBoxAtOnceAndSendsItsContentOnAfterAPause) {
    EXPECT_FALSE(CanTap("gift.continue"));
    view.ShowReward({.place = 1, .giftId = "quest_place_1"});
    EXPECT_TRUE(view.IsShowRewardNow());
    ASSERT_NE(view.CurrentGift(), nullptr);
    EXPECT_EQ(view.CurrentGift()->Content().ShowedViews().size(), 3U);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(sounds.Take(), std::vector<std::string>{"OpenGift"});
    EXPECT_EQ(haptics.Take(), std::vector<std::string>{"LightImpact"});

    // Looks 0.2 seconds before the pause ends, then 0.2 after it.
    RunFor(view.pauseToActivateTapButton - 0.2);
    EXPECT_FALSE(CanTap("gift.continue"));
    RunFor(0.4);
    ASSERT_TRUE(TapControl("gift.continue"));
    EXPECT_EQ(claimed, 1);
    EXPECT_TRUE(view.CurrentGift()->Content().ShowedViews().empty());
    // The button is off again after one tap, so a second can't claim twice.
    EXPECT_FALSE(CanTap("gift.continue"));

    view.Hide();
    RunFor(0.1);
    EXPECT_FALSE(view.IsShowRewardNow());
    EXPECT_EQ(view.CurrentGift(), nullptr);
}

TEST_F(GiftRewardViewTest, AGiftThatTheSettingsLackShowsNoBoxButCanStillBeClaimed) {
    // Has to stand before ShowReward to catch its message.
    LogCapture log;
    view.ShowReward({.place = 2, .giftId = "nothing"});
    EXPECT_EQ(view.CurrentGift(), nullptr);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(log.Has("Gift settings for nothing not found"));
    RunFor(view.pauseToActivateTapButton + 0.2);
    ASSERT_TRUE(TapControl("gift.continue"));
    EXPECT_EQ(claimed, 1);
}

TEST_F(GiftRewardViewTest, TapToContinueStaysAtOneDistanceUnderTheBoxInEveryShapeOfScreen) {
    canvas.Add<CanvasResolutionUpdater>(canvas, device);
    view.ShowReward({.place = 1, .giftId = "quest_place_1"});
    RunFor(view.pauseToActivateTapButton + 0.2);
    const Label* text = nullptr;
    view.ForEach<TapToContinueButton>([&](TapToContinueButton& button) { text = &button.textContainer; });
    ASSERT_NE(text, nullptr);

    const std::vector<float> gaps = GapsUnderInEveryShape(view.CurrentGift()->Animations(), *text);
    // Compares with the first shape's gap, so the distance itself may change as long as it is the
    // same everywhere, within 1.
    for (const float gap : gaps) {
        EXPECT_NEAR(gap, gaps.front(), 1) << "in the shapes of screen in turn: " << testing::PrintToString(gaps);
    }
}

}  // namespace
}  // namespace PL
