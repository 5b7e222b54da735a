#pragma once

#include <optional>
#include <string_view>

namespace sdk {

/// How the stand-in's ad network answers: every load fills, no load fills, or loads fill and
/// every show fails (banners, which have no show of their own to fail, get no fill).
enum class AdFill { Fill, NoFill, Fail };

/// "fill", "nofill" or "fail", as the runner's `--ads` spells them.
[[nodiscard]] std::optional<AdFill> ParseAdFill(std::string_view name);

}  // namespace sdk
