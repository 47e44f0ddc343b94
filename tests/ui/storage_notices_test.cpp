/*
 * Each test makes the store in a temporary folder fail in its own way (a lock held by another
 * connection, a full disk, a removed folder, a replaced file, a damaged one) and checks what is
 * then shown. The stage runs for half a second between an action and the checks on the canvas. The
 * fixture restarts on the same folder, so the rounds of a language loop build on the files that
 * earlier ones left. Standard error is captured around the steps that go wrong, and its text
 * dropped.
 */
#include "ui/storage_notices.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/services/files.h"
#include "support/fake_device_services.h"
#include "support/full_disk.h"
#include "support/stage.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

using Texts = std::vector<std::string>;

/// A stage on a store in a folder, with the notices that watch it.
class StorageNoticesTest : public testing::Test {
protected:
    // The notices were built on the stage, so they go first.
    void Stop() {
        notices.reset();
        stage.reset();
    }

    // Also restarts: the old store goes before a new one opens the same folder, and the counters
    // carry on.
    void Start(const std::string& locale = "en") {
        Stop();
        stage.emplace(EngineOptions{.dataDirectory = folder.path, .headlessLanguages = {locale}});
        failures = stage->scheduler.errorCaught.Connect([this](const std::exception_ptr&) { ++failed; });
        notices.emplace(*stage, feedback, sound);
        stage->RunFor(0.5);
    }

    // Tells by the popup's close button alone; the "Not saved" mark can stay up without it.
    bool IsTold() { return stage->CanTap("notice.close"); }

    void Dismiss() {
        ASSERT_TRUE(stage->TapControl("notice.close"));
        stage->RunFor(0.5);
    }

    // The disk is full only until this returns, because `full` lives no longer. Counting up gives
    // each call a new value.
    void Write(std::string_view key, bool isDiskFull) {
        const std::optional<FullDisk> full = isDiskFull ? std::optional<FullDisk>(std::in_place) : std::nullopt;
        stage->store.SetInt(key, ++writes);
    }

    // Destroyed after the stage and the notices, which are declared below it.
    TempFolder folder;
    FakeSound sound;
    FakeFeedback feedback;
    std::optional<Stage> stage;
    std::optional<StorageNotices> notices;
    Connection failures;
    int failed = 0;
    int writes = 0;
};

TEST_F(StorageNoticesTest, AnotherProgramHoldingTheStoreIsToldAsSuch) {
    testing::internal::CaptureStderr();
    Start();
    sqlite3* holder = nullptr;
    sqlite3_open((folder / "prefs.db").c_str(), &holder);
    // Takes the write lock at once without changing anything, so the store's own write finds the
    // database busy.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Write("level", false);
    stage->RunFor(0.5);
    EXPECT_TRUE(stage->Shows(stage->strings["popup.storage.busy"]));
    EXPECT_FALSE(stage->Shows(stage->strings["popup.storage.full"]));
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    Dismiss();
    Write("level", false);
    stage->RunFor(0.5);
    EXPECT_FALSE(stage->Shows("Not saved"));
    testing::internal::GetCapturedStderr();
}

TEST_F(StorageNoticesTest, AFullDiskIsToldOnceUntilAWriteSucceedsAgain) {
    testing::internal::CaptureStderr();
    Start();
    EXPECT_FALSE(IsTold());
    Write("level", true);
    Write("coins", true);
    stage->RunFor(0.5);
    EXPECT_TRUE(stage->Shows("Not saved"));
    Dismiss();
    EXPECT_FALSE(IsTold());
    EXPECT_TRUE(stage->Shows("Not saved")) << "the mark stays while nothing is saved";

    // A further failure in the same stretch brings no second popup.
    Write("level", true);
    stage->RunFor(0.5);
    EXPECT_FALSE(IsTold());
    Write("level", false);
    stage->RunFor(0.5);
    EXPECT_FALSE(stage->Shows("Not saved"));
    Write("level", true);
    stage->RunFor(0.5);
    EXPECT_TRUE(IsTold());
    // Four writes failed, but in two stretches parted by one that succeeded, and each stretch
    // counts once.
    EXPECT_EQ(failed, 2);
    testing::internal::GetCapturedStderr();
}

TEST_F(StorageNoticesTest, AStoreMadeAnewAfterItsFolderWentIsToldOnceInEveryLanguage) {
    for (const std::string locale : {"en", "es"}) {
        Start(locale);
        stage->store.SetInt("level", 3);
        std::filesystem::remove_all(folder.path);
        testing::internal::CaptureStderr();
        Write("level", false);
        Write("coins", false);
        testing::internal::GetCapturedStderr();
        stage->RunFor(0.5);
        EXPECT_TRUE(stage->Shows(locale == "en" ? "Saved anew" : "Guardado de nuevo")) << locale;
        EXPECT_EQ(stage->canvas.OverflowingTexts(), Texts()) << locale;
        Dismiss();
        EXPECT_FALSE(IsTold()) << locale;
        EXPECT_TRUE(std::filesystem::exists(folder / "prefs.db"));
    }
}

TEST_F(StorageNoticesTest, AnotherFileInTheStoresPlaceIsToldWithWhereItWasKeptInEveryLanguage) {
    for (const std::string locale : {"en", "es"}) {
        Start(locale);
        stage->store.SetInt("level", 3);
        WriteFile(folder / "other.db", std::string(5000, '?'));
        // The rename puts a new file at the path while the store still holds the old one; writing
        // into prefs.db would have changed the open file itself.
        std::filesystem::rename(folder / "other.db", folder / "prefs.db");
        testing::internal::CaptureStderr();
        Write("level", false);
        Write("coins", false);
        testing::internal::GetCapturedStderr();
        stage->RunFor(0.5);
        // The first round has already taken the plain name, so the second expects a number.
        const std::string kept = folder / (locale == "en" ? "prefs.db.found" : "prefs.db.found-2");
        EXPECT_TRUE(std::ranges::any_of(stage->canvas.VisibleTexts(), [&](const std::string& text) {
            return text.find(kept) != std::string::npos && text.find(locale == "en" ? "Another" : "Otro") == 0;
        })) << locale;
        EXPECT_EQ(stage->canvas.OverflowingTexts(), Texts()) << locale;
        Dismiss();
        EXPECT_FALSE(IsTold()) << locale;
        EXPECT_EQ(ReadFile(kept), std::string(5000, '?'));
    }
}

TEST_F(StorageNoticesTest, ADamagedStoreIsToldWithWhereItWasKeptInEveryLanguage) {
    for (const std::string locale : {"en", "es"}) {
        // No store may be open while its file is overwritten; the damage is then met on opening,
        // inside Start.
        Stop();
        WriteFile(folder / "prefs.db", std::string(5000, '?'));
        testing::internal::CaptureStderr();
        Start(locale);
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(IsTold()) << locale;
        EXPECT_EQ(stage->canvas.OverflowingTexts(), Texts());
        Dismiss();
        EXPECT_FALSE(IsTold());
    }

    Start("es");
    testing::internal::CaptureStderr();
    // The rounds above kept two files, so the one kept here is the third.
    stage->store.KeepCopy();
    testing::internal::GetCapturedStderr();
    stage->RunFor(0.5);
    EXPECT_TRUE(stage->Shows("Progreso dañado"));
    EXPECT_TRUE(std::ranges::any_of(stage->canvas.VisibleTexts(), [&](const std::string& text) {
        return text.find(folder / "prefs.db.damaged-3") != std::string::npos;
    }));
}

}  // namespace
}  // namespace PL
