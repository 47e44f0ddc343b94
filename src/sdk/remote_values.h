#pragma once

#include <cstddef>
#include <string>

#include "base/scope.h"
#include "sdk/remote_value.h"

namespace PL {

class IHttp;

enum class LastFetchStatus { Pending, Success, Failure };

struct FetchSettings {
    double minimumFetchIntervalSeconds = 3600;
    /// Zero stands for the layer's usual limit.
    double fetchTimeoutSeconds = 0;
};

/// The service that lets the designers change values after the game has shipped.
class IRemoteValues {
public:
    virtual ~IRemoteValues() = default;

    virtual void SetMinimumFetchInterval(double seconds) = 0;
    virtual void SetDefaults(RemoteValueMap defaults) = 0;
    /// True when new values were put in force. A failed fetch throws and leaves the values as they were.
    virtual Task<bool> FetchAndActivate() = 0;
    virtual const RemoteValueSet& Values() const = 0;
    virtual LastFetchStatus Status() const = 0;
};

/// Fetches one JSON object from a file or a URL, off the main thread, and keeps it for later runs.
class LocalRemoteValues final : public IRemoteValues {
public:
    static constexpr size_t maxSourceBytes = 1 << 20;

    struct Options {
        /// Empty when there is nothing to fetch.
        std::string source{};
        /// Where activated values are kept; empty keeps them in memory only.
        std::string cachePath{};
        FetchSettings fetch{};
    };

    LocalRemoteValues(Scheduler& scheduler, const WallClock& clock, IHttp& http, Options options);

    static bool IsUrl(std::string_view source) { return source.find("://") != std::string_view::npos; }

    void SetMinimumFetchInterval(double seconds) override { options.fetch.minimumFetchIntervalSeconds = seconds; }
    void SetDefaults(RemoteValueMap defaults) override { values.defaults = std::move(defaults); }
    Task<bool> FetchAndActivate() override;
    const RemoteValueSet& Values() const override { return values; }
    LastFetchStatus Status() const override { return status; }

private:
    void Restore();
    bool IsFetchDue() const;
    Task<> Answer(Completion<bool> activated);
    Task<RemoteValueMap> Fetch();
    Task<std::string> Download();

    const WallClock& clock;
    IHttp& http;
    Options options;
    RemoteValueSet values;
    std::optional<DateTime> lastFetchTime;
    LastFetchStatus status = LastFetchStatus::Pending;
    bool isFetching = false;
    Scope scope;
};

}  // namespace PL
