/*
 * Runs the workshop's storage, inventory, service, statistic and presenter together over small car
 * catalogues. A test writes its catalogue into the remote config as JSON, Start builds and
 * configures the installer, and repair steps then go in through the service or the presenter.
 * State lives in the preferences and the persistence, which tests also write directly to stand for
 * an earlier session or a damaged save. A catalogue changed later is taken up when the storage is
 * configured again.
 */
#include <gtest/gtest.h>

#include "core/asset_provider.h"
#include "daily/workshop/workshop_installer.h"
#include "support/service_fixture.h"
#include "support/test_remote_config.h"

namespace PL {
namespace {

// Doubled braces are how fmt writes a single one. Category 0 is a default car and 1 a special one;
// the amount is the number of repair steps. Car("a", 0, 2) is thus a default car repaired in two
// steps, with a reward of 100 coins.
std::string Car(std::string_view id, int category, int amount, int coins = 100, int rarity = 0) {
    return fmt::format(R"({{"Id": "{}", "Category": {}, "Content": {{"Rarity": {}, "UnlockType": 0, "Amount": {},
                          "CoinsRewardAmount": {}}}}})",
                       id, category, rarity, amount, coins);
}

// Each id gets the sprite path "cars/" plus the id, which lets a test tell from the sprite whose
// looks were loaded.
WorkshopViewSettings Looks(std::initializer_list<const char*> ids) {
    WorkshopViewSettings settings;
    for (const char* id : ids) {
        settings.cars.push_back({id, {.sprite = std::string("cars/") + id}});
    }
    return settings;
}

/// The workshop as the project context builds it, over a catalogue that each test writes.
class Workshop : public ServiceFixture {
protected:
    /// Configures the workshop as the start-up does, over these cars.
    void Start(std::vector<std::string> cars) {
        SetCars(std::move(cars));
        // The looks cover a, b, c and s, the ids that the tests use for cars they expect to be
        // shown.
        installer.emplace(scheduler, Looks({"a", "b", "c", "s"}), preferences, persistence, remote, assets);
        installer->storage.Configure();
        installer->inventory.Configure();
        installer->service.Configure();
        installer->statistic.Configure();
    }

    // This changes the remote config alone. A test that calls it after Start has to configure the
    // storage again for the new list to count.
    void SetCars(std::vector<std::string> cars) {
        std::string list;
        for (const std::string& car : cars) {
            list += (list.empty() ? "" : ",") + car;
        }
        remote.Set(Keys::workshopConfig, R"({"StorageItems": [)" + list + "]}");
    }

    // An empty catalogue gives no current car, which reads as "none" here.
    std::string CurrentId() {
        const WorkshopItemPtr car = installer->service.GetCurrentItem();
        return car ? car->id : "none";
    }

    /// Repairs the current car to the end.
    void Finish() {
        const WorkshopItemPtr car = installer->service.GetCurrentItem();
        // The whole amount in one call finishes any car that has steps left, and the call returns
        // true only for the step that finishes it: with an amount of 2, one step returns false and
        // the next returns true.
        ASSERT_TRUE(installer->service.TryAddUnlockProgress(car, car->content.amount));
    }

    TestRemoteConfig remote;
    AssetProvider assets{scheduler};
    // It stays empty until Start, so a test can first save the state that the workshop is to find.
    std::optional<WorkshopInstaller> installer;
};

TEST_F(Workshop, RepairsTheCarsInTurnAndStartsOverAfterTheLast) {
    Start({Car("a", 0, 2), Car("b", 0, 1)});
    const WorkshopItemPtr first = installer->service.GetCurrentItem();
    EXPECT_FALSE(installer->service.TryAddUnlockProgress(first, 1));
    EXPECT_EQ(installer->service.GetUnlockProgress(first), 1);
    EXPECT_TRUE(installer->service.TryAddUnlockProgress(first, 1));
    EXPECT_EQ(CurrentId(), "b");
    Finish();
    EXPECT_EQ(CurrentId(), "a");
    // The saved index went from 0 to 1 and, after the second and last car, back to 0.
    EXPECT_EQ(persistence.LoadInt("game_daily_default_daily_game_workshop_item_index"), 0);
    Finish();
    EXPECT_EQ(installer->statistic.GetCompletedCount(*first), 2);
    // The current car is b again here: a has been finished twice and b once.
    EXPECT_EQ(installer->statistic.GetCompletedCount(*installer->service.GetCurrentItem()), 1);
}

