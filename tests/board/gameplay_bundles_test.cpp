#include <algorithm>

#include <fmt/core.h>

#include "board/gameplay_service_menu.h"
#include "board/gameplay_settings.h"
#include "support/service_fixture.h"

namespace PL {
namespace {

struct GameplayBundles : ServiceFixture {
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
    EXPECT_EQ(preferences.SelectedGameplaySettingsIndex(), -1) << "nothing is drawn";
}

TEST_F(GameplayBundles, OnEachInstallationDrawsFromTheShippedBundleAndThoseThatDifferFromIt) {
    Configure(R"({"gameplay_bundles": {"random": true}})");
    ASSERT_TRUE(DrawsGameplayBundles(settings));
    const auto provider = Make();
    ASSERT_EQ(Ids(*provider), (std::vector<std::string>{"default", "brisk", "gentle"}));
    const auto bundles = provider->AvailableSettings();
    EXPECT_LT(bundles[1].itemView.moveAnimation.duration, bundles[0].itemView.moveAnimation.duration);
    EXPECT_EQ(bundles[1].columnSettings.itemHeight, bundles[0].columnSettings.itemHeight)
        << "what a bundle leaves out is the shipped bundle's";
    EXPECT_EQ(bundles[2].gameFieldLayouts.layoutSettings.size(), bundles[0].gameFieldLayouts.layoutSettings.size());
    const int drawn = preferences.SelectedGameplaySettingsIndex();
    ASSERT_TRUE(drawn >= 0 && drawn < 3) << drawn;
    EXPECT_EQ(provider->Settings().id, bundles[drawn].id);
}

TEST_F(GameplayBundles, ABundleThatCantBeUsedStopsTheStart) {
    for (const char* bundles : {R"([{"id": "default"}])", R"([{"id": "narrow", "columnSettings": {"columnWidth": 0}}])",
                                R"([{"id": "odd", "itemView": {"moveAnimation": {"ease": "Sideways"}}}])"}) {
        TestServices services;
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
    EXPECT_EQ(std::get<DebugValue<std::string>>(options[0].value).get(), "default,\nbrisk,\ngentle");
    EXPECT_EQ(options[1].name, "Settings Index [0-2]");
    const auto& index = std::get<DebugValue<int>>(options[1].value);
    preferences.SetSelectedGameplaySettingsIndex(1);
    for (const int refused : {-1, 3, 40}) {
        EXPECT_FALSE(index.refusal(refused).empty()) << refused;
        index.set(refused);
        EXPECT_EQ(index.get(), 1) << "refused, not stored: " << refused;
    }
    EXPECT_EQ(index.refusal(2), "");
    index.set(2);
    EXPECT_EQ(Make()->Settings().id, "gentle") << "the next start uses it";
}

}  // namespace
}  // namespace PL
