/*
 * Values are held as one tick count on their own clock, and the calendar and clock fields are
 * worked out from it on demand. Now and LocalAt both end in LocalAtUnix, which limits the instant,
 * asks the C library for the zone offset and adds it to the UTC ticks. ParseRoundTrip reads what
 * ToRoundTripString writes, but moves a value with an offset into this machine's zone, so the
 * instant is kept while the fields and the offset may change. The replaceable wall clock is one
 * shared static that Now consults on each call.
 */
#include "game/Utils/DateTime.h"

#include <time.h>

#include <cassert>
#include <cstdio>

namespace game {
namespace {

using namespace std::chrono;

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999
const sys_days kFirstDay = sys_days(year(1) / January / 1);

// A function-local static is built on first use, so the clock can be set or read whatever the
// initialisation order of other globals.
DateTime::WallClock& WallClockSource() {
    static DateTime::WallClock clock;
    return clock;
}

// The date must be valid, which both callers test beforehand. 0001-01-01 gives 0 and the next day
// 864,000,000,000.
int64_t TicksOfDate(year_month_day date) {
    return (sys_days(date) - kFirstDay).count() * kTicksPerDay;
}

// UTC offset in effect at a UTC instant given in ticks since 0001-01-01, in seconds east of UTC.
long LocalOffsetSecondsAt(int64_t utcTicks) {
    int64_t unixTicks = utcTicks - (sys_days(year(1970) / January / 1) - kFirstDay).count() * kTicksPerDay;
    // Integer division cuts toward zero, so negative values are rounded down by hand: one tick
    // before 1970 gives -(1 + 9,999,999) / 10,000,000 = -1, the second that contains it, not 0.
    time_t seconds =
        static_cast<time_t>(unixTicks >= 0 ? unixTicks / kTicksPerSecond
                                           : -((-unixTicks + kTicksPerSecond - 1) / kTicksPerSecond));
    tm local{};
    // When the library cannot convert the instant, the offset counts as 0, that is UTC.
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

// Reads exactly `count` ASCII digits at `pos`.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int64_t& out) {
    if (pos + count > text.size()) return false;
    out = 0;
    for (size_t i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    // The position advances only on success; after a failure `out` may hold a partial number, so
    // callers must not use it.
    pos += count;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

DateTime DateTime::FromFields(int y, int m, int d, int hour, int minute, int second) {
    year_month_day date{year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))};
    // Preconditions of the caller, tested only in builds with assertions on. date.ok() also
    // refuses days such as 30 February.
    assert(y >= 1 && y <= 9999 && date.ok());
    assert(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60);
    // The seconds of a day reach at most 86,399, which fits an int; the 64-bit constant then
    // widens the product.
    int64_t ticks = TicksOfDate(date) + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond;
    return DateTime(ticks, Kind::Unspecified, 0);
}

DateTime DateTime::Now() {
    if (const WallClock& clock = WallClockSource()) return LocalAt(clock());
    // Read as seconds, not through system_clock::now(), whose nanoseconds wrap after 2262.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return LocalAtUnix(static_cast<int64_t>(now.tv_sec), static_cast<int64_t>(now.tv_nsec));
}

DateTime DateTime::LocalAt(system_clock::time_point instant) {
    const auto since = instant.time_since_epoch();
    // Rounds down, not toward zero, so the remainder is never negative: 0.25 s before 1970 becomes
    // -1 s and 750,000,000 ns.
    const auto whole = floor<seconds>(since);
    return LocalAtUnix(whole.count(), duration_cast<nanoseconds>(since - whole).count());
}

DateTime DateTime::LocalAtUnix(int64_t unixSeconds, int64_t nanos) {
    // In 64 bits: a day count may be a 32-bit int (it is in the browser build), and this product is not.
    const int64_t epochSeconds =
        static_cast<int64_t>((sys_days(year(1970) / January / 1) - kFirstDay).count()) * 86'400;
    // Keep a margin of a day at each end so the zone's offset cannot carry the value out of range.
    const int64_t lowest = -epochSeconds + 86'400,
                  highest = kMaxTicks / kTicksPerSecond - epochSeconds - 86'400;
    // The fraction is dropped with the clamp, so such instants all read alike: 0001-01-02T00:00:00
    // UTC at the low end, 9999-12-30T23:59:59 UTC at the high end.
    if (unixSeconds < lowest) unixSeconds = lowest, nanos = 0;
    if (unixSeconds > highest) unixSeconds = highest, nanos = 0;
    // Moves the origin from 1970 to year 1 and cuts the nanoseconds to whole ticks: 1,234 ns add
    // 12.
    const int64_t utcTicks = (unixSeconds + epochSeconds) * kTicksPerSecond + nanos / 100;
    long offset = LocalOffsetSecondsAt(utcTicks);
    // The ticks take the offset to the second, while the stored offset is in whole minutes.
    return DateTime(utcTicks + offset * kTicksPerSecond, Kind::Local, static_cast<int>(offset / 60));
}

void DateTime::SetWallClock(WallClock clock) {
    WallClockSource() = std::move(clock);
}

year_month_day DateTime::Date() const {
    return year_month_day(kFirstDay + days(ticks_ / kTicksPerDay));
}
int DateTime::Year() const {
    return static_cast<int>(Date().year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Date().month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Date().day()));
}
int DateTime::Hour() const {
    return static_cast<int>(ticks_ % kTicksPerDay / (3600 * kTicksPerSecond));
}
int DateTime::Minute() const {
    // An hour divides a day evenly, so the remainder within the hour can be taken straight from
    // the full count; Second does the same with the minute.
    return static_cast<int>(ticks_ % (3600 * kTicksPerSecond) / (60 * kTicksPerSecond));
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ % (60 * kTicksPerSecond) / kTicksPerSecond);
}

