#include "tests/scratch_directory.h"

#include <cstdio>
#include <cstdlib>
#include <random>

#include "build_paths.h"

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory(bool withGameData) : previous_(fs::current_path()) {
    // A new directory of a random name: creating it fails when the name is taken.
    std::random_device random;
    std::error_code failure;
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = fs::temp_directory_path() / ("zorvex-test." + std::to_string(random()));
        if (fs::create_directory(path_, failure)) break;
        path_.clear();
    }
    if (path_.empty()) {
        std::fprintf(stderr, "cannot make a scratch directory: %s\n", failure.message().c_str());
        std::abort();
    }
    if (withGameData) {
        // Copied where the system makes no links (Windows without the privilege).
        for (const fs::directory_entry& entry : fs::directory_iterator(ZORVEX_DATA_DIR, failure)) {
            std::error_code noLink;
            fs::create_symlink(entry.path(), path_ / entry.path().filename(), noLink);
            if (noLink) fs::copy_file(entry.path(), path_ / entry.path().filename(), failure);
        }
    }
    fs::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}
