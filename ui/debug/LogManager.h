#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/scene/Singleton.h"

namespace orchard {

/// One line of the engine's log.
struct LogElement {
    engine::LogLevel Type = engine::LogLevel::Information;
    std::string Text;
};

/// Keeps the engine's log lines of the run for the debug tools' log panel, from the moment it
/// wakes: the newest `kCapacity` of them, oldest first, so a long run does not grow without end.
class LogManager : public engine::Singleton<LogManager> {
public:
    static constexpr std::size_t kCapacity = 2000;

    [[nodiscard]] const std::deque<LogElement>& LogElements() const { return logElements_; }

protected:
    void OnSingletonAwake() override;
    void OnSingletonDestroy() override;

private:
    void OnLogLine(engine::LogLevel level, std::string_view line);

    std::deque<LogElement> logElements_;
};

}  // namespace orchard
