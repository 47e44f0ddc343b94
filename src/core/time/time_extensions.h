#pragma once

#include <functional>
#include <string>

#include "base/date_time.h"

namespace PL {

class JsonReader;
class JsonWriter;
class Strings;

/// The text forms of durations.
namespace TimeExtensions {

/// Patterns for `TimeSpan::Format`.
inline constexpr char hoursMinutesColonShortTimeFormat[] = "hh\\:mm";
inline constexpr char minutesSecondsColonShortTimeFormat[] = "mm\\:ss";

/// The two largest units, such as "1d 5h", in the selected language.
std::string GetShortTimeFormat(const Strings& strings, TimeSpan duration,
                               const std::function<std::string(int)>& valueFormatter = {});

/// The pattern that suits a countdown of this length. Whole days do not count.
const char* GetColonShortTimeFormat(TimeSpan duration);

bool IsSameDay(DateTime a, DateTime b);

}  // namespace TimeExtensions

/// Stands in for a date in a record's `MapJson`, to give it the form "dd/MM/yyyy".
struct CustomDateTimeConverter {
    DateTime& date;
};

void ReadJson(const JsonReader& in, const CustomDateTimeConverter& converter);
void WriteJson(const JsonWriter& out, const CustomDateTimeConverter& converter);

}  // namespace PL
