/*
 * Gives a test its own folder under the temporary folder and the byte-exact file operations used
 * in it. The constructor claims a new name, the other members build paths below it, and the
 * destructor deletes the tree. Creating, writing and copying throw with the system error when they
 * fail, while deleting ignores failures and reading gives an empty string.
 */
#include "TestFolder.h"

#include "Paths.h"
#include "platform/Handles.h"

#include <windows.h>

#include <stdexcept>

namespace e2e {
namespace {

[[noreturn]] void Fail(const std::string &what) {
  throw std::runtime_error(what + " (error " + std::to_string(GetLastError()) + ")");
}

// Depth first, because RemoveDirectoryA removes only empty folders. Failures are passed over, as
// this runs in a destructor.
void RemoveTree(const std::string &folder) {
  WIN32_FIND_DATAA entry;
  HANDLE search = FindFirstFileA(JoinPath(folder, "*").c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      std::string name = entry.cFileName;
      // The listing includes the folder itself and its parent; following them would recurse
      // without end or delete outside the folder.
      if (name == "." || name == "..")
        continue;
      std::string path = JoinPath(folder, name);
      if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(path);
      } else {
        // DeleteFileA refuses a read-only file, so the attribute is cleared first.
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(path.c_str());
      }
    } while (FindNextFileA(search, &entry));
    // An open search keeps the folder in use, so it must be closed before the folder is removed.
    FindClose(search);
  }
  RemoveDirectoryA(folder.c_str());
}

std::string LongPath(const std::string &path) {
  char buffer[MAX_PATH * 2];
  DWORD length = GetLongPathNameA(path.c_str(), buffer, sizeof buffer);
  // On success the length excludes the closing NUL; when the buffer is too small it is the size
  // needed. Both failures fall back to the path as given.
  if (length == 0 || length >= sizeof buffer)
    return path;
  return std::string(buffer, length);
}

} // namespace

TestFolder::TestFolder() {
  char temp[MAX_PATH + 1];
  DWORD length = GetTempPathA(sizeof temp, temp);
  if (length == 0 || length > MAX_PATH)
    Fail("GetTempPath");
  // Shared by the folders of this process, so two of them alive together differ in number; the
  // process id keeps parallel runs apart.
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate =
        JoinPath(std::string(temp, length), "orvane-e2e-" + std::to_string(GetCurrentProcessId()) +
                                                "-" + std::to_string(++counter));
    // Creation fails when the name exists, so a folder left by an earlier process with the same id
    // is skipped, not reused.
    if (CreateDirectoryA(candidate.c_str(), nullptr)) {
      path_ = LongPath(candidate);
      return;
    }
  }
  Fail("cannot create a test folder");
}

TestFolder::~TestFolder() { RemoveTree(path_); }

std::string TestFolder::operator/(const std::string &name) const { return JoinPath(path_, name); }

std::string TestFolder::MakeFolder(const std::string &name) const {
  std::string path = *this / name;
  if (!CreateDirectoryA(path.c_str(), nullptr))
    Fail("cannot create folder " + path);
  return path;
}

void WriteBytes(const std::string &path, const std::string &bytes) {
  UniqueHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid())
    Fail("cannot create " + path);
  DWORD written = 0;
  if (!WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
      written != bytes.size())
    Fail("cannot write " + path);
}

std::string ReadBytes(const std::string &path) {
  // Sharing for writing lets the file be read while another handle still has it open for writing,
  // as with a log in use.
  UniqueHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid())
    return {};
  std::string bytes;
  char chunk[4096];
  DWORD read = 0;
  while (ReadFile(file.Get(), chunk, sizeof chunk, &read, nullptr) && read > 0)
    bytes.append(chunk, read);
  return bytes;
}

bool FileExists(const std::string &path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void CopyOneFile(const std::string &from, const std::string &to) {
  // FALSE lets the copy replace a file already at the target.
  if (!CopyFileA(from.c_str(), to.c_str(), FALSE))
    Fail("cannot copy " + from + " to " + to);
}

void CopyFiles(const std::string &fromFolder, const std::string &toFolder) {
  WIN32_FIND_DATAA entry;
  HANDLE search = FindFirstFileA(JoinPath(fromFolder, "*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE)
    Fail("no files in " + fromFolder);
  do {
    if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      CopyOneFile(JoinPath(fromFolder, entry.cFileName), JoinPath(toFolder, entry.cFileName));
  } while (FindNextFileA(search, &entry));
  FindClose(search);
}

} // namespace e2e
