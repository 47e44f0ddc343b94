/*
 * Drives the shop screen as a player would, tapping named controls on a stage and reading back
 * texts, sounds, reports, balances and selections. Most tests open the shop, act, and run time for
 * as long as an animation, a hint or a cooldown needs. Ads answer by a preset result, or later
 * through Answer when the result has been reset. The layout tests build a stage of their own for
 * each screen size, and the remaining tests cover the coin counter, rewards, the reminder and the
 * service menu.
 */
#include <gtest/gtest.h>

#include "board/view/column_view.h"
#include "economy/view/shop/shop_overlays.h"
#include "economy/view/shop/shop_pages.h"
#include "economy/view/tap_to_continue_button.h"
#include "remote/keys.h"
#include "shop_stage.h"

namespace PL {
namespace {

using Texts = std::vector<std::string>;

// Returns the first node of type T that ForEach visits; later matches leave `found` as it is.
// Throws when there is none, so a missing view fails the test with an error and not through a null
// reference.
template <class T>
T& First(Node& root) {
    T* found = nullptr;
    root.ForEach<T>([&](T& node) { found = found != nullptr ? found : &node; });
    return found != nullptr ? *found : throw std::out_of_range("none");
}

template <class T>
int CountEnabled(Node& root) {
    int enabled = 0;
    root.ForEach<T>([&](const T& node) { enabled += node.IsEnabled() ? 1 : 0; });
    return enabled;
}

class ShopScreenTest : public testing::Test, public ShopStage {
protected:
    ShopScreenTest() {
        // An ad for free coins pays 50, the amount that later tests count on. Reports and sounds
        // made while the stage was built are dropped, so a test reads just its own.
        remote.Set(Keys::shopData, R"({"EarnCurrencyAmount": 50})");
        analytics.Take();
        sounds.Take();
    }

    /// The names of the reports since the last call.
    Texts Reports() {
        Texts names = analytics.Take();
        for (std::string& name : names) {
            // Keeps the text before the first space. A report without a space stays whole, since
            // find then gives npos and substr takes everything.
            name = name.substr(0, name.find(' '));
        }
        return names;
    }

    std::string Selected(StorageCategory category) { return skins.inventory.GetSelected(category)->id; }

