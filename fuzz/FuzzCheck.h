#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/log/Log.h"

namespace orchard::testing {

/// Stops the run when a property does not hold, naming it; libFuzzer keeps the input that broke
/// it as it keeps one that crashed.
inline void Require(bool holds, std::string_view property) {
    if (holds) return;
    std::fprintf(stderr, "Broken: %.*s\n", static_cast<int>(property.size()), property.data());
    std::abort();
}

/// Keeps the game's log off the standard error stream: a run reads millions of faulty inputs,
/// and libFuzzer's lines are the ones to read.
inline void QuietLog() { engine::Log::SetEchoToStandardError(false); }

}  // namespace orchard::testing
