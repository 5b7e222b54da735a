/*
 * Matches names exactly, in lower case, so "iOS" or "Android" gives nullopt.
 */
#include "online/OnlineOptions.h"

namespace orchard {

std::optional<PlatformKind> ParsePlatformKind(std::string_view name) {
    if (name == "android") return PlatformKind::Android;
    if (name == "ios") return PlatformKind::IOS;
    return std::nullopt;
}

}  // namespace orchard
