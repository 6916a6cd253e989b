/*
 * Finds and makes the data folder, and reads and replaces whole files in it through Win32 calls.
 * Reading tells a missing file from an unreadable one, so that a caller can start with defaults
 * only for the first. Replacing goes through a second file that is complete and flushed before it
 * takes the real name.
 */
#include "vocanto/dll/UserFolder.h"

#include "vocanto/dll/Win32Handles.h"

#include <shlobj.h>

namespace vocanto::dll {

std::string DefaultUserFolder() {
  char appData[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData)) ||
      !appData[0])
    return "";
  return std::string(appData) + "\\Vocanto";
}

bool EnsureFolder(const std::string &folder) {
  if (CreateDirectoryA(folder.c_str(), nullptr))
    return true;
  // Creation also fails when the name exists already; that is fine for a folder but not for a file
  // of that name.
  const DWORD attributes = GetFileAttributesA(folder.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

FileRead ReadWholeFile(const std::string &path, std::string &bytes) {
  UniqueHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND ? FileRead::Missing : FileRead::Failed;
  }
  LARGE_INTEGER size;
  // The files are small: anything past a few megabytes is not ours.
  if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart > (64 << 20))
    return FileRead::Failed;
  // At most 64 << 20, or 67108864 bytes, get here, so the size fits both casts.
  std::string read(static_cast<size_t>(size.QuadPart), '\0');
  DWORD got = 0;
  if (!read.empty() &&
      (!ReadFile(file.Get(), &read[0], static_cast<DWORD>(read.size()), &got, nullptr) ||
       got != read.size()))
    return FileRead::Failed;
  // Handed over only after a full read; on Missing or Failed the caller's bytes are unchanged.
  bytes = std::move(read);
  return FileRead::Read;
}

std::string NewFileName(const std::string &path) { return path + ".new"; }

bool ReplaceFile(const std::string &path, const std::string &bytes) {
  const std::string newFile = NewFileName(path);
  {
    // CREATE_ALWAYS empties a leftover file. The inner block closes the handle before the move,
    // which would fail on a file opened without sharing.
    UniqueHandle file(CreateFileA(newFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
      return false;
    DWORD written = 0;
    const bool complete =
        WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size() && FlushFileBuffers(file.Get());
    if (!complete) {
      file.Reset();
      DeleteFileA(newFile.c_str());
      return false;
    }
  }
  if (!MoveFileExA(newFile.c_str(), path.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileA(newFile.c_str());
    return false;
  }
  return true;
}

} // namespace vocanto::dll
