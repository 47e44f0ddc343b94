/*
 * Trims event names and tokens on reading, maps events to JSON, and builds parameters that carry a
 * text beside any number.
 */
#include "api/analytics/analytic_event.h"

#include "base/json.h"
#include "base/text.h"

namespace PL {

// The stored text keeps its blanks; trimming happens on each read.
std::string_view AnalyticEvent::EventName() const {
    return Trim(eventName);
}

std::string_view AnalyticEvent::GetAdjustToken() const {
    return Trim(adjustToken);
}

void AnalyticEvent::MapJson(JsonFields& f) {
    f("affectedAnalytics", affectedAnalytics);
    f("eventName", eventName);
    f("adjustToken", adjustToken);
}

AnalyticParameter::AnalyticParameter(std::string_view name, std::string_view value) : name(name), stringValue(value) {}

AnalyticParameter::AnalyticParameter(std::string_view name, int64_t value)
    : type(ParameterType::Long), name(name), stringValue(std::to_string(value)), longValue(value) {}

// `longValue` stays 0 here, so a reader must go by `type`.
AnalyticParameter::AnalyticParameter(std::string_view name, double value)
    : type(ParameterType::Double), name(name), stringValue(FormatNumber(value)), doubleValue(value) {}

}  // namespace PL
