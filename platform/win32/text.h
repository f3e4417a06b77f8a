#pragma once
#include <string>

// Windows takes file names in UTF-16 through its wide calls; the game keeps
// them in UTF-8, as SDL hands over the command line.

std::wstring WideText(const std::string& utf8);
std::string Utf8Text(const std::wstring& wide);
// The system's message for the error code `code` (GetLastError), in one line.
std::string SystemErrorText(unsigned long code);
// The errno value nearest to the system's error `code`: ENOENT for a missing
// file or folder, EACCES for one refused or in use, EEXIST for a name taken,
// EIO for the rest.
int NearestErrno(unsigned long code);
