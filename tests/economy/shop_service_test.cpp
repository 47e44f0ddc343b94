/*
 * Drives the shop service through a shared fixture and checks both what it returns and what it
 * announces. The test class turns the shop's signals into text lines in one list, so a test can
 * compare events together with their order. Purchases by coins or by ads go through a small helper
 * that adds a line for its own callback, and the stored preferences are then read to see what
 * would survive a restart. Analytics names and the reading of the remote shop data are checked
 * without the fixture.
 */
#include <filesystem>

#include <fmt/core.h>

#include "economy/shop/shop_side_services.h"
#include "shop_fixture.h"
#include "support/on_disk.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

using Texts = std::vector<std::string>;

class ShopServiceTest : public ShopFixture {
protected:
    ShopServiceTest() {
        scope.Listen(shop.balanceChanged, [this](const BalanceChangedEventArgs& change) {
            // The parts are the new balance, the signed change and the reason, so paying 500 out
            // of 500 reads "0 -500 random_item_purchase".
            seen.push_back(fmt::format("{} {} {}", change.balance, change.amount, change.reason));
        });
        scope.Listen(shop.unlockProgressIncreased,
                     [this](const ShopItemPtr&, int steps) { seen.push_back(fmt::format("step {}", steps)); });
        scope.Listen(inventory.itemAdded, [this] { seen.emplace_back("added"); });
        scope.Listen(shop.itemUnlocked, [this] { seen.emplace_back("unlocked"); });
    }

    // The callback handed to the purchase leaves its own line, which keeps it apart from the
    // itemUnlocked signal.
    ShopPurchaseResult Unlock(std::string_view id) {
        return shop.TryUnlockItem(Get(id), [this] { seen.emplace_back("callback"); });
    }

    Texts seen;
};

TEST_F(ShopServiceTest, SellsForTheExactPriceAndNoLess) {
    // One coin short of the price of 500. Neither the refusal nor the rejected negative amount may
    // leave a line in the list.
    gold.Add(499);
    EXPECT_EQ(Unlock("paid"), ShopPurchaseResult::NotEnoughCurrency);
    EXPECT_THROW(shop.AddBalance(-5, "oops"), std::invalid_argument);
    EXPECT_EQ(seen, Texts());

    gold.Add(1);
    // The two queries are not interchangeable: with 500 coins the first already says yes while the
    // second still says no.
    EXPECT_TRUE(shop.HasAnyAvailableToPurchaseItems());
    EXPECT_FALSE(shop.CanPurchaseAnyItem());
    EXPECT_EQ(Unlock("paid"), ShopPurchaseResult::Success);
    EXPECT_EQ(Unlock("paid"), ShopPurchaseResult::AlreadyUnlocked);

    // The order is part of the contract: coins go first, then the item arrives, then the caller's
    // callback runs, then the signal. The repeated purchase adds no line and takes no coins.
    EXPECT_EQ(seen, (Texts{"0 -500 random_item_purchase", "added", "callback", "unlocked"}));
    EXPECT_EQ(store.GetString("currency_gold"), "0");
}

TEST_F(ShopServiceTest, AStoredDebtReadsAsNoCoins) {
    for (const double stored : {-50.0, 0.0, 70.0}) {
        persistence.Save("currency_gold", stored);
        // Built anew after each save, so the amount comes from the stored value: -50 reads as 0,
        // and 70 stays 70.
        const CurrencyDecorator coins(persistence, "currency_gold");
        EXPECT_EQ(coins.CurrencyCode(), "currency_gold");
        EXPECT_EQ(coins.Amount(), std::max(stored, 0.0)) << stored;
    }
}

TEST_F(ShopServiceTest, AKillInMidPurchaseKeepsTheCoins) {
    // Declared first, so it is destroyed after the store that keeps its database inside it.
    const TempFolder folder;
    const std::string path = folder / "prefs.db";
    PreferenceStore disk(path);
    PlayerPrefsPersistence diskPersistence(disk, clock);
    CurrencyDecorator diskGold(diskPersistence, "currency_gold");
    ShopService diskShop(diskPersistence, diskGold, storage, inventory, progress, rewardedHandler);
    diskGold.Add(600);

    std::optional<std::string> onDiskMeanwhile;
    // Copies the files at the moment the new balance is announced, as a kill would leave them. The
    // -wal file goes along because recent commits may exist only there.
    scope.Listen(diskShop.balanceChanged, [&] {
        std::filesystem::copy(path, folder / "killed.db");
        std::filesystem::copy(path + "-wal", folder / "killed.db-wal");
        onDiskMeanwhile = PreferenceStore(folder / "killed.db").GetString("currency_gold");
    });
    diskShop.TryUnlockItem(Get("paid"), {});

    // The copy still holds 600 while the finished purchase leaves 600 - 500 = 100. An empty
    // optional would also fail here, so this proves that the listener ran.
    EXPECT_EQ(onDiskMeanwhile, "600");
    EXPECT_EQ(disk.GetString("currency_gold"), "100");
}

