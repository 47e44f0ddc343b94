#include "engine/platform/instance_lock.h"

#include <gtest/gtest.h>

#include "engine/services/files.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

TEST(InstanceLock, SecondStartHandsItsLinkToTheFirst) {
    const TempFolder temp;
    const std::string folder = temp / std::string(150, 'x');
    {
        const InstanceLock first(folder);
        const InstanceLock second(folder);
        EXPECT_TRUE(first.IsFirst());
        EXPECT_FALSE(second.IsFirst());
        EXPECT_TRUE(second.Send("ringlet://hello"));
        EXPECT_EQ(first.Receive(), "ringlet://hello");
        EXPECT_EQ(first.Receive(), std::nullopt);

        using std::filesystem::perms;
        EXPECT_EQ(std::filesystem::status(folder + "/instance.socket").permissions() & ~perms::owner_all, perms::none);
    }
    EXPECT_TRUE(InstanceLock(folder).IsFirst());
}

TEST(InstanceLock, HoldsTheFolderWhateverIsDeletedInIt) {
    const TempFolder temp;
    const std::string folder = temp / "data";
    const InstanceLock first(folder);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove(entry.path());
    }
    EXPECT_FALSE(InstanceLock(folder).IsFirst());
}

TEST(InstanceLock, TakesAFolderMadeAgainOnceItIsRenewed) {
    const TempFolder temp;
    const std::string folder = temp / "data";
    InstanceLock first(folder);
    EXPECT_TRUE(first.Renew()) << "nothing changed";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    EXPECT_TRUE(first.Renew());
    const InstanceLock second(folder);
    EXPECT_FALSE(second.IsFirst());
    EXPECT_TRUE(second.Send("ringlet://again"));
    EXPECT_EQ(first.Receive(), "ringlet://again");
}

TEST(InstanceLock, RefusesAFolderThatCannotBeMade) {
    const TempFolder temp;
    WriteFile(temp / "file", "");
    EXPECT_THROW(InstanceLock(temp / "file/data"), std::system_error);
}

}  // namespace
}  // namespace PL
