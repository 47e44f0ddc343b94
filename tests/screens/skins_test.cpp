#include "game_fixture.h"

namespace PL {
namespace {

using SkinsInTheGame = GameFixture;

TEST_F(SkinsInTheGame, OnlyTheSelectedOnesStayInMemory) {
    StartAt(8);
    // A level that has been played leaves rings and effects in the pools.
    Play(*session, 1);
    UI().shop.service.UnlockAllItems();
    Tap("hud.shop");

    const struct {
        std::string tab;
        Names choices;
    } visits[] = {{"rings", {"balls_03", "balls_05"}},
                  {"sticks", {"flask_02", "flask_04"}},
                  {"backgrounds", {"background_02", "background_03"}}};
    for (const auto& [tab, choices] : visits) {
        Tap("shop.tab." + tab);
        for (const std::string& id : choices) {
            Tap("shop.item." + id);
            session->Wait(0.1);
        }
    }
    Tap("shop.close");
    session->Wait(1);

    Names loaded;
    for (const ShopItemPtr& item : Project().skins.storage.GetAllItems()) {
        if (session->GetEngine().assets.IsBundleLoaded(visits[static_cast<int>(item->category)].tab + "/" + item->id)) {
            loaded.push_back(item->id);
        }
    }
    EXPECT_EQ(loaded, (Names{"balls_05", "flask_04", "background_03"}));
}

}  // namespace
}  // namespace PL
