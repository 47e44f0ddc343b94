/*
 * Follows a look from the player's choice, or from the calendar, to what is drawn. Selections in
 * the inventory make a SkinProvider load an asset and announce it; event lists in the remote
 * config decide whether a holiday is on; skins added to a ReskinService then change sprites,
 * labels and buttons, which have to find their way back when the skin goes. Loading is
 * asynchronous, so tests await a task or run time forward before they look.
 */
#include "board/view/column_view.h"
#include "core/asset_provider.h"
#include "economy/reskin/game_theme.h"
#include "economy/reskin/holiday_events.h"
#include "economy/skins/skin_provider.h"
#include "economy/view/reskin_components.h"
#include "economy/view/seasonal_dressing.h"
#include "engine/canvas/button.h"
#include "engine/scene/sprite.h"
#include "shop_fixture.h"
#include "support/board_stage.h"
#include "support/boards.h"
#include "support/log_capture.h"
#include "support/stage.h"

namespace PL {
namespace {

using Texts = std::vector<std::string>;

class SkinProviderTest : public ShopFixture {
protected:
    struct TestSkin {
        std::string address;
    };

    SkinProviderTest() {
        // Only "paid" has a version under "custom/" besides the plain one. Seeing "custom/paid"
        // therefore shows that the provider's prefix wins, and "skins/balls_02" that it falls back
        // to the common folder.
        for (const char* address : {"skins/balls_02", "skins/paid", "custom/paid"}) {
            Ship(address);
        }
        // An item that is not owned can't be selected, so ownership is settled before any test
        // chooses one.
        shop.UnlockAllItems();
        scope.Listen(provider.skinChanged, [this](const std::shared_ptr<const TestSkin>& skin) {
            changes.push_back(skin->address);
            seen.push_back(skin);
        });
    }

    void Ship(const std::string& address) {
        // The address is captured by value because the factory runs later, when the caller's
        // temporary string is gone.
        assets.catalogue.Add(address, [address] { return TestSkin{address}; });
    }

    void Select(std::string_view id) { inventory.TrySelect(Get(id)); }

