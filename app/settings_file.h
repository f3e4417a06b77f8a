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

// Applies the lines of `text` to `options`. A bad line is named in one line of
// `complaints` (the file's name and the line's number first) and ignored.
void ApplySettings(std::string_view text, const std::string& fileName, CommandLineOptions& options,
                   std::vector<std::string>& complaints);

// The file's lines for the settings among `given`, paths made absolute.
std::string SettingsText(const std::vector<GivenOption>& given);

// Reads the settings file, if there is one, into `options`, saying on stderr
// what it cannot use.
void LoadSettingsFile(CommandLineOptions& options);
// Writes the settings among `given` as the whole settings file; false, said
// on stderr, when it cannot be written.
bool SaveSettingsFile(const std::vector<GivenOption>& given);
