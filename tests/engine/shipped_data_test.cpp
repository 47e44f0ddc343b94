/*
 * Builds a small package in a temporary folder and checks how files, settings and strings are read
 * from it, then runs the same readers over the package the build made. The fixture writes its
 * files anew for each test; a test then changes some on disk and opens the package again, either
 * as a plain folder through Files or against its list through WithManifest. With a manifest, a
 * wrong size or a missing file is found at the start, and changed content of the right size at the
 * first read. Settings and Strings sit on top of PackagedFiles, and the last test covers what
 * Device takes from the environment.
 */
#include <cstdlib>
#include <fstream>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/digest.h"
#include "base/manifest.h"
#include "base/text.h"
#include "engine/services/device.h"
#include "engine/services/files.h"
#include "engine/services/settings.h"
#include "engine/services/strings.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

struct Sample {
    // The defaults below differ from what the package's ads.json holds, so a member that was never
    // read shows up in a test.
    void MapJson(JsonFields& f) {
        f("fill", fill);
        f("count", count);
        f("prices", prices);
    }

    bool fill = false;
    int count = 0;
    std::map<std::string, int> prices;
};

struct Package : testing::Test {
    Package() {
        // Lies beside the package's root, as a real file for names that try to climb out.
        WriteFile(folder / "secret.txt", "outside");
        WriteFile(folder / "game/settings/ads.json", R"({"fill": true, "count": 1, "prices": {"a": 1, "b": 2}})");
        WriteFile(folder / "game/strings/en/one.json", R"({"level": "Level {0} of {1}"})");
        WriteFile(folder / "game/strings/en/two.json", R"({"play": "Play"})");
        // Spanish has no "play", which leaves that key to the fallback.
        WriteFile(folder / "game/strings/es/one.json", R"({"level": "Nivel {0} de {1}"})");
    }

    // Opens the folder anew at each call, without asking for a manifest.
    PackagedFiles Files() const { return PackagedFiles(folder / "game"); }

    TempFolder folder;
};

TEST_F(Package, NamesResolveOnlyInsideIt) {
    EXPECT_EQ(Files().List("strings/en"), (std::vector<std::string>{"strings/en/one.json", "strings/en/two.json"}));
    // In turn: a climb out, a climb through a folder that exists, an absolute path, a folder
    // instead of a file, and an empty name. They yield no content rather than an exception.
    for (const std::string& name : {std::string("../secret.txt"), std::string("settings/../../secret.txt"),
                                    folder / "secret.txt", std::string("settings"), std::string()}) {
        EXPECT_EQ(Files().TryRead(name), std::nullopt) << name;
    }
    EXPECT_TRUE(Files().List("..").empty());
    EXPECT_THROW(PackagedFiles(folder / "nowhere"), std::runtime_error);
}

