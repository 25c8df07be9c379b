/*
 * Makes a uniquely named folder with mkdtemp and removes it with its contents.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <system_error>

namespace volleyn {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "volleyn-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    // Receives any failure to remove, as a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace volleyn