// Bases are built in the order listed, so StoreFolder has to stay first: its path must exist
// before ShopFixture receives it.
class ShopOnDisk : protected StoreFolder, public ShopFixture {
protected:
    ShopOnDisk() : ShopFixture(path) {}
};

TEST_F(ShopOnDisk, AnItemUnlockedByAdsIsStoredWithTheEndOfItsProgress) {
    shop.TryUnlockItem(Get("watched"), {});
    std::optional<PreferenceStore::Values> killed;
    // A kill as the item is stored, before anything else of its unlock is.
    scope.Listen(inventory.itemAdded, [&] { killed = OnDisk(path); });
    shop.TryUnlockItem(Get("watched"), {});
    ASSERT_TRUE(killed);

    const auto names = [](const PreferenceStore::Values& values, std::string_view key) {
        return TextOf(values, key).value_or("").find("watched") != std::string::npos;
    };
    for (const PreferenceStore::Values& values : {*killed, OnDisk(path)}) {
        // Unequal booleans mean that exactly one of the two records names the item. Both would
        // leave progress for an owned item, and neither would lose the ads already watched.
        EXPECT_NE(names(values, "inventory_json"), names(values, "unlock_item_progress_json_key"));
    }
}

TEST_F(ShopServiceTest, CountsOnlyAdsWatchedToTheEnd) {
    // Without a prepared result the ad stays open until Answer is called.
    ads.result.reset();
    EXPECT_EQ(Unlock("watched"), ShopPurchaseResult::CallProvider);
    Unlock("watched");
    ads.Answer(AdCallbackResult::Dismissed());
    EXPECT_EQ(seen, Texts());

    ads.result = AdCallbackResult::Completed();
    Unlock("watched");
    EXPECT_EQ(preferences.UnlockStorageItemProgressJson(), R"({"ProgressItems":{"watched":1}})");
    // A second service over the same preferences finds the 1, so progress is read from storage and
    // not from memory.
    EXPECT_EQ(ShopUnlockProgressService(preferences, persistence, inventory).GetUnlockProgress(Get("watched")), 1);

    Unlock("watched");
    // An unlock by ads ends with the callback. Unlike a purchase by coins, it raises no
    // itemUnlocked.
    EXPECT_EQ(seen, (Texts{"step 1", "step 2", "added", "callback"}));
    EXPECT_EQ(preferences.UnlockStorageItemProgressJson(), R"({"ProgressItems":{}})");
    // One request for each of the four calls to Unlock, including the two that earned nothing.
    EXPECT_EQ(ads.rewarded, Texts(4, "shop_content_tap"));
}

TEST_F(ShopServiceTest, AnnouncesEverySelectionOfAnOwnedItem) {
    scope.Listen(shop.itemSelected, [this](const ShopItemPtr&, const std::string& where) { seen.push_back(where); });
    shop.TrySelectItem(Get("balls_02"), "first");
    shop.TrySelectItem(Get("balls_02"), "again");
    shop.TrySelectItem(Get("paid"), "locked");
    EXPECT_EQ(seen, (Texts{"first", "again"}));
}

TEST(ShopAnalytics, AnItemIsReportedByTheNameOfItsCategory) {
    const auto typeOf = [](StorageCategory category) { return GetAnalyticsItemType(ShopItem{.category = category}); };
    EXPECT_EQ(typeOf(StorageCategory::Rings), "hoops");
    EXPECT_EQ(typeOf(StorageCategory::Stick), "flasks");
    EXPECT_EQ(typeOf(StorageCategory::Background), "background");
    EXPECT_THROW(typeOf(StorageCategory::None), std::out_of_range);
}

TEST_F(ShopServiceTest, MigrationPaysForLevelsAlreadyWonOnce) {
    preferences.SetTotalLevelIndex(7);
    remote.Set(Keys::shopData, R"({"LevelCompleteReward": 30})");
    ShopCurrencyMigration migration(persistence, preferences, remote, shop);
    migration.Run();
    migration.Run();
    // Seven levels at 30 coins make 210. The second run adds no line, so the payment is made once.
    EXPECT_EQ(seen, Texts{"210 210 migration"});
}

TEST(ShopData, AValueThatHoldsNoRecordGivesWayToTheShippedOne) {
    TestRemoteConfig remote;
    const int shipped = ReadShopData(remote).levelCompleteReward;
    // A positive shipped reward can be told from a field that was merely left at zero.
    ASSERT_GT(shipped, 0);
    const struct {
        const char* text;
        int reward;
        bool isLogged;
    } cases[] = {{"", shipped, true},   {"null", shipped, true}, {"[]", shipped, true},
                 {"{}", shipped, true}, {"{ }", shipped, true},  {R"({"LevelCompleteReward": 7})", 7, false}};
    for (const auto& [text, reward, isLogged] : cases) {
        remote.Set(Keys::shopData, text);
        testing::internal::CaptureStderr();
        EXPECT_EQ(ReadShopData(remote).levelCompleteReward, reward) << text;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.find("shop_data") != std::string::npos, isLogged) << text << ": " << log;
    }
}

}  // namespace
}  // namespace PL
