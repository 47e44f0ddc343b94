/*
 * Plays eight levels under different ad settings and counts the interstitials that the journal
 * says were shown. Each case runs in its own folder with its own driver, so neither settings nor
 * counts carry over.
 */
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "drive/driver.h"
#include "engine/services/files.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

int InterstitialsShown(const std::string& journal) {
    int shown = 0;
    for (const auto line : Split(Trim(journal), '\n')) {
        const Json entry = ParseJson(line);
        // The comparison adds 1 when all three members match and 0 otherwise; other ad formats and
        // other mediation calls are passed over.
        shown += entry["to"] == "mediation" && entry["name"] == "show" && entry["params"]["format"] == "interstitial";
    }
    return shown;
}

int InterstitialsInEightLevels(std::string_view settings) {
    const TempFolder folder;
    WriteFile(folder / "settings.json", settings);
    // The terms come first, as in any fresh folder.
    std::istringstream script("reach terms.agree\ntap terms.agree\nplay 8");
    std::ostringstream answers;
    EXPECT_TRUE(Driver({.dataDirectory = folder.path, .settingsFile = folder / "settings.json"}).Run(script, answers))
        << answers.str();
    return InterstitialsShown(ReadFile(folder / "journal.jsonl").value_or(""));
}

// Under the tunables the first levels show no interstitial; set rules take their place, skipping included.
TEST(ShowRules, TakeThePlaceOfTheTunablesRulesWhenSet) {
    // An empty show_rules object already counts as set: it gives one interstitial a level, 8 in
    // all, where leaving it out gives none.
    const struct {
        std::string_view settings;
        int shown;
    } cases[] = {
        {"{}", 0},
        {R"({"ads": {"show_rules": {}}})", 8},
        {R"({"ads": {"show_rules": {"defaultSkipConfig": {"firstSessionsCount": 1}}}})", 0},
    };
    for (const auto& [settings, shown] : cases) {
        EXPECT_EQ(InterstitialsInEightLevels(settings), shown) << settings;
    }
}

}  // namespace
}  // namespace PL
