#include "platform/user_folders.h"

#include <cstdlib>
#include <filesystem>

namespace {

EnvironmentLookup environmentLookup = nullptr;

// A variable's value when it names an absolute path, as the XDG rules ask.
std::string AbsoluteFromEnvironment(const char* name) {
    const char* value = environmentLookup ? environmentLookup(name) : std::getenv(name);
    if (!value || !*value || !std::filesystem::path(value).is_absolute()) return "";
    return value;
}

std::string HomeFolder() {
#ifdef _WIN32
    return AbsoluteFromEnvironment("USERPROFILE");
#else
    return AbsoluteFromEnvironment("HOME");
#endif
}

}   // namespace

std::string UserConfigFolder() {
#ifdef _WIN32
    return AbsoluteFromEnvironment("APPDATA");
#else
    std::string folder = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
    if (folder.empty() && !HomeFolder().empty()) folder = HomeFolder() + "/.config";
    return folder;
#endif
}

std::string UserPicturesFolder() {
    std::string folder = AbsoluteFromEnvironment("XDG_PICTURES_DIR");
    std::error_code error;
    // A folder named there that is not (or no longer) there holds no picture.
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) folder.clear();
    if (folder.empty() && !HomeFolder().empty()) {
        const std::filesystem::path pictures = std::filesystem::path(HomeFolder()) / "Pictures";
        if (std::filesystem::is_directory(pictures, error)) folder = pictures.string();
    }
    return folder;
}

std::string LauncherPlayDirectory() { return AbsoluteFromEnvironment("ZORVEX_LAUNCHER_DIRECTORY"); }

std::string LauncherDataFolder() { return AbsoluteFromEnvironment("ZORVEX_LAUNCHER_DATA"); }

void ReadUserFoldersFrom(EnvironmentLookup lookup) { environmentLookup = lookup; }
