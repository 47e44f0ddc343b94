/*
 * Runs popups through their whole life: a factory makes the view for an id, the manager lists and
 * shows it, and a hide takes it off the list and fades it out. The fixture logs each show and hide
 * event with the number of popups listed at that moment, so one list of texts checks both the
 * order and the bookkeeping. Events come when a fade starts and the view goes when it ends, so a
 * test usually reads the log first and then lets time run.
 */
#include "ui/ui_fixture.h"

namespace PL {
namespace {

using enum UIPopupManager::QueueType;
using Ids = std::vector<UIPopup>;

struct NumberParams : BaseViewParams {
    int number = 0;
};

class NumberPopup final : public UIPopupView, public IPopupViewWithParameters<NumberParams> {
public:
    NumberPopup(Node& parent, UIPopup id) : UIPopupView(parent, id) {}
    // Stores -1 if the popup is already visible, so a test that reads the number it sent knows
    // that the parameters came before the show.
    void SetParams(NumberParams params) override { number = IsVisible() ? -1 : params.number; }
    // Counts the closings that reach the view. The override has to start the fade itself, or the
    // popup would stay open.
    void Dismiss() override {
        ++dismissals;
        FadeOut();
    }

    int number = 0;
    int dismissals = 0;
};

class PopupsTest : public UITest {
protected:
    PopupsTest() {
        for (const UIPopup id : {UIPopup::Finish, UIPopup::Shop, UIPopup::Lose, UIPopup::RateUs}) {
            // The id is captured by value because the factory calls this after the loop variable
            // is gone.
            installer.factory.BindSingle(id, [id](Node& root) -> UIPopupView& { return root.Add<NumberPopup>(id); });
        }
        screen->Listen(popups.popupShow,
                       [this] { events.push_back("show " + std::to_string(popups.ActivePopups().size())); });
        screen->Listen(popups.popupHide,
                       [this] { events.push_back("hide " + std::to_string(popups.ActivePopups().size())); });
    }

    UIConfirmationView& Ask(std::optional<std::string> decline) {
        // Created without being shown, so that the question and its buttons are in place before
        // the view appears. Without a decline text there is no second button.
        auto& view = *popups.Create<UIConfirmationView>(UIPopup::Confirmation, false);
        view.Configure([this](bool yes) { answers.push_back(yes); }, "Skip it?", strings["popup.confirmation.yes"],
                       std::move(decline));
        view.Show();
        RunFor(0.5);
        return view;
    }

    UIAdsFailureView& Fail(std::string message) {
        auto& view = *popups.Create<UIAdsFailureView>(UIPopup::RewardError);
        view.Configure(std::move(message));
        RunFor(0.5);
        return view;
    }