/// What stops a start from the package, if anything.
std::string FailureOf(const std::string& root) {
    // An empty result means that the package opened. An exception of another type is not caught
    // and fails the test.
    try {
        PackagedFiles::WithManifest(root);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST_F(Package, AFileThatIsNotAsShippedStopsTheStartNamingIt) {
    const std::string root = folder / "game";
    const auto listing = [this](std::vector<std::string> names) {
        std::vector<ShippedFile> files;
        for (std::string& name : names) {
            // A file that does not exist is listed as if it were empty, which lets a test name a
            // missing one. The content is read before the name is moved into the entry.
            const std::string content = ReadFile(folder / ("game/" + name)).value_or("");
            files.push_back({std::move(name), content.size(), Digest::Of(content)});
        }
        return files;
    };
    // The package also holds strings/en/one.json; leaving it off the list does not stop the start.
    auto files = listing({"settings/ads.json", "strings/en/two.json", "strings/es/one.json"});
    WriteFile(folder / "game/manifest", Manifest::Write(files));
    EXPECT_EQ(FailureOf(root), "");

    // One byte more than the file has, with the digest still right: the size alone is enough to
    // fail.
    files.front().size += 1;
    WriteFile(folder / "game/manifest", Manifest::Write(files));
    EXPECT_TRUE(FailureOf(root).starts_with("the asset settings/ads.json in " + root + " is damaged"))
        << FailureOf(root);

    WriteFile(folder / "game/manifest", Manifest::Write(listing({"strings/en/three.json"})));
    EXPECT_EQ(FailureOf(root), "the asset strings/en/three.json is missing from " + root);

    std::filesystem::remove(folder / "game/manifest");
    EXPECT_EQ(FailureOf(root), "the asset manifest is missing from " + root);

    // The build's own list of what it made.
    EXPECT_NO_THROW(PackagedFiles());
}

TEST_F(Package, ADamagedManifestStopsTheStartNamingTheManifestAlone) {
    const std::string root = folder / "game";
    std::vector<ShippedFile> files;
    for (const char* name : {"settings/ads.json", "strings/en/one.json", "strings/en/two.json"}) {
        const std::string content = *ReadFile(folder / "game/" + name);
        files.push_back({name, content.size(), Digest::Of(content)});
    }
    const std::string manifest = Manifest::Write(files);
    // Compared as a whole, so that no name from the damaged list can slip into the message.
    const std::string damaged = fmt::format(
        "the asset manifest in {} is damaged: its content is not what was shipped; install the game again", root);
    const auto expectDamaged = [&](const std::string& text, const std::string& what) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the package is opened. Binary mode keeps the line ends as they are given.
        std::ofstream(folder / "game/manifest", std::ios::binary | std::ios::trunc) << text;
        EXPECT_EQ(FailureOf(root), damaged) << what;
    };
    // Any byte changed or lost, as a cut that makes a name of its first letters, or a letter that names another file.
    for (size_t at = 0; at < manifest.size(); ++at) {
        std::string flipped = manifest;
        // Flipping one bit changes any byte: 'a' (0x61) becomes 'e' (0x65), so a name may stay
        // readable and still be wrong.
        flipped[at] = static_cast<char>(flipped[at] ^ 0x04);
        expectDamaged(flipped, fmt::format("a bit flipped at {}", at));
        expectDamaged(manifest.substr(0, at), fmt::format("cut at {}", at));
    }
    expectDamaged(std::string(manifest.size(), '\0'), "zeroed");
    // The first line is kept once and those after it come twice, so each entry is well formed in
    // itself.
    expectDamaged(manifest + manifest.substr(manifest.find('\n') + 1), "the lines twice");
    expectDamaged("{", "another file in its place");
    expectDamaged(ReplaceAll(manifest, "\n", "\r\n"), "lines ended as on another system");
    expectDamaged(manifest.substr(manifest.find('\n') + 1), "a list of an earlier format");
    // The untouched text opens again, so the failures above came from the damage alone.
    WriteFile(folder / "game/manifest", manifest);
    EXPECT_EQ(FailureOf(root), "");
}

TEST_F(Package, AFileDamagedAtItsOwnSizeIsFoundAsItIsFirstReadByAnyReader) {
    const std::string levels = "first\nsecond\n";
    WriteFile(folder / "game/levels.txt", levels);
    const std::string ads = *ReadFile(folder / "game/settings/ads.json");
    const std::string one = *ReadFile(folder / "game/strings/en/one.json");
    WriteFile(folder / "game/manifest", Manifest::Write({{"levels.txt", levels.size(), Digest::Of(levels)},
                                                         {"settings/ads.json", ads.size(), Digest::Of(ads)},
                                                         {"strings/en/one.json", one.size(), Digest::Of(one)}}));
    // The span covers bytes 6 to 11, "second", while the damage below is in the last byte, 12. It
    // must be refused all the same, so reading a part answers for the whole file.
    const std::pair<const char*, void (*)(const PackagedFiles&)> readers[] = {
        {"Read", [](const PackagedFiles& files) { files.Read("levels.txt"); }},
        {"TryRead", [](const PackagedFiles& files) { files.TryRead("levels.txt"); }},
        {"IndexLines", [](const PackagedFiles& files) { files.IndexLines("levels.txt"); }},
        {"a span", [](const PackagedFiles& files) { files.Read("levels.txt", {.offset = 6, .length = 6}); }},
        {"Check", [](const PackagedFiles& files) { files.Check("levels.txt"); }},
    };
    for (const auto& [reader, read] : readers) {
        SCOPED_TRACE(reader);
        // Undoes the damage of the previous reader's round.
        WriteFile(folder / "game/levels.txt", levels);
        const PackagedFiles intact = PackagedFiles::WithManifest(folder / "game");
        EXPECT_NO_THROW(read(intact));
        EXPECT_FALSE(intact.IsDamaged());

        // Only the last byte differs and the size is still 13, so the start finds nothing wrong. A
        // new object is opened because the check belongs to the first read.
        WriteFile(folder / "game/levels.txt", "first\nsecond\r");
        const PackagedFiles files = PackagedFiles::WithManifest(folder / "game");
        EXPECT_FALSE(files.IsDamaged());
        EXPECT_NO_THROW(files.ThrowIfDamaged());
        const std::string message = fmt::format("the asset levels.txt in {} is damaged", folder / "game");
        try {
            read(files);
            ADD_FAILURE() << "read the damaged file";
        } catch (const DamagedAsset& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(message)) << error.what();
        }
        // Whoever read it may have swallowed the exception: the package stays damaged for whoever runs the game.
        EXPECT_TRUE(files.IsDamaged());
        EXPECT_THROW(files.ThrowIfDamaged(), DamagedAsset);
        // The damage is remembered for the package, but its other files can still be read.
        EXPECT_EQ(files.Read("settings/ads.json"), ads);
        EXPECT_EQ(files.Read("strings/en/one.json"), one);
    }
}

