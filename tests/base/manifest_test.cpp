/*
 * Checks the text form of the package's file list, from writing to reading back. Write sorts the
 * files and puts a digest of the lines into the header; Read gives the files, or nullopt for text
 * that Write would not have produced. The refusals are tested with a matching header digest, so
 * that the lines themselves must be the reason.
 */
#include "base/manifest.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "base/digest.h"

namespace PL {
namespace {

const std::string digest = Digest::Of("rings");

TEST(Manifest, ReadsBackWhatItWroteInTheOrderOfNames) {
    const std::vector<ShippedFile> files = {
        {"levels/standard.txt", 1234, digest}, {"art/a-b_c.1/atlas.qoi", 0, digest}, {"manifest.json", 5, digest}};
    const std::string text = Manifest::Write(files);
    // The digest covers what follows the first line break, so the header does not include itself.
    EXPECT_TRUE(text.starts_with("ringlet-manifest\txxh3\t" + Digest::Of(text.substr(text.find('\n') + 1)) + "\n"))
        << text;
    EXPECT_EQ(Manifest::Read(text), (std::vector<ShippedFile>{files[1], files[0], files[2]}));
    // An empty list is a valid manifest and differs from the nullopt of a refused one.
    EXPECT_EQ(Manifest::Read(Manifest::Write({})), std::vector<ShippedFile>());
}

TEST(Manifest, NamesOnlyFilesInsideThePackageThatItCanReadBack) {
    // The name with a zero byte needs its length given, or the literal would end after "a".
    const std::string names[] = {
        "",    "/etc/passwd", "../secret.txt", "art/../../x",          "art/./x", "art//x",      "art/",
        "a b", "a\tb",        "a\nb",          std::string("a\0b", 3), "\x7f",    "caf\xc3\xa9", "a\\b"};
    for (const std::string& name : names) {
        EXPECT_FALSE(Manifest::IsFileName(name)) << name;
        EXPECT_THROW(Manifest::Write({{name, 1, digest}}), std::invalid_argument) << name;
        // As a build of its own might have written it, with the digest to match.
        const std::string lines = name + "\t1\t" + digest + "\n";
        EXPECT_EQ(Manifest::Read("ringlet-manifest\txxh3\t" + Digest::Of(lines) + "\n" + lines), std::nullopt) << name;
    }
    EXPECT_TRUE(Manifest::IsFileName("Config/default_config.android.json"));
}

TEST(Manifest, ReadsNoLinesButThoseThatItWrites) {
    const std::string line = "a.txt\t1\t" + digest + "\n";
    // Each list of files has exactly one accepted text: no repeated or unsorted names, no missing
    // or extra fields, sizes as plain digits without sign or leading zero and within 64 bits,
    // digests in full and in lower case, and one line break after each line.
    const std::string cases[] = {line + line,
                                 "b.txt\t1\t" + digest + "\n" + line,
                                 "a.txt\t1\n",
                                 "a.txt\t1\t" + digest + "\t\n",
                                 "a.txt\t+1\t" + digest + "\n",
                                 "a.txt\t01\t" + digest + "\n",
                                 "a.txt\t-1\t" + digest + "\n",
                                 "a.txt\t\t" + digest + "\n",
                                 "a.txt\t99999999999999999999\t" + digest + "\n",
                                 "a.txt\t1\t" + digest.substr(1) + "\n",
                                 "a.txt\t1\tABCDEF0123456789\n",
                                 line + "\n",
                                 line.substr(0, line.size() - 1)};
    for (const std::string& lines : cases) {
        EXPECT_EQ(Manifest::Read("ringlet-manifest\txxh3\t" + Digest::Of(lines) + "\n" + lines), std::nullopt) << lines;
    }
}

}  // namespace
}  // namespace PL
