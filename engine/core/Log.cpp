/*
 * Formats each line once and hands it to stderr, the file and the live captures, all under one
 * mutex, so lines from different threads keep the same order everywhere. The level is checked
 * before that lock is taken. Captures register themselves on construction and keep their own
 * copies of the lines.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace engine {
namespace {

// Atomic and outside LogState, so a dropped message costs one load and no lock.
std::atomic<int> lowestLevel{static_cast<int>(LogLevel::Info)};

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool quiet = false;
    std::function<double()> clock;
    std::vector<LogCapture*> captures;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// Built on first use, so logging works during static initialisation too. The default clock counts
// from that moment.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "DEBUG";
        case LogLevel::Info:
            return "INFO";
        case LogLevel::Warning:
            return "WARNING";
        case LogLevel::Error:
            return "ERROR";
    }
    return "INFO";
}

}  // namespace

void Log::SetLevel(LogLevel lowest) {
    lowestLevel = static_cast<int>(lowest);
}

LogLevel Log::level() {
    return static_cast<LogLevel>(lowestLevel.load());
}

std::optional<LogLevel> Log::ParseLevel(std::string_view name) {
    if (name == "debug") return LogLevel::Debug;
    if (name == "info") return LogLevel::Info;
    if (name == "warning") return LogLevel::Warning;
    if (name == "error") return LogLevel::Error;
    return std::nullopt;
}

void Log::Write(LogLevel level, std::string_view message) {
    if (!Enabled(level)) return;
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The clock runs with the log mutex held, so it must not log or call the setters here: the
    // mutex is not recursive.
    double t = s.clock ? s.clock()
                       : std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%.3f] ", t);
    std::string line = std::string(stamp) + LevelName(level) + " " + std::string(message);
    if (!s.quiet) std::cerr << line << '\n';
    // Flushed line by line, so the file does not lag behind when the process dies.
    if (s.file.is_open()) s.file << line << '\n' << std::flush;
    // Lock order is log mutex, then capture mutex. The capture's readers take only their own, so
    // they cannot deadlock with this.
    for (LogCapture* capture : s.captures) {
        std::lock_guard captureLock(capture->mutex_);
        capture->lines_.push_back({level, std::string(message)});
    }
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The old file is closed first, so a failed open leaves no log file at all. An existing file
    // is appended to.
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

void Log::SetQuiet(bool quiet) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.quiet = quiet;
}

void Log::SetClock(std::function<double()> clock) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // An empty function brings back the default clock.
    s.clock = std::move(clock);
}

LogCapture::LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
}

LogCapture::~LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Needs the log mutex: a Write in progress finishes with this capture before its lines are
    // destroyed.
    std::erase(s.captures, this);
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

// Counts lines, not occurrences, and searches the bare message without stamp or level. An empty
// fragment matches every line.
int LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const LogLine& line : lines_)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