TEST(ShippedPackage, EveryFileReadsBackAsTheBuildListedIt) {
    const PackagedFiles shipped;
    for (const std::string& name : shipped.List("")) {
        EXPECT_NO_THROW(shipped.Check(name)) << name;
    }
    EXPECT_FALSE(shipped.IsDamaged());
}

TEST(ShippedPackage, ListsFromItsManifestWhatAWalkOfItsFoldersFinds) {
    const PackagedFiles shipped;
    // Given only the root, without the manifest, to have a second and independent answer to
    // compare with.
    const PackagedFiles walked(shipped.Root());
    for (const auto& [folder, extension] : {std::pair("strings/", ".json"),
                                            {"settings", ".json"},
                                            {"skins/rings", ""},
                                            {"art", ".json"},
                                            {"sounds", ".wav"},
                                            {"", ".txt"},
                                            {"nowhere", ""}}) {
        EXPECT_EQ(shipped.List(folder, extension), walked.List(folder, extension)) << folder << " " << extension;
    }
    // Two empty lists would be equal too, so one of them has to contain something.
    EXPECT_FALSE(shipped.List("strings/", ".json").empty());
    EXPECT_TRUE(shipped.List("..").empty());
}

TEST_F(Package, LinesAreFoundAcrossBlocksAndReadOneAtATime) {
    // Longer than a block of reading, so that lines and a line feed straddle its end.
    const std::string longLine(20000, 'x');
    // A byte order mark and empty lines yield no span, and a last line needs no line feed. In the
    // third case the line feed is the 16384th byte and "last" starts right after it.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"\xEF\xBB\xBF"
         "first\n\nsecond\n",
         {"first", "second"}},
        {"\n\none\n" + longLine + "\n" + longLine + "y", {"one", longLine, longLine + "y"}},
        {std::string(16383, 'z') + "\nlast", {std::string(16383, 'z'), "last"}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        WriteFile(folder / "game/levels.txt", text);
        const PackagedFiles files = Files();
        std::vector<std::string> lines;
        // A span leaves out the line feed, so what is read equals the bare line.
        for (const FileSpan span : files.IndexLines("levels.txt")) {
            lines.push_back(files.Read("levels.txt", span));
        }
        EXPECT_EQ(lines, expected) << text.substr(0, 20);
    }
    EXPECT_THROW(Files().IndexLines("absent.txt"), std::runtime_error);
    // The last case left the file empty, so offset 2 lies past its end.
    EXPECT_THROW(Files().Read("levels.txt", {.offset = 2, .length = 1}), std::runtime_error);
    EXPECT_THROW(Files().Read("../secret.txt", {.offset = 0, .length = 1}), std::runtime_error);
}

TEST_F(Package, ThePlayersSettingsReplaceSingleMembersInAnyLetterCase) {
    Settings settings(Files());
    // Objects are merged member by member: "count" and the price of "a" keep the package's values,
    // while "FILL" and "b" replace theirs.
    settings.Merge(R"({"Ads": {"FILL": false, "prices": {"b": 5}}})", "mine.json");

    const auto ads = settings.Get<Sample>("ads");
    EXPECT_FALSE(ads.fill);
    EXPECT_EQ(ads.count, 1);
    EXPECT_EQ(ads.prices, (std::map<std::string, int>{{"a", 1}, {"b", 5}}));
}

