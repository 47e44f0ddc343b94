#include "ads/commands/show_command.h"

#include <utility>

#include "ads/ads_debug.h"

namespace PL {

ShowCommand::ShowCommand(ShowRequest request)
    : scheduler(request.scheduler),
      monetizationAreaHandling(request.monetizationAreaHandling),
      placement(std::move(request.placement)),
      callback(std::move(request.callback)) {}

Task<> ShowCommand::Survive(Task<> steps) {
    try {
        co_await std::move(steps);
    } catch (...) {
        scheduler.Report(std::current_exception());
    }
}

void ShowCommand::Reply(const AdCallbackResult& result) {
    // Emptied before the call, so that the request is answered once even if its handler reaches back in.
    std::exchange(callback, nullptr)(result);
}

std::string_view ShowCommand::LoggedPlacement() const {
    return AdsDebug::OrNull(placement);
}

}  // namespace PL
