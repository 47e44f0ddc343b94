/*
 * Converts between tick counts, calendar fields and patterned text, with std::chrono doing the
 * calendar arithmetic. Of and Parse both end in Compose, which rejects fields that make no real
 * date. Both Format methods share FormatFields, and formatting and parsing split a pattern into
 * runs of equal characters.
 */
#include "base/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

#include "base/text.h"

namespace PL {
namespace {

namespace chrono = std::chrono;

constexpr int64_t unixEpochDay = DateTime::unixEpochTicks / TimeSpan::ticksPerDay;
// A letter's position here is the index of its value in the arrays of Parse, Format and Compose,
// so all of them must keep this order.
constexpr std::string_view dateFields = "yMdHms";

chrono::year_month_day CivilDate(DateTime date) {
    return chrono::sys_days(chrono::days(date.ticks / TimeSpan::ticksPerDay - unixEpochDay));
}

/// From the values of `dateFields`.
std::optional<DateTime> Compose(const std::array<int, 6>& fields) {
    const auto [year, month, day, hour, minute, second] = fields;
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // The ranges are checked besides date.ok(), because chrono's month and day hold only small
    // numbers and a larger one might turn into a valid one. The ok() check is what refuses 30
    // February.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const int64_t days = chrono::sys_days(date).time_since_epoch().count() + unixEpochDay;
    return DateTime{(((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::ticksPerSecond};
}

/// Takes the run of equal characters off the front of a pattern.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty. "yyyy-MM" yields "yyyy" and leaves "-MM".
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    return run;
}

std::string FormatFields(std::string_view pattern, std::string_view letters, std::span<const int> values,
                         int64_t ticks) {
    std::string text;
    while (!pattern.empty()) {
        // A backslash at the very end has nothing to escape and is written as it is.
        if (pattern.front() == '\\' && pattern.size() > 1) {
            text += pattern[1];
            pattern.remove_prefix(2);
            continue;
        }
        const std::string_view run = TakeRun(pattern);
        if (const size_t field = letters.find(run.front()); field != std::string_view::npos) {
            // The run's length is a minimum: 5 under "dd" gives "05", but 2024 under "yy" stays
            // "2024". The sign is dropped, as the components of a negative span are negative.
            text += fmt::format("{:0{}}", std::abs(values[field]), run.size());
        } else if (run.front() == 'f') {
            // A second has seven digits of ticks, which are cut, not rounded: 1239999 ticks under
            // "fff" give "123". A run longer than seven still gives seven.
            text += fmt::format("{:07}", std::abs(ticks % TimeSpan::ticksPerSecond)).substr(0, run.size());
        } else {
            text += run;
        }
    }
    return text;
}

}  // namespace

std::string TimeSpan::Format(std::string_view pattern) const {
    return FormatFields(pattern, "dhms", std::array{Days(), Hours(), Minutes(), Seconds()}, ticks);
}

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const auto date = Compose({year, month, day, hour, minute, second});
    if (!date) {
        throw std::out_of_range("There is no such date");
    }
    return date->WithKind(kind);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    // With equal lengths, each run of the pattern has exactly as many characters of text to match.
    if (text.size() != pattern.size()) {
        return std::nullopt;
    }
    // Fields that the pattern leaves out keep these values, so "HH:mm" alone gives a time on 1
    // January of year 1.
    std::array fields{1, 1, 1, 0, 0, 0};
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const std::string_view piece = text.substr(0, run.size());
        text.remove_prefix(run.size());
        const size_t field = dateFields.find(run.front());
        if (field != std::string_view::npos && piece.find_first_not_of("0123456789") == std::string_view::npos) {
            // A number that cannot be parsed becomes -1, which is out of range for every field, so
            // Compose refuses it.
            fields[field] = ParseInt(piece).value_or(-1);
        } else if (field != std::string_view::npos || piece != run) {
            return std::nullopt;
        }
    }
    return Compose(fields);
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(*this).year());
}

int DateTime::Month() const {
    // chrono's month converts only to unsigned, hence the two casts.
    return static_cast<int>(static_cast<unsigned>(CivilDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(*this).day()));
}

std::string DateTime::Format(std::string_view pattern) const {
    return FormatFields(pattern, dateFields, std::array{Year(), Month(), Day(), Hour(), Minute(), Second()}, ticks);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The span is limited before it is added, so the sum cannot overflow: a day taken from tick 0
    // leaves tick 0.
    return {ticks + std::clamp(span.ticks, -ticks, maxTicks - ticks), kind};
}

}  // namespace PL
