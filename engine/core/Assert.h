#pragma once

namespace engine {
[[gnu::cold]] void ReportAssertFailure(const char* condition, const char* howToFix, const char* file, int line);
}

/// Checks an invariant. A failure writes one error line that says how to fix the problem; the
/// caller then backs out safely (`ORCHARD_ASSERT(x, "...") ; if (!x) return;` or the combined
/// form `if (!ORCHARD_CHECK(x, "...")) return;`).
#define ORCHARD_ASSERT(condition, howToFix) \
    ((condition) ? (void)0 : ::engine::ReportAssertFailure(#condition, howToFix, __FILE__, __LINE__))

/// As ORCHARD_ASSERT, and yields whether the condition held.
#define ORCHARD_CHECK(condition, howToFix) \
    ((condition) ? true : (::engine::ReportAssertFailure(#condition, howToFix, __FILE__, __LINE__), false))