    AssetProvider assets{scheduler};
    SkinProvider<TestSkin> provider{scheduler, StorageCategory::Rings, inventory, assets, "custom/"};
    Texts changes;
    // Weak pointers, so that recording a skin doesn't keep it in memory and expired() tells
    // whether anyone else does.
    std::vector<std::weak_ptr<const TestSkin>> seen;
};

TEST_F(SkinProviderTest, KeepsOnlyTheSelectedSkinInMemory) {
    Await(provider.Configure());
    Select("dear");
    Select("paid");
    RunFor(0.1);

    // Configure announces the default, and choosing "dear" adds no entry.
    EXPECT_EQ(changes, (Texts{"skins/balls_02", "custom/paid"}));
    // Once the new skin is in place nothing holds the old one, neither the provider nor the asset
    // cache.
    EXPECT_TRUE(seen[0].expired());
    EXPECT_TRUE(provider.GetSettingsAsync().IsDone());
}

TEST_F(SkinProviderTest, OnlyTheLatestSelectionCompletes) {
    Await(provider.Configure());
    Select("paid");
    // Asks for the asset that the provider has just begun to load, so that this load is under way
    // when the choice changes.
    Task<std::shared_ptr<const TestSkin>> abandoned = assets.LoadAssetAsync<TestSkin>("custom/paid");
    // Still cached, so it finishes ahead of the load before it.
    Select("balls_02");
    RunFor(0.1);

    // One entry comes from Configure and one from the last choice. The skin chosen in between must
    // not be announced, even if its load ends later.
    EXPECT_EQ(changes, Texts(2, "skins/balls_02"));
    EXPECT_TRUE(assets.LoadAssetAsync<TestSkin>("skins/balls_02").IsDone());
    // Pending means that the asset is not held ready: the provider has kept the skin in use and
    // let go of the one passed over.
    EXPECT_TRUE(assets.LoadAssetAsync<TestSkin>("custom/paid").IsPending());
}

TEST_F(SkinProviderTest, ASkinThatFailsLeavesThePreviousOrTheDefault) {
    Await(provider.Configure());
    Select("paid");
    RunFor(0.1);
    // No asset was shipped for "watched", so its load fails. The list stays as it was and "paid"
    // remains the skin in use.
    Select("watched");
    RunFor(0.1);
    EXPECT_EQ(changes, (Texts{"skins/balls_02", "custom/paid"}));

    // A new provider has no previous skin to keep while the failing item is still selected, so it
    // has to answer with the default one.
    SkinProvider<TestSkin> afterRestart(scheduler, StorageCategory::Rings, inventory, assets);
    EXPECT_EQ(Await(afterRestart.GetSettingsAsync())->address, "skins/balls_02");
}

using HolidayTest = ShopFixture;

TEST_F(HolidayTest, IsOnWithinItsWindowInEitherForm) {
    const std::string now = timeSource.Now().Format("yyyy-MM-ddTHH:mm:ss");
    const auto window = [](const std::string& start, const std::string& end) {
        return R"({"EventId": "e", "StartTime": ")" + start + R"(", "EndTime": ")" + end + "\"}";
    };
    // Both ends of a window count, so one that starts or ends exactly now is on. The other
    // spelling of the keys goes with dates that have the day first, as 30/06 shows. Null entries,
    // entries without an id and repeated ids do not spoil the rest of the list.
    const std::pair<std::string, bool> cases[] = {
        {window(now, "2027-01-01T00:00:00"), true},
        {window("2026-01-01T00:00:00", now), true},
        {window("2026-06-11T00:00:00", "2027-01-01T00:00:00"), false},
        {R"({"EventId": "e", "start_time": "01/06/2026", "end_time": "30/06/2026"})", true},
        {R"(null, {"EndTime": "2027-01-01T00:00:00"},)" + window(now, now) + "," + window(now, now), true},
        // An entry with a date that does not read goes alone.
        {window("tomorrow", "2027-01-01T00:00:00") + "," + window(now, "2027-01-01T00:00:00"), true},
    };
    for (const auto& [events, isActive] : cases) {
        remote.Set(Keys::holidayEventData, "[" + events + "]");
        // A presenter keeps the first list that it finds, so each case needs its own.
        EXPECT_EQ(EventsDataPresenter(remote, timeSource).IsEventActive("e"), isActive) << events;
    }
}

TEST_F(HolidayTest, KeepsTheFirstListItFinds) {
    EventsDataPresenter events(remote, timeSource);
    remote.Remove(Keys::holidayEventData);
    // A missing list is not remembered as an answer, which lets the same presenter pick up one
    // that arrives later. An entry without a start has no lower bound.
    EXPECT_FALSE(events.IsEventActive("e"));

    remote.Set(Keys::holidayEventData, R"([{"EventId": "e", "EndTime": "2027-01-01T00:00:00"}])");
    EXPECT_TRUE(events.IsEventActive("e"));
    // This carries the clock past the end date, yet the event stays on: it is judged when the list
    // is first read and not again.
    clock.Advance(TimeSpan::FromDays(400));
    EXPECT_TRUE(events.IsEventActive("e"));
}

TEST(Reskin, TheShippedHolidayDressesButtonsAndScenery) {
    // The date is chosen to fall within the shipped holiday, which the lifecycle then finds
    // active.
    Stage stage({.clock = WallClock(DateTime::Of(2026, 12, 24))});
    const TestRemoteConfig remote;
    const RealTimeSource time(stage.clock);
    EventsDataPresenter events(remote, time);
    ReskinService service(stage.settings.Get<ReskinSettings>("reskin").skins);
    const OwnedNode<Widget> root(stage.Screens().Add<Widget>({.anchor = Anchor::fill}));
    AddSeasonalScenery(*root, service);
    DressThemedWidget(root->Add<Button>({.text = "Play"}), service);
    // Registering scenery and a button for dressing loads nothing by itself; the bundle waits
    // until the holiday skin is on.
    EXPECT_FALSE(stage.assets.IsBundleLoaded("holiday"));

    ReskinLifecycle lifecycle(events, service);
    GameThemePresenter(lifecycle).SetStartTheme();
    stage.RunFor(0.1);
    EXPECT_TRUE(stage.assets.IsBundleLoaded("holiday"));

    service.RemoveSkin(ReskinLifecycle::holidayThemeId);
    stage.RunFor(0.1);
    EXPECT_FALSE(stage.assets.IsBundleLoaded("holiday"));
}

TEST(Reskin, TheShippedHolidayPutsSnowOnTheBushesThatLockAColumnWhetherItCameBeforeThemOrAfter) {
    BoardStage stage;
    ReskinService service(stage.settings.Get<ReskinSettings>("reskin").skins);
    // Connected before the level is loaded, since sprites are offered for dressing as they are
    // built. It is declared after the service that it captures, so it disconnects before that
    // service is destroyed.
    const Connection dressing = stage.board.signals.dressableSpriteBuilt.Connect(
        [&service](Sprite& sprite, const std::string& id) { DressWorldSprite(sprite, service, id); });
    const auto shown = [&stage](std::string_view address) {
        const Picture picture = stage.assets.GetPicture(address);
        int count = 0;
        // Looks only at the third column, the "BC%" of the sketch, and adds one for each enabled
        // sprite that shows this very picture.
        stage.View(2).ForEach<Sprite>(
            [&](const Sprite& sprite) { count += sprite.IsEnabled() && sprite.image == picture; });
        return count;
    };
    stage.Load(SketchLevel("A AAA BC%"));
    const int bushes = shown("board/bush");
    // At least two bushes, so a swap that reached only the first would be noticed.
    ASSERT_GT(bushes, 1);
    EXPECT_EQ(shown("holiday/bush_snow"), 0);

    // Here the bushes already exist and change in place. Further down the level is loaded with the
    // skin already on, and the result has to be the same.
    service.AddSkin(ReskinLifecycle::holidayThemeId);
    EXPECT_EQ(shown("holiday/bush_snow"), bushes);
    EXPECT_EQ(shown("board/bush"), 0);

    service.ResetAllSkin();
    EXPECT_EQ(shown("board/bush"), bushes);
    EXPECT_EQ(shown("holiday/bush_snow"), 0);

    service.AddSkin(ReskinLifecycle::holidayThemeId);
    stage.Load(SketchLevel("A AAA BC%"));
    EXPECT_EQ(shown("holiday/bush_snow"), bushes);
    EXPECT_EQ(shown("board/bush"), 0);
}

TEST(Reskin, ComponentsReturnToTheirOwnLook) {
    Stage stage;
    ReskinService service(FromJson<std::vector<Skin>>(R"([{"id": "s",
        "sprites": {"image": {"sprite": "ui/star", "localPosition": [5, 6, 0], "size": [9, 9], "color": "#ff0000"}},
        "spriteRendererSkins": {"sprite": {"position": [1, 2], "activateTarget": true}},
        "colors": {"text": "#00ff00"},
        "skeletonSkins": {"figure": "coat"}}, {"id": "plain"}])"));
    const OwnedNode<> root(stage.World().Add());
    auto& image = root->Add<Image>({.image = "ui/coin", .size = {40, 40}});
    auto& sprite = root->Add<Sprite>({.at = {0, 0, 3}, .active = false});
    auto& text = root->Add<Label>({.text = "Hello", .color = Theme::ink});
    auto& figure = root->Add();
    const Node& shirt = figure.Add({.name = "shirt"});
    const Node& coat = figure.Add({.name = "coat", .active = false});
    auto& handler = root->Add<ReskinHandler>(service)
                        .With<ImageReskin>("image", image)
                        .With<SpriteRendererReskin>("sprite", sprite)
                        .With<TextReskin>("text", text)
                        .With<SkeletonSkinReskin>("figure", figure);

