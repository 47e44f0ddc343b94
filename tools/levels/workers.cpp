/*
 * Hands out job numbers through one atomic counter to threads that live for a single call, while a
 * mutex guards the progress count and the first failure.
 */
#include "levels/workers.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <unistd.h>

namespace PL {
namespace {

/// A terminal gets a counter that rewrites itself; a log gets a line for each quarter.
void ShowProgress(std::string_view title, int done, int count) {
    if (isatty(STDERR_FILENO)) {
        fmt::print(stderr, "\r{}: {}/{}{}", title, done, count, done == count ? "\n" : "");
    } else if (done * 4 / count != (done - 1) * 4 / count) {
        // Reached when another quarter is full: of 10 jobs, after the 3rd, 5th, 8th and 10th.
        fmt::print(stderr, "{}: {}/{}\n", title, done, count);
    }
}

}  // namespace

void Workers::Run(std::string_view title, int count, const std::function<void(int)>& job) const {
    std::atomic<int> next = 0;
    std::mutex reporting;
    int done = 0;
    std::exception_ptr failure;
    const auto work = [&] {
        try {
            for (int index = next++; index < count; index = next++) {
                job(index);
                if (const std::scoped_lock lock(reporting); showsProgress) {
                    ShowProgress(title, ++done, count);
                }
            }
        } catch (...) {
            const std::scoped_lock lock(reporting);
            failure = failure ? failure : std::current_exception();
            // With the counter at its end, the other threads finish the job in hand and take no
            // more.
            next = count;
        }
    };
    std::vector<std::jthread> pool(threads > 0 ? threads : std::max(1U, std::thread::hardware_concurrency()));
    std::ranges::generate(pool, [&] { return std::jthread(work); });
    // Destroying the threads joins them, so from here the failure can be read without the lock.
    pool.clear();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace PL
