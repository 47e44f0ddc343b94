#pragma once

#include <functional>
#include <string_view>

namespace PL {

/// Spreads numbered jobs over threads and shows their progress on standard error.
struct Workers {
    /// 0 is one for each core.
    int threads = 0;
    bool showsProgress = false;

    /// Runs `job(0)` to `job(count - 1)` in any order. The first exception stops the rest and is thrown here.
    void Run(std::string_view title, int count, const std::function<void(int)>& job) const;
};

}  // namespace PL
