/*
 * Puts two locks on one folder within a single process and checks that the first holds it while
 * the later one hands its links over. Links go from Send on the later lock to Receive on the
 * first, which gives an empty optional when none waits. A Watch calls a function as links come,
 * and Renew keeps the hold after the folder was deleted or made again.
 */
#include "engine/platform/instance_lock.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/services/files.h"
#include "support/temp_folder.h"

namespace PL {
namespace {

TEST(InstanceLock, SecondStartHandsItsLinkToTheFirst) {
    const TempFolder temp;
    // With "/instance.socket" the path has more than 166 bytes, beyond the 108 of a Linux
    // sun_path, so the lock can't put the plain path into a socket address.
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
        // With the owner's bits cleared nothing may be left: mode 0700 passes, 0755 would leave
        // 0055.
        EXPECT_EQ(std::filesystem::status(folder + "/instance.socket").permissions() & ~perms::owner_all, perms::none);
    }
    EXPECT_TRUE(InstanceLock(folder).IsFirst());
}

TEST(InstanceLock, AWatchWakesTheGameForEachLinkThatComes) {
    const TempFolder folder;
    const InstanceLock first(folder.path);
    const InstanceLock second(folder.path);
    std::mutex mutex;
    std::condition_variable woken;
    int wakes = 0;
    {
        // Declared after the mutex, the condition and the counter it captures by reference, so it
        // is destroyed before them.
        const InstanceLock::Watch watch(first, [&] {
            const std::lock_guard lock(mutex);
            ++wakes;
            woken.notify_all();
        });
        for (const char* link : {"ringlet://one", "ringlet://two"}) {
            ASSERT_TRUE(second.Send(link));
            std::unique_lock lock(mutex);
            // The count is tested under the mutex, so a wake that came before the wait began is
            // not missed.
            ASSERT_TRUE(woken.wait_for(lock, std::chrono::seconds(30), [&] { return wakes > 0; }));
            lock.unlock();
            EXPECT_EQ(first.Receive(), link);
            lock.lock();
            wakes = 0;
        }
    }
    // Once the watch is gone, nothing wakes for a link, which waits to be received all the same.
    ASSERT_TRUE(second.Send("ringlet://three"));
    EXPECT_EQ(first.Receive(), "ringlet://three");
}

TEST(InstanceLock, AFloodOfLaterStartsWaitsForRoomRatherThanTakingTheGameForHung) {
    const TempFolder folder;
    const InstanceLock first(folder.path);
    constexpr int links = 2000;
    std::atomic<int> tried = 0;
    std::atomic<int> refused = 0;
    std::thread starts([&] {
        const InstanceLock second(folder.path);
        for (int i = 0; i < links; ++i) {
            ++tried;
            refused += !second.Send(fmt::format("ringlet://link/{}", i));
        }
    });
    // The queue fills long before the last link; the game then takes them, a turn of its loop later.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (tried < links && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::yield();
    }
    int received = 0;
    // Goes on until all links are tried, then until each is either refused or received. With 3
    // refused it ends at 1997 received instead of spinning for ever.
    while (received < links && (tried < links || refused + received < links)) {
        received += first.Receive().has_value();
    }
    starts.join();
    // The loop above stops at 2000, so a link delivered twice would turn up here and break the
    // count.
    while (first.Receive()) {
        ++received;
    }
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(received, links);
}

TEST(InstanceLock, ALinkTooLongToHandOverIsRefusedOnBothSides) {
    const TempFolder temp;
    const std::string folder = temp / "data";
    const InstanceLock first(folder);
    const InstanceLock second(folder);
    const std::string longest = "ringlet://" + std::string(InstanceLock::maxLinkBytes - 10, 'x');
    EXPECT_TRUE(second.Send(longest));
    EXPECT_EQ(first.Receive(), longest);
    try {
        second.Send(longest + "x");
        ADD_FAILURE() << "sent";
    } catch (const std::length_error& error) {
        EXPECT_STREQ(error.what(),
                     "the link is 8193 bytes long, and the game that holds the data folder takes links "
                     "of up to 8192 bytes");
    }
    EXPECT_EQ(first.Receive(), std::nullopt);

    // What another program of this user may send past the check: dropped whole, not cut to a link that opens.
    const int raw = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    const std::string path = folder + "/instance.socket";
    ASSERT_LT(path.size(), sizeof address.sun_path);
    // copy adds no closing zero. The zeroed rest of the address supplies it, hence the check for a
    // size strictly below that of sun_path.
    path.copy(address.sun_path, path.size());
    const std::string huge = "ringlet://" + std::string(120 * 1024, 'x');
    // Unless the system took these 122890 bytes as one datagram, the empty Receive below would
    // prove nothing.
    ASSERT_GT(sendto(raw, huge.data(), huge.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(raw);
    EXPECT_EQ(first.Receive(), std::nullopt);
    EXPECT_TRUE(second.Send("ringlet://after"));
    EXPECT_EQ(first.Receive(), "ringlet://after");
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

TEST(InstanceLock, HoldsThePathOfAFolderDeletedUnderIt) {
    const TempFolder temp;
    const std::string folder = temp / "data";
    InstanceLock first(folder);
    std::filesystem::remove_all(folder);
    // Made while the path names nothing, it must still find the first lock, and reach it after the
    // renewal without being made again.
    const InstanceLock second(folder);
    EXPECT_FALSE(second.IsFirst());
    EXPECT_TRUE(first.Renew());
    EXPECT_TRUE(second.Send("ringlet://after"));
    EXPECT_EQ(first.Receive(), "ringlet://after");
}

TEST(InstanceLock, TakesAFolderMadeAgainOnceItIsRenewed) {
    const TempFolder temp;
    const std::string folder = temp / "data";
    InstanceLock first(folder);
    EXPECT_TRUE(first.Renew()) << "nothing changed";
    std::filesystem::remove_all(folder);
    // The path is the same but the directory is a new one, so Renew has to take it before the
    // second lock comes.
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
