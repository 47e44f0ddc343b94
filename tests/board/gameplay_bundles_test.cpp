/*
 * Checks how an installation gets its bundle of gameplay settings and keeps it between starts. A
 * provider is built from the settings, the stored preferences and a random source; with drawing
 * switched on it picks an index once and stores it, otherwise it offers a single bundle. Building
 * another provider over the same preferences stands for the next start of the game. The remaining
 * tests cover bundles that are refused and the service menu that changes the stored index.
 */
#include <algorithm>
#include <optional>
#include <set>

#include <fmt/core.h>

#include "board/gameplay_service_menu.h"
#include "board/gameplay_settings.h"
#include "core/persistence/preference_keys.h"
#include "support/log_capture.h"
#include "support/service_fixture.h"

namespace PL {
namespace {

struct GameplayBundles : ServiceFixture {
    // Gives a new provider on each call while the preferences stay, so a second call sees what the
    // first one stored.
    std::unique_ptr<IGameplaySettingsProvider> Make() {
        return MakeGameplaySettingsProvider(settings, preferences, random);
    }

    std::vector<std::string> Ids(const IGameplaySettingsProvider& provider) const {
        std::vector<std::string> ids;
        std::ranges::transform(provider.AvailableSettings(), std::back_inserter(ids), &GameplaySettings::id);
        return ids;
    }
};

TEST_F(GameplayBundles, ShippedOffEveryInstallationHasTheOneBundle) {
    EXPECT_FALSE(DrawsGameplayBundles(settings));
    const auto provider = Make();
    EXPECT_EQ(Ids(*provider), std::vector<std::string>{"default"});
    // -1 means that no index has been chosen.
    EXPECT_EQ(preferences.SelectedGameplaySettingsIndex(), -1) << "nothing is drawn";
}

TEST_F(GameplayBundles, OnEachInstallationDrawsFromTheShippedBundleAndThoseThatDifferFromIt) {
    Configure(R"({"gameplay_bundles": {"random": true}})");
    ASSERT_TRUE(DrawsGameplayBundles(settings));
    const auto provider = Make();
    ASSERT_EQ(Ids(*provider), (std::vector<std::string>{"default", "brisk", "gentle"}));
    const auto bundles = provider->AvailableSettings();
    // Compares a value the bundle overrides with one it leaves out, to show that bundles are laid
    // over the shipped one.
    EXPECT_LT(bundles[1].itemView.moveAnimation.duration, bundles[0].itemView.moveAnimation.duration);
    EXPECT_EQ(bundles[1].columnSettings.itemHeight, bundles[0].columnSettings.itemHeight)
        << "what a bundle leaves out is the shipped bundle's";
    // The layouts must be neither lost nor appended a second time when a bundle is laid over the
    // shipped one.
    EXPECT_EQ(bundles[2].gameFieldLayouts.layoutSettings.size(), bundles[0].gameFieldLayouts.layoutSettings.size());
    const int drawn = preferences.SelectedGameplaySettingsIndex();
    ASSERT_TRUE(drawn >= 0 && drawn < 3) << drawn;
    // The stored index and the settings in use must agree, or the next start would play
    // differently.
    EXPECT_EQ(provider->Settings().id, bundles[drawn].id);
}

// What an installation plays with, from what it stored before and whether an older version of the game made it.
TEST(RandomGameplaySettingsProvider, ChoosesOnceAndFallsBackToTheFirstForAnIndexThatIsNoLongerABundle) {
    const std::vector<GameplaySettings> bundles{{.id = "a"}, {.id = "b"}, {.id = "c"}};
    // A missing value removes the stored key, while -1 is really stored; both count as not chosen.
    // `kept` is the index expected in the preferences afterwards.
    struct Case {
        std::optional<int> stored;
        bool fromOldVersion;
        std::string expected;
        int kept;
    };
    TestServices services;
    // An old installation without a choice gets the first bundle and stores 0. An index outside 0
    // to 2 also plays the first one but stays stored, as 3 and -2 show. A new installation without
    // a choice draws at random, so it has its own test below.
    for (const auto& [stored, fromOldVersion, expected, kept] : std::vector<Case>{
             {std::nullopt, true, "a", 0},
             {-1, true, "a", 0},
             {2, true, "c", 2},
             {1, false, "b", 1},
             {3, false, "a", 3},
             {-2, false, "a", -2},
         }) {
        // The version recorded at installation decides whether it counts as old: the application's
        // own version stands for a new one.
        services.persistence.Save(PreferenceKeys::cleanInstallAppVersionKey,
                                  fromOldVersion ? "0.9.0" : services.device.application.version);
        if (stored) {
            services.preferences.SetSelectedGameplaySettingsIndex(*stored);
        } else {
            services.persistence.DeletePrefByKey(PreferenceKeys::selectedGameplaySettingsIndexKey);
        }
        // Must exist before the provider, which logs while it is being constructed.
        const LogCapture log;
        const RandomGameplaySettingsProvider provider(bundles, services.preferences, services.random);
        const std::string label = fmt::format("stored {}, old version {}", stored.value_or(-1), fromOldVersion);
        EXPECT_EQ(provider.Settings().id, expected) << label;
        EXPECT_EQ(services.preferences.SelectedGameplaySettingsIndex(), kept) << label;
        // The message belongs to the migration alone; an old installation with a valid choice
        // keeps it silently.
        EXPECT_EQ(log.Has("Migration from old version, use default view"), fromOldVersion && stored.value_or(-1) == -1)
            << label;
        EXPECT_EQ(provider.AvailableSettings().size(), 3U) << label;
    }
}

TEST(RandomGameplaySettingsProvider, AFreshInstallationDrawsAnyBundleAndKeepsIt) {
    const std::vector<GameplaySettings> bundles{{.id = "a"}, {.id = "b"}, {.id = "c"}};
    TestServices services;
    std::set<std::string> drawn;
    // The seeds are fixed, so the outcome is the same on each run, and 60 draws are plenty to meet
    // three bundles.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        services.random = Random(seed);
        // Without this the second pass would find the first one's choice and draw nothing.
        services.persistence.DeletePrefByKey(PreferenceKeys::selectedGameplaySettingsIndexKey);
        // The id is copied because the provider is a temporary that ends with this statement.
        const std::string first =
            RandomGameplaySettingsProvider(bundles, services.preferences, services.random).Settings().id;
        const int index = services.preferences.SelectedGameplaySettingsIndex();
        ASSERT_TRUE(index >= 0 && index < 3) << index;
        EXPECT_EQ(first, bundles[index].id);
        // The random source has moved on since the first draw, so an equal id comes from the
        // stored index.
        EXPECT_EQ(RandomGameplaySettingsProvider(bundles, services.preferences, services.random).Settings().id, first)
            << "the next start keeps it";
        drawn.insert(first);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"a", "b", "c"})) << "the last bundle too";
}