    // Returns the message of what was thrown, or an empty string if nothing was.
    std::string ErrorOf(auto create) {
        try {
            create();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    Texts events;
    std::vector<bool> answers;
};

TEST_F(PopupsTest, EventsComeAtTheStartOfAFadeAndTheViewGoesAtItsEnd) {
    UIPopupView& view = popups.Create(UIPopup::Shop);
    EXPECT_EQ(events, Texts{"show 1"});
    EXPECT_EQ(view.opacity, 0);
    RunFor(0.3);
    EXPECT_EQ(view.opacity, 1);

    view.Hide();
    EXPECT_EQ(events, (Texts{"show 1", "hide 0"}));
    RunFor(0.2);
    EXPECT_TRUE(view.IsActive());
    RunFor(0.1);
    EXPECT_FALSE(view.IsActive());
    // The view was only switched off, and the next Create hands out the same object again.
    EXPECT_EQ(&popups.Create(UIPopup::Shop), &view);
}

TEST_F(PopupsTest, AShowAtOnceNeedsNoFrameAndTellsOfItselfAsAFadeDoes) {
    auto& view = *popups.Create<NumberPopup>(UIPopup::Shop, false);
    int shows = 0;
    const Connection counted = view.onShow.Connect([&shows](UIPopupView&) { ++shows; });
    view.Show(false);
    EXPECT_TRUE(view.IsVisible());
    EXPECT_TRUE(view.IsActive());
    EXPECT_EQ(view.opacity, 1);
    EXPECT_EQ(shows, 1);

    // Hidden at once, so the animated show starts from a closed popup: its opacity is 0 and the
    // show is counted a second time.
    view.Hide(false);
    view.Show(true);
    EXPECT_EQ(view.opacity, 0);
    EXPECT_EQ(shows, 2);
    RunFor(0.3);
    EXPECT_EQ(view.opacity, 1);
}

TEST_F(PopupsTest, APopupClosesOnceUntilItIsShownAgain) {
    auto& view = *popups.Create<NumberPopup>(UIPopup::Shop);
    RunFor(0.3);
    view.Hide();
    view.Hide();
    // A further hide during the fade changes nothing, whether it asks for animation or not: one
    // event and one dismissal remain.
    view.Hide(true);
    RunFor(0.1);
    EXPECT_TRUE(view.IsActive());
    // One at once ends the fade, without telling of a second hide.
    view.Hide(false);
    EXPECT_FALSE(view.IsActive());
    EXPECT_EQ(events, (Texts{"show 1", "hide 0"}));
    EXPECT_EQ(view.dismissals, 1);

    view.Show();
    view.Hide();
    EXPECT_EQ(view.dismissals, 2);
}

TEST_F(PopupsTest, AShowDuringTheFadeOutKeepsThePopupButOnlyACreateListsIt) {
    UIPopupView& view = popups.Create(UIPopup::Shop);
    RunFor(0.3);
    view.Hide();
    RunFor(0.1);
    // The hide has already taken the popup off the manager's list. A show on the view itself
    // brings it back to full opacity and input, but not onto the list.
    view.Show();
    RunFor(1);
    EXPECT_TRUE(view.AcceptsInput());
    EXPECT_EQ(view.opacity, 1);
    EXPECT_FALSE(popups.IsAnyPopupActive());
}

TEST_F(PopupsTest, EachCreateCountsOneShowingAndBringsThePopupToTheFront) {
    UIPopupView& shop = popups.Create(UIPopup::Shop, false);
    UIPopupView& finish = popups.Create(UIPopup::Finish, false);
    // Shop has now been created twice and is listed twice, so its single hide removes both entries
    // and logs "hide 1" and "hide 0". Finish is never shown and leaves no trace in the log.
    popups.Create(UIPopup::Shop);
    EXPECT_GT(shop.SiblingIndex(), finish.SiblingIndex());
    shop.Hide(false);
    EXPECT_EQ(events, (Texts{"show 1", "show 2", "hide 1", "hide 0"}));
}

TEST_F(PopupsTest, ParametersArriveBeforeTheShowAndBadRequestsSayWhy) {
    EXPECT_EQ(popups.Create<NumberPopup>(UIPopup::Shop, NumberParams{.number = 7})->number, 7);
    // A view of another type gives null here, while the call with parameters further down throws.
    EXPECT_EQ(popups.Create<NumberPopup>(UIPopup::InputBlocker, false), nullptr);
    EXPECT_EQ(ErrorOf([&] { popups.Create(UIPopup{12}); }), "No implementation for 12");
    EXPECT_EQ(ErrorOf([&] { popups.Create(UIPopup::Gdpr); }), "Failed to resolve popup with id: Gdpr");
    EXPECT_EQ(ErrorOf([&] { popups.Create<UIPopupView>(UIPopup::InputBlocker, NumberParams{}); }),
              "Popup must implement IPopupViewWithParameters");
    EXPECT_EQ(popups.ActivePopups(), Ids{UIPopup::Shop});
}

TEST_F(PopupsTest, APassOverTheQueueStopsAtTheNextSingle) {
    // Runs one pass over the queue and returns the popups in the order they appeared, closing each
    // so that the pass can go on.
    const auto pass = [this] {
        Ids shown;
        const Task<> task = popups.DequeuePopupAsync();
        while (task.IsPending()) {
            RunFor(0.1);
            EXPECT_EQ(popups.ActivePopups().size(), 1U);
            shown.push_back(popups.ActivePopups().at(0));
            // The view is fetched from the factory because a Create on the manager would list it
            // once more.
            installer.factory.Create(shown.back()).Hide();
            Step();
        }
        return shown;
    };
    popups.EnqueuePopup(UIPopup::Finish, Chain);
    popups.EnqueuePopup(UIPopup::Shop, Single);
    popups.EnqueuePopup(UIPopup::Lose, Chain);
    popups.EnqueuePopup(UIPopup::RateUs, Single);
    EXPECT_EQ(events, Texts());
    // A pass takes the first popup whatever its type and goes on through Chain ones until a Single
    // is next. So Finish comes alone, Shop brings Lose along, and RateUs waits for the third pass.
    EXPECT_EQ(pass(), Ids{UIPopup::Finish});
    EXPECT_EQ(pass(), (Ids{UIPopup::Shop, UIPopup::Lose}));
    EXPECT_EQ(pass(), Ids{UIPopup::RateUs});
    EXPECT_EQ(pass(), Ids());
}

TEST_F(PopupsTest, AConfirmationAnswersOnceAndItsFadeKeepsTapsFromTheBoard) {
    const Handle<UIConfirmationView> view = Ask("No");
    // Taken before the first tap, so that the second lands on the same spot while the view is
    // fading. It must neither answer again nor fall through to what lies below.
    const Vec2 no = canvas.ReachablePoint("confirm.no").value();
    Tap(no);
    Tap(no);
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_EQ(sound.Take(), Texts{"SystemTap"});
    EXPECT_TRUE(canvas.IsPointerOverUI(no));
    RunFor(0.3);
    EXPECT_FALSE(view);
    EXPECT_FALSE(canvas.IsPointerOverUI(no));

    Ask(std::nullopt);
    EXPECT_FALSE(CanTap("confirm.no"));
    EXPECT_NEAR(canvas.ReachablePoint("confirm.yes").value().x, 270, 0.1);
    ASSERT_TRUE(TapControl("confirm.yes"));
    EXPECT_EQ(answers, (std::vector{false, true}));
}

TEST_F(PopupsTest, EachRewardErrorClosesOnlyItself) {
    const Handle<UIAdsFailureView> first = Fail("first");
    const Handle<UIAdsFailureView> second = Fail("second");
    ASSERT_TRUE(TapControl("error.close"));
    // The newer error lies on top and takes the tap; the older one must still be alive behind it.
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_FALSE(CanTap("error.close")) << "a double tap would reach what the error has covered";
    RunFor(0.4);
    ASSERT_TRUE(TapControl("error.close"));
    EXPECT_EQ(events, (Texts{"show 1", "show 2", "hide 1", "hide 0"}));
}

TEST_F(PopupsTest, TheBlockerAndTheLoadingIndicatorStopEveryTap) {
    UIPopupView& blocker = popups.Create(UIPopup::InputBlocker);
    EXPECT_TRUE(canvas.IsPointerOverUI({1, 1}));
    blocker.Hide(false);

    const Handle<UIAdsHudView> indicator = installer.hudViewFactory();
    indicator->Show();
    EXPECT_TRUE(canvas.IsPointerOverUI({539, 959}));
    indicator->Hide();
    // The indicator is gone a step after its hide, and its handle then tests false.
    Step();
    EXPECT_FALSE(indicator);
    EXPECT_FALSE(canvas.IsPointerOverUI({1, 1}));
}

TEST_F(PopupsTest, TheGeneralPopupsFitInBothLanguages) {
    // Nothing is closed between the locales, so the overflow check also covers the views still
    // open from the pass before.
    for (const std::string& locale : strings.Locales()) {
        strings.SetLocale(locale);
        Ask(strings["popup.confirmation.no"]);
        Fail("There is no video to watch right now. Please check your connection and try again in a little while.");
        installer.hudViewFactory().Show();
        RunFor(0.5);
        EXPECT_EQ(canvas.OverflowingTexts(), Texts());
    }
}

}  // namespace
}  // namespace PL
