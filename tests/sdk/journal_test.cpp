/*
 * Checks the journal, a file with one JSON object to a line, and the crash reporter that writes
 * into it. The journal's tests compare the files themselves, after several runs, a deletion or a
 * failed write. The reporter's test reads the entries back from the journal object.
 */
#include "sdk/journal.h"

#include <cstdio>

#include <gtest/gtest.h>

#include "base/text.h"
#include "engine/services/files.h"
#include "sdk/crash_reporter.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

TEST(Journal, AppendsOneLineOfJsonWhateverTheText) {
    const TempFolder folder;
    const auto path = folder / "journal.jsonl";
    // This temporary journal is gone before the next one opens the same path, so the first line
    // survives only if opening appends.
    Journal(path).WriteTyped("analytics", "start", {{"position", "1"}, {"count", int64_t{1}}, {"score", 0.5}});
    Journal journal(path);
    // A newline within the text is escaped and so does not split the entry. The byte 0xFF is not
    // valid UTF-8 and becomes the replacement character.
    journal.Write("crash", "log", {{"message", "two\nlines \xff"}});

    EXPECT_EQ(ReadFile(path), R"({"to":"analytics","name":"start","params":{"position":"1","count":1,"score":0.5}})"
                              "\n"
                              R"({"to":"crash","name":"log","params":{"message":"two\nlines )"
                              "\uFFFD\"}}\n");
}

TEST(Journal, RotatesBetweenLinesAndCountsWhatEarlierRunsWrote) {
    const TempFolder folder;
    const auto path = folder / "journal.jsonl";
    for (int run = 0; run < 5; ++run) {
        // A message takes a quarter of the limit, and the JSON around it adds a little. Three
        // entries fit and a fourth would go over, so it starts a new file: three lines in the old
        // one, two in the new.
        Journal(path).Write("crash", "log", {{"message", std::string(Journal::rotationBytes / 4, 'x')}});
    }
    EXPECT_EQ(Split(Trim(*ReadFile(path + ".1")), '\n').size(), 3);
    EXPECT_EQ(Split(Trim(*ReadFile(path)), '\n').size(), 2);
}

TEST(Journal, ComplainsOnceAboutAFileThatItCannotWrite) {
    const TempFolder folder;
    Journal journal(folder / "missing/journal.jsonl");
    testing::internal::CaptureStderr();
    journal.Write("analytics", "one");
    journal.Write("analytics", "two");
    // One complaint ending in a newline splits into two parts, the text and an empty rest; a
    // second complaint would make three.
    EXPECT_EQ(Split(testing::internal::GetCapturedStderr(), '\n').size(), 2);
}

TEST(Journal, AFileDeletedUnderItIsMadeAgain) {
    const TempFolder folder;
    const auto path = folder / "journal.jsonl";
    Journal journal(path);
    journal.Write("analytics", "one");
    // The file goes while the journal is still in use, so the next write has to create it again.
    std::remove(path.c_str());
    journal.Write("analytics", "two");
    EXPECT_EQ(ReadFile(path), "{\"to\":\"analytics\",\"name\":\"two\",\"params\":{}}\n");
}

TEST(CrashReporter, AReportCarriesTheLatestKeys) {
    Journal journal;
    LocalCrashReporter reporter(journal);
    reporter.SetCustomKey("ad_unit", "first");
    reporter.SetCustomKey("ad_unit", "second");
    reporter.RecordException(std::runtime_error("boom"));
    reporter.SetCollectionEnabled(false);
    // Comes after collection was switched off, so it must leave no entry.
    reporter.RecordException(std::runtime_error("unheard"));

    const auto reports = journal.Entries("crash", "exception");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].params, (JournalParams{{"ad_unit", "second"}, {"message", "boom"}}));
}

}  // namespace
}  // namespace PL
