#pragma once

#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/events/Event.h"

namespace engine {

enum class LogLevel { Information, Warning, Error };

/// The log: information, warning and error lines, written to the standard error stream and to
/// every listener. Development-only information lines (`DevInfo`) vanish from release builds.
class Log {
public:
    static void Write(LogLevel level, std::string_view line);

    template <typename... Args>
    static void Info(std::string_view pattern, const Args&... args) { Write(LogLevel::Information, Format(pattern, args...)); }
    template <typename... Args>
    static void Warning(std::string_view pattern, const Args&... args) { Write(LogLevel::Warning, Format(pattern, args...)); }
    template <typename... Args>
    static void Error(std::string_view pattern, const Args&... args) { Write(LogLevel::Error, Format(pattern, args...)); }

    /// An information line written only in development builds.
    template <typename... Args>
    static void DevInfo([[maybe_unused]] std::string_view pattern, [[maybe_unused]] const Args&... args) {
#if ORCHARD_DEVELOPMENT
        Write(LogLevel::Information, Format(pattern, args...));
#endif
    }

    /// Raised for every line, after it was written; the line is only valid during the call.
    static Event<LogLevel, std::string_view>& OnLine();

    /// Whether lines also go to the standard error stream (on by default; tests may quiet it).
    static void SetEchoToStandardError(bool echo);
};

[[nodiscard]] std::string_view NameOf(LogLevel level);

}  // namespace engine
