/*
 * Checks skins in the running game: which of them stay in memory after a round of the shop, and
 * whether the coin counter's plate can be told from the background behind it. Both tests unlock
 * all items first, so that choosing one costs nothing. The second works on captured frames and
 * compares the mean brightness of boxes of pixels.
 */
#include "game_fixture.h"

namespace PL {
namespace {

using SkinsInTheGame = GameFixture;

/// The mean brightness of a box of pixels, from 0 to 1.
float Brightness(const Bitmap& shot, const Rect& box) {
    float sum = 0;
    int count = 0;
    for (float y = box.min.y; y < box.max.y; ++y) {
        for (float x = box.min.x; x < box.max.x; ++x) {
            const Color pixel = shot.At({x, y});
            // The Rec. 709 weights for red, green and blue add up to 1, so white gives 1 and black
            // 0.
            sum += 0.2126f * pixel.r + 0.7152f * pixel.g + 0.0722f * pixel.b;
            ++count;
        }
    }
    // A box without pixels gives 0 and not a division by zero.
    return sum / static_cast<float>(std::max(count, 1));
}

TEST_F(SkinsInTheGame, OnlyTheSelectedOnesStayInMemory) {
    StartAt(8);
    // A level that has been played leaves rings and effects in the pools.
    Play(*session, 1);
    UI().shop.service.UnlockAllItems();
    Tap("hud.shop");

    // The rows stand in the order of the category numbers, because the check below uses an item's
    // category as an index here to build the name of its bundle.
    const struct {
        std::string tab;
        Names choices;
    } visits[] = {{"rings", {"balls_03", "balls_05"}},
                  {"sticks", {"flask_02", "flask_04"}},
                  {"backgrounds", {"background_02", "background_03"}}};
    for (const auto& [tab, choices] : visits) {
        Tap("shop.tab." + tab);
        for (const std::string& id : choices) {
            // Two choices in a tab make the second replace the first, whose bundle then has to be
            // let go.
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

TEST_F(SkinsInTheGame, TheCoinCountersPlateStandsOutOnEveryBackground) {
    StartAt(8);
    UI().shop.service.UnlockAllItems();
    const Rect plate = UI().shop.coinCounter->Plate().ScreenBounds();
    const float width = plate.Width();
    // Clear of the coin and the amount, and bands of the same width above and below.
    const Rect inside{{plate.max.x - 0.16f * width, plate.min.y + 0.3f * plate.Height()},
                      {plate.max.x - 0.06f * width, plate.max.y - 0.3f * plate.Height()}};
    // Measured from the plate's centre, the inner box reaches 0.2 of the height up and down. Moved
    // by 0.7, it covers 0.5 to 0.9, which starts right at the plate's edge.
    const Vec2 away(0, 0.5f * plate.Height() + 0.2f * plate.Height());
    for (const ShopItemPtr& item : Project().skins.storage.GetItems(StorageCategory::Background)) {
        ASSERT_TRUE(UI().shop.service.TrySelectItem(item, "test"));
        session->Wait(1);
        const Bitmap shot = session->GetEngine().Capture();
        const float plateBrightness = Brightness(shot, inside);
        const float around = (Brightness(shot, {inside.min + away, inside.max + away}) +
                              Brightness(shot, {inside.min - away, inside.max - away})) /
                             2;
        // The plate may be darker or lighter than its surroundings, as long as the two differ.
        EXPECT_GE(std::abs(plateBrightness - around), 0.07f) << item->id << " " << plateBrightness << " " << around;
    }
}

}  // namespace
}  // namespace PL
