#pragma once
// The local date of the first tracked level completion, stored as "yyyy-MM-dd" under "first_play_date",
// and the whole days since its midnight.
#include <optional>
#include <string>

namespace game {

class FirstPlayDate {
  public:
    static constexpr const char* kKey = "first_play_date";

    // Stores today on the first call (answering 0); later, the whole days from that date's midnight to now.
    static int DaysSinceFirstPlay();
    // "2024-03-05" -> year, month, day; null unless the text is exactly a valid date in that form.
    struct Date {
        int year, month, day;
    };
    static std::optional<Date> Parse(const std::string& text);
};

}  // namespace game
