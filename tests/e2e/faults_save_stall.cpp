// Preloaded into a save of the high scores by the kill-during-save test. When the high-score
// save reaches the step named by ZORVEX_STALL_AT (fsync: the new table written,
// not flushed; rename: flushed, not yet in place; renamed: in place, the
// directory not flushed), the game creates the file ZORVEX_STALL_MARK and
// stops there until it is killed.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The table or the hidden temporary a save writes it to first.
bool IsTableFile(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    std::size_t name = slash == std::string::npos ? 0 : slash + 1;
    if (path.compare(name, 1, ".") == 0) ++name;
    return path.compare(name, 10, "Zorvex.ten") == 0;
}

void StallAt(const char* step) {
    const char* at = std::getenv("ZORVEX_STALL_AT");
    if (!at || std::strcmp(at, step) != 0) return;
    if (const char* mark = std::getenv("ZORVEX_STALL_MARK")) {
        const int fd = open(mark, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) close(fd);
    }
    for (;;) pause();
}

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}   // namespace

extern "C" int fsync(int fd) {
    static const auto real = Next<int (*)(int)>("fsync");
    char path[4096];
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
    if (length > 0 && IsTableFile(std::string(path, static_cast<std::size_t>(length)))) StallAt("fsync");
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
    static const auto real = Next<int (*)(const char*, const char*)>("rename");
    const bool table = IsTableFile(to);
    if (table) StallAt("rename");
    const int result = real(from, to);
    if (table) StallAt("renamed");
    return result;
}
