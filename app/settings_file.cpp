/*
 * Turns a text of "key = value" lines into command-line options and writes such a text back.
 * Loading reads the file whole, looks each key up with FindOption and passes the value to that
 * option's apply, so a bad line costs one complaint and the rest still count. The line behind each
 * accepted setting goes into settingLines, where SettingLine finds it for later messages. Saving
 * takes the text SettingsText built and replaces the file with it.
 */
#include "app/settings_file.h"

#include <cstdio>
#include <filesystem>

#include "platform/atomic_file.h"
#include "platform/data_file.h"
#include "platform/place_names.h"
#include "platform/printable_text.h"
#include "platform/user_folders.h"
#include "platform/utf8_path.h"
#include "platform/working_directory.h"

namespace {

// A settings file is a few lines; anything larger is not one.
constexpr std::size_t MaxSettingsBytes = 64 * 1024;
// Editors on some desktops begin a UTF-8 file with it.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
    // A carriage return counts as blank, so a file with Windows line ends gives the same values.
    // In " scale = 2\r" the first kept character is at 1 and the last at 9, which makes 9
    // characters.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// What the line's value gives the option's apply; false when it cannot be used.
bool ArgumentFor(const CommandLineOption& option, std::string_view value, std::string& argument) {
    // An option's argument is a C string, as on the command line: a NUL would cut it short.
    if (value.find('\0') != value.npos) return false;
    if (option.argument) {
        argument = value;
        return !value.empty();
    }
    if (value != "yes" && value != "no") return false;
    argument = value == "yes" ? "" : "no";
    return true;
}

bool IsPath(const CommandLineOption& option) {
    // A switch has a null argument, and a string_view must not be built from a null pointer.
    const std::string_view kind = option.argument ? option.argument : "";
    return kind == "FILE" || kind == "DIR";
}

// Where the settings are written: the settings file, or the file a link
// there leads to when that is a regular file of the player's own; false,
// with `error` saying why, for a link to anything else.
bool SettingsFileTarget(const std::string& path, std::string& target, std::string& error) {
    const LinkedFile linked = FileBehindLinks(path);
    target = linked.file;
    if (linked.fault == LinkFollowed) return true;
    error = "it is a link to " + QuotedForMessage(target) + ", which is not a regular file of yours";
    return false;
}

}   // namespace

std::string SettingsFilePath() {
    const std::string folder = UserConfigFolder();
    return folder.empty() ? "" : Utf8FromPath(PathFromUtf8(folder) / "zorvex" / "zorvex.conf");
}

void ApplySettings(std::string_view text, const std::string& fileName, CommandLineOptions& options,
                   std::vector<std::string>& complaints) {
    // Left in, the mark would stick to the first line, and its key or '#' would not be recognised.
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text = end == text.npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank lines and comments are skipped, so the number matches what an
        // editor shows.
        ++number;
        if (line.empty() || line.front() == '#') continue;
        const std::string lineName = fileName + ":" + std::to_string(number);
        const std::string where = QuotedForMessage(lineName) + ": ";
        // The first '=' splits the line, so a value may hold more of them: "data = a=b" gives the
        // key "data" and the value "a=b".
        const size_t equals = line.find('=');
        if (equals == line.npos) {
            complaints.push_back(where + "not a \"key = value\" line (ignored)");
            continue;
        }
        const std::string key(Trimmed(line.substr(0, equals)));
        const std::string_view value = Trimmed(line.substr(equals + 1));
        const CommandLineOption* option = FindOption(key);
        std::string argument;
        // Each test relies on the one before: option may be null, and ArgumentFor must fill
        // argument before apply sees it. When a key comes twice, the later accepted line is
        // applied last and replaces the earlier one in settingLines.
        if (!option || !option->setting)
            complaints.push_back(where + "'" + QuotedForMessage(key) + "' is not a setting (ignored)");
        else if (!ArgumentFor(*option, value, argument) || !option->apply(options, argument.c_str()))
            complaints.push_back(where + "'" + key + "' cannot be '" + QuotedForMessage(value) + "' (ignored)");
        else
            options.settingLines[option->name] = lineName;
    }
}

std::string SettingsText(const std::vector<GivenOption>& given) {
    std::string text = "# Zorvex settings: the command line's long options, \"key = value\".\n";
    for (const GivenOption& entry : given) {
        if (!entry.option->setting) continue;
        text += entry.option->name;
        text += " = ";
        // A switch goes back to the words ArgumentFor accepts. A path is made absolute because a
        // relative one would point elsewhere when the game is next started from another folder.
        if (!entry.option->argument)
            text += entry.argument == "no" ? "no" : "yes";
        else
            text += IsPath(*entry.option) ? AbsolutePath(entry.argument) : entry.argument;
        text += '\n';
    }
    return text;
}

std::string SettingLine(const CommandLineOptions& options, const char* name) {
    const auto line = options.settingLines.find(name);
    return line == options.settingLines.end() ? "" : line->second;
}

void LoadSettingsFile(CommandLineOptions& options) {
    const std::string path = SettingsFilePath();
    if (path.empty()) return;
    // No file, or a folder this user may not look into (a HOME of another's): no settings.
    std::error_code error;
    if (!std::filesystem::exists(PathFromUtf8(path), error)) return;
    std::vector<uint8_t> bytes;
    const DataFileFault fault = ReadDataFile(path.c_str(), MaxSettingsBytes, bytes);
    if (fault != DataFileReadOk) {
        std::fprintf(stderr, "zorvex: the settings file %s %s; playing without it\n", QuotedForMessage(path).c_str(),
                     DescribeDataFileFault(fault));
        return;
    }
    std::vector<std::string> complaints;
    ApplySettings(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path, options,
                  complaints);
    for (const std::string& complaint : complaints) std::fprintf(stderr, "zorvex: %s\n", complaint.c_str());
}

bool SaveSettingsFile(const std::string& text) {
    const std::string path = SettingsFilePath();
    // This reason stands only when path is empty, as the && then skips the link check; the later
    // steps get the same string for reasons of their own.
    std::string error = std::string("no settings folder (") + NoSettingsFolderReason + ")";
    std::string target;
    if (!path.empty() && SettingsFileTarget(path, target, error)) {
        std::error_code failure;
        // The folder is the target's, which a link may have put somewhere else. A failure is not
        // looked at here: without the folder the write below fails and reports it.
        std::filesystem::create_directories(PathFromUtf8(target).parent_path(), failure);
        if (ReplaceFileContents(target, text.data(), text.size(), error)) {
            std::fprintf(stderr, "zorvex: settings saved to %s\n", QuotedForMessage(path).c_str());
            return true;
        }
    }
    std::fprintf(stderr, "zorvex: cannot save the settings%s%s: %s; nothing was saved\n", path.empty() ? "" : " to ",
                 QuotedForMessage(path).c_str(), error.c_str());
    return false;
}
