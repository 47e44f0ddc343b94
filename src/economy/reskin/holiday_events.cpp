/*
 * Reads holiday windows from remote configuration and answers whether a given event is on. The
 * first question triggers the search, and its result is kept for the presenter's lifetime once a
 * list has been read.
 */
#include "economy/reskin/holiday_events.h"

#include "core/time/time_extensions.h"
#include "core/time/time_source.h"
#include "remote/keys.h"

namespace PL {
namespace {

void ReadMoment(const JsonReader& in, std::string_view isoName, std::string_view dayName, DateTime& moment) {
    // The ISO name takes precedence: the day name is tried only if this call returns false.
    if (!in.WithMember(isoName, [&moment](const JsonReader& member) { ReadJson(member, moment); })) {
        in.WithMember(dayName,
                      [&moment](const JsonReader& member) { ReadJson(member, CustomDateTimeConverter{moment}); });
    }
}

}  // namespace

void ReadJson(const JsonReader& in, HolidayEventData& event) {
    if (in.IsNull()) {
        return;
    }
    ReadMoment(in, "StartTime", "start_time", event.startTime);
    ReadMoment(in, "EndTime", "end_time", event.endTime);
    in.WithMember("EventId", [&event](const JsonReader& member) { ReadJson(member, event.eventId); });
}

bool EventsDataPresenter::IsEventActive(std::string_view eventId) {
    // While no list has been found the answer is false and the next call searches again.
    if (!activeEventsData) {
        FindActiveEvents();
    }
    return activeEventsData && activeEventsData->contains(eventId);
}

void EventsDataPresenter::FindActiveEvents() {
    std::optional<std::vector<HolidayEventData>> events;
    remote.ReadRecord(Keys::holidayEventData.rawValue, [&events](const JsonReader& in) {
        events.reset();
        if (!in.IsNull()) {
            ReadJson(in, LenientList<HolidayEventData>{events.emplace()});
        }
    });
    if (!events) {
        return;
    }
    // Read once, so that one moment decides for the whole list.
    const DateTime now = timeSource.Now();
    // Set even if no event turns out to be on: an empty map is a final answer, unlike an unset
    // one, and stops further searches.
    activeEventsData.emplace();
    for (const HolidayEventData& event : *events) {
        if (!event.eventId.empty() && event.startTime <= now && now <= event.endTime) {
            activeEventsData->emplace(event.eventId, event);
        }
    }
}

}  // namespace PL
