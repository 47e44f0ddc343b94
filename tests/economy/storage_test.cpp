/*
 * Checks the catalogue of items, the player's inventory on top of it and the text in which that
 * inventory is stored. The catalogue is merged from several sources, while the inventory keeps ids
 * and looks them up in the catalogue when asked, so either can change without the other. Most
 * tests place a text in the preferences or the remote config, configure the service concerned, and
 * then compare the selection, the owned items and the text saved back.
 */
#include <functional>
#include <set>

#include "economy/shop/shop_side_services.h"
#include "shop_fixture.h"

namespace PL {
namespace {

using Texts = std::vector<std::string>;
using StorageTest = ShopFixture;

// Keeps order and repetitions, so comparing its result checks both.
Texts IdsOf(const ShopItem::List& items) {
    Texts ids;
    for (const ShopItemPtr& item : items) {
        ids.push_back(item->id);
    }
    return ids;
}

TEST_F(StorageTest, KeepsOnlyWhatCanBeSoldFromABadCatalogue) {
    // Keys are matched whatever their case, and enums may be names or numbers. An entry that is
    // null, lacks an id or content, or has a negative price or an unknown number is dropped alone.
    SetCatalogue(R"([{"Id": "balls_02", "Category": 0, "Content": {"UnlockType": 2, "Amount": 500}},
                     {"id": "twin", "category": "stick", "content": {"unlocktype": "BuyInShop", "amount": 1}},
                     {"Id": "twin", "Category": 1, "Content": {"UnlockType": 2, "Amount": 2}},
                     {"Id": "twin", "Category": 0, "Content": {"UnlockType": 2, "Amount": 3}},
                     null,
                     {"Category": 0, "Content": {}},
                     {"Id": "no_content", "Category": 0},
                     {"Id": "negative", "Content": {"UnlockType": 2, "Amount": -5}},
                     {"Id": "odd_unlock", "Content": {"UnlockType": 1}},
                     {"Id": "odd_category", "Category": 7, "Content": {}}])");

    // Items are grouped by category with the default first. An id may occur once in each category,
    // so "twin" stays both as a ring and as a stick.
    EXPECT_EQ(IdsOf(storage.GetAllItems()), (Texts{"balls_02", "twin", "flask_01", "twin", "background_01"}));
    // The built-in default wins over the catalogue's attempt to sell the same item for 500.
    EXPECT_EQ(Get("balls_02")->content.unlockType, ItemUnlockType::UnlockedByDefault);
    EXPECT_EQ(Get("twin")->content.amount, 3);
    // Of two sticks with the same id the first is kept, so the amount is 1 and not 2.
    EXPECT_EQ(storage.GetItem(StorageCategory::Stick, "twin")->content.amount, 1);
    EXPECT_EQ(storage.GetDefaultFrom(StorageCategory::None), nullptr);
}

TEST_F(StorageTest, HasTheDefaultSkinsWithoutAnyOtherSource) {
    remote.Remove(Keys::storageConfig);
    // Cut off in the middle, so this source can't be parsed and has to count as empty rather than
    // stop the others.
    const ShopLocalConfigStorageDataProvider broken("[{");
    ShopStorageService bare({&defaultItems, &remoteItems, &broken});
    // Reading before Configure throws instead of returning an empty list, which makes a wrong
    // order of start-up visible.
    EXPECT_THROW(bare.GetAllItems(), std::logic_error);

    bare.Configure();
    EXPECT_EQ(IdsOf(bare.GetAllItems()), (Texts{"balls_02", "flask_01", "background_01"}));
}

TEST_F(StorageTest, AChoiceThatTheCatalogueLacksStaysStoredWhileTheDefaultIsShown) {
    // Both choices are owned, so the only reason for not showing them below is that the catalogue
    // lacks them.
    const std::string stored =
        R"({"SelectedItems":{"Rings":"paid","Stick":"dear"},"AvailableItems":{"paid":1,"dear":1}})";
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"absent", [this] { remote.Remove(Keys::storageConfig); }},
        {"not JSON", [this] { remote.Set(Keys::storageConfig, R"({"Storage": [{)"); }},
        {"read, without them", [this] { SetCatalogue(R"([{"Id": "watched", "Content": {"UnlockType": 3}}])"); }},
    };
    for (const auto& [fault, damage] : faults) {
        SCOPED_TRACE(fault);
        preferences.SetShopInventoryJson(stored);
        inventory.Configure();
        damage();
        storage.Configure();
        int selections = 0;
        // Disconnects at the end of each pass, before the counter that it refers to goes.
        const Connection counter = inventory.itemSelected.Connect([&](const ShopItemPtr&) { ++selections; });
        EXPECT_EQ(inventory.GetSelected(StorageCategory::Rings)->id, "balls_02");
        EXPECT_EQ(inventory.GetSelected(StorageCategory::Stick)->id, "flask_01");
        EXPECT_TRUE(inventory.IsSelected(Get("balls_02"))) << "the shop shows what the board does";
        EXPECT_EQ(preferences.ShopInventoryJson(), stored);
        EXPECT_EQ(selections, 0);

        // With the items back, the stored choice shows again although the inventory is not
        // configured anew.
        SetCatalogue(R"([{"Id": "paid", "Category": 0, "Content": {"UnlockType": 2, "Amount": 500}},
                         {"Id": "dear", "Category": 1, "Content": {"UnlockType": 2, "Amount": 900}}])");
        EXPECT_EQ(inventory.GetSelected(StorageCategory::Rings)->id, "paid");
        EXPECT_EQ(inventory.GetSelected(StorageCategory::Stick)->id, "dear");
        EXPECT_FALSE(inventory.IsSelected(Get("balls_02")));
    }

    // Taking the default that stands in makes it the choice.
    SetCatalogue("[]");
    // An explicit selection does write. "paid" is replaced in the stored choice, so its return to
    // the catalogue no longer brings it back.
    EXPECT_TRUE(inventory.TrySelect(Get("balls_02")));
    SetCatalogue(R"([{"Id": "paid", "Category": 0, "Content": {"UnlockType": 2, "Amount": 500}}])");
    EXPECT_EQ(inventory.GetSelected(StorageCategory::Rings)->id, "balls_02");
}

