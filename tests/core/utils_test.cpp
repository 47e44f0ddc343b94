/*
 * Checks the small helpers for numbers, texts, rectangles and vectors, and the components that
 * animate or guard nodes in a scene. The helpers are mostly called directly and compared with
 * worked values. The scene tests build a Stage, add nodes to it and let it run for a given time,
 * since fades, rolls and clips move on only as the stage does.
 */
#include "core/utils/utils.h"

#include <gtest/gtest.h>

#include "api/economy/rewards.h"
#include "core/utils/composite_bool.h"
#include "core/utils/rect_transform_extensions.h"
#include "core/utils/scene_components.h"
#include "core/utils/singleton.h"
#include "core/utils/tween_extensions.h"
#include "engine/effects/animator.h"
#include "sdk/crash_reporter.h"
#include "sdk/journal.h"
#include "support/stage.h"

namespace PL {
namespace {

// 29 of 100 must not drop to 28 through a floating-point error, and -1 of 3, which is -33.3, goes
// down to -34 rather than towards zero.
static_assert(MathUtils::GetIntPercent(29, 100) == 29 && MathUtils::GetIntPercent(1, 3) == 33 &&
              MathUtils::GetIntPercent(-1, 3) == -34);

TEST(CompositeBool, FollowsItsDependenciesAndTellsOnlyOfChanges) {
    CompositeBool all(false);
    std::string changes;
    const auto listener = all.changed.Connect([&] { changes += all ? 'T' : 'F'; });
    const int target = 0;

    const auto first = all.GetDependency(true);
    const auto second = all.GetDependency(&target, false);
    EXPECT_EQ(all.GetDependency(&target, true), second);
    first->SetValue(false);
    first->SetValue(true);
    all.Release(&target);
    second->SetValue(true);
    second->SetValue(false);
    all.Release(first);
    // T as the first dependency joins, F as the second joins with false, T as that one is
    // released, and F when none is left. Asking again for the same target ignores the new value,
    // and a released dependency no longer counts.
    EXPECT_EQ(changes, "TFTF");
}

TEST(Utils, ABreadcrumbNamesItsActionInTheCrashLog) {
    Journal journal;
    LocalCrashReporter reporter(journal);
    CrashlyticsUtils::DropActionBreadCrumb(reporter, "AdsController", "ShowInterstitial", 42, "placement=retry");
    const auto lines = journal.Entries("crash", "log");
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines.front().Param("message"), "Action: AdsController - ShowInterstitial - 42 - [placement=retry]");
}

TEST(Utils, TheHashIsThatOfTheJsonText) {
    // The expected digest is fixed, so a change in how a value is written as JSON fails here just
    // as a change of hash does.
    EXPECT_EQ(CryptUtils::CalculateHash(std::vector<int>()),
              "4f53cda18c2baa0c0354bb5f9a3ecbe5ed12ab4d8e11ba873c2f11161202b945");
}

TEST(Utils, APrivateFieldIsReadByNameAndAMissingOneIsAnError) {
    class Safe {
    public:
        // The private field is reached through this mapping, so the name to ask for is the key
        // used here.
        void MapJson(JsonFields& f) { f("code", code); }

    private:
        int code = 42;
    };
    EXPECT_EQ(ReflectionUtility::GetFieldValue<int>("code", Safe()), 42);
    EXPECT_THROW(ReflectionUtility::GetFieldValue<int>("key", Safe()), JsonError);
}

TEST(Utils, LanguagesWrapRoundAndTextsFallBackToTheDefault) {
    Strings strings{PackagedFiles()};
    LocalizationUtils::SetLanguage(strings, -1);
    EXPECT_EQ(LocalizationUtils::GetCurrentLanguageIndex(strings), 1);
    EXPECT_EQ(LocalizationUtils::GetLocalization(strings, {{{"en", "Hi"}, {"es", "Hola"}}}), "Hola");
    // The selected language is es, which this list lacks, so en answers although another text is
    // there.
    EXPECT_EQ(LocalizationUtils::GetLocalization(strings, {{{"en", "Hi"}, {"fr", "Salut"}}}), "Hi");
}

TEST(RectTransformExtensions, PresetsPlaceARectangleAndStretchingFillsItsParentExactly) {
    Stage stage;
    auto& parent = stage.Screens().Add<Widget>({.at = {30, -20}, .size = {400, 300}});
    auto& child = parent.Add<Widget>({.at = {7, 9}, .size = {50, 40}, .anchor = Anchor::topRight});

    // This preset applies the position but leaves the anchor as it was.
    SetAnchor(child, AnchorPresets::BottomStretch, 3, 4);
    EXPECT_EQ(child.anchor, Anchor::topRight);
    EXPECT_EQ(child.At(), Vec2(3, 4));
    SetAnchor(child, AnchorPresets::VertStretchCenter);
    EXPECT_EQ(child.anchor, (Anchors{{0.5f, 0}, {0.5f, 1}}));
    SetAnchor(child, AnchorPresets::BottonCenter);
    EXPECT_EQ(child.anchor, Anchor::bottom);

    SetPivot(child, PivotPresets::TopRight);
    SetPivot(child, static_cast<PivotPresets>(9));
    EXPECT_EQ(child.pivot, Vec2(1, 1));

    SetAnchor(child, AnchorPresets::MiddleCenter);
    // The child now has a corner pivot and a centre anchor, which stretching must overcome to
    // match the parent without any tolerance.
    StretchToParent(child);
    const Rect filled = child.ScreenBounds();
    const Rect whole = parent.ScreenBounds();
    EXPECT_EQ(filled.min, whole.min);
    EXPECT_EQ(filled.max, whole.max);
}

TEST(Utils, VectorsChangeOneComponentAndTheLowerLimitWinsWhenTheLimitsCross) {
    EXPECT_EQ(Vector3Extensions::WithY({1, 2, 3}, 5), Vec3(1, 5, 3));
    EXPECT_EQ(MyVectors::SetY({1, 2, 3}, -5), Vec3(1, -5, 3));
    EXPECT_EQ(MyVectors::SetZ({1, 2, 3}, 7), Vec3(1, 2, 7));
    EXPECT_EQ(MyVectors::OffsetY({1, 2, 3}, 0.5f), Vec3(1, 2.5f, 3));
    // In the last case the limits cross: 2 within 4..3 gives 4. std::clamp would be undefined
    // there.
    for (const auto& [y, min, max, clamped] :
         {std::tuple(5.0f, 0.0f, 3.0f, 3.0f), {-1, 0, 3, 0}, {2, 0, 3, 2}, {2, 4, 3, 4}}) {
        EXPECT_EQ(MyVectors::ClampY({9, y}, min, max), Vec2(9, clamped)) << y << " in " << min << ".." << max;
    }
}

TEST(Utils, AnEnumerationListsEveryValueInAscendingOrder) {
    EXPECT_EQ(EnumUtils::GetValues<Currency>(),
              (std::vector{Currency::None, Currency::Coins, Currency::BoosterUndoStep, Currency::BoosterExtraFlask}));
}

TEST(SceneComponents, SortingOrdersRiseTogetherAndReturnToWhereEachBegan) {
    Stage stage;
    auto& low = stage.World().Add({.order = 2});
    auto& high = stage.World().Add({.order = 9});
    SortingOrderGroupChanger group({&low, &high});
    group.Increase(10);
    group.Increase(5);
    EXPECT_EQ(low.sortingOrder, 17);
    EXPECT_EQ(high.sortingOrder, 24);
    // Both increases are undone at once, not just the latest.
    group.Reset();
    EXPECT_EQ(low.sortingOrder, 2);
    EXPECT_EQ(high.sortingOrder, 9);
}

TEST(SceneComponents, AOneTimeAnimationStopsAtTheEndOfItsFirstRound) {
    Stage stage;
    auto& root = stage.World().Add();
    auto& animator = root.Add<Animator>();
    animator.AddClip("pop").Track(root.position.x, {{0, 0}, {0.5f, 1}}).Loop();
    // The clip loops, so it is this component that ends it: a round lasts 0.5 s, and by 0.8 s it
    // has stopped.
    root.Add<AnimationFinishDisabler>(animator);
    animator.Play("pop");
    stage.RunFor(0.3);
    EXPECT_TRUE(animator.IsPlaying());
    stage.RunFor(0.5);
    EXPECT_FALSE(animator.IsPlaying());
    const float stoppedAt = root.position.x;
    stage.RunFor(0.2);
    EXPECT_EQ(root.position.x, stoppedAt);
}

TEST(SceneComponents, AFadeOutTakesOverFromAFadeIn) {
    Stage stage;
    auto& view = stage.World().Add<SpriteView>({.color = {1, 1, 1, 0}, .active = false});
    view.ShowAnimated();
    stage.RunFor(0.1);
    // Hidden halfway through its fade-in, which must stop, or it would push the alpha up again.
    view.HideAnimated();
    stage.RunFor(0.2);
    EXPECT_TRUE(view.IsActive());
    stage.RunFor(0.1);
    EXPECT_FALSE(view.IsActive());
    EXPECT_EQ(view.color.a, 0);

    view.ShowAnimated();
    stage.RunFor(0.3);
    EXPECT_TRUE(view.IsActive());
    EXPECT_EQ(view.color.a, 1);
}

TEST(SceneComponents, AMaterialValueRunsFromItsStartToItsEndAndThenSaysSo) {
    Stage stage;
    auto& sprite = stage.World().Add();
    // Lies outside the range from 1 to 0, so the checks at half time show that the start value was
    // applied.
    float dissolve = -1;
    int completions = 0;
    DOMaterialValue(sprite, dissolve, 1, 0, 0.5f, [&] { ++completions; });
    stage.RunFor(0.25);
    EXPECT_GT(dissolve, 0);
    EXPECT_LT(dissolve, 1);
    stage.RunFor(0.3);
    EXPECT_EQ(dissolve, 0);
    EXPECT_EQ(completions, 1);
}

TEST(SceneComponents, ABallRollsAsFarAsItsTargetSlidesAndAHitEndsWhereItBegan) {
    Stage stage;
    auto& target = stage.World().Add<Node>({.at = {5, 1, 0}});
    auto& ball = stage.World().Add<BallRotateBehaviour>(target, 2.0f);
    // Moved only once the ball exists, since the ball rolls by the distance covered from then on.
    // With radius 2, a slide of pi turns it by pi / 2 radians, or 90 degrees, negative for a move
    // to the right.
    target.position.x += pi;
    DOLocalTopHit(target, 0.1f, 0.5f, Ease::OutBack);
    stage.RunFor(0.5);
    EXPECT_NEAR(ball.rotation.z, -90, 0.01);
    EXPECT_EQ(target.position.y, 1);
}

struct Lighthouse final : Singleton<Lighthouse> {
    explicit Lighthouse(Node& parent) : Singleton(parent) {}
};

TEST(SceneComponents, ASecondSingletonDestroysItself) {
    Stage stage;
    EXPECT_THROW(Lighthouse::Instance(stage.scene), std::logic_error);
    auto& first = stage.World().Add<Lighthouse>();
    const Handle<Lighthouse> second = stage.Overlay().Add<Lighthouse>();
    // Being enabled again must not make the first take itself for a duplicate.
    first.SetActive(false);
    first.SetActive(true);
    stage.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(&Lighthouse::Instance(stage.scene), &first);
}

TEST(SceneComponents, ASingletonFoundBeforeItWakesIsNoDuplicateOfItself) {
    struct EarlyBird final : Singleton<EarlyBird> {
        explicit EarlyBird(Node& parent) : Singleton(parent) {}
        void OnEnable() override {
            // The lookup finds this very object before the base class has handled its enabling, so
            // the base must then recognise it as the instance.
            Instance(GetScene());
            Singleton::OnEnable();
        }
    };
    Stage stage;
    const Handle<EarlyBird> bird = stage.World().Add<EarlyBird>();
    stage.Step();
    EXPECT_TRUE(bird);
}

}  // namespace
}  // namespace PL