    // An inactive handler leaves its components alone while skins come and go, so the image keeps
    // its size of 40. Activation catches up with the skin that is current by then.
    handler.SetActive(false);
    service.AddSkin("s");
    EXPECT_EQ(image.size, Vec2(40));
    handler.SetActive(true);
    EXPECT_EQ(image.image, stage.assets.GetPicture("ui/star"));
    // The skin gives only x and y, so z becomes 0 rather than staying at the sprite's own 3.
    EXPECT_EQ(sprite.position, Vec3(1, 2, 0));
    EXPECT_EQ(text.look.color, Color::Hex(0x00ff00));
    // activateTarget switches on a sprite that began inactive, and a skeleton skin shows the child
    // of that name and hides its sibling.
    EXPECT_TRUE(sprite.IsActive() && coat.IsActive() && !shirt.IsActive());

    // This skin has no entries, so the components fall back to the look recorded before any skin.
    // The image regains its picture and size but keeps the place (5, 6), whereas the sprite
    // returns to its own position, z included.
    service.AddSkin("plain");
    EXPECT_EQ(image.image, stage.assets.GetPicture("ui/coin"));
    EXPECT_EQ(image.size, Vec2(40));
    EXPECT_EQ(image.At(), Vec2(5, 6));
    EXPECT_EQ(sprite.position, Vec3(0, 0, 3));
    EXPECT_EQ(text.look.color, Theme::ink);
    EXPECT_TRUE(!sprite.IsActive() && !coat.IsActive() && shirt.IsActive());
}

