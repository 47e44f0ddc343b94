/*
 * Runs the board's scene as a player meets it: touches, skins, backgrounds and the tutorial's
 * hints. Tests drive the fixture's services and input, let frames pass, then look at the nodes
 * actually shown. Background tests register a skin under a catalogue key and let a game type
 * select it through the view's settings. The tutorial tests add a controller over the board and
 * read its icons back as one letter per column. Changes are seen only after a step, so most checks
 * follow a short run.
 */
#include <functional>
#include <ranges>

#include "api/puzzle/boosters.h"
#include "board/view/tutorial.h"
#include "board_fixture.h"
#include "engine/canvas/button.h"
#include "engine/scene/sprite.h"
#include "stage/camera_controller.h"

namespace PL {
namespace {

using SceneTest = BoardTest;

TEST_F(SceneTest, APressTouchesOnceAndNeverThroughAControl) {
    Play("AB BA");
    const Vec2 point = board.gameView.ColumnScreenPoint(0).value();
    // A tap in the corner, away from the columns. The sounds taken below cover it too, so it must
    // not have made one.
    Tap({5, 5});
    Press(point);
    // The press is held over several frames; touching the column again in each would lift and drop
    // the ring and give more than one sound.
    RunFrames(5);
    Release();
    EXPECT_EQ(sounds.Take(), Heard{"ItemMoveUp"});

    // Laid over column 1, so the tap on that column has to stop at the button.
    auto& button = canvas.Root(CanvasLayer::Screens).Add<Button>({.name = "cover"});
    button.SetWorldPosition({board.gameView.ColumnScreenPoint(1).value(), 0});
    button.size = Vec2(100);
    TapColumn(1);
    // Two fingers come down in the same frame, one on column 0 and one on the button. Tapping the
    // selected column again would put its ring back, so a selection that still stands shows that
    // neither press reached the board.
    input.Post(PointerEvent{PointerPhase::Down, point});
    input.Post(PointerEvent{PointerPhase::Down, button.WorldPosition(), 1});
    Step();
    EXPECT_EQ(levels.level->SelectedColumn(), levels.level->Columns()[0].get());
}

TEST_F(SceneTest, EveryShippedSkinLoadsWhole) {
    for (const std::string& file : files.List("skins/rings")) {
        const auto skin = RingsSkinSettings::Load(assets, files.Read(file));
        // The id inside a skin has to match its file name, or looking the skin up by id would miss
        // the file.
        EXPECT_EQ("skins/rings/" + skin.id + ".json", file);
        EXPECT_EQ(skin.sprites.size(), 12U) << file;
        EXPECT_EQ(skin.shineColors.size(), 12U) << file;
    }
    for (const std::string& file : files.List("skins/sticks")) {
        const auto skin = StickSkinSettings::Load(assets, files.Read(file));
        EXPECT_TRUE(skin.mainSprite && skin.bottomSprite && skin.capSprite) << file;
        EXPECT_EQ(skin.closingLinePartsWidths.size(), 11U) << file;
    }
    for (const std::string& file : files.List("skins/backgrounds")) {
        const auto skin = BackgroundSkinSettings::Load(assets, files.Read(file));
        EXPECT_FALSE(skin.layers.empty()) << file;
        EXPECT_NE(skin.style, BackgroundStyle::None) << file;
        // Else it would hold the sharp layers' atlas at full size in a window that draws them smaller.
        for (const auto& stretched : skin.layers | std::views::filter(&BackgroundLayer::stretch)) {
            for (const auto& sharp : skin.layers | std::views::filter(std::not_fn(&BackgroundLayer::stretch))) {
                EXPECT_NE(stretched.picture.texture, sharp.picture.texture)
                    << file << ": a stretched layer shares an atlas";
            }
        }
    }
}

// Raises a game type with a skin of its own while the shop's skin is selected again before and
// during it.
TEST_F(SceneTest, AGameTypesOwnBackgroundWinsOverTheShops) {
    const Picture picture = assets.GetPicture("board/bush");
    BackgroundSkinSettings own;
    own.layers = {{.picture = picture, .animation = BackgroundMotion::Sway}};
    own.style = BackgroundStyle::Green;
    // The lambda refers to the local skin and returns a copy, so the skin has to outlive any load.
    assetProvider.catalogue.Add("skins/own", [&] { return own; });
    auto& view = World().Add<BackgroundView>(
        FromJson<BackgroundViewSettings>(R"({"customGameTypeSettings": [{"gameType": "ExtraHard", "skinId": "own"}]})"),
        BackgroundView::Services{board.camera, backgroundSkins, assetProvider, levels, performance});
    std::vector<BackgroundStyle> styles;
    const Connection onStyle = view.styleChanged.Connect([&] { styles.push_back(view.Style()); });

    // Selecting the same skin again must not announce a style; the list at the end holds just the
    // two real changes.
    backgroundSkins.Select(*backgroundSkins.skin);
    levels.SetGameType(GameType::ExtraHard);
    RunFor(0.1);
    // Selected while the game type's own skin is up, which must stay: its picture is still shown
    // once below.
    backgroundSkins.Select(*backgroundSkins.skin);
    RunFor(0.5);
    ASSERT_EQ(CountShown(view, picture), 1);
    EXPECT_EQ(Shown<Sprite>(view)[0]->rotation.z, 0) << "only fast devices animate";

    levels.SetGameType(GameType::Default);
    Step();
    // Back on the default type the shop's skin returns, and with it the second style, Violet.
    EXPECT_EQ(CountShown(view, picture), 0);
    EXPECT_EQ(styles, (std::vector{BackgroundStyle::Green, BackgroundStyle::Violet}));
}

// Stands in for the fixture's performance service, under which the sway in the test above stays
// still.
struct FastDevice final : IPerformanceService {
    PerformanceGroup CurrentGroup() const override { return PerformanceGroup::High; }
    float Score() const override { return 10; }
    Task<PerformanceGroup> CalculateGroup() override { co_return PerformanceGroup::High; }
};

TEST_F(SceneTest, OnAFastDeviceEachLayerMovesAsItsSkinSaysAndStopsAtRest) {
    const Picture picture = assets.GetPicture("board/bush");
    BackgroundSkinSettings own;
    own.style = BackgroundStyle::Green;
    for (const auto motion : {BackgroundMotion::Sway, BackgroundMotion::Bob, BackgroundMotion::Drift,
                              BackgroundMotion::Twinkle, BackgroundMotion::None}) {
        // One layer for each motion, in the order of the expected values. Without a loop a motion
        // ends after its two seconds, which lets the test see it at rest.
        own.layers.push_back({.picture = picture, .animation = motion, .period = 2, .loop = false});
    }
    assetProvider.catalogue.Add("skins/own", [&] { return own; });
    FastDevice fast;
    auto& view = World().Add<BackgroundView>(
        FromJson<BackgroundViewSettings>(R"({"customGameTypeSettings": [{"gameType": "ExtraHard", "skinId": "own"}]})"),
        BackgroundView::Services{board.camera, backgroundSkins, assetProvider, levels, fast});
    levels.SetGameType(GameType::ExtraHard);
    // Four values a layer: rotation, x, y and opacity. Sprites with another picture are left out.
    const auto poses = [&] {
        std::vector<float> values;
        for (const Sprite* layer : Shown<Sprite>(view)) {
            if (layer->image == picture) {
                values.insert(values.end(), {layer->rotation.z, layer->position.x, layer->position.y, layer->opacity});
            }
        }
        return values;
    };
    // A quarter of the period: each motion at its peak, and each in its own way.
    RunFor(0.5);
    const std::vector<float> peaks = poses();
    ASSERT_EQ(peaks.size(), 20U);
    // Read in fours: sway turns by 3, bob rises by 14, drift moves 40 sideways, twinkle fades to
    // 0.4, and the last layer does nothing.
    const float expected[] = {3, 0, 0, 1, 0, 0, 14, 1, 0, 40, 0, 1, 0, 0, 0, 0.4f, 0, 0, 0, 1};
    for (size_t i = 0; i < peaks.size(); ++i) {
        EXPECT_NEAR(peaks[i], expected[i], 0.2f) << i;
    }
    // 2.5 seconds in all, past the end of the period.
    RunFor(2);
    const std::vector<float> rest = poses();
    for (size_t i = 0; i < rest.size(); ++i) {
        // Every fourth value is an opacity and rests at 1; the others return to 0.
        EXPECT_NEAR(rest[i], i % 4 == 3 ? 1 : 0, 0.01f) << i;
    }
}

// Half the reference height is 5, so it spans the view at 5 / tan(45) = 5 units, or 5 / tan(30) =
// 8.66. The camera stands at z = -1, which puts that plane at 4 or 7.66. The expected origin is
// 0.75 of it: z = 3 or 5.745, and x = 0.75 * 2 = 1.5. The y of 1 is the local position, and the
// nines of the given position don't show up.
TEST_F(SceneTest, AScaledBackgroundStandsWhereItsReferenceSizeSpansTheFieldOfView) {
    auto& camera = World().Add<Camera>({.at = {2, 0, -1}, .fieldOfView = 90});
    auto& view = World().Add<BackgroundView>(
        FromJson<BackgroundViewSettings>(R"({"referenceSize": [1024, 2560], "updateBackgroundScale": true,
            "contentViewSettings": {"position": [9, 9, 9], "scale": [2, 2, 2], "localPosition": [0, 1, 0]}})"),
        BackgroundView::Services{camera, backgroundSkins, assetProvider, levels, performance});
    // The reference is ten units tall.
    for (const auto [fieldOfView, distance] : {std::pair{90.f, 5.0f}, {60.f, 8.660f}}) {
        camera.fieldOfView = fieldOfView;
        // The field of view is changed on the live camera, so the view has to notice it during a
        // frame.
        Step();
        const Transform picture = Shown<BackgroundPicture>(view).at(0)->WorldTransform();
        EXPECT_NEAR(picture.origin.x, 1.5f, 1e-3f);
        EXPECT_NEAR(picture.origin.y, 1, 1e-3f);
        EXPECT_NEAR(picture.origin.z, 0.75f * (distance - 1), 1e-3f);
    }
}

// The value 2 is cast in and has no view of its own. The factory throws rather than returning
// null, so callers need no check for a missing view.
TEST_F(SceneTest, AColumnOfAnUnknownDisplayTypeGetsNoView) {
    Play("AB");
    EXPECT_THROW(board.columnFactory.Create(World(), LevelDisplayType{2}, levels.level->Columns()[0], board.gameView),
                 std::out_of_range);
}

TEST_F(SceneTest, AnInstallationKeepsTheBundleItDrew) {
    const std::vector<GameplaySettings> bundles{{.id = "a"}, {.id = "b"}, {.id = "c"}};
    // Builds a new provider each time, as a new start of the app would; only the preferences carry
    // over.
    const auto chosen = [&] { return RandomGameplaySettingsProvider(bundles, preferences, random).Settings().id; };
    const std::string first = chosen();
    // Drawing afresh from three bundles would repeat the first one ten times about once in 59,000
    // runs.
    for (int start = 0; start < 10; ++start) {
        EXPECT_EQ(chosen(), first);
    }
    // One past the last index, as when an update ships fewer bundles: the first is used instead.
    preferences.SetSelectedGameplaySettingsIndex(3);
    EXPECT_EQ(chosen(), "a");
}

// Offers no undo. The tutorial needs the service only for its signal, which a test raises by hand.
struct IdleUndoService final : IUndoService {
    bool IsUndoAvailable() const override { return false; }
    int UndoLeft() override { return 0; }
    int UndoCountForAd() const override { return 0; }
    void Undo() override {}
    void AddAvailableCount(int) override {}
    void MakeUndoOnLevelStart() override {}
};

class TutorialTest : public BoardTest {
protected:
    /// For each column, what stands over it once things have settled: f(inger), y(es), n(o) or nothing.
    std::string Hints() {
        RunFor(0.3);
        // One dash for each column of the level. The bounds-checked write below throws if an icon
        // stands over a view that has no such column.
        std::string hints(levels.level->Columns().size(), '-');
        for (const Image* image : Shown<Image>(*tutorial)) {
            for (const char* kind : {"finger", "yes", "no"}) {
                // An icon can stay in the tree while faded out, so its parent's opacity decides
                // whether it counts.
                if (image->Parent()->opacity > 0 &&
                    image->image == assets.GetPicture(std::string("tutorial/") + kind)) {
                    hints.at(NearestColumn(image->WorldPosition().x)) = kind[0];
                }
            }
        }
        return hints;
    }

