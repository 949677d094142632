#include "game/ServicesManager/ServicesManager.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/Utils/DateTime.h"

namespace game {
namespace {

// "yyyy-MM-dd" with ASCII digits, as it is stored.
std::optional<DateTime> ParseDate(const std::string& text) {
    int fields[3] = {0, 0, 0};
    const size_t widths[3] = {4, 2, 2};
    size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && (at >= text.size() || text[at++] != '-')) return std::nullopt;
        const char* begin = text.data() + at;
        const char* end = begin + widths[i];
        if (at + widths[i] > text.size()) return std::nullopt;
        auto [ptr, ec] = std::from_chars(begin, end, fields[i]);
        if (ec != std::errc() || ptr != end) return std::nullopt;
        at += widths[i];
    }
    if (at != text.size() || fields[0] < 1 || fields[1] < 1 || fields[1] > 12 || fields[2] < 1 ||
        fields[2] > 31)
        return std::nullopt;
    return DateTime::FromFields(fields[0], fields[1], fields[2]);
}

std::string FormatDate(const DateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year(), date.Month(), date.Day());
    return text;
}

}  // namespace

void ServicesManager::Start() {
    engine::Log::Info("Firebase initialized");
    isFirebaseInitialized = true;
}

void ServicesManager::Update() {
    ExecuteOnMainThread.RunAll();
}

void ServicesManager::TrackLevelCompletion(int levelNumber) {
    ExecuteOnMainThread.Enqueue([this, levelNumber] {
        const int days = GetDaySinceFirstPlay();
        engine::Log::Info("Logged: Level " + std::to_string(levelNumber) + " completed on day " +
                          std::to_string(days));
    });
}

int ServicesManager::GetDaySinceFirstPlay() {
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    const DateTime now = DateTime::Now();
    const std::string stored = store.GetString(kFirstPlayDateKey);
    if (stored.empty()) {
        store.SetString(kFirstPlayDateKey, FormatDate(now));
        return 0;
    }
    std::optional<DateTime> first = ParseDate(stored);
    if (!first) {
        engine::Log::Error(std::string("Stored value \"") + kFirstPlayDateKey + "\" is \"" + stored +
                           "\": expected a date yyyy-MM-dd; counting from today");
        return 0;
    }
    return static_cast<int>((now - *first) / std::chrono::days(1));
}

ENGINE_REGISTER_COMPONENT(ServicesManager)

}  // namespace game
