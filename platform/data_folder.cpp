/*
 * Turns data file names into paths under a folder kept here for the whole program, and words the
 * message when a file is missing. SetDataFolder must run before the first path is asked for, or
 * that path is relative to the current directory.
 */
#include "platform/data_folder.h"

#include <filesystem>

#include "platform/printable_text.h"
#include "platform/utf8_path.h"

namespace {
std::string dataFolder;
std::string dataFolderNamedBy;
}   // namespace

void SetDataFolder(const std::string& folder, const std::string& namedBy) {
    dataFolder = folder;
    dataFolderNamedBy = namedBy;
}

std::string DataFilePath(const std::string& name) {
    return dataFolder.empty() ? name : Utf8FromPath(PathFromUtf8(dataFolder) / PathFromUtf8(name));
}

std::string WhereDataFileWasLookedFor(const std::string& name) {
    std::error_code error;
    const std::filesystem::path path = PathFromUtf8(DataFilePath(name));
    // The link itself is examined, so a dangling link counts as being there.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, error))) return "";
    const std::filesystem::path folder = std::filesystem::absolute(path, error).parent_path();
    return ": it is not in " + QuotedForMessage(Utf8FromPath(folder)) + " (" +
           (dataFolderNamedBy.empty() ? "--data DIR names the folder of the data files"
                                      : QuotedForMessage(dataFolderNamedBy)) +
           ")";
}

std::string InstalledDataFolder(const std::string& fromProgram) {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "";
    // Normalised as text: a program in /usr/bin and "../share/x" give "/usr/share/x".
    return Utf8FromPath((program.parent_path() / PathFromUtf8(fromProgram)).lexically_normal());
}
