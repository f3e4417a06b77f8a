/*
 * Holds the wording for the settings and play folders and for a missing settings folder, picked at
 * compile time: one set for Windows, another for other systems.
 */
#include "platform/place_names.h"

#ifdef _WIN32
const char* const SettingsFilePlace = "%APPDATA%\\zorvex\\zorvex.conf\n(C:\\Users\\NAME\\AppData\\Roaming\\zorvex)";
const char* const NoSettingsFolderReason = "APPDATA is not set";
const char* const InstalledPlayPlace =
    "Started from the Start menu, the installed game plays in %LOCALAPPDATA%\\Zorvex.\n";
#else
const char* const SettingsFilePlace = "~/.config/zorvex/zorvex.conf (in\n$XDG_CONFIG_HOME when it is set)";
const char* const NoSettingsFolderReason = "neither XDG_CONFIG_HOME nor HOME is set";
const char* const InstalledPlayPlace = "";
#endif
