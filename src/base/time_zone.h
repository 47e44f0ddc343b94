#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace PL {

/// The device's offset from UTC through the year, and the conversions and stored forms of dates that depend on it.
class TimeZone {
public:
    using Rule = std::function<TimeSpan(DateTime utc)>;

    /// UTC.
    TimeZone() = default;
    explicit TimeZone(Rule rule) : rule(std::move(rule)) {}
    static TimeZone Fixed(TimeSpan offset);
    /// The zone that the operating system is set to.
    static TimeZone System();

    /// A local time that a change of the clocks skips or repeats counts as standard time.
    TimeSpan UtcOffset(DateTime date) const;
    /// Takes an unspecified date for UTC.
    DateTime ToLocal(DateTime date) const;
    /// Takes an unspecified date for local.
    DateTime ToUtc(DateTime date) const;

    /// The kind in the top two bits over the ticks. A local date is kept as its instant, so it survives travel.
    int64_t Pack(DateTime date) const;
    std::optional<DateTime> Unpack(int64_t packed) const;

    /// ISO 8601, with a fraction where needed; a local date ends in its offset and a UTC date in "Z".
    std::string ToIso(DateTime date) const;
    /// Also reads a date alone, or one without seconds. Text with an offset gives a local date.
    std::optional<DateTime> ParseIso(std::string_view text) const;

private:
    TimeSpan OffsetAtInstant(DateTime utc) const { return rule ? rule(utc) : TimeSpan(); }

    Rule rule;
};

/// "+01:00".
std::string FormatUtcOffset(TimeSpan offset);

/// The device's calendar clock with its zone: the system's own, or one that a test or the driver moves.
class WallClock {
public:
    using Source = std::function<DateTime()>;

    /// Stands still at `start`, local unless its kind is UTC, until it is moved.
    explicit WallClock(DateTime start, TimeZone zone = {});
    static WallClock System();

    DateTime UtcNow() const;
    DateTime Now() const { return zone.ToLocal(UtcNow()); }
    DateTime Today() const { return Now().Date(); }
    /// Also backwards.
    void Advance(TimeSpan span) { shift = shift + span; }

    TimeZone zone;
    /// How far a clock that a test or the driver moves goes on after each reading, as a running clock does between two
    /// looks at it. Zero keeps it still between frames.
    TimeSpan stepPerRead;

private:
    Source source;
    mutable TimeSpan shift;
};

}  // namespace PL
