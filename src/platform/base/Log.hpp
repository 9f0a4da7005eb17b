#pragma once
// The debug log. Two channels: the game's own informational lines, written exactly as the game
// words them, and the engine's diagnostics (warnings, mended data, refused files).
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogChannel { Game, Engine };
enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogChannel channel = LogChannel::Game;
    LogLevel level = LogLevel::Info;
    std::string text;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogLine& line) = 0;
};

// Writes game lines to stdout and diagnostics to stderr.
class ConsoleLogSink final : public LogSink {
public:
    void Write(const LogLine& line) override;
};

// Keeps every line, for tests and for the in-game console.
class MemoryLogSink final : public LogSink {
public:
    void Write(const LogLine& line) override;
    std::vector<std::string> Lines(LogChannel channel) const;
    std::vector<LogLine> All() const;
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

class Log {
public:
    Log();
    explicit Log(std::shared_ptr<LogSink> sink);

    void SetSink(std::shared_ptr<LogSink> sink);

    // A line of the game's own, exactly as given.
    void Game(std::string_view text);

    // Engine diagnostics.
    void Info(std::string_view text);
    void Warning(std::string_view text);
    void Error(std::string_view text);
    // Logs a warning only the first time this key is seen.
    void WarningOnce(std::string_view key, std::string_view text);

private:
    void Write(LogChannel channel, LogLevel level, std::string_view text);

    std::shared_ptr<LogSink> sink;
    std::mutex onceMutex;
    std::set<std::string, std::less<>> onceKeys;
};

} // namespace platform
