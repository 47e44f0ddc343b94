/*
 * Turns durations into short texts or picks a pattern for them, compares dates by calendar day,
 * and converts dates to and from JSON. Reading and writing share one format, so a written date can
 * be read back.
 */
#include "core/time/time_extensions.h"

#include "base/json.h"
#include "engine/services/strings.h"

namespace PL {
namespace {

constexpr char dayFormat[] = "dd/MM/yyyy";

}  // namespace

namespace TimeExtensions {

// Units below the chosen pair are cut off, not rounded: 1 day, 5 hours and 50 minutes shows 1 and
// 5. Under an hour, minutes are shown even when they are 0. Without a formatter, plain digits are
// used.
std::string GetShortTimeFormat(const Strings& strings, TimeSpan duration,
                               const std::function<std::string(int)>& valueFormatter) {
    const auto amount = [&](int value, const char* unitKey) {
        return (valueFormatter ? valueFormatter(value) : std::to_string(value)) + strings[unitKey];
    };
    if (duration.Days() > 0) {
        return amount(duration.Days(), "time.days") + " " + amount(duration.Hours(), "time.hours");
    }
    if (duration.Hours() > 0) {
        return amount(duration.Hours(), "time.hours") + " " + amount(duration.Minutes(), "time.minutes");
    }
    return amount(duration.Minutes(), "time.minutes") + " " + amount(duration.Seconds(), "time.seconds");
}

const char* GetColonShortTimeFormat(TimeSpan duration) {
    // Hours() is only the hours part, so 1 day and 20 minutes gets the pattern for minutes and
    // seconds.
    return duration.Hours() < 1 ? minutesSecondsColonShortTimeFormat : hoursMinutesColonShortTimeFormat;
}

bool IsSameDay(DateTime a, DateTime b) {
    return a.Date() == b.Date();
}

}  // namespace TimeExtensions

void ReadJson(const JsonReader& in, const CustomDateTimeConverter& converter) {
    const auto date = DateTime::Parse(in.String(), dayFormat);
    // The throw comes before the assignment, so text that can't be parsed leaves the date
    // unchanged.
    converter.date = date ? *date : throw JsonError(std::string("expected a date as ") + dayFormat);
}

void WriteJson(const JsonWriter& out, const CustomDateTimeConverter& converter) {
    out.String(converter.date.Format(dayFormat));
}

}  // namespace PL
