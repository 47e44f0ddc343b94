/*
 * Pins down how player data is written and what is read back when it is absent, damaged or from
 * another time zone or version. Most tests write through one layer and read through another: typed
 * persistence or preferences on one side, the raw store on the other. The expected texts and keys
 * are a format that installed games already hold, so changing one of them orphans saved progress.
 * Starting the app again is played by building a second object over the same store. Damage to a
 * file is tested with stores on disk.
 */
#include <climits>

#include "core/persistence/game_stats.h"
#include "core/persistence/migration.h"
#include "core/persistence/multiplier.h"
#include "core/persistence/preference_keys.h"
#include "core/persistence/state_persistence.h"
#include "support/service_fixture.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

using Persistence = ServiceFixture;

// Doubles are stored as text with up to 17 significant digits, enough to get the same double back,
// and with an exponent for very small or large ones.
TEST_F(Persistence, StoresEachTypeInItsFixedForm) {
    // Beyond 2^53 a double no longer counts one by one, and what is stored there counts as damaged.
    const std::tuple<double, const char*, double> numbers[] = {{0.1, "0.10000000000000001", 0.1},
                                                               {2.0, "2", 2.0},
                                                               {1e-5, "1.0000000000000001E-05", 1e-5},
                                                               {1e20, "1E+20", 7},
                                                               {-0.25, "-0.25", -0.25}};
    for (const auto& [number, text, read] : numbers) {
        persistence.Save("number", number);
        EXPECT_EQ(store.GetString("number"), text);
        EXPECT_EQ(persistence.LoadDouble("number", 7), read);
    }

    // A literal converts to bool more readily than to a string class, so without its own overload
    // it would be saved as a flag.
    persistence.Save("text", "literal");
    EXPECT_EQ(persistence.LoadString("text"), "literal");
    persistence.DeletePrefByKey("text");
    EXPECT_EQ(persistence.LoadString("text"), std::nullopt);

    // A stored 2 is not true, and since the key exists the default of true is not used either.
    persistence.Save("flag", 2);
    EXPECT_FALSE(persistence.LoadBool("flag", true));
    EXPECT_TRUE(persistence.LoadBool("absent", true));
}

// 07:30 at +02:00 is 05:30 UTC, which a clock at -05:00 shows as 00:30, seven hours earlier. Both
// the packed and the text form must give that local time.
TEST_F(Persistence, LocalDatesKeepTheirInstantInAnotherZone) {
    const DateTime saved = clock.Now();
    persistence.Save("packed", saved);
    preferences.SetLastActivityDateTime(ActivityDates{{GameType::Default, saved}});
    EXPECT_EQ(store.GetString(PreferenceKeys::lastActivityDateTimeKey), R"({"Default":"2026-06-10T07:30:00+02:00"})");

    clock.zone = TimeZone::Fixed(TimeSpan::FromHours(-5));
    EXPECT_EQ(persistence.LoadDateTime("packed", {}), saved.AddHours(-7));
    EXPECT_EQ(preferences.LastActivityDateTime()->at(GameType::Default), saved.AddHours(-7));
}

TEST_F(Persistence, UnreadableValuesGiveTheDefault) {
    for (const char* text : {"", "nonsense", "1,5", "null", "4611686018427387903e999"}) {
        // The comma in one of these texts shows that it is not taken for a decimal point.
        SCOPED_TRACE(text);
        store.SetString("key", text);
        EXPECT_EQ(persistence.LoadInt("key", 3), 3);
        EXPECT_EQ(persistence.LoadDouble("key", 3), 3);
        EXPECT_EQ(persistence.LoadDateTime("key", clock.Now()), clock.Now());
        EXPECT_EQ(persistence.LoadJson("key", std::vector{3}), std::vector{3});
        EXPECT_FALSE(StatePersistence<ExtraDailyState>(persistence, scheduler, "key").LoadState());
        // Loading must not repair or clear the text; what is there stays for a later look.
        EXPECT_EQ(store.GetString("key"), text);
        // No record is none; one that can't be read is damage, which is reported.
        EXPECT_EQ(TakeErrors().size(), std::string_view(text).empty() || std::string_view(text) == "null" ? 0U : 1U);
    }
    // A clean whole number can still lie outside what a date accepts, and then the default is used
    // too.
    store.SetString("key", "4611686018427387903");
    EXPECT_EQ(persistence.LoadDateTime("key", clock.Now()), clock.Now());
}

