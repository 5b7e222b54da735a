/*
 * Listens to the engine's log between waking and destruction and copies each line, since the view
 * passed in need not outlive the call.
 */
#include "ui/debug/LogManager.h"

namespace orchard {

void LogManager::OnSingletonAwake() { engine::Log::OnLine().AddListener<&LogManager::OnLogLine>(this); }

void LogManager::OnSingletonDestroy() { engine::Log::OnLine().RemoveListener<&LogManager::OnLogLine>(this); }

void LogManager::OnLogLine(engine::LogLevel level, std::string_view line) {
    if (logElements_.size() == kCapacity) logElements_.pop_front();
    logElements_.push_back({level, std::string(line)});
}

}  // namespace orchard
