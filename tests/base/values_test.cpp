/*
 * Exercises the base value types: dates and time zones, JSON mapping, text parsing and formatting,
 * and random ranges. The date tests share a made-up time zone whose clocks change twice in 2026,
 * so results don't depend on the machine. The JSON tests read and write small structs through
 * their MapJson methods and compare the written text, which fixes member order and number format
 * as well as values. Refused input shows up as an empty optional in the parsers and as a JsonError
 * in the mapping.
 */
#include <map>

#include <gtest/gtest.h>

#include "base/json.h"
#include "base/random.h"

namespace PL {
namespace {

DateTime Local(int month, int day, int hour, int minute = 0) {
    return DateTime::Of(2026, month, day, hour, minute, 0, DateTimeKind::Local);
}

/// One hour ahead of UTC, and two from 29 March to 25 October 2026.
TimeZone ZoneWithSummerTime() {
    // The bounds are UTC instants, so local clocks jump from 02:00 to 03:00 in March and fall from
    // 03:00 back to 02:00 in October.
    return TimeZone([](DateTime utc) {
        return TimeSpan::FromHours(utc >= DateTime::Of(2026, 3, 29, 1) && utc < DateTime::Of(2026, 10, 25, 1) ? 2 : 1);
    });
}

TEST(Dates, CountTicksFromTheYearOne) {
    EXPECT_EQ(DateTime::Of(1, 1, 1).ticks, 0);
    // 719,162 days lie between the two dates, at 864,000,000,000 ticks of 100 ns a day.
    EXPECT_EQ(DateTime::Of(1970, 1, 1).ticks, 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::Of(2024, 2, 28, 23).AddHours(2).Format("dd/MM/yyyy HH:mm"), "29/02/2024 01:00");
    // A sum beyond the calendar stops at its last day instead of overflowing.
    EXPECT_EQ(DateTime().AddDays(1e300).Format("yyyy-MM-dd"), "9999-12-31");
    EXPECT_EQ(DateTime::Of(2026, 6, 10).DayOfWeek(), 3);
    // The format drops both the sign and the fraction: 3725.9 s is 1 h, 2 min and 5.9 s.
    EXPECT_EQ(TimeSpan::FromSeconds(-3725.9).Format("hh\\:mm\\:ss"), "01:02:05");
}

TEST(Dates, ConvertAcrossChangesOfTheClocks) {
    const TimeZone zone = ZoneWithSummerTime();
    // 02:30 on 29 March doesn't exist and is converted with the winter offset, giving 01:30. On 25
    // October 02:30 happens twice, at 00:30 and 01:30 UTC, and the later one is taken.
    const std::pair<DateTime, std::string_view> cases[] = {
        {Local(3, 29, 1, 59), "00:59"},  {Local(3, 29, 2, 30), "01:30"},  {Local(3, 29, 3), "01:00"},
        {Local(10, 25, 1, 59), "23:59"}, {Local(10, 25, 2, 30), "01:30"}, {Local(10, 25, 3), "02:00"},
    };
    for (const auto& [local, utc] : cases) {
        EXPECT_EQ(zone.ToUtc(local).Format("HH:mm"), utc);
    }
    WallClock clock(Local(3, 29, 1, 30), zone);
    clock.Advance(TimeSpan::FromHours(1));
    // Advancing works on the instant: 01:30 local is 00:30 UTC, an hour later is 01:30 UTC, and by
    // then the offset is two hours.
    EXPECT_EQ(clock.Now(), Local(3, 29, 3, 30));
}

TEST(Dates, PackedFormKeepsTheInstant) {
    const TimeZone zone = ZoneWithSummerTime();
    const int64_t packed = zone.Pack(Local(6, 10, 7));
    // The kind sits in the top bits, and a local time sets the sign bit.
    EXPECT_LT(packed, 0);
    EXPECT_EQ(zone.Unpack(packed), Local(6, 10, 7));
    // The packed ticks are UTC, so a zone without an offset reads 07:00 summer time back as 05:00.
    EXPECT_EQ(TimeZone().Unpack(packed), Local(6, 10, 5));
    // Local tick 0 would be an hour before the year one in UTC, yet it must survive the round
    // trip.
    EXPECT_EQ(zone.Unpack(zone.Pack({0, DateTimeKind::Local})), DateTime());
    EXPECT_EQ(zone.Pack({5, DateTimeKind::Utc}), (int64_t{1} << 62) + 5);
    EXPECT_EQ(zone.Unpack(DateTime::maxTicks + 1), std::nullopt);
}

TEST(Dates, IsoText) {
    const TimeZone zone = ZoneWithSummerTime();
    // A bare date means midnight, and trailing zeros of a fraction are dropped. In the last case
    // 07:30 at -03:30 is 11:00 UTC, written as 13:00 with the zone's own summer offset.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"2026-06-10", "2026-06-10T00:00:00"},
        {"2026-06-10 07:30", "2026-06-10T07:30:00"},
        {"2026-06-10T07:30:00.1250Z", "2026-06-10T07:30:00.125Z"},
        {"2026-06-10T07:30:00-03:30", "2026-06-10T13:00:00+02:00"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(zone.ToIso(zone.ParseIso(text).value()), written);
    }
    for (const std::string_view text :
         {"", "2026-02-30", "2026-06-10T25:00:00", "2026-06-10T07:30:00+", "10/06/2026"}) {
        EXPECT_EQ(zone.ParseIso(text), std::nullopt) << text;
    }
}

// Apple follows None and so is 0, which is why the key "0" reads as Apple below.
enum class Fruit { None = -1, Apple, Pear = 7 };

struct Basket {
    // The same mapping serves reading and writing, and the order of these calls is the order of
    // the written members.
    void MapJson(JsonFields& f) {
        f("Size", size);
        f("Best", best);
        f("Counts", counts);
        f("Label", label);
        f("Inner", inner);
    }

