/*
 * Makes the folders declared in temporary_folder.h: mkdtemp under the system's temporary folder
 * gives each a new name, and the destructor removes the folder with everything in it.
 */
#include "support/temporary_folder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace merivane::testing {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "merivane-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so the string is handed over as a writable buffer,
    // and its new contents become the path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    return pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace merivane::testing
