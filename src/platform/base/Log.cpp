/*
 * Builds log lines and delivers them to a replaceable sink. The four level methods of Log pick a
 * channel and level and go through the private Write, which copies the text into a LogLine and
 * passes it to the current sink. The console sink prints it, while the memory sink stores it under
 * its own mutex.
 */
#include "platform/base/Log.hpp"

#include <cstdio>

namespace platform {

void ConsoleLogSink::Write(const LogLine& line) {
    if (line.channel == LogChannel::Game) {
        std::fprintf(stdout, "%s\n", line.text.c_str());
        // Stdout is usually buffered when redirected, so without the flush game lines could show
        // up long after diagnostics written later to stderr.
        std::fflush(stdout);
        return;
    }
    const char* level = line.level == LogLevel::Error     ? "error"
                        : line.level == LogLevel::Warning ? "warning"
                                                          : "info";
    std::fprintf(stderr, "[engine %s] %s\n", level, line.text.c_str());
}

void MemoryLogSink::Write(const LogLine& line) {
    std::lock_guard lock(mutex);
    lines.push_back(line);
}

std::vector<std::string> MemoryLogSink::Lines(LogChannel channel) const {
    std::lock_guard lock(mutex);
    std::vector<std::string> out;
    for (const auto& line : lines) {
        if (line.channel == channel) {
            out.push_back(line.text);
        }
    }
    return out;
}

std::vector<LogLine> MemoryLogSink::All() const {
    std::lock_guard lock(mutex);
    // The copy is made before the lock is released, so the caller can walk it while other threads
    // go on writing.
    return lines;
}

void MemoryLogSink::Clear() {
    std::lock_guard lock(mutex);
    lines.clear();
}

Log::Log() : sink(std::make_shared<ConsoleLogSink>()) {}
Log::Log(std::shared_ptr<LogSink> s) : sink(std::move(s)) {}

void Log::SetSink(std::shared_ptr<LogSink> s) {
    sink = std::move(s);
}

void Log::Game(std::string_view text) {
    Write(LogChannel::Game, LogLevel::Info, text);
}
void Log::Info(std::string_view text) {
    Write(LogChannel::Engine, LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogChannel::Engine, LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogChannel::Engine, LogLevel::Error, text);
}

void Log::WarningOnce(std::string_view key, std::string_view text) {
    {
        std::lock_guard lock(onceMutex);
        // Only the key decides: a second text under a known key is dropped. Keys stay remembered
        // across SetSink.
        if (!onceKeys.emplace(key).second) {
            return;
        }
    }
    // The inner block has released onceMutex by now, so a sink that itself calls WarningOnce does
    // not deadlock.
    Warning(text);
}

void Log::Write(LogChannel channel, LogLevel level, std::string_view text) {
    // With a null sink, lines are dropped silently.
    if (sink) {
        sink->Write(LogLine{channel, level, std::string(text)});
    }
}

} // namespace platform
