#pragma once

#include <csignal>

#include <sys/resource.h>

namespace PL {

/// While it lives no file can be written past `room` bytes: none at all, as on a full disk, or, as on a quota or a
/// disk that is almost full, none can grow past that size while a longer one may still be written over in place.
struct FullDisk {
    explicit FullDisk(rlim_t room = 0) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{room, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

    rlimit before{};
    sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace PL
