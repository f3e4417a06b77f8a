#include "platform/user_folders.h"

#include <cstdlib>
#include <filesystem>

#include "platform/utf8_path.h"

namespace {

EnvironmentLookup environmentLookup = nullptr;

// A variable's value as a path: from the lookup a test handed in, else from
// the process's own environment, in UTF-8 on Windows too (its narrow getenv
// would give the ANSI code page's letters).
std::filesystem::path EnvironmentPath(const char* name) {
    if (environmentLookup) {
        const char* text = environmentLookup(name);
        return text ? PathFromUtf8(text) : std::filesystem::path();
    }
#ifdef _WIN32
    const std::wstring wideName(name, name + std::char_traits<char>::length(name));
    const wchar_t* wide = _wgetenv(wideName.c_str());
    return wide ? std::filesystem::path(wide) : std::filesystem::path();
#else
    const char* text = std::getenv(name);
    return text ? PathFromUtf8(text) : std::filesystem::path();
#endif
}

// A variable's value when it names an absolute path, as the XDG rules ask.
std::string AbsoluteFromEnvironment(const char* name) {
    const std::filesystem::path value = EnvironmentPath(name);
    return value.is_absolute() ? Utf8FromPath(value) : "";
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
    // Without a home folder the result stays empty and does not become "/.config".
    if (folder.empty() && !HomeFolder().empty()) folder = HomeFolder() + "/.config";
    return folder;
#endif
}

std::string UserPicturesFolder() {
    std::string folder = AbsoluteFromEnvironment("XDG_PICTURES_DIR");
    std::error_code error;
    // A folder named there that is not (or no longer) there holds no picture.
    if (!folder.empty() && !std::filesystem::is_directory(PathFromUtf8(folder), error)) folder.clear();
    if (folder.empty() && !HomeFolder().empty()) {
        const std::filesystem::path pictures = PathFromUtf8(HomeFolder()) / "Pictures";
        if (std::filesystem::is_directory(pictures, error)) folder = Utf8FromPath(pictures);
    }
    return folder;
}

std::string LauncherPlayDirectory() { return AbsoluteFromEnvironment("ZORVEX_LAUNCHER_DIRECTORY"); }

std::string LauncherDataFolder() { return AbsoluteFromEnvironment("ZORVEX_LAUNCHER_DATA"); }

void ReadUserFoldersFrom(EnvironmentLookup lookup) { environmentLookup = lookup; }
