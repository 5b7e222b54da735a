#pragma once

#include <cstdlib>
#include <filesystem>

namespace orchard::testing {

/// The project's root folder: as CTest passes it, or else found from this file's own place.
inline std::filesystem::path SourceDir() {
    if (const char* dir = std::getenv("ORCHARD_SOURCE_DIR")) return dir;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

}  // namespace orchard::testing