    UIShopCurrencyHandler& counter = *shop.coinCounter;
};

TEST_F(ShopScreenTest, EverythingOnSaleHasAnIconAndASkinOfItsKind) {
    // The empty type_identity argument lets the compiler deduce T, which spares the calls an
    // awkward explicit template argument. An address passes if its load finishes in time with a
    // result that is not null.
    const auto loads = [&]<class T>(std::type_identity<T>, const std::string& address) {
        auto task = assetProvider.LoadAssetAsync<T>(address);
        return RunUntil([&] { return task.IsDone(); }) && task.Result() != nullptr;
    };
    ASSERT_GE(skins.storage.GetAllItems().size(), 27U);
    for (const ShopItemPtr& item : skins.storage.GetAllItems()) {
        const std::string skin = "skins/" + item->id;
        EXPECT_TRUE(loads(std::type_identity<Picture>(), "icons/" + item->id)) << item->id;
        // The skin has to load as the settings type of its category; anything that is neither
        // rings nor a stick is loaded as a background.
        EXPECT_TRUE(item->category == StorageCategory::Rings ? loads(std::type_identity<RingsSkinSettings>(), skin)
                    : item->category == StorageCategory::Stick
                        ? loads(std::type_identity<StickSkinSettings>(), skin)
                        : loads(std::type_identity<BackgroundSkinSettings>(), skin))
            << item->id;
    }
}

TEST_F(ShopScreenTest, BuysPresentsAndAppliesASkin) {
    // With 260 coins the purchase below leaves 10, which is the number looked for on the screen.
    shop.service.AddBalance(260, "test");
    OpenShop();
    EXPECT_EQ(sounds.Take(), Texts());

    ASSERT_TRUE(TapControl("shop.item.balls_01"));
    EXPECT_TRUE(Shows("10"));
    EXPECT_FALSE(CanTap("shop.close"));
    // Buying alone does not change the selection; that waits for the tap on apply.
    EXPECT_EQ(Selected(StorageCategory::Rings), "balls_02");

    ASSERT_TRUE(TapControl("shop.apply"));
    EXPECT_EQ(Selected(StorageCategory::Rings), "balls_01");
    EXPECT_FALSE(CanTap("shop.item.balls_04")) << "a double tap would buy the card under the button";
    RunFor(0.4);
    ASSERT_TRUE(TapControl("shop.close"));
    EXPECT_EQ(counter.CurrentState(), UIShopCurrencyHandler::State::Menu);
    EXPECT_EQ(Reports(), (Texts{"shop_open", "shop_content_tap", "shop_content_achieve", "shop_content_achieve",
                                "item_apply", "shop_exit"}));
}

TEST_F(ShopScreenTest, HintsForTwoSecondsWhenCoinsAreShort) {
    OpenShop();
    ASSERT_TRUE(TapControl("shop.item.balls_01"));
    // The checks at 1.9 s and 2.1 s enclose the two seconds for which the hint is shown.
    RunFor(1.9);
    EXPECT_TRUE(Shows("Not enough coins"));
    RunFor(0.2);
    EXPECT_FALSE(Shows("Not enough coins"));
    EXPECT_EQ(Reports().back(), "shop_content_fail");
}

TEST_F(ShopScreenTest, SwipesAndReopensOnTheRingsAtTheSelectedPage) {
    shop.service.UnlockAllItems();
    OpenShop();
    // This item is on a later page, so it cannot be reached until the swipe.
    EXPECT_FALSE(CanTap("shop.item.balls_09"));
    Swipe(-200);
    ASSERT_TRUE(TapControl("shop.item.balls_09"));

    sounds.Take();
    ASSERT_TRUE(TapControl("shop.tab.sticks"));
    // The second tap falls on the tab that is already open and makes no sound, so the two taps
    // give one SystemTap.
    ASSERT_TRUE(TapControl("shop.tab.sticks"));
    EXPECT_EQ(sounds.Take(), Texts{"SystemTap"});
    EXPECT_TRUE(CanTap("shop.item.flask_01"));

    ASSERT_TRUE(TapControl("shop.close"));
    RunFor(0.5);
    // The shop was closed on the sticks, yet it opens on the rings, at the page that holds the
    // selected balls_09.
    OpenShop();
    EXPECT_TRUE(CanTap("shop.item.balls_09"));
}

TEST_F(ShopScreenTest, AnAdMayAnswerAfterItsPageHasGone) {
    OpenShop();
    ASSERT_TRUE(TapControl("shop.item.balls_04"));
    EXPECT_TRUE(Shows("1/2"));

    // With no preset result the ad stays open until Answer is called. The first view counted 1/2;
    // this one completes the pair after its page has been replaced by another tab.
    ads.result.reset();
    ASSERT_TRUE(TapControl("shop.item.balls_04"));
    ASSERT_TRUE(TapControl("shop.tab.backgrounds"));
    RunFor(0.1);
    ads.Answer(AdCallbackResult::Completed());
    RunFor(0.1);
    ASSERT_TRUE(TapControl("shop.apply"));
    EXPECT_EQ(Selected(StorageCategory::Rings), "balls_04");
}

TEST_F(ShopScreenTest, AnAdStillPaysAfterTheShopHasClosed) {
    ads.result.reset();
    OpenShop();
    ASSERT_TRUE(TapControl("shop.free"));
    ASSERT_TRUE(TapControl("shop.close"));
    RunFor(0.5);
    ads.Answer(AdCallbackResult::Completed());
    RunFor(1.5);
    EXPECT_EQ(counter.CurrentAmount(), 50);

    OpenShop();
    ASSERT_TRUE(TapControl("shop.free"));
    // The count is still 1: the ad answered after closing has also started the cooldown, so this
    // tap shows no second ad.
    EXPECT_EQ(ads.rewarded.size(), 1U);
}

TEST_F(ShopScreenTest, PaysFreeCoinsOncePerCooldown) {
    OpenShop();
    // A dismissed ad pays nothing and starts no cooldown, so the next tap shows another one. That
    // ad pays 50, and the third tap then shows none: two ads in all.
    ads.result = AdCallbackResult::Dismissed();
    ASSERT_TRUE(TapControl("shop.free"));
    ads.result = AdCallbackResult::Completed();
    ASSERT_TRUE(TapControl("shop.free"));
    ASSERT_TRUE(TapControl("shop.free"));
    RunFor(1.3);
    EXPECT_EQ(ads.rewarded.size(), 2U);
    EXPECT_EQ(counter.CurrentAmount(), 50);

    Skip(300);
    RunFor(1.1);
    ASSERT_TRUE(TapControl("shop.free"));
    EXPECT_EQ(shop.service.GoldBalance(), 100);
}

TEST_F(ShopScreenTest, NoFreeCoinsAreOfferedForNothing) {
    remote.Set(Keys::shopData, R"({"EarnCurrencyAmount": 0})");
    OpenShop();
    EXPECT_FALSE(CanTap("shop.free"));
    ASSERT_TRUE(TapControl("shop.close"));
    RunFor(0.5);
    // A record that would take coins gives way to the shipped one, which offers some.
    remote.Set(Keys::shopData, R"({"EarnCurrencyAmount": -5})");
    OpenShop();
    EXPECT_TRUE(CanTap("shop.free"));
}

TEST_F(ShopScreenTest, AnItemWithoutArtLeavesTheBoardDrawn) {
    // The control's name is "shop.item." followed by the id "../x", hence the three dots in the
    // tap below. The item can be applied, but the board keeps the settings of balls_02.
    remote.Set(Keys::storageConfig, R"({"Storage": [{"Id": "../x", "Category": 0, "Content": {"UnlockType": 2}}]})");
    skins.storage.Configure();
    OpenShop();
    ASSERT_TRUE(TapControl("shop.item.../x"));
    ASSERT_TRUE(TapControl("shop.apply"));
    RunFor(0.2);
    EXPECT_EQ(board.itemSettings.Settings().id, "balls_02");
}

TEST_F(ShopScreenTest, PreviewIsBuiltOnceAndDrawsOnlyWhileTheShopIsOpen) {
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(CountEnabled<Camera>(*shop.preview), 0);
        OpenShop();
        // The counts are 1 on the second visit too. A preview built again for each visit would
        // leave two.
        EXPECT_EQ(CountEnabled<Camera>(*shop.preview), 1);
        EXPECT_EQ(CountEnabled<DefaultColumnView>(*shop.preview), 1);
        ASSERT_TRUE(TapControl("shop.close"));
        RunFor(0.5);
    }
}

TEST_F(ShopScreenTest, CounterTakesTheColourOfTheBackgroundsStyle) {
    // Raises the change with a copy of the current background in which the style alone differs.
    const auto showStyle = [this](BackgroundStyle style) {
        BackgroundSkinSettings skin = *skins.backgrounds.GetSettingsAsync().Result();
        skin.style = style;
        skins.backgrounds.skinChanged.Raise(std::make_shared<const BackgroundSkinSettings>(skin));
    };
    showStyle(BackgroundStyle::Green);
    // A style of None leaves the plate in the colour it had, here that of Green.
    showStyle(BackgroundStyle::None);
    EXPECT_EQ(counter.Plate().color, shop.styleColors.counterPlate.TryGetColor(BackgroundStyle::Green));
}

TEST(ShopLayout, FitsInBothLanguagesOnEveryShape) {
    for (const Vec2 size : {Vec2(450, 1050), Vec2(540, 960), Vec2(720, 960)}) {
        ShopStage stage({.size = size});
        // A seven-digit balance makes the counter wide while the texts are checked for overflow.
        stage.shop.service.AddBalance(1234567, "test");
        for (const std::string& locale : stage.strings.Locales()) {
            stage.strings.SetLocale(locale);
            stage.OpenShop();
            EXPECT_EQ(stage.canvas.OverflowingTexts(), Texts()) << locale << ' ' << size.x;
            // Closing the shop is part of the check: the next language opens it again on the same
            // stage.
            EXPECT_TRUE(stage.CanTap("shop.free") && stage.TapControl("shop.close"));
        }
    }
}

TEST(ShopLayout, TheHintCoversNoControlPageDotOrEdgeOfTheShelves) {
    // Joins the screen bounds of the enabled widgets of one type. With none enabled it gives an
    // empty rectangle, so the hint is asserted not to be empty before it is compared with
    // anything.
    const auto boundsOf = []<class T>(Node& root, std::type_identity<T>) {
        std::optional<Rect> bounds;
        root.ForEach<T>([&](const T& widget) {
            if (widget.IsEnabled()) {
                bounds = bounds ? bounds->Union(widget.ScreenBounds()) : widget.ScreenBounds();
            }
        });
        return bounds.value_or(Rect{});
    };
    for (const Vec2 size : {Vec2(450, 1050), Vec2(540, 960), Vec2(720, 960)}) {
        ShopStage stage({.size = size});
        stage.OpenShop();
        ASSERT_TRUE(stage.TapControl("shop.item.balls_01"));
        stage.RunFor(0.5);
        const Rect hint = boundsOf(First<UIShopHintsView>(stage.Popups()), std::type_identity<Panel>());
        ASSERT_FALSE(hint.IsEmpty());

        const Rect dots = boundsOf(stage.Popups(), std::type_identity<UIShopPageScroller>());
        const Rect shelves = First<UIShopAdapter>(stage.Popups()).FindInParents<Panel>()->ScreenBounds();
        EXPECT_FALSE(hint.Overlaps(dots)) << size.x;
        // The hint may lie wholly inside the shelves or wholly outside them; one that crosses
        // their edge fails both halves.
        EXPECT_TRUE(shelves.Intersection(hint) == hint || !shelves.Overlaps(hint)) << size.x;
        for (const TapTarget& control : stage.canvas.ReachableControls()) {
            EXPECT_FALSE(hint.Overlaps(stage.canvas.Find(control.name)->ScreenBounds())) << control.name;
        }
    }
}

TEST(ShopPages, HideWhatTheyHaveNoRoomFor) {
    const auto sizes = [](size_t itemCount) {
        std::vector<size_t> counts;
        // The grids hold 3 x 2 = 6 and 3 x 3 = 9 items. Of 20 items 15 are placed and five left
        // out; 6 items fill the first page and no empty second page is made.
        const PageSettings grids[] = {{3, 2}, {3, 3}};
        for (const ShopPageModel& page : CreatePages(std::vector<ShopItemModel>(itemCount), grids)) {
            counts.push_back(page.items.size());
        }
        return counts;
    };
    EXPECT_EQ(sizes(20), (std::vector<size_t>{6, 9}));
    EXPECT_EQ(sizes(6), std::vector<size_t>{6});
    EXPECT_EQ(sizes(0), std::vector<size_t>());
}

TEST_F(ShopScreenTest, CounterClimbsInEvenStepsAndEndsOnTheTarget) {
    counter.SetAmount(100);
    int finished = 0;
    // The target equals the present amount, so nothing flies and the callback runs within the
    // call.
    counter.SetAmountAnimated(100, Screens(), [&] { ++finished; });
    EXPECT_EQ(finished, 1);

    // The difference of 25 at 2.5 a coin makes ten coins. Ten steps of 2 would stop at 120, so the
    // end has to set 125 itself.
    counter.SetAmountAnimated(125, Screens(), [&] { ++finished; });
    ASSERT_TRUE(RunUntil([&] { return counter.CurrentAmount() != 100; }));
    EXPECT_EQ(std::fmod(counter.CurrentAmount(), 2), 0) << "2.5 a coin rounds to 2";
    ASSERT_TRUE(RunUntil([&] { return finished == 2; }));
    EXPECT_TRUE(Shows("125"));
}

TEST_F(ShopScreenTest, CoinsInTheAirDoNotUndoALaterAmount) {
    bool finished = false;
    counter.SetAmountAnimated(300, Screens(), [&] { finished = true; });
    ASSERT_TRUE(RunUntil([&] { return counter.CurrentAmount() > 0; }));
    // Set while coins are still flying. Their arrival must still run the callback but must not put
    // 300 back.
    counter.SetAmount(12.5);
    ASSERT_TRUE(RunUntil([&] { return finished; }));
    EXPECT_TRUE(Shows("12.5"));
}

TEST_F(ShopScreenTest, CounterLeavesThePopupsWhenALevelLoads) {
    counter.SetPopupState();
    EXPECT_EQ(popupsRoot.Children().back().get(), &counter);

    levels.tutorialIndex = 0;
    levels.LoadLevel();
    EXPECT_EQ(counter.CurrentState(), UIShopCurrencyHandler::State::Disabled);
    EXPECT_EQ(counter.Parent(), &Screens());
}

TEST_F(ShopScreenTest, OnATutorialLevelTheCounterWaitsBehindALockAndStillReads) {
    // Multiplies the opacities from the widget up to the root, so a faded parent counts as well.
    // An inactive widget on the way makes the result 0, and nodes that are not widgets are passed
    // over.
    const auto seen = [](const Widget& widget) {
        float opacity = 1;
        for (const Node* node = &widget; node != nullptr; node = node->Parent()) {
            if (const auto* part = dynamic_cast<const Widget*>(node)) {
                opacity *= part->IsActive() ? part->opacity : 0;
            }
        }
        return opacity;
    };
    const Widget* lock = canvas.Find("hud.coins.lock");
    ASSERT_NE(lock, nullptr) << "a lock says that the shop opens later";
    for (const int tutorial : {0, -1}) {
        levels.tutorialIndex = tutorial;
        levels.LoadLevel();
        RunFrames(1);
        SCOPED_TRACE(tutorial == 0 ? "on a lesson" : "after the lessons");
        // Faded as the counter that is to come, with a lock that is not faded with it, rather than as one that is
        // broken.
        EXPECT_FLOAT_EQ(seen(counter.Plate()), tutorial == 0 ? 0.4f : 1);
        EXPECT_FLOAT_EQ(seen(counter.Coin()), tutorial == 0 ? 0.4f : 1);
        EXPECT_FLOAT_EQ(seen(*lock), tutorial == 0 ? 1 : 0);
    }
}

TEST_F(ShopScreenTest, CreditsEveryLineOfAGift) {
    gifts.gift.content = {
        {Currency::Coins, 100}, {Currency::None, 5}, {Currency::BoosterUndoStep, 2}, {Currency::BoosterExtraFlask, 3}};
    int refreshes = 0;
    const Connection onRefresh = levelSignals.refreshGameHud.Connect([&] { ++refreshes; });
    RewardService rewards{
        gifts, shop.service, undo, extraColumn, [&](double balance) { counter.SetAmount(balance); }, levelSignals};

    // The totals below equal the content of a single gift, so this unknown name must credit
    // nothing.
    rewards.ApplyGiftReward("unknown");
    rewards.ApplyGiftReward("box");
    EXPECT_EQ(counter.CurrentAmount(), 100);
    EXPECT_EQ(undo.count, 2);
    EXPECT_EQ(extraColumn.count, 3);
    EXPECT_EQ(refreshes, 4);
}

TEST_F(ShopScreenTest, RewardsFlyToOneSharedBurst) {
    CurrenciesOverlayContainer& overlay = *shop.currenciesOverlay;
    // Currency::None has no widget, so callers have to expect a null pointer.
    EXPECT_EQ(shop.currencyWidgets.GetCurrencyWidget(overlay, {Currency::None, 1}), nullptr);
    UICurrencyView* view = nullptr;
    for (const Currency currency : {Currency::Coins, Currency::BoosterUndoStep, Currency::BoosterExtraFlask}) {
        view = shop.currencyWidgets.GetCurrencyWidget(overlay, {currency, 3});
        view->MoveToPoint(overlay.destinationPoint, [&] { overlay.PlayCompleteParticleEffect(); });
    }
    EXPECT_TRUE(Shows("+3"));

    RunFor(1.4);
    EXPECT_NEAR(view->WorldPosition().y, overlay.destinationPoint.WorldPosition().y, 0.01);
    // Three arrivals may each ask for the burst, yet one child is found under the point. It is
    // gone 2 s later.
    EXPECT_EQ(overlay.destinationPoint.Children().size(), 1U);
    RunFor(2);
    EXPECT_TRUE(overlay.destinationPoint.Children().empty());
}

TEST_F(ShopScreenTest, TapToContinueWaitsOutItsDelay) {
    auto& button = Popups().Add<TapToContinueButton>("gift.continue");
    int clicks = 0;
    button.Listen(button.buttonClicked, [&] { ++clicks; });

    button.Show(0.2f);
    // Hiding drops the first delay of 0.2 s, which would have run out during the next 0.3 s. The
    // new Show starts a delay of its own, so the tap right after it does not count.
    button.Hide();
    RunFor(0.3);
    button.Show(0.7f);
    Tap({100, 400});
    EXPECT_EQ(clicks, 0);

    // With the time scale at 0 the button still becomes ready, so its delay must run on unscaled
    // time.
    scheduler.timeScale = 0;
    RunFor(0.8);
    EXPECT_TRUE(TapControl("gift.continue"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ShopScreenTest, RemindsAtTheRemotePace) {
    const struct {
        int frequency;
        int showCount;
        std::vector<int> levels;
    } cases[] = {{5, 3, {10, 15, 20}}, {0, 3, {10}}, {-1, 3, {10, 11, 12}}, {5, 0, {}}};

    std::vector<int> shownAt;
    ShopReminderPopupProvider reminder(remote, preferences, levels, shop.currencyMigration,
                                       [&] { shownAt.push_back(levels.TotalLevelIndex()); });
    for (const auto& [frequency, showCount, expected] : cases) {
        remote.Set(Keys::shopData, ToJson(ShopData{.shopPopupFrequency = frequency,
                                                   .shopPopupShowCount = showCount,
                                                   .shopPopupStartShowingLevelIndex = 10}));
        remote.Announce();
        // The number of showings is kept in the preferences, which the cases share. Without this
        // reset a later case would start with its count partly used.
        preferences.SetShowShopPopupReminderShowCount(0);
        for (levels.tutorialIndex = 0; levels.tutorialIndex < 40; ++levels.tutorialIndex) {
            reminder.TryToShowReminderPopup();
            EXPECT_FALSE(reminder.TryToShowReminderPopup()) << "A restart of the level shows none";
        }
        EXPECT_EQ(std::exchange(shownAt, {}), expected);
    }
}

TEST_F(ShopScreenTest, OffersItsOptionsOnceTheServiceMenuIsEnabled) {
    menu.serviceMenuUpdated.Raise();
    EXPECT_TRUE(menu.options.empty());

    menu.isEnabled = true;
    menu.serviceMenuUpdated.Raise();
    // Raised twice on purpose: the options must be added once, giving two and not four.
    menu.serviceMenuUpdated.Raise();
    ASSERT_EQ(menu.options.size(), 2U);
    menu.options[0].action();
    menu.options[1].action();
    EXPECT_EQ(shop.service.GoldBalance(), 1000);
    EXPECT_FALSE(shop.service.HasAnyAvailableToPurchaseItems());
}

}  // namespace
}  // namespace PL
