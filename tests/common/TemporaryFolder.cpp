/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it afterwards.
 */
#include "tests/common/TemporaryFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace orchard::testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orchard-test-XXXXXX").string();
    // mkdtemp writes the final name into pattern; on failure path_ stays empty and nothing is
    // removed.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace orchard::testing
