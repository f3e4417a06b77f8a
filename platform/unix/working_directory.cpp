/*
 * Makes paths absolute, changes the working directory and tells whether two names mean one file. A
 * relative path must go through AbsolutePath() before EnterDirectory() to keep its meaning.
 */
#include "platform/working_directory.h"

#include <sys/stat.h>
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

bool NamesSameFile(const std::string& a, const std::string& b) {
    struct stat first, second;
    // stat follows symbolic links, so links to one file match by device and inode.
    if (stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    // Used when either stat fails, as for a file not yet created: "x/../new" and "new" match even
    // if neither x nor new exists.
    const auto place = [](const std::string& path, std::filesystem::path& placed) {
        std::error_code failure;
        placed = std::filesystem::weakly_canonical(std::filesystem::absolute(path, failure), failure);
        return !failure;
    };
    std::filesystem::path left, right;
    return place(a, left) && place(b, right) && left == right;
}