TEST(DefaultGameplaySettingsProvider, OffersItsOneBundleWhateverIsStored) {
    TestServices services;
    services.Configure(R"({"gameplay": {"id": "shipped"}})");
    for (const int stored : {-1, 0, 2}) {
        services.preferences.SetSelectedGameplaySettingsIndex(stored);
        const auto provider = MakeGameplaySettingsProvider(services.settings, services.preferences, services.random);
        ASSERT_EQ(provider->AvailableSettings().size(), 1U) << stored;
        // Both calls refer to the same object, not to equal copies.
        EXPECT_EQ(&provider->AvailableSettings()[0], &provider->Settings()) << stored;
        EXPECT_EQ(provider->Settings().id, "shipped") << stored;
        // The stored index is left as it was, even 2, which is no index into a list of one.
        EXPECT_EQ(services.preferences.SelectedGameplaySettingsIndex(), stored) << stored;
    }
}

TEST_F(GameplayBundles, ABundleThatCantBeUsedStopsTheStart) {
    // In turn: an id already taken by the shipped bundle, a column width of zero, and an ease that
    // doesn't exist.
    for (const char* bundles : {R"([{"id": "default"}])", R"([{"id": "narrow", "columnSettings": {"columnWidth": 0}}])",
                                R"([{"id": "odd", "itemView": {"moveAnimation": {"ease": "Sideways"}}}])"}) {
        TestServices services;
        // Doubled braces come out as single ones in fmt, and the lone pair takes the list of
        // bundles.
        services.Configure(fmt::format(R"({{"gameplay_bundles": {{"random": true, "bundles": {}}}}})", bundles));
        EXPECT_THROW(MakeGameplaySettingsProvider(services.settings, services.preferences, services.random),
                     SettingsError)
            << bundles;
    }
}

TEST_F(GameplayBundles, TheServiceMenuNamesTheBundlesAndTakesOnlyTheIndexOfOne) {
    Configure(R"({"gameplay_bundles": {"random": true}})");
    const auto provider = Make();
    GameplayServiceMenu menu(*provider, preferences);
    const auto options = menu.GetOptions();
    ASSERT_EQ(options.size(), 2U);
    // std::get also checks the kind of the option, as it throws if the variant holds another type.
    EXPECT_EQ(std::get<DebugValue<std::string>>(options[0].value).get(), "default,\nbrisk,\ngentle");
    EXPECT_EQ(options[1].name, "Settings Index [0-2]");
    const auto& index = std::get<DebugValue<int>>(options[1].value);
    // Starts from a valid choice other than the first, so that a refused value can be told from a
    // reset to 0.
    preferences.SetSelectedGameplaySettingsIndex(1);
    for (const int refused : {-1, 3, 40}) {
        EXPECT_FALSE(index.refusal(refused).empty()) << refused;
        // The setter guards itself too: calling it in spite of the refusal must leave 1 stored.
        index.set(refused);
        EXPECT_EQ(index.get(), 1) << "refused, not stored: " << refused;
    }
    // An empty text means the value is accepted.
    EXPECT_EQ(index.refusal(2), "");
    index.set(2);
    EXPECT_EQ(Make()->Settings().id, "gentle") << "the next start uses it";
}

}  // namespace
}  // namespace PL
