/*
 * Counts days from a date kept in the preferences, which the first call writes. Reading is strict:
 * text that does not parse is replaced by today's date, so later calls count from there.
 */
#include "game/ServicesManager/FirstPlayDate.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceConversion.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/Utils/DateTime.h"

namespace game {
namespace {

std::string Today() {
    DateTime now = DateTime::Now();
    char text[16];
    // Zero padding gives the ten characters that Parse insists on.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", now.Year(), now.Month(), now.Day());
    return text;
}

}  // namespace

std::optional<FirstPlayDate::Date> FirstPlayDate::Parse(const std::string& text) {
    // The length is tested first, which keeps the fixed indexes below in range.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    // With digits alone left, std::stoi cannot throw or accept a sign or space.
    for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    Date d{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2))};
    std::chrono::year_month_day ymd{std::chrono::year(d.year),
                                    std::chrono::month(static_cast<unsigned>(d.month)),
                                    std::chrono::day(static_cast<unsigned>(d.day))};
    // The calendar check refuses 2023-02-29 but accepts year 0, hence the separate test.
    if (!ymd.ok() || d.year < 1) return std::nullopt;
    return d;
}

int FirstPlayDate::DaysSinceFirstPlay() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    std::string stored = prefs.GetString(kKey, "");
    std::optional<Date> date = stored.empty() ? std::nullopt : Parse(stored);
    if (!date) {
        if (!stored.empty())
            engine::Log::Warning(std::string(kKey) + " " + engine::PreferenceConversion::Quoted(stored) +
                                 " is not a date; expected yyyy-MM-dd, so the count starts again today");
        prefs.SetString(kKey, Today());
        return 0;
    }
    DateTime midnight = DateTime::FromFields(date->year, date->month, date->day);
    auto elapsed = DateTime::Now() - midnight;
    // Part days are dropped: 47 hours after that midnight still gives 1.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(elapsed).count());
}

}  // namespace game
