/*
 * Wires the shop services together over test doubles for the remote configuration and the ads, so
 * that derived tests can buy and unlock without a network. The constructor loads a catalogue of
 * three items into the storage and then configures the inventory, which is built on that storage.
 */
#pragma once

#include <string>
#include <string_view>

#include "economy/shop/shop_service.h"
#include "remote/keys.h"
#include "support/fake_ads_presenter.h"
#include "support/service_fixture.h"
#include "support/test_remote_config.h"

namespace PL {

/// The real shop over a small remote catalogue: one price, one ad unlock and one gift.
class ShopFixture : public ServiceFixture {
protected:
    /// A store in memory, or on disk at `storePath`.
    explicit ShopFixture(const std::string& storePath = "") : ServiceFixture(storePath) {
        SetCatalogue(R"([{"Id": "paid", "Category": 0, "Content": {"UnlockType": 2, "Amount": 500}},
                         {"Id": "watched", "Category": 0, "Content": {"UnlockType": 3, "Amount": 2}},
                         {"Id": "dear", "Category": 1, "Content": {"UnlockType": 2, "Amount": 900}}])");
        inventory.Configure();
    }

    // `items` is the text of a JSON array: "[]" is stored as {"Storage":[]}. Configure is called
    // on the storage alone, not on the inventory.
    void SetCatalogue(const std::string& items) {
        remote.Set(Keys::storageConfig, "{\"Storage\":" + items + "}");
        storage.Configure();
    }

    ShopItemPtr Get(std::string_view id) const { return storage.GetItem(id); }

    // The order of these members matters: they are built from top to bottom, several of them from
    // ones above, and destroyed in reverse.
    TestRemoteConfig remote;
    FakeAdsPresenter ads;
    ShopDefaultStorageDataProvider defaultItems;
    ShopRemoteConfigStorageDataProvider remoteItems{remote, scheduler};
    ShopStorageService storage{{&defaultItems, &remoteItems}};
    ShopInventoryService inventory{preferences, storage, scheduler};
    ShopUnlockProgressService progress{preferences, persistence, inventory};
    CurrencyDecorator gold{persistence, "currency_gold"};
    UnlockByRewardedHandler rewardedHandler{scheduler, progress, inventory, ads};
    ShopService shop{persistence, gold, storage, inventory, progress, rewardedHandler};
    Scope scope{scheduler};
};

}  // namespace PL
