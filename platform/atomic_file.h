#pragma once
#include <cstddef>
#include <string>

// Replaces the file at `path` with `bytes` so that a crash leaves either the
// old file or the new one, never a part: the bytes go to a temporary file in
// the same directory, reach the disk, and are renamed over `path`. False when
// that failed; `error` then says why and nothing was changed.
bool ReplaceFileContents(const char* path, const void* bytes, std::size_t size, std::string& error);

// Renames the file `from` to `to`, replacing a file of that name.
enum MoveResult { FileMoved, MoveSourceMissing, MoveFailed };
// On MoveFailed `error` says why.
MoveResult MoveFileOver(const char* from, const char* to, std::string& error);

// Removes the temporary files a save killed part-way left beside `path`
// (regular files named `path` then "." and six letters or digits).
void RemoveLeftoverTemporaries(const char* path);