std::string DateTime::ToRoundTripString() const {
    // The longest text is 27 characters plus 6 for the offset, 33 with the terminator still to
    // come.
    char text[40];
    int fraction = static_cast<int>(ticks_ % kTicksPerSecond);
    int written = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07d", Year(), Month(),
                                Day(), Hour(), Minute(), Second(), fraction);
    if (kind_ == Kind::Local) {
        // The sign is printed apart from the digits. For -210 minutes, dividing the signed value
        // would give -3 and -30; the absolute value gives "-03:30".
        int offset = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
        std::snprintf(text + written, sizeof text - static_cast<size_t>(written), "%c%02d:%02d",
                      offsetMinutes_ < 0 ? '-' : '+', offset / 60, offset % 60);
    }
    return text;
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    size_t pos = 0;
    int64_t y, mo, d, h, mi, s, fraction;
    // The order of the operands is the format: each successful read moves `pos` on for the next,
    // and the first mismatch ends the chain.
    if (!ReadDigits(text, pos, 4, y) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, mo) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, d) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, h) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, mi) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, s) || !Expect(text, pos, '.') ||
        !ReadDigits(text, pos, 7, fraction))
        return std::nullopt;
    year_month_day date{year(static_cast<int>(y)), month(static_cast<unsigned>(mo)),
                        day(static_cast<unsigned>(d))};
    // Four digits cannot exceed 9999, so only the lower bound of the year needs a test. A leap
    // second written as 60 is refused.
    if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    int64_t ticks = TicksOfDate(date) + ((h * 60 + mi) * 60 + s) * kTicksPerSecond + fraction;
    if (pos == text.size()) return DateTime(ticks, Kind::Unspecified, 0);

    char sign = text[pos++];
    int64_t offsetHours, offsetMinutes;
    if ((sign != '+' && sign != '-') || !ReadDigits(text, pos, 2, offsetHours) || !Expect(text, pos, ':') ||
        !ReadDigits(text, pos, 2, offsetMinutes) || pos != text.size() || offsetHours > 14 ||
        offsetMinutes > 59)
        return std::nullopt;
    int64_t offsetTicks = (offsetHours * 60 + offsetMinutes) * 60 * kTicksPerSecond;
    // A "+" zone is ahead of UTC, so its offset is subtracted: 14:07 at +07:00 is 07:07 UTC.
    int64_t utcTicks = sign == '+' ? ticks - offsetTicks : ticks + offsetTicks;
    long localOffset = LocalOffsetSecondsAt(utcTicks);
    int64_t localTicks = utcTicks + localOffset * kTicksPerSecond;
    // Changing zones can push a value near either end out of the range of years; here that is a
    // parse failure, where LocalAtUnix would clamp.
    if (localTicks < 0 || localTicks > kMaxTicks) return std::nullopt;
    return DateTime(localTicks, Kind::Local, static_cast<int>(localOffset / 60));
}

}  // namespace game
