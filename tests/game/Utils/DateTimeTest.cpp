/*
 * Checks how DateTime turns instants into round-trip text and back, and how it subtracts two
 * values. Where the local offset matters, a PinnedClock sets the process-wide time zone first and
 * puts the old one back when the test ends. The conversion cases write an instant as text and
 * parse it again, so writer and reader have to agree on the clock face and the offset.
 */
#include "game/Utils/DateTime.h"

#include <gtest/gtest.h>

#include "game/Utils/PinnedClock.h"

namespace game {
namespace {

using test::PinnedClock;

struct FormatCase {
    const char* zone;
    std::chrono::system_clock::time_point utc;
    const char* text;
};

TEST(DateTime, LocalTimesWriteSevenFractionDigitsAndTheirOffset) {
    // Holds the zone for the whole loop; SetZone then switches it per case, and the destructor
    // still restores the zone from before the test.
    PinnedClock pinned("UTC0");
    const FormatCase cases[] = {
        {"UTC-7", PinnedClock::Utc(2024, 3, 5, 7, 7, 9, 1234567), "2024-03-05T14:07:09.1234567+07:00"},
        {"XST+3:30", PinnedClock::Utc(2024, 3, 5, 2, 0, 0), "2024-03-04T22:30:00.0000000-03:30"},
        {"UTC0", PinnedClock::Utc(1999, 12, 31, 23, 59, 59, 9999999), "1999-12-31T23:59:59.9999999+00:00"},
        // Before 1970, and a leap day.
        {"UTC-1", PinnedClock::Utc(1960, 2, 29, 0, 0, 0, 1), "1960-02-29T01:00:00.0000001+01:00"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Has to come before both LocalAt and ParseRoundTrip, as each works in the current zone.
        // POSIX signs run the other way from the text: "UTC-7" turns 07:07:09 UTC into
        // 14:07:09+07:00, and "XST+3:30" takes 02:00 back to 22:30 on the day before.
        PinnedClock::SetZone(c.zone);
        DateTime local = DateTime::LocalAt(c.utc);
        EXPECT_EQ(local.ToRoundTripString(), c.text);
        EXPECT_EQ(DateTime::ParseRoundTrip(c.text), local);
    }
}

// The system clock gives seconds since 1970; a nanosecond time point would wrap past 2262 (a claim stored
// as 1677). Instants beyond the years the text form holds read as that range's nearest end.
TEST(DateTime, InstantsPast2262ReadAsTheirOwnYearAndBeyond9999AsItsEnd) {
    PinnedClock pinned("UTC-2");
    // The first row lies just past what 64-bit nanoseconds can hold, about 9'223'372'036 s. The
    // last two are held a day inside years 1 and 9999, so adding an offset cannot leave that
    // range: 9999-12-30 23:59:59 UTC reads as 01:59:59 on the 31st at +02:00.
    struct {
        int64_t unixSeconds;
        const char* text;
    } cases[] = {
        {9'224'000'000, "2262-04-19T08:13:20.0000000+02:00"},
        {10'413'792'000, "2300-01-01T02:00:00.0000000+02:00"},
        {253'402'300'800, "9999-12-31T01:59:59.0000000+02:00"},  // 10000-01-01 UTC: a day inside the end
        {-70'000'000'000, "0001-01-02T02:00:00.0000000+02:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const DateTime local = DateTime::LocalAtUnix(c.unixSeconds);
        EXPECT_EQ(local.ToRoundTripString(), c.text);
        EXPECT_EQ(DateTime::ParseRoundTrip(local.ToRoundTripString()), local);
    }
}

TEST(DateTime, ValuesFromFieldsCarryNoOffset) {
    // No zone is pinned here, so the text must come out the same in whatever zone the tests run.
    DateTime fields = DateTime::FromFields(2024, 3, 5, 0, 0, 1);
    EXPECT_EQ(fields.ToRoundTripString(), "2024-03-05T00:00:01.0000000");
    EXPECT_EQ(DateTime::ParseRoundTrip("2024-03-05T00:00:01.0000000"), fields);
    EXPECT_EQ(DateTime::FromFields(1, 1, 1).ToRoundTripString(), "0001-01-01T00:00:00.0000000");
}

TEST(DateTime, AnotherOffsetIsConvertedToTheLocalClock) {
    PinnedClock pinned("UTC-7");
    // 23:30 at -01:00 is 00:30 UTC on the 6th, which is 07:30 at +07:00.
    std::optional<DateTime> parsed = DateTime::ParseRoundTrip("2024-03-05T23:30:00.5000000-01:00");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->ToRoundTripString(), "2024-03-06T07:30:00.5000000+07:00");
    EXPECT_EQ(parsed->kind(), DateTime::Kind::Local);
}

TEST(DateTime, OnlyTheExactRoundTripFormParses) {
    const char* rejected[] = {
        "",
        "2024-03-05T00:00:01",                     // no fraction
        "2024-03-05T00:00:01.000000",              // six digits
        "2024-03-05T00:00:01.00000000",            // eight digits
        "2024-03-05 00:00:01.0000000",             // no T
        "2024-03-05T00:00:01.0000000Z",            // UTC marker
        "2024-03-05T00:00:01.0000000+7:00",        // one-digit hour
        "2024-03-05T00:00:01.0000000+07",          // no minutes
        "2024-03-05T00:00:01.0000000 ",            // trailing space
        "2024-02-30T00:00:01.0000000",             // no such day
        "2024-03-05T24:00:00.0000000",             // no such hour
        "0000-03-05T00:00:00.0000000",             // no year 0
        "2024-03-05T00:00:01.000000\xEF\xBC\x91",  // a full-width digit
        "5/3/2024 00:00:01",
    };
    for (const char* text : rejected) EXPECT_FALSE(DateTime::ParseRoundTrip(text)) << text;
}

TEST(DateTime, DifferenceComparesClockFaces) {
    PinnedClock pinned("UTC-7");
    pinned.SetNow(PinnedClock::Utc(2024, 3, 6, 3, 0, 1));  // 10:00:01 local
    DateTime claimDay = DateTime::FromFields(2024, 3, 5, 0, 0, 1);
    // From 00:00:01 on the 5th to 10:00:01 on the 6th is 34 hours. The offset of Now() plays no
    // part, as claimDay has none to set against it.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::hours>(DateTime::Now() - claimDay).count(), 34);
}

}  // namespace
}  // namespace game
