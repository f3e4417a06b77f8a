#include "tests/scratch_directory.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory(bool withGameData) : previous_(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "zorvex-test.XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    path_ = pattern;
    if (withGameData) {
        std::error_code ignored;
        for (const fs::directory_entry& entry : fs::directory_iterator(ZORVEX_DATA_DIR, ignored))
            fs::create_symlink(entry.path(), path_ / entry.path().filename(), ignored);
    }
    fs::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}
