#include "platform/user_folders.h"

#include <cstdlib>
#include <filesystem>

#include "platform/utf8_path.h"

namespace {

// A variable's value when it names an absolute path, as the XDG rules ask;
// in UTF-8 (Windows' narrow getenv would give the ANSI code page's letters).
std::string AbsoluteFromEnvironment(const char* name) {
#ifdef _WIN32
    const std::wstring wideName(name, name + std::char_traits<char>::length(name));
    const wchar_t* wide = _wgetenv(wideName.c_str());
    if (!wide || !*wide) return "";
    const std::filesystem::path value(wide);
#else
    const char* text = std::getenv(name);
    if (!text || !*text) return "";
    const std::filesystem::path value = PathFromUtf8(text);
#endif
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
    if (folder.empty() && !HomeFolder().empty()) folder = HomeFolder() + "/.config";
    return folder;
#endif
}

std::string UserPicturesFolder() {
    std::string folder = AbsoluteFromEnvironment("XDG_PICTURES_DIR");
    std::error_code error;
    if (folder.empty() && !HomeFolder().empty()) {
        const std::filesystem::path pictures = PathFromUtf8(HomeFolder()) / "Pictures";
        if (std::filesystem::is_directory(pictures, error)) folder = Utf8FromPath(pictures);
    }
    return folder;
}
