/*
 * Turns a failed check into one error line and returns, leaving recovery to the caller.
 */
#include "engine/core/Assert.h"

#include "engine/log/Log.h"

namespace engine {

void ReportAssertFailure(const char* condition, const char* howToFix, const char* file, int line) {
    Log::Error("Assertion failed: {0} ({1}:{2}). {3}", condition, file, line, howToFix);
}

}  // namespace engine
