#include "engine/platform/instance_lock.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <tuple>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "base/digest.h"
#include "engine/services/engine_log.h"

namespace PL {
namespace {

constexpr const char* socketName = "instance.socket";
// Five seconds in all, the time a desktop gives a program before it calls it hung.
constexpr int sendTries = 500;
constexpr useconds_t sendRetryMicroseconds = 10'000;

int Checked(int result, const std::string& directory) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), "Can't write to the data folder " + directory);
    }
    return result;
}

int OpenFolder(const std::string& directory) {
    std::error_code error;
    if (std::filesystem::create_directories(directory, error)) {
        std::filesystem::permissions(directory, std::filesystem::perms::owner_all, error);
    }
    errno = error.value();
    return Checked(error ? -1 : open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), directory);
}

/// By way of the open folder, since an address holds only about a hundred bytes and the folder's path may be longer.
sockaddr_un SocketAddress(int folder) {
    sockaddr_un address{.sun_family = AF_UNIX};
    fmt::format_to_n(address.sun_path, sizeof address.sun_path - 1, "/proc/self/fd/{}/{}", folder, socketName);
    return address;
}

bool TakeLock(int folder) {
    return flock(folder, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

/// A name for the folder's path that no file system holds, so that deleting the folder under a running game frees
/// nothing: a later start on the path would otherwise make the folder again and take it.
std::pair<sockaddr_un, socklen_t> PathAddress(const std::string& directory) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::weakly_canonical(directory, error);
    if (error) {
        path = std::filesystem::absolute(directory, error).lexically_normal();
    }
    sockaddr_un address{.sun_family = AF_UNIX};
    // The first byte stays zero, which puts the name outside the file system.
    const auto written = fmt::format_to_n(address.sun_path + 1, sizeof address.sun_path - 1, "ringlet/{}/{}", getuid(),
                                          Digest::Of(path.native()));
    return {address, static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + written.size)};
}

/// Holds the folder's path for as long as the socket is open. Where the name is held, it is held by this user only if
/// its holder says so: a name held by another user takes nothing from this one.
int TakePath(const std::string& directory) {
    const auto [address, size] = PathAddress(directory);
    const int holder = Checked(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0), directory);
    const auto* name = reinterpret_cast<const sockaddr*>(&address);
    if (bind(holder, name, size) == 0 && listen(holder, 1) == 0) {
        return holder;
    }
    close(holder);
    const int probe = Checked(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0), directory);
    ucred peer{};
    socklen_t peerSize = sizeof peer;
    const bool isOwn = connect(probe, name, size) == 0 &&
                       getsockopt(probe, SOL_SOCKET, SO_PEERCRED, &peer, &peerSize) == 0 && peer.uid == getuid();
    close(probe);
    return isOwn ? -1 : Checked(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0), directory);
}

}  // namespace

InstanceLock::Descriptor::~Descriptor() {
    close(number);
}

void InstanceLock::Descriptor::Reset(int other) {
    close(std::exchange(number, other));
}

InstanceLock::InstanceLock(const std::string& dataDirectory)
    : dataDirectory(dataDirectory),
      folder(OpenFolder(dataDirectory)),
      channel(Checked(socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0), dataDirectory)),
      path(TakePath(dataDirectory)),
      // The lock is on the open folder itself, for another path to it, and on the path: a file in the folder could be
      // deleted or replaced under a running game, and so could the folder, and a second one would then take the same
      // store.
      isFirst(path.number >= 0 && TakeLock(folder.number)) {
    if (isFirst) {
        Listen();
    }
}

void InstanceLock::Listen() const {
    // The file takes the socket's mode as it is made, so there is no moment at which others can reach it. On a file
    // system without sockets the game still plays; it only takes no links.
    unlinkat(folder.number, socketName, 0);
    const sockaddr_un address = SocketAddress(folder.number);
    if (fchmod(channel.number, 0600) == 0) {
        std::ignore = bind(channel.number, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
}

bool InstanceLock::Renew() {
    struct stat taken{};
    struct stat standing{};
    if (fstat(folder.number, &taken) == 0 && stat(dataDirectory.c_str(), &standing) == 0 &&
        taken.st_dev == standing.st_dev && taken.st_ino == standing.st_ino) {
        return isFirst;
    }
    folder.Reset(OpenFolder(dataDirectory));
    // A socket stays bound to the name in the old folder, so links come through a new one.
    channel.Reset(Checked(socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0), dataDirectory));
    isFirst = path.number >= 0 && TakeLock(folder.number);
    if (isFirst) {
        Listen();
    }
    return isFirst;
}

bool InstanceLock::Send(std::string_view link) const {
    if (link.size() > maxLinkBytes) {
        throw std::length_error(fmt::format(
            "the link is {} bytes long, and the game that holds the data folder takes links of up to {} bytes",
            link.size(), maxLinkBytes));
    }
    const sockaddr_un address = SocketAddress(folder.number);
    // A game that is busy, or handed many links at once, takes a few a frame while its queue is full: a later start
    // waits for room as long as a running game needs to answer, rather than taking it for one that hangs.
    for (int tries = 0;; ++tries) {
        if (sendto(channel.number, link.data(), link.size(), 0, reinterpret_cast<const sockaddr*>(&address),
                   sizeof address) >= 0) {
            return true;
        }
        if (errno != EAGAIN || tries == sendTries) {
            return false;
        }
        usleep(sendRetryMicroseconds);
    }
}

std::optional<std::string> InstanceLock::Receive() const {
    std::array<char, maxLinkBytes> buffer;
    // With MSG_TRUNC the size is the datagram's own, so a cut link is told from a whole one and opens nothing.
    const ssize_t size = recv(channel.number, buffer.data(), buffer.size(), MSG_TRUNC);
    if (size > static_cast<ssize_t>(buffer.size())) {
        EngineLog::Warning(
            fmt::format("a later start handed over a link of {} bytes, longer than the {} that the game "
                        "takes, and it was dropped",
                        size, maxLinkBytes));
        return std::nullopt;
    }
    return size < 0 ? std::nullopt : std::optional(std::string(buffer.data(), static_cast<size_t>(size)));
}

InstanceLock::Watch::Watch(const InstanceLock& lock, std::function<void()> wake)
    : wake(std::move(wake)),
      stop(Checked(eventfd(0, EFD_CLOEXEC), lock.dataDirectory)),
      thread(&Watch::Run, this, lock.channel.number) {}

InstanceLock::Watch::~Watch() {
    const uint64_t one = 1;
    std::ignore = write(stop.number, &one, sizeof one);
    thread.join();
}

void InstanceLock::Watch::Run(int channel) const {
    std::array<pollfd, 2> watched{pollfd{.fd = stop.number, .events = POLLIN}, pollfd{.fd = channel, .events = POLLIN}};
    while (true) {
        watched[0].revents = watched[1].revents = 0;
        if (poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (watched[0].revents != 0 || (watched[1].revents & (POLLERR | POLLNVAL)) != 0) {
            return;
        }
        if (watched[1].revents != 0) {
            wake();
            // The link stays until the loop's next turn takes it: till then, only now and then a wake more.
            pollfd stopOnly = watched[0];
            std::ignore = poll(&stopOnly, 1, 20);
            if (stopOnly.revents != 0) {
                return;
            }
        }
    }
}

}  // namespace PL
