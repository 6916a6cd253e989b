/*
 * Reads a whole text file in 64 KB pieces and normalises it for a pane, and writes untyped files
 * as counted records. Failures leave as Exception, and the handles close themselves when one is
 * thrown.
 */
#include "platform/Files.h"

#include "platform/Exceptions.h"
#include "platform/TextRules.h"

#include <vector>

namespace {

std::string FullPath(const std::string &fileName) {
  char buffer[MAX_PATH];
  const DWORD length = GetFullPathNameA(fileName.c_str(), MAX_PATH, buffer, nullptr);
  // When the buffer is too small the call returns the size it needs, so a length of MAX_PATH or
  // more means no path was stored.
  if (length == 0 || length >= MAX_PATH)
    return fileName;
  return std::string(buffer, length);
}

Exception InOutError(DWORD error) { return Exception("I/O error " + std::to_string(error)); }

} // namespace

std::string ReadPaneTextFile(const std::string &fileName) {
  UniqueHandle file(CreateFileA(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) {
    // Taken first, because the calls in FullPath may overwrite the thread's last error.
    const DWORD error = GetLastError();
    throw Exception("Cannot open file \"" + FullPath(fileName) + "\". " +
                    SystemErrorMessage(error));
  }
  std::string bytes;
  char chunk[64 * 1024];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file.Get(), chunk, sizeof chunk, &got, nullptr))
      throw InOutError(GetLastError());
    if (got == 0)
      break;
    bytes.append(chunk, got);
  }
  return TextRules::PaneText(bytes);
}

void TUntypedFile::Rewrite(const std::string &fileName, uint32_t recordSize) {
  Handle_ = UniqueHandle(CreateFileA(fileName.c_str(), GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!Handle_.Valid())
    throw InOutError(GetLastError());
  RecordSize_ = recordSize;
}

void TUntypedFile::BlockWrite(const void *data, uint32_t count) {
  // Multiplied in 64 bits so the product cannot wrap: 0x80000000 records of 2 bytes give
  // 0x100000000, which the check below rejects instead of writing nothing.
  const uint64_t bytes = static_cast<uint64_t>(count) * RecordSize_;
  if (bytes == 0)
    return;
  if (bytes > 0xFFFFFFFFu)
    throw InOutError(ERROR_INVALID_PARAMETER);
  DWORD written = 0;
  if (!WriteFile(Handle_.Get(), data, static_cast<DWORD>(bytes), &written, nullptr))
    throw InOutError(GetLastError());
  if (written != bytes)
    throw InOutError(ERROR_HANDLE_DISK_FULL);
}

void TUntypedFile::Close() {
  if (!Handle_.Reset())
    throw InOutError(GetLastError());
}
