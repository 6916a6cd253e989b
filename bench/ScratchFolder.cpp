/*
 * Gives the benchmark a uniquely named folder under the user's temp path and deletes the whole
 * tree when the owning object goes. Creating folders, writing and copying report failure by an
 * exception carrying the Win32 error code, while the removal ignores errors, as it runs from a
 * destructor. Paths are built with JoinPath.
 */
#include "ScratchFolder.h"

#include "platform/Handles.h"

#include <stdexcept>

namespace {

// Call this straight after the failing call, before another Win32 call can replace the thread's
// last error.
[[noreturn]] void Fail(const std::string &what) {
  throw std::runtime_error(what + " (error " + std::to_string(GetLastError()) + ")");
}

// Goes depth first, because RemoveDirectoryA removes only an empty directory. Something that
// cannot be deleted leaves its parent folders behind without a report.
void RemoveTree(const std::string &folder) {
  WIN32_FIND_DATAA entry;
  HANDLE search = FindFirstFileA(JoinPath(folder, "*").c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = entry.cFileName;
      // Following these two entries would lead back into this folder or its parent.
      if (name == "." || name == "..")
        continue;
      const std::string path = JoinPath(folder, name);
      if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveTree(path);
      else
        DeleteFileA(path.c_str());
    } while (FindNextFileA(search, &entry));
    // Closed before the removal, since an open search handle can keep the directory from
    // disappearing.
    FindClose(search);
  }
  RemoveDirectoryA(folder.c_str());
}

} // namespace

std::string JoinPath(const std::string &folder, const std::string &name) {
  if (!folder.empty() && folder.back() == '\\')
    return folder + name;
  return folder + '\\' + name;
}

ScratchFolder::ScratchFolder(const std::string &label) {
  char temp[MAX_PATH + 1];
  const DWORD length = GetTempPathA(sizeof temp, temp);
  // A result above MAX_PATH is the size the buffer would need, not the length of a path.
  if (length == 0 || length > MAX_PATH)
    Fail("GetTempPath");
  static unsigned counter = 0;
  // The process id keeps concurrent benchmarks apart and the counter the folders of one process.
  // Further attempts step past names left over from an earlier process with the same id.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate =
        JoinPath(std::string(temp, length), "orvane-bench-" + label + "-" +
                                                std::to_string(GetCurrentProcessId()) + "-" +
                                                std::to_string(++counter));
    if (CreateDirectoryA(candidate.c_str(), nullptr)) {
      Path_ = candidate;
      return;
    }
  }
  Fail("cannot create a scratch folder");
}

ScratchFolder::~ScratchFolder() { RemoveTree(Path_); }

std::string ScratchFolder::operator/(const std::string &name) const {
  return JoinPath(Path_, name);
}

std::string ScratchFolder::MakeFolder(const std::string &name) const {
  const std::string path = *this / name;
  if (!CreateDirectoryA(path.c_str(), nullptr))
    Fail("cannot create folder " + path);
  return path;
}

void WriteWholeFile(const std::string &path, const std::string &bytes) {
  UniqueHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid())
    Fail("cannot create " + path);
  DWORD written = 0;
  if (!WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
      written != bytes.size())
    Fail("cannot write " + path);
}

void CopyWholeFile(const std::string &from, const std::string &to) {
  if (!CopyFileA(from.c_str(), to.c_str(), FALSE))
    Fail("cannot copy " + from + " to " + to);
}

long long FileSize(const std::string &path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
    return -1;
  return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}
