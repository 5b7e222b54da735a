/*
 * Lets a test check what the code under test logged. While a capture lives it listens to the log's
 * line event and sorts each line into a list by its level; lines logged before it was made are not
 * in them.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace orchard::testing {

/// Collects the log's lines by level while it lives, and keeps all lines off the standard error stream.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetEchoToStandardError(false);
        engine::Log::OnLine().AddListener<&LogCapture::OnLine>(this);
    }
    // The log holds this object's address as its listener; a copy would not be registered, yet its
    // destructor would still turn the echo back on.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() {
        engine::Log::OnLine().RemoveListener<&LogCapture::OnLine>(this);
        engine::Log::SetEchoToStandardError(true);
    }

    [[nodiscard]] const std::vector<std::string>& Errors() const { return errors_; }
    [[nodiscard]] const std::vector<std::string>& Warnings() const { return warnings_; }
    [[nodiscard]] const std::vector<std::string>& Infos() const { return infos_; }

private:
    void OnLine(engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors_.emplace_back(line);
        if (level == engine::LogLevel::Warning) warnings_.emplace_back(line);
        if (level == engine::LogLevel::Information) infos_.emplace_back(line);
    }

    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    std::vector<std::string> infos_;
};

}  // namespace orchard::testing