TEST_F(StorageTest, ShippedCataloguesAgreeAndPaceThePlayer) {
    const TestRemoteConfig shipped;
    const ShopItem::List items = ShopRemoteConfigStorageDataProvider(shipped, scheduler).Get();
    EXPECT_EQ(ToJson(items), ToJson(ShopLocalConfigStorageDataProvider(files.Read("Config/local_storage.json")).Get()));

    // Sorted, so the first element is the lowest price, and equal prices are all kept.
    std::multiset<int> prices;
    int total = 0;
    for (const ShopItemPtr& item : items) {
        if (item->content.unlockType == ItemUnlockType::BuyInShop) {
            prices.insert(item->content.amount);
            total += item->content.amount;
        }
    }
    const ShopData data = ReadShopData(shipped);
    // Level index times reward is what a player has earned by the first reminder: at index 10 and
    // 30 coins a level, the cheapest item may cost at most 300.
    EXPECT_LE(*prices.begin(), data.shopPopupStartShowingLevelIndex * data.levelCompleteReward)
        << "The first reminder should find something that the player can afford";
    // The number of levels that it takes to buy everything, rounded down. At 30 coins a level, the
    // prices must add up to at least 9000.
    EXPECT_GE(total / data.levelCompleteReward, 300);
}

TEST_F(StorageTest, ASelectionFromACatalogueThatIsNotReadIsNoneAndReported) {
    ShopStorageService unread{{&defaultItems}};
    ShopInventoryService early{preferences, unread, scheduler};
    // The storage was never configured. The inventory turns that into null and one reported error,
    // so callers at start-up must be ready for null.
    EXPECT_EQ(early.GetSelected(StorageCategory::Rings), nullptr);
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(StorageTest, FirstLookAtTheSelectionSelectsTheDefault) {
    int selections = 0;
    scope.Listen(inventory.itemSelected, [&] { ++selections; });
    EXPECT_EQ(inventory.GetSelected(StorageCategory::None), nullptr);
    // Asking about no category is not a first look and stores nothing.
    EXPECT_EQ(preferences.ShopInventoryJson(), "");

    EXPECT_EQ(inventory.GetSelected(StorageCategory::Rings)->id, "balls_02");
    EXPECT_TRUE(inventory.TrySelect(inventory.GetSelected(StorageCategory::Rings)));
    EXPECT_FALSE(inventory.TrySelect(Get("paid")));

    // Only the first look counts. Selecting the same item again succeeds without another signal,
    // and an item that is not owned is refused.
    EXPECT_EQ(selections, 1);
    // All three defaults become owned at once, but only the category that was looked at gets a
    // selection.
    EXPECT_EQ(
        preferences.ShopInventoryJson(),
        R"({"SelectedItems":{"Rings":"balls_02"},"AvailableItems":{"balls_02":1,"flask_01":1,"background_01":1}})");
}

TEST_F(StorageTest, LoadsOldAndDamagedInventories) {
    // Covers the older form with a list of ids, where repeats count once, ids that the catalogue
    // no longer has, and text that is not an inventory at all. A selection that does not hold
    // gives way to the default, which is owned in every case.
    const struct {
        const char* stored;
        const char* selected;
        Texts owned;
    } cases[] = {
        {R"({"SelectedItems":{"Rings":"paid"},"AvailableItems":["paid","paid"]})", "paid", {"balls_02", "paid"}},
        {R"({"SelectedItems":{"Rings":"gone"},"AvailableItems":{"gone":1,"paid":1}})",
         "balls_02",
         {"balls_02", "paid"}},
        {R"({"AvailableItems":{"paid":1}})", "balls_02", {"balls_02", "paid"}},
        {R"({"SelectedItems":{"Rings":"paid"},"AvailableItems":7})", "balls_02", {"balls_02"}},
        {R"({"SelectedItems":{"Ri)", "balls_02", {"balls_02"}},
        {"null", "balls_02", {"balls_02"}},
    };
    for (const auto& [stored, selected, owned] : cases) {
        SCOPED_TRACE(stored);
        preferences.SetShopInventoryJson(stored);
        inventory.Configure();
        EXPECT_EQ(inventory.GetSelected(StorageCategory::Rings)->id, selected);
        EXPECT_EQ(IdsOf(inventory.GetItemsByCategory(StorageCategory::Rings, {})), owned);
    }
}

TEST_F(StorageTest, ADamagedInventoryKeepsWhatCanBeReadAndIsSetAside) {
    // Ids that are complete are recovered, even from a list or past a misspelt key. One that is
    // cut short, such as "watc", or has no count after it is not taken as owned.
    const struct {
        const char* stored;
        const char* selected;
        Texts owned;
    } cases[] = {
        {R"({"SelectedItems":{"Rings":"paid"},"AvailableItems":{"balls_02":1,"paid":1,"watc)",
         "paid",
         {"balls_02", "paid"}},
        {R"({"SelectedItems":{"Rings":"paid"},"AvailableItemz":{"paid":1}})", "paid", {"balls_02", "paid"}},
        {R"({"SelectedItems":{},"AvailableItems":["paid","watch)", "balls_02", {"balls_02", "paid"}},
        {R"({"SelectedItems":{"Rings":"paid"},"AvailableItems":{"paid":1 "watched":)", "paid", {"balls_02", "paid"}},
    };
    for (const auto& [stored, selected, owned] : cases) {
        SCOPED_TRACE(stored);
        preferences.SetShopInventoryJson(stored);
        // The damage is reported while Configure runs, so capturing has to begin before it.
        testing::internal::CaptureStderr();
        inventory.Configure();
        EXPECT_NE(testing::internal::GetCapturedStderr().find("inventory_json_damaged"), std::string::npos);
        EXPECT_EQ(inventory.GetSelected(StorageCategory::Rings)->id, selected);
        EXPECT_EQ(IdsOf(inventory.GetItemsByCategory(StorageCategory::Rings, {})), owned);
        // The damaged text is kept unchanged under a second key, because the main one is
        // overwritten with what could be read.
        EXPECT_EQ(persistence.LoadString("inventory_json_damaged", ""), stored);
        EXPECT_NO_THROW(FromJson<InventoryData>(preferences.ShopInventoryJson())) << "what was read is saved at once";
    }
}

