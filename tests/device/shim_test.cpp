/*
 * Checks the Linux shim against files in a temporary folder, which serves as its data directory
 * and also holds the package and the desktop's list of link handlers. The fixture points the
 * device at the folder first, so shims built one after another in a test share what is stored
 * there. Names that lead out of the package are checked by the error they raise.
 */
#include "device/shim_linux.h"
#include "support/service_fixture.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

struct Shim : ServiceFixture {
    Shim() { device.dataDirectory = folder.path; }

    // Builds a new shim on each call, so equal results for different seeds come from the data
    // folder. The callback must run before the return, as it appends to a local string.
    std::string Ids(uint64_t seed) {
        ShimLinux shim(device, files, seed);
        std::string ids = shim.RawAndroidId().value();
        shim.AdvertisingIdentifierAsync([&ids](std::optional<std::string> id) { ids += " " + id.value(); });
        return ids;
    }

    TempFolder folder;
};

TEST_F(Shim, IdsAreDrawnOnceForEachDataFolder) {
    const auto ids = Ids(1);
    EXPECT_EQ(ids.size(), 16U + 1 + 36);
    EXPECT_EQ(Ids(2), ids);
    WriteFile(folder / "advertising_id", "damaged");
    EXPECT_EQ(Ids(3).substr(0, 16), ids.substr(0, 16));
    EXPECT_NE(Ids(3), ids);
}

TEST_F(Shim, ReadsOnlyShippedFiles) {
    WriteFile(folder / "package/a.json", "\xEF\xBB\xBF{}");
    WriteFile(folder / "secret", "x");
    const PackagedFiles package(folder / "package");
    const ShimLinux shim(device, package, 1);
    EXPECT_EQ(shim.AssetsFileContent("a.json"), "{}");
    EXPECT_EQ(shim.AssetsFileContent("jar:file://game.apk!/assets/a.json"), "{}");
    for (const std::string& name : {folder / "secret", std::string("../secret"), std::string("x!/assets/../secret")}) {
        EXPECT_THROW(shim.AssetsFileContent(name), FileNotFoundError) << name;
    }
}

TEST_F(Shim, AnswersFromTheLanguagesAndTheDesktopsHandlers) {
    device.languages = {"es", "es-MX", "en"};
    WriteFile(folder / "list",
              "[Default Applications]\nx-scheme-handler/mailto=mail.desktop;\nx-scheme-handler/empty=\n[Removed "
              "Associations]\nx-scheme-handler/gone=a.desktop;\n");
    const ShimLinux shim(device, files, 1, {folder / "absent", folder / "list"});
    EXPECT_EQ(shim.LocaleCurrentRegionCode(), "MX");
    // The first language carries no weight and the next ones lose 0.1 each.
    EXPECT_EQ(shim.NetworkAcceptLanguages(), "es, es-MX;q=0.9, en;q=0.8");
    EXPECT_TRUE(shim.CanOpenURL("MailTo:someone"));
    EXPECT_EQ(shim.SdkVersion(), 0) << "a desktop has no platform level that the game should heed";
    // A scheme cut short, an entry with no handler, a removed association and a name without a
    // colon.
    for (const char* url : {"mail://x", "empty://x", "gone://x", "mailto"}) {
        EXPECT_FALSE(shim.CanOpenURL(url)) << url;
    }
}

}  // namespace
}  // namespace PL
