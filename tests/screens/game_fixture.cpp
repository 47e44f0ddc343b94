/*
 * Runs the whole game on a temporary folder and steers it as a player would, by tapping named
 * controls, then reads the outcome from the canvas or from the journal on disk. `session` stays
 * empty until Launch fills it, directly or through StartAt, and the other helpers dereference it,
 * so a start has to come first.
 */
#include "screens/game_fixture.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/persistence/preference_keys.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "ui/animations/view_animations.h"

namespace PL {

void GameFixture::Launch(const std::string& settings, const std::string& language) {
    this->language = language;
    WriteFile(folder / "settings.json", settings);
    session.emplace(EngineOptions{
        .dataDirectory = folder.path, .settingsFile = folder / "settings.json", .headlessLanguages = {language}});
}

void GameFixture::StartAt(int position, std::string_view remoteValues, const std::string& language) {
    // `update` swaps whole top-level keys, so remote values with their own "shop_data" drop all
    // three entries here, not just the ones they name.
    Json defaults =
        ParseJson(R"({"shop_data": {"LevelCompleteReward": 20, "EarnCurrencyAmount": 50, "ShopPopupShowCount": 0}})");
    defaults.update(ParseJson(remoteValues));
    const Json settings{{"remote_config", {{"defaults", defaults}}}, {"ads", {{"fill", hasAds}}}};
    Launch(settings.dump(), language);
    // The stored index counts from zero: StartAt(5) stores 4. It has to be in place before the
    // terms are accepted, since the level loads after that.
    session->GetEngine().store.SetInt(PreferenceKeys::gameTotalLevelIndexKey, position - 1);
    Tap("terms.agree");
    ASSERT_TRUE(session->RunUntil([&] { return session->Level() != nullptr; }, 10));
    session->Wait(1);
}

void GameFixture::StartOnAQuestLevel(int firstShow) {
    StartAt(9, R"({"leaderboard_first_show": )" + std::to_string(firstShow) + "}");
    Tap("quest.rules.continue");
    Tap("quest.hint.continue");
    ReachBoard(*session);
}

void GameFixture::TearDown() {
    EXPECT_EQ(session->ErrorCount(), 0);
}

void GameFixture::KillAndStartAgain() {
    // A further kill copies from the newest folder, so progress carries on through several
    // restarts.
    const std::string from = copies.empty() ? folder.path : copies.back().path;
    const TempFolder& to = copies.emplace_back();
    for (const auto& file : std::filesystem::directory_iterator(from)) {
        if (file.is_regular_file() && !file.path().string().ends_with("-shm")) {
            std::filesystem::copy(file.path(), to / file.path().filename());
        }
    }
    // `emplace` ends the old session only now, after the copying, so what it writes while closing
    // lands in the old folder.
    session.emplace(
        EngineOptions{.dataDirectory = to.path, .settingsFile = to / "settings.json", .headlessLanguages = {language}});
    ReachBoard(*session);
}

bool GameFixture::Appears(const std::string& control, double seconds) {
    return session->RunUntil([&] { return session->CanTap(control); }, seconds);
}

Vec2 GameFixture::Tap(const std::string& control) {
    Appears(control);
    // Taken before the tap, which may remove the control. A control that never appears costs ten
    // seconds and yields Vec2(0).
    const Vec2 point = Screen().ReachablePoint(control).value_or(Vec2(0));
    session->TapControl(control);
    return point;
}

void GameFixture::Hammer(const std::string& control, double seconds) {
    Appears(control);
    session->Wait(1);
    const Vec2 point = Tap(control);
    // Two seconds come to 60 taps. One that fell through to the board would select a column.
    for (int taps = static_cast<int>(seconds * 30); taps > 0; --taps) {
        session->Tap(point);
        EXPECT_EQ(session->SelectedColumn(), std::nullopt) << "a tap on " << control << " reached the board";
    }
}

bool GameFixture::Shows(const std::string& text) const {
    return std::ranges::count(Screen().VisibleTexts(), text) > 0;
}

bool GameFixture::ComesToRest() {
    Screen().Root(CanvasLayer::Banner).SetActive(false);
    session->Wait(UIIdleMotion::restAfterSeconds + 2);
    // The first look at new art packs it into the atlas; a window would have drawn it long ago.
    session->GetEngine().BuildDrawList();
    const DrawList before = session->GetEngine().BuildDrawList();
    session->Wait(1);
    return session->GetEngine().BuildDrawList() == before;
}

Names GameFixture::Sent(std::string_view to, std::string_view filter, const std::string& param) {
    const std::string journal = ReadFile(folder / "journal.jsonl").value_or("");
    // Moving `journalRead` to the end consumes every new entry, including those the filters
    // reject, so a bare call serves to discard earlier traffic.
    std::istringstream lines(journal.substr(std::exchange(journalRead, journal.size())));
    Names names;
    for (std::string line; std::getline(lines, line);) {
        const Json entry = ParseJson(line);
        const std::string name = entry["name"];
        if (entry["to"] == to && name.find(filter) != std::string::npos) {
            const Json value = entry["params"].value(param, Json(""));
            const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
            names.push_back(param.empty() ? name : name + " " + text);
        }
    }
    return names;
}

}  // namespace PL
