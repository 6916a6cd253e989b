// The folder of the per-user data and its files: read whole, replaced whole. A file is replaced
// by writing a new file beside it, flushing it, and moving it over the old one, so a crash or a
// full disk leaves either the old file or the new one, never a mix.
#pragma once

#include <string>

namespace vocanto::dll {

// %APPDATA%\Vocanto; empty when Windows names no application data folder.
std::string DefaultUserFolder();

// Makes the folder when it does not exist (its parent must); true when it exists now.
bool EnsureFolder(const std::string &folder);

enum class FileRead { Read, Missing, Failed };
FileRead ReadWholeFile(const std::string &path, std::string &bytes);

// The new file's name beside path: what an interrupted replacement may leave behind.
std::string NewFileName(const std::string &path);

// Writes bytes as the new contents of path: false (path untouched) when that fails.
bool ReplaceFile(const std::string &path, const std::string &bytes);

} // namespace vocanto::dll