    // Compares on the screen, where the icons live. Of two columns equally near, the first wins.
    size_t NearestColumn(float x) {
        const auto& columns = board.gameView.Columns();
        const auto distance = [&](const Node* column) { return std::abs(ScreenPointOf(*column).x - x); };
        return static_cast<size_t>(std::ranges::min_element(columns, {}, distance) - columns.begin());
    }

    // Declared before the tutorial, which refers to it: members are destroyed in reverse, so the
    // tutorial goes first.
    IdleUndoService undo;
    OwnedNode<UITutorialController> tutorial{
        canvas.Root(CanvasLayer::Popups)
            .Add<UITutorialController>(TutorialServices{levels, undo, board.gameView, board.camera})};
};

TEST_F(TutorialTest, TheFingerPointsAtTheNextTap) {
    // Set before the level starts, which is when the tutorial for it is chosen.
    levels.tutorialIndex = 0;
    Play("A AAA");
    EXPECT_EQ(Hints(), "f-");
    TapColumn(0);
    EXPECT_EQ(Hints(), "-f");
    EXPECT_EQ(canvas.VisibleTexts().size(), 1U);
    // A second tap on the first column doesn't send the finger back; it takes only the text away.
    TapColumn(0);
    EXPECT_EQ(Hints(), "-f");
    EXPECT_EQ(canvas.VisibleTexts().size(), 0U);
    levels.CompleteLevel();
    EXPECT_EQ(Hints(), "--");

    // An index without a tutorial shows nothing on the very same level.
    levels.tutorialIndex = 2;
    Play("A AAA");
    EXPECT_EQ(Hints(), "--");
}

TEST_F(TutorialTest, IconsTellWhereTheLiftedRingMayGo) {
    levels.tutorialIndex = 1;
    Play("ABBA BB AA -");
    // The ways a lifted ring's hints can end: put back, refused by a column of another color,
    // undone, reloaded and moved. The move comes last because it changes the board, and the turns
    // before it need the same rings.
    const std::function<void()> endings[] = {
        [&] { TapColumn(0); },
        [&] { TapColumn(1); },
        [&] {
            undo.undoStateChanged.Raise();
            Undo();
        },
        [&] { levels.ReloadLevel(); },
        [&] { TapColumn(2); },
    };
    for (const auto& end : endings) {
        TapColumn(0);
        // Resized while the icons are up, so they have to follow their columns. With an A lifted,
        // BB is refused while AA and the empty column accept it.
        Resize({720, 960});
        EXPECT_EQ(Hints(), "-nyy");
        end();
        EXPECT_EQ(Hints(), "----");
    }
}

}  // namespace
}  // namespace PL
