/*
 * Sends a log line to the standard error stream, unless echo is off, and then to the listeners,
 * with both settings held in one process-wide state.
 */
#include "engine/log/Log.h"

#include <cstdio>

namespace engine {

namespace {

struct LogState {
    Event<LogLevel, std::string_view> onLine;
    bool echo = true;
};

LogState& State() {
    // Built on first use, so static initialisers elsewhere can log before main.
    static LogState state;
    return state;
}

}  // namespace

std::string_view NameOf(LogLevel level) {
    switch (level) {
        case LogLevel::Information: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view line) {
    LogState& state = State();
    if (state.echo) {
        // A string_view need not end in a null character, so the lengths are passed as int
        // precisions.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(NameOf(level).size()), NameOf(level).data(),
                     static_cast<int>(line.size()), line.data());
    }
    state.onLine.Invoke(level, line);
}

Event<LogLevel, std::string_view>& Log::OnLine() { return State().onLine; }

void Log::SetEchoToStandardError(bool echo) { State().echo = echo; }

}  // namespace engine
