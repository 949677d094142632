#pragma once
// Engine log: plain text lines "[time] LEVEL message" to stderr and, optionally, a file.
// Tests capture lines and search them. Lines below the chosen level (Info unless set) are dropped.
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    // What a headless run would otherwise not show (the sounds played); build the text only when
    // Enabled(LogLevel::Debug), as these calls sit on paths that run every frame.
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static void SetLevel(LogLevel lowest);
    static LogLevel level();
    static bool Enabled(LogLevel level) { return level >= Log::level(); }
    // "debug", "info", "warning" or "error".
    static std::optional<LogLevel> ParseLevel(std::string_view name);

    // Also append every line to this file (empty path: stop).
    static bool SetFile(const std::string& path);
    // Silence stderr (benchmarks, tools); lines still reach the file and captures.
    static void SetQuiet(bool quiet);
    // Source of the "[time]" stamp; seconds since start by default.
    static void SetClock(std::function<double()> clock);
};

// Collects every line written while it lives (thread-safe). Used by tests.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear();

  private:
    friend class Log;
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

}  // namespace engine
