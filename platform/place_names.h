#pragma once

// The places the game keeps the player's files, worded as the player's own
// system names them, for --help and the messages.

// The settings file, e.g. "~/.config/zorvex/zorvex.conf (in\n$XDG_CONFIG_HOME
// when it is set)": a line break where --help wraps it.
extern const char* const SettingsFilePlace;

// Why there is no settings folder, e.g. "neither XDG_CONFIG_HOME nor HOME is set".
extern const char* const NoSettingsFolderReason;

// Where an installed game started from the system's menu plays, as a line of
// --help; "" where the launcher's own help says it.
extern const char* const InstalledPlayPlace;
