#pragma once
// Pins the local time zone (a POSIX TZ rule, no zone database needed) and the wall clock for one test.
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <optional>
#include <string>

#include "game/Utils/DateTime.h"

namespace game::test {

class PinnedClock {
  public:
    // "UTC-7" is seven hours east of UTC, "XST+3:30" three and a half hours west.
    explicit PinnedClock(const char* zone) {
        if (const char* tz = getenv("TZ")) previousZone_ = tz;
        SetZone(zone);
    }
    ~PinnedClock() {
        if (previousZone_)
            setenv("TZ", previousZone_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        DateTime::SetWallClock({});
    }
    PinnedClock(const PinnedClock&) = delete;
    PinnedClock& operator=(const PinnedClock&) = delete;

    static void SetZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    // UTC instant from calendar fields and 100 ns ticks.
    static std::chrono::system_clock::time_point Utc(int y, unsigned m, unsigned d, int hour, int minute,
                                                     int second, int ticks = 0) {
        using namespace std::chrono;
        sys_days day = year(y) / month(m) / std::chrono::day(d);
        return system_clock::time_point(
            duration_cast<system_clock::duration>(day.time_since_epoch() + hours(hour) + minutes(minute) +
                                                  seconds(second) + DateTime::Ticks(ticks)));
    }
    void SetNow(std::chrono::system_clock::time_point now) {
        DateTime::SetWallClock([now] { return now; });
    }

  private:
    std::optional<std::string> previousZone_;
};

}  // namespace game::test
