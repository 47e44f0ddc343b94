/*
 * Converts dates between UTC and a zone's local time, and turns them into packed integers or ISO
 * text and back. Everything rests on the zone's rule, which gives the offset for a UTC instant; a
 * local date has no instant yet, so its offset is found by trying candidates against that rule.
 * Reading ISO text works from the front: each helper cuts off what it understood, and what is left
 * decides the kind of the date. The clock adds a movable shift to a source of UTC instants and
 * uses its zone for local readings.
 */
#include "base/time_zone.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "base/text.h"

namespace PL {
namespace {

constexpr int kindShift = 62;
// Ticks fill the low 62 bits, which leaves the top two for the kind.
constexpr int64_t ticksCeiling = int64_t{1} << kindShift;
constexpr std::string_view isoPattern = "yyyy-MM-ddTHH:mm:ss";

// Cuts the date off the front of `text`, which stays untouched on failure. The longest form must
// go first: the date alone would also match "2024-05-01T10:20:30" and leave "T10:20:30", which is
// no offset.
std::optional<DateTime> TakeIsoFields(std::string_view& text) {
    // With seconds, without them, and the date alone.
    for (const size_t length : {19U, 16U, 10U}) {
        std::string head(text.substr(0, length));
        // Lets "2024-05-01 10:20" pass as well as the form with a "T".
        std::ranges::replace(head, ' ', 'T');
        if (const auto date = DateTime::Parse(head, isoPattern.substr(0, length))) {
            text.remove_prefix(length);
            return date;
        }
    }
    return std::nullopt;
}

TimeSpan TakeFraction(std::string_view& text) {
    // The search starts behind the dot. For empty text `end` becomes 0 and for a lone dot 1; both
    // return zero and take nothing.
    const size_t end = std::min(text.find_first_not_of("0123456789", 1), text.size());
    if (!text.starts_with('.') || end == 1) {
        return {};
    }
    std::string digits(text.substr(1, end - 1));
    // Seven digits count ticks directly: ".5" becomes 5000000, half a second, and ".123456789" is
    // cut to 1234567.
    digits.resize(7, '0');
    text.remove_prefix(end);
    return {ParseInt64(digits).value_or(0)};
}

std::optional<TimeSpan> ParseUtcOffset(std::string_view text) {
    if (!text.starts_with('+') && !text.starts_with('-')) {
        return std::nullopt;
    }
    // The offset is read as a time of day and signed afterwards: "-0800" fits the second pattern
    // and gives minus eight hours.
    for (const std::string_view pattern : {"HH:mm", "HHmm", "HH"}) {
        if (const auto time = DateTime::Parse(text.substr(1), pattern)) {
            return text.front() == '-' ? -time->TimeOfDay() : time->TimeOfDay();
        }
    }
    return std::nullopt;
}

}  // namespace

TimeZone TimeZone::Fixed(TimeSpan offset) {
    return TimeZone([offset](DateTime) { return offset; });
}

TimeZone TimeZone::System() {
    // localtime_r need not read the zone setting by itself, so it is loaded here first.
    tzset();
    return TimeZone([](DateTime utc) {
        // Rounds down, as the cast alone would move half a second before 1970 up to 0 instead of
        // -1.
        const auto instant = static_cast<std::time_t>(std::floor(utc.UnixSeconds()));
        std::tm local{};
        return TimeSpan{localtime_r(&instant, &local) ? local.tm_gmtoff * TimeSpan::ticksPerSecond : 0};
    });
}

// For a date that is not UTC, the offsets a day before and after are the candidates; a day
// outweighs the error of passing local time as an instant. A candidate fits if the instant it
// leads to has that same offset. Where clocks go from +1 to +2 at 01:00 UTC, 03:30 fits only +2
// (01:30 UTC), while the skipped 02:30 fits neither and gets +1. A repeated hour fits both and
// also gets the smaller.
TimeSpan TimeZone::UtcOffset(DateTime date) const {
    if (date.kind == DateTimeKind::Utc) {
        return OffsetAtInstant(date);
    }
    const TimeSpan before = OffsetAtInstant(date.AddDays(-1));
    const TimeSpan after = OffsetAtInstant(date.AddDays(1));
    const TimeSpan standard = std::min(before, after);
    const TimeSpan daylight = std::max(before, after);
    const auto fits = [&](TimeSpan offset) { return OffsetAtInstant(date - offset) == offset; };
    return !fits(standard) && fits(daylight) ? daylight : standard;
}

DateTime TimeZone::ToLocal(DateTime date) const {
    // The new kind makes a second conversion return the date unchanged; ToUtc does the same.
    return date.kind == DateTimeKind::Local ? date : (date + OffsetAtInstant(date)).WithKind(DateTimeKind::Local);
}

DateTime TimeZone::ToUtc(DateTime date) const {
    return date.kind == DateTimeKind::Utc ? date : (date - UtcOffset(date)).WithKind(DateTimeKind::Utc);
}

int64_t TimeZone::Pack(DateTime date) const {
    int64_t ticks = date.kind == DateTimeKind::Local ? date.ticks - UtcOffset(date).ticks : date.ticks;
    // Early on the first day, a zone ahead of UTC gives an instant below zero. It wraps to just
    // under the ceiling, so that its sign bits don't spill into the kind.
    if (ticks < 0) {
        ticks += ticksCeiling;
    }
    return static_cast<int64_t>(static_cast<uint64_t>(date.kind) << kindShift | static_cast<uint64_t>(ticks));
}

std::optional<DateTime> TimeZone::Unpack(int64_t packed) const {
    int64_t ticks = packed & (ticksCeiling - 1);
    // Two bits can hold 3, which is read as 2.
    const auto kind = static_cast<DateTimeKind>(std::min<uint64_t>(static_cast<uint64_t>(packed) >> kindShift, 2));
    if (kind == DateTimeKind::Local) {
        // The last day below the ceiling stands for the negative instants that Pack wrapped.
        if (ticks > ticksCeiling - TimeSpan::ticksPerDay) {
            ticks -= ticksCeiling;
        }
        // The rule is asked about a clamped instant, as the unwrapped one may lie outside the
        // calendar.
        ticks += OffsetAtInstant({std::clamp<int64_t>(ticks, 0, DateTime::maxTicks), DateTimeKind::Utc}).ticks;
        // Still negative if the zone is now further behind than when the date was packed. Midnight
        // of the first day packed at +02:00 and read at UTC is -2 h, and becomes 22:00 of that
        // day.
        if (ticks < 0) {
            ticks += TimeSpan::ticksPerDay;
        }
    }
    return ticks >= 0 && ticks <= DateTime::maxTicks ? std::optional(DateTime{ticks, kind}) : std::nullopt;
}

std::string TimeZone::ToIso(DateTime date) const {
    std::string fraction = date.Format(".fffffff");
    // ".0500000" shrinks to ".05", and ".0000000" vanishes with its dot.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    const std::string text = date.Format(isoPattern) + fraction;
    if (date.kind == DateTimeKind::Local) {
        return text + FormatUtcOffset(UtcOffset(date));
    }
    return date.kind == DateTimeKind::Utc ? text + "Z" : text;
}

std::optional<DateTime> TimeZone::ParseIso(std::string_view text) const {
    const auto fields = TakeIsoFields(text);
    if (!fields) {
        return std::nullopt;
    }
    const DateTime date = *fields + TakeFraction(text);
    if (text.empty() || text == "Z") {
        return date.WithKind(text.empty() ? DateTimeKind::Unspecified : DateTimeKind::Utc);
    }
    const auto offset = ParseUtcOffset(text);
    // The text's own offset only serves to find the instant: "10:00+02:00" read in a +01:00 zone
    // becomes 09:00 local.
    return offset ? std::optional(ToLocal(date - *offset)) : std::nullopt;
}

std::string FormatUtcOffset(TimeSpan offset) {
    return (offset.ticks < 0 ? "-" : "+") + offset.Format("hh:mm");
}

// The parameter is already moved from when `source` is built, so `this->zone` is needed; it also
// relies on `zone` being declared before `source`.
WallClock::WallClock(DateTime start, TimeZone zone)
    : zone(std::move(zone)), source([utc = this->zone.ToUtc(start)] { return utc; }) {}

WallClock WallClock::System() {
    WallClock clock({}, TimeZone::System());
    clock.source = [] {
        using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;
        const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
        return DateTime{DateTime::unixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc};
    };
    return clock;
}

DateTime WallClock::UtcNow() const {
    // The step is added after the reading, so the first one is exact. Now and Today come through
    // here too and also move the clock on.
    const DateTime now = source() + shift;
    shift = shift + stepPerRead;
    return now;
}

}  // namespace PL
