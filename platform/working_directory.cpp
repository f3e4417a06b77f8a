/*
 * Makes paths absolute and changes the current directory on POSIX systems; a path that cannot be
 * made absolute comes back as it was given.
 */
#include "platform/working_directory.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

std::string AbsolutePath(const std::string& path) {
    if (path.empty()) return path;
    std::error_code failure;
    const std::filesystem::path absolute = std::filesystem::absolute(path, failure);
    return failure ? path : absolute.string();
}

bool EnterDirectory(const std::string& path, std::string& error) {
    if (chdir(path.c_str()) == 0) return true;
    error = std::strerror(errno);
    return false;
}
