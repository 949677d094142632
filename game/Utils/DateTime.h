#pragma once
// A calendar date and clock time to the 100 ns tick, with its round-trip text form (ISO 8601 with seven
// fraction digits). A local clock time carries the UTC offset in effect at that moment and writes it
// ("2024-03-05T14:07:09.1234567+07:00"); a value built from calendar fields is on no particular clock and
// writes none ("2024-03-05T00:00:01.0000000"). Years 1 to 9999.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class DateTime {
  public:
    enum class Kind { Unspecified, Local };
    // 100 ns.
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    // 0001-01-01T00:00:00, unspecified.
    DateTime() = default;
    static DateTime FromFields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // The local clock time now.
    static DateTime Now();
    // The local clock time at an instant.
    static DateTime LocalAt(std::chrono::system_clock::time_point instant);
    // The same from seconds and nanoseconds since 1970 UTC, as the system clock gives them: a
    // system_clock::time_point counts nanoseconds in 64 bits and runs out in 2262. Instants outside
    // years 1 to 9999 read as the nearest end of that range.
    static DateTime LocalAtUnix(int64_t seconds, int64_t nanoseconds = 0);
    // Tests pin the wall clock; an empty function restores the system clock.
    static void SetWallClock(WallClock clock);

    Kind kind() const { return kind_; }
    // Ticks since 0001-01-01T00:00:00 on this value's own clock.
    int64_t ticks() const { return ticks_; }
    // Minutes east of UTC; 0 unless local.
    int utcOffsetMinutes() const { return offsetMinutes_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    std::string ToRoundTripString() const;
    // Exactly the round-trip form, ASCII digits only: "yyyy-MM-ddTHH:mm:ss.fffffff", optionally followed by
    // "+hh:mm" or "-hh:mm". A value with an offset is converted to this machine's local clock.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

    // Clock-face difference, ignoring offsets (a local and an unspecified value compare by their fields).
    friend Ticks operator-(const DateTime& a, const DateTime& b) { return Ticks(a.ticks_ - b.ticks_); }
    bool operator==(const DateTime&) const = default;

  private:
    DateTime(int64_t ticks, Kind kind, int offsetMinutes)
        : ticks_(ticks), kind_(kind), offsetMinutes_(offsetMinutes) {}
    std::chrono::year_month_day Date() const;

    int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
    int offsetMinutes_ = 0;
};

}  // namespace game