TEST_F(Persistence, AResetRecordReadsAsNoneAndKeepsItsKey) {
    StatePersistence<ExtraDailyState> state(persistence, scheduler, "extra");
    state.SaveState(ExtraDailyState{DailyGameType::KittyQuestion});
    EXPECT_EQ(state.LoadState()->type, DailyGameType::KittyQuestion);
    state.ResetState();
    EXPECT_FALSE(state.LoadState());
    EXPECT_EQ(store.GetString("extra"), "");
}

// Coins cut short by a damaged file read as 0, and the next reward would overwrite what is left of them.
TEST_F(Persistence, TheFirstWriteOverAValueThatCouldNotBeReadKeepsACopyFirst) {
    using Read = std::function<void(const IPrefsPersistence&)>;
    // What is stored, how it is read, and whether a copy is expected. Damage depends on the
    // reader: the number 12 is fine as a number but not as a string. A leading space or a form
    // that saving would not write, such as 1e3, counts as damage, while an empty text does not.
    // The last case is junk that nobody reads, so nothing is known to be wrong and no copy is
    // made.
    const std::tuple<std::variant<std::string, int>, Read, bool> cases[] = {
        {std::string("15\0", 3), [](const IPrefsPersistence& read) { read.LoadDouble("key", 0); }, true},
        {std::string("{\"AvailableItems\":"),
         [](const IPrefsPersistence& read) { read.LoadJson<std::vector<int>>("key"); }, true},
        {std::string(" 12"), [](const IPrefsPersistence& read) { read.LoadInt("key"); }, true},
        {std::string("12"), [](const IPrefsPersistence& read) { read.LoadInt("key"); }, false},
        {std::string("9223372036854775808"), [](const IPrefsPersistence& read) { read.LoadDouble("key", 0); }, true},
        {std::string("1e3"), [](const IPrefsPersistence& read) { read.LoadDouble("key", 0); }, true},
        {std::string(" 100"), [](const IPrefsPersistence& read) { read.LoadDouble("key", 0); }, true},
        {2'000'000'000, [](const IPrefsPersistence& read) { read.LoadDouble("key", 0); }, false},
        {std::string(" 5"), [](const IPrefsPersistence& read) { read.LoadDateTime("key", {}); }, true},
        {12, [](const IPrefsPersistence& read) { read.LoadString("key"); }, true},
        {std::string("12:30"), [](const IPrefsPersistence& read) { read.LoadDateTime("key", {}); }, true},
        {std::string("150"), [](const IPrefsPersistence& read) { read.LoadDouble("key", 0); }, false},
        {std::string(""), [](const IPrefsPersistence& read) { read.LoadDouble("key", 0); }, false},
        {std::string("junk"), [](const IPrefsPersistence&) {}, false},
    };
    for (const auto& [stored, read, isCopied] : cases) {
        // A new folder for each case, so a copy kept by an earlier one can't be mistaken for its
        // own.
        const TempFolder folder;
        const std::string path = folder / "prefs.db";
        {
            // In a block of its own, so this store is closed before the same file is opened again.
            PreferenceStore damaged(path);
            const auto* text = std::get_if<std::string>(&stored);
            text ? damaged.SetString("key", *text) : damaged.SetInt("key", std::get<int>(stored));
        }
        PreferenceStore fileStore(path);
        PlayerPrefsPersistence filePersistence(fileStore, clock);
        read(filePersistence);
        // Writing another key must neither fail nor use up the copy meant for the damaged one.
        filePersistence.Save("other", 1);
        filePersistence.Save("key", 100.0);
        // A second write must not renew the copy, which would then hold 100 instead of the damaged
        // value checked below.
        filePersistence.Save("key", 101.0);
        EXPECT_EQ(fileStore.KeptCopy().empty(), !isCopied) << testing::PrintToString(stored);
        if (isCopied) {
            const PreferenceStore copy(path + ".damaged");
            const auto* text = std::get_if<std::string>(&stored);
            // The store holds whole numbers as 64 bits, so the int is widened before the two are
            // compared.
            EXPECT_EQ(copy.All().at("key"), text ? PreferenceStore::Value(*text) : int64_t{std::get<int>(stored)});
        }
    }
}

TEST_F(Persistence, CountsSessionsAndRemembersTheFirstVersion) {
    EXPECT_EQ(preferences.GameSessionCount(), 0);
    EXPECT_FALSE(preferences.IsUpdateFromOldVersion());

    // Forty days on, to show that the date of the clean install is kept and not written again.
    clock.Advance(TimeSpan::FromDays(40));
    // Building the preferences counts a session: the fixture's own was number 0, this is 1.
    const Preferences updated(persistence, clock, "2.0.0");
    EXPECT_EQ(updated.GameSessionCount(), 1);
    EXPECT_TRUE(updated.IsUpdateFromOldVersion());
    EXPECT_EQ(updated.CleanInstallAppDateString(), "2026-06-10");

    // An install from before these keys existed: other data is there, but no count and no date. It
    // counts as session 1, not as a new install at 0.
    store.DeleteKey(PreferenceKeys::gameSessionCountKey);
    store.DeleteKey(PreferenceKeys::cleanInstallAppDateKey);
    EXPECT_EQ(Preferences(persistence, clock, "2.0.0").GameSessionCount(), 1);
    // The older object sees what the newer one wrote, so the date is read from the store and not
    // remembered.
    EXPECT_EQ(updated.CleanInstallAppDateString(), "old_version");
}

TEST_F(Persistence, PreferencesTellAbsentFromStored) {
    EXPECT_EQ(preferences.UndoLeftCount(), std::nullopt);
    // Zero undos left is a real value and must not read as never set, which would hand out the
    // starting amount again.
    preferences.SetUndoLeftCount(0);
    EXPECT_EQ(preferences.UndoLeftCount(), 0);

    EXPECT_EQ(preferences.DailyReadyToPlayDateTime(), std::nullopt);
    // Dates are kept to the second: the 0.7 is dropped, not rounded up.
    preferences.SetStartDailyDate(DateTime::Of(2026, 2, 3, 4, 5, 6).AddSeconds(0.7));
    EXPECT_EQ(preferences.StartDailyDate(), DateTime::Of(2026, 2, 3, 4, 5, 6));
    preferences.SetStartDailyDate(std::nullopt);
    EXPECT_EQ(preferences.StartDailyDate(), std::nullopt);

    preferences.SetExtraDailyState(ExtraDailyState{DailyGameType::ExtraHard});
    // Here the type is stored as a number, so the order of the enum's values is part of the saved
    // format.
    EXPECT_EQ(store.GetString("extra_daily_state"), R"({"Type":2})");
    preferences.SetExtraDailyState(std::nullopt);
    EXPECT_FALSE(preferences.ExtraDailyState());

    // This index uses -1 for absent instead of an empty optional.
    EXPECT_EQ(preferences.DailyGoalsSourceIndex(), -1);
    preferences.SetDailyGoalsSourceIndex(2);
    EXPECT_EQ(store.GetInt("daily_goals_source_index"), 2);
    EXPECT_EQ(preferences.DailyGoalsSourceIndex(), 2);

    // The two flags read an odd value differently: for sound 2 is on, while the terms count as
    // accepted only when stored as such, and 2 is not.
    store.SetInt("sound_enabled_key", 2);
    store.SetInt("att_terms_accepted", 2);
    EXPECT_TRUE(preferences.IsSoundEnabled());
    EXPECT_FALSE(preferences.TermsAccepted());
}

TEST_F(Persistence, PreferencesSurviveWildValues) {
    // Set before the preferences are built, since the constructor adds one session: INT_MAX + 1
    // must not turn negative.
    store.SetInt(PreferenceKeys::gameSessionCountKey, INT_MAX);
    store.SetInt(PreferenceKeys::gameTotalLevelIndexKey, -4);
    store.SetInt(PreferenceKeys::consentStatusKey, 9);
    store.SetString(PreferenceKeys::dailyReadyToPlayDateTimeKey, "31.12.2026 10:00");
    // Each count fits an int but their sum doesn't, so the total has to be widened or capped to
    // stay positive.
    store.SetString(PreferenceKeys::totalCompletedLevelsCountKey, R"({"Default":2147483647,"Special":2147483647})");

    Preferences next(persistence, clock, device.application.version);
    EXPECT_GT(next.GameSessionCount(), 0);
    // A negative level index is raised to 0, as it would otherwise reach before the first level.
    EXPECT_EQ(next.TotalLevelIndex(), 0);
    EXPECT_EQ(next.ConsentStatus(), ConsentStatus::NotDetermined);
    EXPECT_EQ(next.DailyReadyToPlayDateTime(), std::nullopt);
    EXPECT_GT(GameStats(next).TotalLevelsCompleted(), 0);

    store.SetString(PreferenceKeys::totalCompletedLevelsCountKey, "{broken");
    EXPECT_EQ(GameStats(next).TotalLevelsCompleted(), 0);
}

// Names instead of numbers keep the counts valid when game types are reordered. The second object
// reads them back: 2 + 5 = 7.
TEST_F(Persistence, GameStatsAreStoredByName) {
    GameStats stats(preferences);
    stats.ChangeCompletedLevels(GameType::Default, 1);
    stats.ChangeCompletedLevels(GameType::Default, 1);
    stats.SetCompletedLevels(GameType::Special, 5);

    EXPECT_EQ(store.GetString("total_completed_levels_count"), R"({"Default":2,"Special":5})");
    EXPECT_EQ(GameStats(preferences).TotalLevelsCompleted(), 7);
}

TEST_F(Persistence, AMigrationRunsUntilItHasSucceededOnce) {
    struct FailsAtFirst final : MigrationBase {
        using MigrationBase::MigrationBase;
        void Migration() override {
            // Throws on the first run of each object, so it also gives away a run that should have
            // been skipped.
            if (++runs == 1) {
                throw std::runtime_error("not yet");
            }
        }
        int runs = 0;
    } migration(persistence, "fix");

    EXPECT_EQ(migration.Id(), "migrations.fix");
    // The error reaches the caller and no key is written, so the migration stays due.
    EXPECT_THROW(migration.Run(), std::runtime_error);
    EXPECT_FALSE(store.HasKey(migration.Id()));
    migration.Run();
    // The third call does nothing, because the second succeeded; runs stays at 2.
    migration.Run();
    EXPECT_EQ(migration.runs, 2);
    EXPECT_TRUE(migration.IsMigrationOccurredInCurrentSession());

    // A new object starts with runs at 0, so had it migrated, it would have thrown here. That it
    // didn't shows that the stored key alone holds it back.
    FailsAtFirst nextStart(persistence, "fix");
    nextStart.Run();
    EXPECT_FALSE(nextStart.IsMigrationOccurredInCurrentSession());
}

TEST_F(Persistence, AMultiplierStopsAtItsCap) {
    // Starts at 1 with a cap of 3, so the third increase below changes nothing.
    Multiplier multiplier(persistence, "multiplier", 3, 1);
    for (const int expected : {2, 3, 3}) {
        multiplier.Increase();
        EXPECT_EQ(multiplier.Value(), expected);
    }
    // The setter may go past the cap, but the next increase brings the value back to 3. Adding one
    // to INT_MAX first would overflow.
    multiplier.SetValueUncapped(INT_MAX);
    multiplier.Increase();
    EXPECT_EQ(multiplier.Value(), 3);
    EXPECT_EQ(multiplier.MaxValue(), 3);
    multiplier.Reset();
    EXPECT_EQ(multiplier.Value(), 1);
}

}  // namespace
}  // namespace PL