TEST_F(Package, UnusableSettingsNameTheFileAndTheMember) {
    // Each text is paired with a word that the error must contain. The first object in the last
    // case is 24 bytes long, so the NUL is byte 25, counted from one.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"ads": {"fill": "yes"}})", "ads.fill"},
        {R"({"ads": 3})", "ads"},
        {R"({"ads": {"count": "x"}})", "count"},
        {R"({"ads": {"prices": null}})", "ads.prices"},
        {"[]", "object"},
        {"{", "JSON"},
        // All that follows a NUL would otherwise go unread.
        {std::string(R"({"ads": {"fill": false}})") + '\0' + R"({"ads": {"fill": "yes"}})", "JSON at byte 25"},
    };
    const auto path = folder / "mine.json";
    for (const auto& [text, member] : cases) {
        WriteFile(path, text);
        try {
            // Either the merge or the reading of the type may throw. In both cases the message has
            // to begin with the player's file, not the package's own ads.json.
            Settings settings(Files());
            settings.MergeFile(path);
            settings.Get<Sample>("ads");
            ADD_FAILURE() << text;
        } catch (const SettingsError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(path)) << error.what();
            EXPECT_NE(std::string(error.what()).find(member), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(Settings(Files()).MergeFile(folder / "absent.json"), SettingsError);
}

TEST_F(Package, StringsFollowTheFirstKnownLanguageAndFallBack) {
    // There is no French table, so es-MX is tried next and is served by "es".
    Strings strings(Files(), {"fr-FR", "es-MX", "en"});
    // An argument that looks like a placeholder is put in as text and not filled again by the 3.
    EXPECT_EQ(strings.Format("level", "{1}", 3), "Nivel {1} de 3");
    EXPECT_EQ(strings["play"], "Play");
    EXPECT_EQ(strings["unknown.key"], "unknown.key");

    int changes = 0;
    const auto listener = strings.localeChanged.Connect([&] { ++changes; });
    // Spanish is current already and French is unknown, so only the change to English is
    // announced.
    for (const char* locale : {"es", "fr", "en"}) {
        strings.SetLocale(locale);
    }
    EXPECT_EQ(changes, 1);
    // A placeholder without an argument stays in the text.
    EXPECT_EQ(strings.Format("level", 2), "Level 2 of {1}");
}

/// The placeholders and links of a text.
std::set<std::string> Slots(std::string_view text) {
    std::set<std::string> slots;
    // The closing mark is left out of a slot: "Level {0} of {1}" gives "{0" and "{1". Being a set,
    // the result ignores order and repetition, so a translation may rearrange them. An unclosed
    // slot takes the rest of the text.
    for (const auto& [open, close] : {std::pair("{", '}'), std::pair("<link=", '>')}) {
        for (auto at = text.find(open); at != std::string_view::npos; at = text.find(open, at + 1)) {
            slots.emplace(text.substr(at, text.find(close, at) - at));
        }
    }
    return slots;
}

TEST(ShippedStrings, EveryLanguageHasEveryKeyAndPlaceholder) {
    // Braces, because with parentheses this line would declare a function.
    const Strings strings{PackagedFiles()};
    ASSERT_EQ(strings.Locales(), (std::vector<std::string>{"en", "es"}));
    // Compared in both directions, since a single pass would miss a key that only the other
    // language has.
    for (const auto& [locale, other] : {std::pair("en", "es"), std::pair("es", "en")}) {
        for (const auto& [key, text] : strings.TableOf(locale)) {
            const auto translation = strings.TableOf(other).find(key);
            // Has to be an ASSERT: the next line dereferences the iterator.
            ASSERT_NE(translation, strings.TableOf(other).end()) << other << " lacks " << key;
            EXPECT_EQ(Slots(translation->second), Slots(text)) << key;
        }
    }
}

TEST(ShippedStrings, NoKeyIsInTwoFiles) {
    const PackagedFiles files;
    std::map<std::string, std::string> fileByKey;
    for (const auto& file : files.List("strings/en")) {
        for (const auto& [key, text] : FromJson<std::map<std::string, std::string>>(files.Read(file))) {
            // The map keeps the first file seen for a key, so a second file with that key gets the
            // first one's name back and fails.
            EXPECT_EQ(fileByKey.emplace(key, file).first->second, file) << key;
        }
    }
}

TEST(Device, KeepsItsIdentifierAndReadsTheSystemsLanguages) {
    const TempFolder folder;
    // Entries are split at colons, and the one with control characters is dropped. The language
    // from LC_ALL comes after these, without its encoding and modifier: es-MX.
    setenv("LANGUAGE", "ca_ES:bad\r\n:es", 1);
    setenv("LC_ALL", "es_MX.UTF-8@euro", 1);
    const Device first = Device::Detect(folder.path, 1);
    unsetenv("LANGUAGE");
    // The C locale names no language, which leaves en-US.
    setenv("LC_ALL", "C.UTF-8", 1);
    const Device second = Device::Detect(folder.path, 2);

    EXPECT_EQ(first.languages, (std::vector<std::string>{"ca-ES", "es", "es-MX"}));
    EXPECT_EQ(second.languages, std::vector<std::string>{"en-US"});
    EXPECT_EQ(first.uniqueIdentifier, second.uniqueIdentifier);
    // The identifier stays with the folder: the same folder gave the same one twice, another
    // folder gives a new one.
    EXPECT_NE(first.uniqueIdentifier, Device::Detect(folder / "other", 2).uniqueIdentifier);
}

}  // namespace
}  // namespace PL
