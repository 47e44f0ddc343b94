#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/json.h"

namespace PL {

class IRemoteConfigValues;
class ITimeSource;

/// A holiday's window in local time, with both ends included.
struct HolidayEventData {
    DateTime startTime;
    DateTime endTime;
    std::string eventId;
};

/// Takes the ends as "StartTime" and "EndTime" in ISO 8601, or as "start_time" and "end_time" in "dd/MM/yyyy".
void ReadJson(const JsonReader& in, HolidayEventData& event);

class IEventsDataPresenter {
public:
    virtual ~IEventsDataPresenter() = default;

    virtual bool IsEventActive(std::string_view eventId) = 0;
};

/// Knows the holidays that were on when it first found their list. One that begins or ends later in the run counts
/// from the next start, so that the game never changes its look under the player's hands.
class EventsDataPresenter final : public IEventsDataPresenter {
public:
    EventsDataPresenter(const IRemoteConfigValues& remote, const ITimeSource& timeSource)
        : remote(remote), timeSource(timeSource) {}

    bool IsEventActive(std::string_view eventId) override;

private:
    void FindActiveEvents();

    const IRemoteConfigValues& remote;
    const ITimeSource& timeSource;
    std::optional<std::map<std::string, HolidayEventData, std::less<>>> activeEventsData;
};

}  // namespace PL