    float size = 0.1f;
    Fruit best = Fruit::None;
    // A vector of pairs keeps the order of the text; a std::map would put Apple before Pear.
    std::vector<std::pair<Fruit, int>> counts;
    // The default differs from null, so a member that is absent can be told from one that is null.
    std::optional<std::string> label = "mine";
    std::vector<Basket> inner;
};

TEST(JsonMapping, ReadsLenientlyAndWritesInOrder) {
    // Member and enum names match whatever their case, "extra" is skipped, the string "2" becomes
    // a number, and the empty inner object keeps its defaults.
    const auto basket =
        FromJson<Basket>(R"({"label":null,"BEST":"pear","extra":1,"counts":{"Pear":"2","0":3},"inner":[{}]})");
    // An enum is written as a number when it is a value, but by name when it is a key.
    EXPECT_EQ(ToJson(basket), R"({"Size":0.1,"Best":7,"Counts":{"Pear":2,"Apple":3},"Label":null,"Inner":[)"
                              R"({"Size":0.1,"Best":-1,"Counts":{},"Label":"mine","Inner":[]}]})");
    EXPECT_EQ(FromJson<std::optional<Basket>>("null"), std::nullopt);
}

struct Look {
    void MapJson(JsonFields& f) {
        f("Tint", tint);
        f("At", at);
        f("Scale", scale);
    }

    Color tint;
    Vec2 at;
    Vec3 scale;
};

TEST(JsonMapping, ColoursAndVectorsComeBackAsTheyWereWritten) {
    const Look look{Color::Parse("#4fd2f780").value(), {1.5f, -2}, {0.1f, 2, 3}};
    const std::string written = R"({"Tint":"#4fd2f780","At":[1.5,-2.0],"Scale":[0.1,2.0,3.0]})";
    EXPECT_EQ(ToJson(look), written);
    EXPECT_EQ(ToJson(FromJson<Look>(written)), written);
}

TEST(JsonMapping, ErrorsNameTheMember) {
    // The path is built from the outer member inwards, with list positions in brackets; faults of
    // the whole text carry none. Bytes count from one, so the 15 characters before the NUL make it
    // byte 16.
    const std::pair<std::string, std::string_view> cases[] = {
        {R"({"Inner":[{},{"Size":[]}]})", "Inner[1].Size: expected a number"},
        {R"({"Counts":{"Pear":3000000000}})", "Counts.Pear: the number is out of range"},
        {R"({"Best":"plum"})", "Best: unknown name"},
        {"null", "expected an object"},
        {"{", "not valid JSON at byte 2"},
        // A NUL, after which a parser would stop reading.
        {std::string(R"({"Best":"pear"})") + '\0' + R"({"Best":"plum"})", "not valid JSON at byte 16"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        try {
            FromJson<Basket>(text);
            ADD_FAILURE() << message;
        } catch (const JsonError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST(Text, NumbersAndPlaceholders) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt("12x"), std::nullopt);
    EXPECT_EQ(ParseDouble("nan"), std::nullopt);
    // Trailing zeros go, and a tiny negative number must not come out as "-0".
    EXPECT_EQ(FormatRounded(500, 2) + " " + FormatRounded(0.567, 2) + " " + FormatRounded(-0.001, 2), "500 0.57 0");
    // Filling is a single pass: the "{1}" put in for {0} is not filled again. An index past the
    // list, a name and a lone brace stay as they are.
    EXPECT_EQ(FillPlaceholders("{1}{0} {2} {x} {", std::vector<std::string>{"{1}", "b"}), "b{1} {2} {x} {");
    // Halves go to the even neighbour, and NaN becomes 0.
    EXPECT_EQ(Vec3(RoundToInt(0.5), RoundToInt(1.5), RoundToInt(NAN)), Vec3(0, 2, 0));
}

TEST(Random, CoversItsRangeAndNoMore) {
    Random random(1);
    std::map<int, int> counts;
    for (int i = 0; i < 300; ++i) {
        // The upper bound is excluded, so this draws -1, 0 or 1; an empty range gives its lower
        // bound.
        ++counts[random.Range(-1, 2)];
    }
    EXPECT_EQ(counts.size(), 3U);
    EXPECT_EQ(counts.begin()->first, -1);
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace PL
