#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace PL {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t ticksPerSecond = 10'000'000;
    static constexpr int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr int64_t ticksPerDay = 24 * ticksPerHour;

    /// Saturates a little beyond the span of the calendar, so that no input overflows a sum.
    static constexpr TimeSpan FromSeconds(double seconds) {
        constexpr double limit = 3.2e11;
        const double bounded = seconds > limit ? limit : (seconds >= -limit ? seconds : -limit);
        return {static_cast<int64_t>(bounded * ticksPerSecond + (bounded < 0 ? -0.5 : 0.5))};
    }
    static constexpr TimeSpan FromMilliseconds(double milliseconds) { return FromSeconds(milliseconds / 1000); }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static constexpr TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    // The components truncate towards zero, and share the sign of the whole.
    constexpr int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }

    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    constexpr double TotalMilliseconds() const { return TotalSeconds() * 1000; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
    constexpr double TotalHours() const { return TotalSeconds() / 3600; }

    /// Runs of d, h, m and s stand for the components, without a sign and padded to the run's length; a backslash
    /// makes the next character literal: "hh\\:mm".
    std::string Format(std::string_view pattern) const;

    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    constexpr TimeSpan operator-() const { return {-ticks}; }
    auto operator<=>(const TimeSpan&) const = default;

    int64_t ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// A civil date and time: ticks since 0001-01-01 00:00 of the Gregorian calendar. Sums and comparisons ignore the
/// kind, and sums stop at the ends of the calendar. A `TimeZone` converts between the kinds.
struct DateTime {
    static constexpr int64_t maxTicks = 3'652'059 * TimeSpan::ticksPerDay - 1;
    static constexpr int64_t unixEpochTicks = 719'162 * TimeSpan::ticksPerDay;

    /// Throws `std::out_of_range` for a date that does not exist.
    static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                       DateTimeKind kind = DateTimeKind::Unspecified);
    /// The whole text must match the pattern, which is one of `Format`.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// 0 is Sunday.
    int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::ticksPerDay + 1) % 7); }
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::ticksPerDay}; }
    DateTime WithKind(DateTimeKind other) const { return {ticks, other}; }
    /// Of a UTC date.
    double UnixSeconds() const { return TimeSpan{ticks - unixEpochTicks}.TotalSeconds(); }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    /// "yyyy", "MM", "dd", "HH", "mm", "ss" and runs of "f" stand for the fields; all else is literal.
    std::string Format(std::string_view pattern) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    bool operator==(DateTime other) const { return ticks == other.ticks; }
    auto operator<=>(DateTime other) const { return ticks <=> other.ticks; }

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace PL
