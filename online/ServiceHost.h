#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace orchard {

/// The game service's host as this build reaches it. The desktop's game service is a local
/// stand-in, so it is this machine.
inline constexpr std::string_view kDefaultServiceHost = "127.0.0.1";

/// The host under "serviceHost" in `root` (`online.json`); a missing key or a value that is no
/// text gives one error line and keeps `host`. Which hosts may be reached is for their users to
/// decide: the connectivity check pings only this machine's.
void ReadServiceHost(const nlohmann::json& root, std::string_view source, std::string& host);

}  // namespace orchard