TEST_F(Workshop, SpecialCarsComeFirstUntilEachIsFinished) {
    Start({Car("a", 0, 1), Car("b", 0, 1), Car("s", 1, 1)});
    const IWorkshopItemProvider& provider = installer->provider;
    EXPECT_EQ(CurrentId(), "s");
    EXPECT_EQ(provider.Category(), WorkshopItemCategory::Special);
    EXPECT_TRUE(provider.HasNotUnlockedItems());
    Finish();
    EXPECT_EQ(CurrentId(), "a");
    EXPECT_EQ(provider.Category(), WorkshopItemCategory::Default);
    Finish();
    // The index counts within the default cars: a was 0 and is finished, so b at 1 is next and
    // still open.
    EXPECT_EQ(provider.CurrentIndex(), 1);
    EXPECT_TRUE(provider.HasNotUnlockedItems());
}

TEST_F(Workshop, AFinishedCarOutlivesADamagedInventoryWhoseTextIsKeptAside) {
    Start({Car("a", 0, 1), Car("b", 0, 1)});
    Finish();
    // The two braces after the valid text make it unreadable as a whole, while the record of the
    // finished car is still in it.
    const std::string damaged = preferences.WorkshopInventoryJson() + "}{";
    preferences.SetWorkshopInventoryJson(damaged);
    // Whatever is reported about the damage is caught, to keep it out of the test's output.
    testing::internal::CaptureStderr();
    installer->inventory.Configure();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(persistence.LoadString("workshop_inventory_json_damaged", ""), damaged);
    EXPECT_EQ(installer->inventory.GetItemsByCategory(WorkshopItemCategory::Default, {}).size(), 1U);
}

TEST_F(Workshop, KeepsTheCarInRepairAsItWasWhenTheCatalogueChanges) {
    Start({Car("a", 0, 5, 100), Car("b", 0, 1)});
    // One step puts the car in repair. From then on its amount and reward are held with the saved
    // state, so the 2 steps and 900 coins of the new catalogue do not reach it.
    installer->service.TryAddUnlockProgress(installer->service.GetCurrentItem(), 1);

    SetCars({Car("a", 0, 2, 900)});
    installer->storage.Configure();
    const WorkshopItemPtr car = installer->service.GetCurrentItem();
    EXPECT_EQ(car->content.amount, 5);
    EXPECT_EQ(car->content.coinsRewardAmount, 100);
    EXPECT_EQ(installer->service.GetUnlockProgress(car), 1);
}

TEST_F(Workshop, AShortenedOrEmptyCatalogueNeverTakesACarFromOutsideIt) {
    // Index 7 is far past the end of a list of one car; the workshop has to fall back to a car
    // that exists.
    persistence.Save("game_daily_default_daily_game_workshop_item_index", 7);
    Start({Car("a", 0, 1)});
    EXPECT_EQ(CurrentId(), "a");

    // A car held in the saved state outlives a change of catalogue, so that state is overwritten
    // before the empty list is read.
    persistence.Save("game_daily_default_workshop_item_saved_state", std::string_view());
    SetCars({});
    installer->storage.Configure();
    EXPECT_EQ(CurrentId(), "none");
    EXPECT_FALSE(installer->presenter.GetCurrentCarInfo());
}