TEST_F(StorageTest, OwnsFreeItemsAndFallsBackWhenTheSelectedOneIsRemoved) {
    SetCatalogue(R"([{"Id": "free", "Category": 1, "Content": {"UnlockType": 0}}])");
    inventory.Configure();
    // A free item counts as owned as soon as the inventory is configured, without being added
    // first.
    ASSERT_TRUE(inventory.TrySelect(Get("free")));

    EXPECT_TRUE(inventory.TryRemove(Get("free")));
    // The default of the same category takes the place of the removed selection, and the stored
    // text no longer mentions the removed id.
    EXPECT_TRUE(inventory.IsSelected(Get("flask_01")));
    EXPECT_EQ(preferences.ShopInventoryJson().find("free"), std::string::npos);
}

TEST(InventoryData, CountsStackableItems) {
    InventoryData data;
    data.TryAdd("car", true);
    data.TryAdd("car", true);
    // True lets copies pile up, giving 1 and then 2. With false an item already present is left at
    // its count.
    data.TryAdd("car", false);
    EXPECT_EQ(data.availableItems, (ItemCounts{{"car", 2}}));

    // Each removal takes one copy, 2 to 1 to 0, and the entry disappears with the last.
    EXPECT_TRUE(data.TryRemove("car", true) && data.Contains("car"));
    EXPECT_TRUE(data.TryRemove("car", true) && !data.Contains("car"));
    EXPECT_FALSE(data.TryRemove("car", true));
    // With false, removing an item that isn't there still reports success, while with true it
    // fails.
    EXPECT_TRUE(data.TryRemove("car", false));
}

}  // namespace
}  // namespace PL
