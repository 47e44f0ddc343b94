/*
 * Exercises the core services one by one, from the log and the settings to clocks, device grading,
 * drawing, scenes and assets. Most tests run on ServiceFixture, under the alias Core, whose time
 * moves only as a test moves it. RunFor moves the scheduler and the clock together, scheduler.Step
 * runs a frame, and clock.Advance shifts the device clock alone, so elapsed time can be told from
 * clock time.
 */
#include "core/app_settings.h"
#include "core/asset_provider.h"
#include "core/dev_log.h"
#include "core/performance/fps_counter.h"
#include "core/performance/on_demand_rendering.h"
#include "core/performance/performance_service.h"
#include "core/performance/rendering_settings.h"
#include "core/scenes.h"
#include "core/time/pause_checker.h"
#include "core/time/time_extensions.h"
#include "core/time/time_range.h"
#include "core/time/time_source.h"
#include "engine/platform/display.h"
#include "support/fake_device_services.h"
#include "support/service_fixture.h"

namespace PL {
namespace {

TEST(DevLog, IsSilentUntilALevelIsSetAndHeedsCategories) {
    const auto output = [] {
        testing::internal::CaptureStderr();
        DevLog::Debug("detail");
        DevLog::Info(LogCategory("noisy"), "braces {} stay");
        DevLog::Warn(LogCategory::Ads, "unit {}", 3);
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_EQ(output(), "");
    DevLog::SetLevel(LogLevel::Info);
    // At Info the debug message is dropped. A message without arguments isn't formatted, so its
    // braces stay, and here the warning is the one with a level prefix.
    EXPECT_EQ(output(), "[noisy] braces {} stay\nwarning: [ads] unit 3\n");
    EXPECT_EQ(DevLog::GetCategoryLevel(LogCategory("noisy")), LogLevel::All);
    DevLog::SetCategoryLevel(LogCategory(std::string("noisy")), LogLevel::Warn);
    EXPECT_EQ(DevLog::GetCategoryLevel(LogCategory("noisy")), LogLevel::Warn);
    EXPECT_EQ(output(), "warning: [ads] unit 3\n");
    // The level is static state, so it is put back for later tests.
    DevLog::SetLevel(LogLevel::Off);
}

TEST(DevLog, AnExceptionReachesTheEngineLogAtItsLevelButNeverTheSystemLog) {
    EngineLogger engine;
    SystemLogger system;
    LogProvider provider;
    provider.Add(engine);
    provider.Add(system);
    const std::runtime_error failure("disk full");
    const auto output = [&] {
        testing::internal::CaptureStderr();
        // Three calls, one expected line: the provider passes the exception to both loggers, and
        // what reaches the system logger, through the provider or directly, adds nothing to
        // stderr.
        provider.Log(LogCategory::Ads, failure);
        system.Log(LogLevel::Error, LogCategory::Ads, "lost");
        system.LogException(LogCategory::Ads, failure);
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_EQ(output(), "");
    DevLog::SetLevel(LogLevel::Error);
    EXPECT_EQ(system.Level(), LogLevel::Error);
    EXPECT_EQ(output(), "error: std::runtime_error: disk full\n");
    DevLog::SetLevel(LogLevel::Off);
}

using Core = ServiceFixture;

TEST_F(Core, TheDailyModeComesFromTheSettingsAndMustBeOne) {
    Configure(R"({"app": {"dailyGameType": "KittyQuestion"}})");
    EXPECT_EQ(LoadAppSettings(settings).dailyGameType, DailyGameType::KittyQuestion);
    // A number is refused even where it is an enumerator's: the file names the mode.
    for (const std::string wrong : {"\"None\"", "\"Hard\"", "4", "3", "1"}) {
        Configure(R"({"app": {"dailyGameType": )" + wrong + "}}");
        EXPECT_THROW(LoadAppSettings(settings), SettingsError) << wrong;
    }
}

TEST_F(Core, ADurationShowsItsTwoLargestUnitsInTheSelectedLanguage) {
    // 106200 s is 1 day, 5 hours and 30 minutes; the half hour is cut off, not rounded up. Zero
    // still shows both units.
    const std::pair<double, const char*> cases[] = {
        {106200, "1d 5h"}, {3600, "1h 0m"}, {3599, "59m 59s"}, {0, "0m 0s"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeExtensions::GetShortTimeFormat(strings, TimeSpan::FromSeconds(seconds)), text);
    }
    strings.SetLocale("es");
    EXPECT_EQ(TimeExtensions::GetShortTimeFormat(strings, TimeSpan::FromSeconds(61)), "1min 1s");
}

TEST_F(Core, ACountdownShowsHoursOnlyFromAWholeHourInItsDay) {
    // The result is a format, chosen by the hours left after whole days: 86400 + 600 s is a day
    // and ten minutes, with 0 hours, so it gets minutes and seconds.
    for (const auto& [seconds, format] : {std::pair(3599.0, "mm\\:ss"), {3600, "hh\\:mm"}, {86400 + 600, "mm\\:ss"}}) {
        EXPECT_STREQ(TimeExtensions::GetColonShortTimeFormat(TimeSpan::FromSeconds(seconds)), format) << seconds;
    }
}

TEST_F(Core, TheDevelopmentClockCountsRealTimeAndIgnoresTheDevicesClock) {
    const DebugTimeSource debug(clock, scheduler);
    const DateTime start = clock.Now();
    RunFor(2);
    // The jump reaches the device clock but not the scheduler, so the debug clock stays at its
    // start plus the 2 s that were run.
    clock.Advance(TimeSpan::FromDays(3));
    EXPECT_EQ(debug.Now(), start.AddSeconds(2));
    EXPECT_EQ(debug.Today(), start.Date());
    EXPECT_EQ(debug.UtcNow(), clock.zone.ToUtc(start.AddSeconds(2)));
    EXPECT_EQ(DebugTimeSource::LoadDebugDateTime(start), start);
    EXPECT_EQ(timeSource.UtcNow(), clock.UtcNow());
}

TEST_F(Core, AHolidayDateIsWrittenAsItIsRead) {
    struct Window {
        void MapJson(JsonFields& f) {
            CustomDateTimeConverter day{start};
            f("start_time", day);
        }
        DateTime start;
    };
    const auto window = FromJson<Window>(R"({"start_time": "05/03/2026"})");
    EXPECT_EQ(window.start, DateTime::Of(2026, 3, 5));
    EXPECT_EQ(ToJson(window), R"({"start_time":"05/03/2026"})");
    EXPECT_THROW(FromJson<Window>(R"({"start_time": "2026-03-05"})"), JsonError);
}

TEST_F(Core, ATimeRangeCompletesAtTheFirstCheckPastItsEnd) {
    TimeRange range(scheduler, clock);
    int completions = 0;
    const auto listener = range.onCompleted.Connect([&] { ++completions; });
    range.StartTimeRange(clock.Now(), clock.Now().AddSeconds(-1));
    EXPECT_EQ(completions, 1);

    range.StartTimeRange(clock.Now(), clock.Now().AddSeconds(2.5));
    // The end passes at 2.5 s, but the watch looks only at intervals, so nothing has been raised
    // at 2.9 s. The longer run must then raise it once.
    RunFor(2.9);
    EXPECT_EQ(completions, 1);
    RunFor(5);
    EXPECT_EQ(completions, 2);

    // A tester's new end leaves the start alone, and the watch that was running sees it as well as the new one.
    const DateTime start = clock.Now();
    range.StartTimeRange(start, start.AddSeconds(60));
    range.ChangeDebugQuestEndTime(start.AddSeconds(2));
    EXPECT_EQ(range.startTime, start);
    RunFor(3.5);
    // Two completions from before, plus one each from the old watch and the new one.
    EXPECT_EQ(completions, 4);
}

TEST_F(Core, ATickMayRestartOrDestroyItsRange) {
    auto range = std::make_unique<TimeRange>(scheduler, clock);
    std::string ticks;
    range->StartTickRoutine([&] {
        // The running callback replaces itself here and then goes on using its captures, so it has
        // to stay alive until it returns.
        range->StartTickRoutine([&] {
            ticks += 'b';
            // The text grows as a, ab, abb. The third tick destroys the range from inside its
            // callback, and the remaining seconds must add nothing.
            if (ticks.size() == 3) {
                range.reset();
            }
        });
        ticks += 'a';
    });
    RunFor(6);
    EXPECT_EQ(ticks, "abb");
}

struct Updates final : IUpdatable {
    void Update(float) override {
        ++count;
        action();
    }

    int count = 0;
    std::function<void()> action = [] {};
};

TEST_F(Core, UpdatablesMayComeAndGoDuringAPass) {
    const Event<bool> never;
    PauseChecker checker(scheduler, timeSource, never, never);
    Updates first;
    Updates removed;
    Updates added;
    first.action = [&] {
        checker.UnregisterUpdatable(first);
        checker.UnregisterUpdatable(removed);
        checker.RegisterUpdatable(added);
        checker.RegisterUpdatable(added);
    };
    checker.RegisterUpdatable(first);
    checker.RegisterUpdatable(removed);
    RunFor(3.0 / 60);
    // In the first of three frames `first` withdraws itself and also `removed`, whose turn had not
    // come. `added` joins from the next pass and is updated once in each of the two left, though
    // it was registered twice.
    EXPECT_EQ(std::tuple(first.count, removed.count, added.count), std::tuple(1, 0, 2));
}

TEST_F(Core, FocusIsRaisedOnlyOnAReturnFromAPause) {
    Event<bool> paused;
    Event<bool> focused;
    PauseChecker checker(scheduler, timeSource, paused, focused);
    int returns = 0;
    const auto listener = checker.focus.Connect([&] { ++returns; });
    focused.Raise(true);
    paused.Raise(true);
    paused.Raise(false);
    // Focus without a pause before it raises nothing, nor does the end of a pause by itself. A
    // repeated focus doesn't count as another return either.
    EXPECT_EQ(returns, 0);
    focused.Raise(true);
    focused.Raise(true);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(checker.PauseTime(), clock.Now());
}

TEST_F(Core, ScoresCompareTheDeviceWithTheReference) {
    const auto reference = settings.Get<PerformanceSettings>("performance").referenceConfiguration;
    // Each case alters one trait of a copy of the reference, which itself scores 100. 64
    // processors earn nothing extra, but more graphics memory does: 200 is 100 * (1 + 1 + 4) / 3,
    // and 250 / 3 is 100 * (0.5 + 1 + 1) / 3.
    const std::pair<void (*)(SimpleHardwareInfo&), float> cases[] = {
        {[](auto&) {}, 100},
        {[](auto& user) { user.deviceType = DeviceType::Handheld; }, 70},
        {[](auto& user) { user.processorCount = 64; }, 100},
        {[](auto& user) { user.processorCount = 2; }, 250.0f / 3},
        {[](auto& user) { user.gpuMemory *= 4; }, 200},
        {[](auto& user) { user.supportsShadows = false; }, 10}};
    for (const auto& [change, score] : cases) {
        auto user = reference;
        change(user);
        EXPECT_NEAR(HardwareInfo(user, reference, {}).userHardwareScore, score, 0.001);
    }

    Configure(R"({"performance": {"comparisonWeights": {"handheldWeight": 0.5, "shadowPenalty": 0.5}}})");
    const auto weights = settings.Get<PerformanceSettings>("performance").comparisonWeights;
    EXPECT_EQ(weights.handheldWeight, 0.5f);
    EXPECT_EQ(weights.desktopWeight, 1);
    auto handheld = reference;
    handheld.deviceType = DeviceType::Handheld;
    EXPECT_NEAR(HardwareInfo(handheld, reference, weights).userHardwareScore, 50, 0.001);
}

TEST_F(Core, ADesktopThatTellsNothingGradesHighAndOnlyALowGradeDrawsFewerPixels) {
    auto grading = settings.Get<PerformanceSettings>("performance");
    for (const auto& [group, size] :
         {std::pair(PerformanceGroup::High, Vec2(1080, 2340)), std::pair(PerformanceGroup::Low, Vec2(720, 1560))}) {
        PerformanceService performance(device, grading);
        Display display({1080, 2340});
        AndroidRenderingSettings rendering(performance, display);
        rendering.Configure();
        EXPECT_EQ(Await(performance.CalculateGroup()), group);
        EXPECT_EQ(display.RenderSize(), size);
        // The next round's upper bound is the very score just reached, which puts the same device
        // in the low group. It then draws at two thirds of the display: 1080 * 2 / 3 = 720.
        grading.upperGroupScore = performance.Score();
    }
}

TEST_F(Core, EverySecondFrameIsDrawnUnlessSomethingAnimates) {
    Display display({540, 960});
    OnDemandRenderingService rendering(scheduler, display);
    const auto drawnOfTen = [&] {
        int drawn = 0;
        // Two frames run uncounted so that a change of mode can take hold. EndFrame stands left of
        // the && because those frames have to be ended too.
        for (int frame = -2; frame < 10; ++frame) {
            scheduler.Step();
            drawn += display.EndFrame() && frame >= 0 ? 1 : 0;
        }
        return drawn;
    };
    // A stop without a start must not leave a debt, or the single start below would not be enough.
    rendering.StopAnimation();
    EXPECT_EQ(drawnOfTen(), 5);
    rendering.StartAnimation();
    EXPECT_EQ(drawnOfTen(), 10);
    rendering.Reset();
    rendering.SetIsEnabled(false);
    EXPECT_EQ(drawnOfTen(), 10);
}

TEST_F(Core, AnAnimationCountsUntilItIsOverHoweverItEnds) {
    FakeRendering rendering;
    auto owner = std::make_unique<Scope>(scheduler);
    float x = 0;
    // The last ending destroys the owner that makes the tweens, so it must stay last.
    const std::pair<const char*, std::function<void(const Tween&)>> endings[] = {
        {"played out", [&](const Tween&) { scheduler.RunFor(2); }},
        {"killed", [](const Tween& tween) { tween.Kill(); }},
        {"completed", [](const Tween& tween) { tween.Complete(); }},
        {"with its owner", [&](const Tween&) { owner.reset(); }},
    };
    for (const auto& [how, end] : endings) {
        const Tween tween = rendering.Track(owner->TweenTo(x, 1, 1).OnKill([] {}));
        scheduler.Step();
        // Neither a restart nor a new callback lets go of it.
        tween.Restart().OnKill([] {});
        EXPECT_EQ(rendering.running, 1) << how;
        end(tween);
        EXPECT_EQ(rendering.running, 0) << how;
    }

    AnimationToken token = rendering.Hold();
    token = rendering.Hold();
    EXPECT_EQ(rendering.running, 1);
    {
        const AnimationToken moved = std::move(token);
    }
    EXPECT_EQ(rendering.running, 0);
}

TEST(Scenes, EachIdNamesItsSceneAndBack) {
    for (const auto id : {SceneId::Boot, SceneId::Gameplay, SceneId::Ui}) {
        EXPECT_EQ(Identifier(Identifier(id)), id);
    }
    EXPECT_EQ(Identifier(SceneIdentifier{"ui"}), SceneId::Ui);
    EXPECT_THROW(Identifier(SceneIdentifier{"shop"}), std::out_of_range);
}

TEST_F(Core, ScenesUnloadInReverseAndAReloadReleasesResourcesOnce) {
    // Declared outside the block, because unloading in the manager's destructor still writes to
    // it.
    std::string log;
    {
        PlSceneManager scenes(scheduler);
        const auto listener = scenes.unusedResourcesReleased.Connect([&] { log += "release "; });
        for (const auto id : {SceneId::Boot, SceneId::Gameplay, SceneId::Ui}) {
            scenes.Register(Identifier(id), [&log, name = Identifier(id).value] {
                log += "+" + name + " ";
                // A shared_ptr to null still runs its deleter when the last owner lets go, so it
                // can mark the scene's unloading.
                return std::shared_ptr<void>(nullptr, [&log, name](void*) { log += "-" + name + " "; });
            });
        }
        EXPECT_EQ(scenes.AtBuildIndex(1), SceneIdentifiers::gameplay);
        scenes.LoadScene(scenes.AtBuildIndex(0), LoadSceneMode::Single);
        Await(scenes.LoadSceneAsync(SceneIdentifiers::gameplay, LoadSceneMode::Single));
        EXPECT_THROW(Await(scenes.PopSceneAsync()), std::out_of_range);
        Await(scenes.PushSceneAsync(SceneIdentifiers::ui));
        Await(scenes.ReloadSceneAsync(SceneIdentifiers::ui, LoadSceneMode::Additive));
    }
    // The single load removes boot and releases resources before gameplay comes in. The push
    // releases nothing, the reload releases once, and the last two entries come from the
    // destructor, newest scene first.
    EXPECT_EQ(log, "+boot -boot release +gameplay +ui -ui +ui release -ui -gameplay ");
}

struct AssetLoading : ServiceFixture {
    AssetLoading() {
        // The value is the number of the load that made it, which tells a cached asset from one
        // loaded again. isBroken is read when the load runs, and a failed load doesn't raise the
        // count.
        provider.catalogue.Add("skins/a", [this] { return isBroken ? throw std::runtime_error("broken") : ++loads; });
    }

    Task<std::shared_ptr<const int>> Load() { return provider.LoadAssetAsync<int>("skins/a"); }

    AssetProvider provider{scheduler};
    int loads = 0;
    bool isBroken = false;
};

TEST_F(AssetLoading, RequestsShareOneLoadAndHoldersOutliveAnUnload) {
    auto first = Load();
    EXPECT_TRUE(first.IsPending());
    const auto asset = Await(Load());
    EXPECT_EQ(first.Result(), asset);
    EXPECT_TRUE(Load().IsDone());
    EXPECT_EQ(Await(provider.LoadAssetAsync<std::string>("skins/a")), nullptr);
    EXPECT_EQ(Await(provider.LoadAssetAsync<int>("skins/../a")), nullptr);

    provider.UnloadAsset("skins/a");
    EXPECT_EQ(asset.use_count(), 1);
    EXPECT_EQ(*Await(Load()), 2);
}

TEST_F(AssetLoading, AFailureReachesEveryWaiterAndLeavesNoUnloadRequestBehind) {
    isBroken = true;
    auto first = Load();
    provider.UnloadAsset("skins/a");
    EXPECT_EQ(Await(Load()), nullptr);
    EXPECT_EQ(first.Result(), nullptr);
    EXPECT_EQ(TakeErrors().size(), 1U) << "one load, and its failure reported";

    isBroken = false;
    Await(Load());
    // Had the earlier unload request survived the failure, the asset just loaded would have been
    // dropped and this would be 2.
    EXPECT_EQ(*Await(Load()), 1);
}

TEST_F(AssetLoading, ACancelledLoadAnswersAtOnceAndIsNotKept) {
    const CancellationSource source;
    auto cancelled = LoadAssetWithCancellation<int>(provider, "skins/a", source.Token());
    auto patient = Load();
    source.Cancel();
    ASSERT_TRUE(cancelled.IsDone());
    EXPECT_EQ(cancelled.Result(), nullptr);
    // Cancelling answers one request and leaves the other waiter its shared load. The asset isn't
    // cached afterwards, so the next request is load number 2.
    EXPECT_EQ(*Await(std::move(patient)), 1);
    EXPECT_EQ(*Await(Load()), 2);
}

TEST(FpsCounter, AveragesTheFramesSinceTheLastReset) {
    Scheduler scheduler;
    DebugFpsCounter counter(scheduler);
    scheduler.Step(1);
    counter.Reset();
    EXPECT_EQ(counter.FPS(), 0);
    scheduler.Step(0.01);
    scheduler.Step(0.04);
    // 2 frames in 0.05 s make 40. Averaging the frames' own rates, 100 and 25, would give 62.5.
    EXPECT_NEAR(counter.FPS(), 40, 0.01);
}

}  // namespace
}  // namespace PL
