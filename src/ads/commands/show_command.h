#pragma once

#include <string>
#include <string_view>

#include "ads/monetization_area.h"
#include "api/ads/ad_result.h"
#include "base/scope.h"
#include "base/task.h"

namespace PL {

/// Serves one accepted ad request, and is dropped afterwards.
class IShowAdsCommand {
public:
    virtual ~IShowAdsCommand() = default;

    /// Ends after the request's callback has returned. It never throws.
    virtual Task<> Execute() = 0;
};

/// What every show command is given.
struct ShowRequest {
    Scheduler& scheduler;
    IMonetizationAreaHandling& monetizationAreaHandling;
    std::string placement;
    AdCallback callback;
};

/// What the commands share in order to answer exactly once. Screens wait for that answer, so an exception from a step
/// or a listener is reported and ends only the steps: the request is still answered with the result so far.
class ShowCommand : public IShowAdsCommand {
protected:
    explicit ShowCommand(ShowRequest request);

    /// Runs the steps to their end or to their first exception.
    Task<> Survive(Task<> steps);
    void Reply(const AdCallbackResult& result);
    std::string_view LoggedPlacement() const;

    Scheduler& scheduler;
    IMonetizationAreaHandling& monetizationAreaHandling;
    const std::string placement;

private:
    AdCallback callback;
};

}  // namespace PL
