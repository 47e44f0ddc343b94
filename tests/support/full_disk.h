#pragma once

#include <csignal>

#include <sys/resource.h>

namespace PL {

/// While it lives no file can grow, as on a full disk.
struct FullDisk {
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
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
