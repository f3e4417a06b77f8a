/*
 * Splits a path after its last separator and builds a hidden temporary name from the rest.
 */
#include "platform/temporary_names.h"

std::string DirectoryOf(const std::string& path, const char* separators) {
    // Matches any one of the characters.
    const std::size_t slash = path.find_last_of(separators);
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string TemporaryPrefix(const std::string& path, const char* separators) {
    return "." + path.substr(DirectoryOf(path, separators).size()) + ".tmp-";
}
