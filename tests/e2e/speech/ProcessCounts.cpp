/*
 * Counts another process's threads and kernel handles by walking a system-wide list and tallying
 * the entries that carry its process id. Threads come from a toolhelp snapshot, handles from a
 * query looked up in ntdll at run time. The two functions share no state; each answers -1 when its
 * snapshot or query fails.
 */
#include "ProcessCounts.h"

#include "platform/Handles.h"

#include <tlhelp32.h>

#include <vector>

namespace e2e {
namespace {

// The system's handle list as NtQuerySystemInformation gives it: the extended list (information
// class 64), which carries whole process ids.
constexpr ULONG kSystemExtendedHandleInformation = 64;
constexpr LONG kInfoLengthMismatch = static_cast<LONG>(0xC0000004);

struct SystemHandleEntry {
  void *object;
  ULONG_PTR processId;
  ULONG_PTR handle;
  ULONG grantedAccess;
  USHORT creatorBackTraceIndex;
  USHORT objectTypeIndex;
  ULONG attributes;
  ULONG reserved;
};

struct SystemHandleList {
  ULONG_PTR count;
  ULONG_PTR reserved;
  // Stands for count entries lying one after another in the query's buffer, so an index is valid
  // only below count.
  SystemHandleEntry entries[1];
};

using QuerySystemInformation = LONG(WINAPI *)(ULONG, void *, ULONG, ULONG *);

} // namespace

int ThreadCount(DWORD processId) {
  UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  if (!snapshot.Valid())
    return -1;
  THREADENTRY32 entry = {};
  // Thread32First fails unless dwSize is set beforehand.
  entry.dwSize = sizeof entry;
  int count = 0;
  for (BOOL more = Thread32First(snapshot.Get(), &entry); more;
       more = Thread32Next(snapshot.Get(), &entry))
    count += entry.th32OwnerProcessID == processId;
  return count;
}

int HandleCount(DWORD processId) {
  auto query = reinterpret_cast<QuerySystemInformation>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
  if (!query)
    return -1;
  std::vector<char> buffer(1 << 20);
  ULONG needed = 0;
  LONG status;
  // The system's list can grow between two calls, so the buffer doubles (1 MiB, 2 MiB, 4 MiB)
  // until the list fits.
  while ((status = query(kSystemExtendedHandleInformation, buffer.data(),
                         static_cast<ULONG>(buffer.size()), &needed)) == kInfoLengthMismatch)
    buffer.resize(buffer.size() * 2);
  if (status != 0)
    return -1;
  const auto *list = reinterpret_cast<const SystemHandleList *>(buffer.data());
  int count = 0;
  for (ULONG_PTR i = 0; i < list->count; ++i)
    count += list->entries[i].processId == processId;
  return count;
}

} // namespace e2e
