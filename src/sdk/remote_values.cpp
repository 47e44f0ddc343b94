/*
 * Fetches a set of values from a file or URL, puts it in force and keeps it in a cache file for
 * the next run. FetchAndActivate starts Answer when a fetch is due; Answer awaits Fetch, which
 * downloads if need be and leaves reading, parsing and storing to a worker. The members change in
 * Answer, after the worker is done, and `isFetching` keeps a second fetch from starting meanwhile.
 */
#include "sdk/remote_values.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/services/engine_log.h"
#include "engine/services/files.h"
#include "engine/services/http.h"

namespace PL {
namespace {

constexpr double usualTimeoutSeconds = 60;

struct Cache {
    void MapJson(JsonFields& f) {
        f("source", source);
        f("fetched", fetched);
        f("values", values);
    }

    std::string source;
    DateTime fetched;
    RemoteValueMap values;
};

/// A URL may carry a key, so the cache holds only enough to notice that the source is another.
std::string Fingerprint(const std::string& source) {
    return fmt::format("{:x}", std::hash<std::string>()(source));
}

std::string ReadSourceFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // Checked before reading, so that a huge file is never loaded. If the size can't be had,
    // ReadFile decides whether the file is usable.
    if (!error && size > LocalRemoteValues::maxSourceBytes) {
        throw std::runtime_error("The remote values are too large: " + path);
    }
    auto text = ReadFile(path);
    return text ? std::move(*text) : throw std::runtime_error("The remote values can't be read: " + path);
}

/// Values that can't be kept are still good for this run.
void Store(const std::string& path, const Cache& cache) {
    try {
        if (!path.empty()) {
            WriteFile(path, ToJson(cache));
        }
    } catch (const std::exception& error) {
        EngineLog::Warning(fmt::format("The remote values can't be kept: {}", error.what()));
    }
}

}  // namespace

LocalRemoteValues::LocalRemoteValues(Scheduler& scheduler, const WallClock& clock, IHttp& http, Options options)
    : clock(clock), http(http), options(std::move(options)), scope(scheduler) {
    Restore();
}

void LocalRemoteValues::Restore() {
    const auto text = ReadFile(options.cachePath);
    if (!text) {
        return;
    }
    try {
        auto cache = FromJson<Cache>(*text);
        // Cached values go in force even if they came from another source, but the fetch time
        // counts only for the same one. A changed source is thus due at once, with the old values
        // serving until then. Parsing throws before anything is assigned, so a broken cache
        // changes nothing.
        values.active = std::move(cache.values);
        if (cache.source == Fingerprint(options.source)) {
            lastFetchTime = cache.fetched;
        }
    } catch (const JsonError& error) {
        EngineLog::Warning(fmt::format("{} is ignored: {}", options.cachePath, error.what()));
    }
}

Task<bool> LocalRemoteValues::FetchAndActivate() {
    // Also taken while another fetch runs: the second caller gets false without waiting for the
    // first one's result.
    if (!IsFetchDue()) {
        co_await scope.NextFrame();
        co_return false;
    }
    const Completion<bool> activated;
    scope.Run(Answer(activated));
    co_return co_await activated;
}

bool LocalRemoteValues::IsFetchDue() const {
    if (options.source.empty() || isFetching) {
        return false;
    }
    // Only a successful fetch sets the time, so a failed one does not delay the next try.
    if (!lastFetchTime) {
        return true;
    }
    // A last fetch in the future means that the clock was set back, which must not hold fetches up until then.
    const double age = (clock.UtcNow() - *lastFetchTime).TotalSeconds();
    // With an interval of 3600, an age of 3599 seconds is too young and 3600 is due.
    return age < 0 || age >= options.fetch.minimumFetchIntervalSeconds;
}

Task<> LocalRemoteValues::Answer(Completion<bool> activated) {
    isFetching = true;
    std::exception_ptr error;
    bool isNew = false;
    try {
        auto fetched = co_await Fetch();
        lastFetchTime = clock.UtcNow();
        // The comparison has to come before the move, which empties `fetched`.
        isNew = fetched != values.active;
        values.active = std::move(fetched);
    } catch (const std::exception&) {
        error = std::current_exception();
    }
    // The flag and the status are settled before the completion is, so whoever awaits it finds the
    // new status and may fetch again.
    isFetching = false;
    status = error ? LastFetchStatus::Failure : LastFetchStatus::Success;
    error ? activated.Fail(error) : activated.Set(isNew);
}

Task<RemoteValueMap> LocalRemoteValues::Fetch() {
    std::optional<std::string> reply;
    if (IsUrl(options.source)) {
        reply = co_await Download();
    }
    // The options are copied and the clock is read before the worker starts, so the worker touches
    // no member of this object.
    co_return co_await scope.OnWorker([reply = std::move(reply), options = options, now = clock.UtcNow()] {
        Cache cache{Fingerprint(options.source), now,
                    FromJson<RemoteValueMap>(reply ? *reply : ReadSourceFile(options.source))};
        // Reached only once the parse has succeeded; a malformed reply throws above and leaves the
        // earlier cache file in place.
        Store(options.cachePath, cache);
        return std::move(cache.values);
    });
}

Task<std::string> LocalRemoteValues::Download() {
    WebRequest request;
    request.url = options.source;
    request.timeoutSeconds =
        options.fetch.fetchTimeoutSeconds > 0 ? options.fetch.fetchTimeoutSeconds : usualTimeoutSeconds;
    request.maxReplyBytes = maxSourceBytes;
    auto response = co_await http.Send(std::move(request));
    // The division drops the last two digits: 204 gives 2 and passes, 304 gives 3 and fails.
    if (response.result != WebResult::Success || response.statusCode / 100 != 2) {
        throw std::runtime_error(
            fmt::format("The remote values can't be fetched (status {}) {}", response.statusCode, response.error));
    }
    co_return std::move(response.text);
}

}  // namespace PL