TEST(Reskin, ASkinAnswersFromEachTableAndAComponentTakesOnlyTheKindsThatItApplies) {
    const auto skin = FromJson<Skin>(R"({"id": "s", "sprites": {"all": {"sprite": "ui/star"}},
        "audioClips": {"all": "bell"}, "prefabs": {"all": "winter"}, "translations": {"all": "menu.play"},
        "gradients": {"all": ["#ffffff", "#000000"]}, "colors": {"all": "#00ff00"}, "popups": {"Shop": "holiday_shop"},
        "skeletonSkins": {"all": "coat"}, "spriteRendererSkins": {"all": {"position": [1, 2]}}})");
    // Lookups return a pointer, null when the table lacks the key, so a caller has to check before
    // reading through it.
    EXPECT_EQ(*skin.TryGetGradient("all"), (Gradient{Color::Hex(0xffffff), Color::Hex(0x000000)}));
    EXPECT_EQ(*skin.TryGetPopupData("Shop"), "holiday_shop");
    EXPECT_EQ(skin.TryGetGradient("none"), nullptr);
    EXPECT_EQ(skin.TryGetPopupData("Lose"), nullptr);

    // Every table has an entry for it, but a component that dresses only a colour is handed only the colour.
    struct ColourOnly final : BaseReskin {
        using BaseReskin::BaseReskin;
        void SetOriginal() override { ++resets; }
        void ApplyColorSkin(const Color& color) override { colours.push_back(color); }
        std::vector<Color> colours;
        int resets = 0;
    } colourOnly("all");
    colourOnly.ApplySkin(skin);
    EXPECT_EQ(colourOnly.colours, std::vector{Color::Hex(0x00ff00)});
    colourOnly.ResetSkin();
    // A count of exactly one also shows that applying a skin with an entry for the component did
    // not restore the original look on the way.
    EXPECT_EQ(colourOnly.resets, 1);

    // And one that dresses nothing lets every kind pass.
    struct Bare final : BaseReskin {
        using BaseReskin::BaseReskin;
        void SetOriginal() override {}
    } bare("all");
    EXPECT_NO_THROW(bare.ApplySkin(skin));
}

TEST(Reskin, AThemeFindsItsAssetsByTypeAndOtherwiseLogsAndGivesTheEmptyValue) {
    constexpr auto snow = ThemeAssetType{3};
    constexpr auto other = ThemeAssetType{4};
    ThemeAssetsSO theme{.themeId = "winter",
                        .sprites = {{snow, "holiday/flake"}},
                        .prefabs = {{snow, "winter"}},
                        .colors = {{snow, Color::Hex(0xc4ecff)}},
                        .gradients = {{snow, Gradient{Theme::white, Theme::gold}}}};
    EXPECT_EQ(theme.GetSprite(snow), "holiday/flake");
    EXPECT_EQ(theme.GetPrefab(snow), "winter");
    EXPECT_EQ(theme.GetColor(snow), Color::Hex(0xc4ecff));
    EXPECT_EQ(theme.GetGradient(snow), (Gradient{Theme::white, Theme::gold}));

    // Begins after the successful lookups, so the messages found below belong to the misses.
    LogCapture log;
    // A miss neither throws nor gives null: text comes back empty, a colour fully transparent and
    // a gradient without stops.
    EXPECT_EQ(theme.GetSprite(other), "");
    EXPECT_EQ(theme.GetPrefab(other), "");
    EXPECT_EQ(theme.GetColor(other), (Color{0, 0, 0, 0}));
    EXPECT_TRUE(theme.GetGradient(other).empty());
    EXPECT_TRUE(log.Has("ThemeAssetsSO: Asset of type Sprite not found for 4"));
    EXPECT_TRUE(log.Has("ThemeAssetsSO: Asset of type Gradient not found for 4"));
}

}  // namespace
}  // namespace PL