TEST_F(Workshop, ACarWithoutStepsIsRepairedByTheFirstOne) {
    Start({Car("a", 0, 0), Car("b", 0, 3)});
    const CarInfo car = *installer->presenter.GetCurrentCarInfo();
    // With an amount of 0 there is nothing to divide by, so the progress counts as full. The car
    // still waits for one step before it makes way for b.
    EXPECT_EQ(car.CurrentProgressPercent(), 100);
    installer->presenter.AddLevelProgress();
    EXPECT_EQ(installer->presenter.GetCurrentCarInfo()->Id(), "b");
}

TEST_F(Workshop, ACarWhoseStepsShrankBelowItsProgressIsPaidByItsNextStep) {
    Start({Car("a", 0, 5), Car("b", 0, 1)});
    installer->service.TryAddUnlockProgress(installer->service.GetCurrentItem(), 3);
    persistence.Save("game_daily_default_workshop_item_saved_state", std::string_view());
    // Three steps are done and the car now needs two. The percentage stops at 100 instead of
    // reaching 150, and the next step finishes the car and files it in the inventory.
    SetCars({Car("a", 0, 2), Car("b", 0, 1)});
    installer->storage.Configure();

    const CarInfo car = *installer->presenter.GetCurrentCarInfo();
    EXPECT_TRUE(car.IsCompleted());
    EXPECT_EQ(car.CurrentProgressPercent(), 100);
    installer->presenter.AddLevelProgress();
    EXPECT_EQ(installer->inventory.GetItemsByCategory(WorkshopItemCategory::Default, {}).size(), 1U);
    EXPECT_EQ(CurrentId(), "b");
}

TEST_F(Workshop, TheRecordOfTheCarShowsTheStepBeforeAndAfterTheRepair) {
    Start({Car("b", 0, 5), Car("c", 0, 2)});
    installer->service.TryAddUnlockProgress(installer->service.GetCurrentItem(), 2);
    CarInfo car = *installer->presenter.GetCurrentCarInfo();
    EXPECT_EQ(car.CurrentProgressPercent(), 40);
    // The record is a copy, and its step from 2 of 5 to 3 of 5 does not reach the service. That is
    // why the presenter needs three more steps to finish b; had this one counted, the third would
    // have fallen on c and left it at 1 instead of 0.
    car.AddLevelProgress();
    EXPECT_EQ(car.CurrentProgressPercent(), 60);
    EXPECT_EQ(car.PreviousProgressPercent(), 40);

    // The finishing step lets go of the finished car, and the next request brings the next one at its own steps.
    installer->presenter.AddLevelProgress();
    installer->presenter.AddLevelProgress();
    installer->presenter.AddLevelProgress();
    const CarInfo next = *installer->presenter.GetCurrentCarInfo();
    EXPECT_EQ(next.Id(), "c");
    EXPECT_EQ(next.CurrentProgress(), 0);
    EXPECT_FALSE(next.IsCompleted());
}

TEST_F(Workshop, LoadsTheLooksOfANewCarOnlyAndLetsGoOfTheOld) {
    Start({Car("a", 0, 1), Car("b", 0, 1)});
    const auto first = Await(installer->viewSettingsProvider.GetSettings(installer->service.GetCurrentItem()));
    EXPECT_EQ(first->settings.sprite, "cars/a");
    // A car read anew from the preferences is another object, but the same car.
    EXPECT_EQ(Await(installer->viewSettingsProvider.GetSettings(installer->service.GetCurrentItem())), first);

    Finish();
    const auto second = Await(installer->viewSettingsProvider.GetSettings(installer->service.GetCurrentItem()));
    EXPECT_EQ(second->settings.sprite, "cars/b");
    EXPECT_TRUE(assets.IsLocalAssetExist("workshop_view_settings/b"));
}

TEST_F(Workshop, LeavesOutTheCarsThatItCannotShow) {
    Start({Car("../x", 0, 1), Car("b", 0, 1)});
    // One of the two cars is left out when the storage reads the list, so the index and the
    // current car never meet it.
    EXPECT_EQ(installer->storage.GetItems(WorkshopItemCategory::Default).size(), 1U);
    EXPECT_EQ(CurrentId(), "b");
}

}  // namespace
}  // namespace PL
