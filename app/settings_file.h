#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"

// The player's settings file, zorvex.conf in the zorvex folder of the desktop's
// settings folder (~/.config/zorvex/zorvex.conf): plain "key = value" lines named
// as the command line's long options (window, scale, soundfont, directory, data,
// music-volume, sound-volume), a switch taking "yes" or "no"; blank lines and
// lines starting with '#' are skipped. The command line overrides it, and the
// game writes it only when --save-settings asks.

// Where the file is; "" when the environment names no settings folder.
std::string SettingsFilePath();

// Applies the lines of `text` to `options`, noting in its settingLines the
// line behind each setting taken. A bad line is named in one line of
// `complaints` (the file's name and the line's number first, every byte of
// the file quoted) and ignored. A byte-order mark before the first line is skipped.
void ApplySettings(std::string_view text, const std::string& fileName, CommandLineOptions& options,
                   std::vector<std::string>& complaints);

// The file's lines for the settings among `given`, paths made absolute.
std::string SettingsText(const std::vector<GivenOption>& given);

// "FILE:LINE" of the settings file's line that gave the option `name` (no
// "--") in `options`; "" when the command line or nothing did.
std::string SettingLine(const CommandLineOptions& options, const char* name);

// Reads the settings file, if there is one, into `options`, saying on stderr
// what it cannot use.
void LoadSettingsFile(CommandLineOptions& options);
// Writes `text` as the whole settings file (through a link there only to a
// regular file of the player's own); false, said on stderr, when it cannot be
// written, and then nothing was.
bool SaveSettingsFile(const std::string& text);
