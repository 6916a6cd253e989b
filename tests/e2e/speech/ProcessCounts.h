// What another process holds, as the system lists it.
#pragma once

#include <windows.h>

namespace e2e {

// Threads of the process as the system lists them.
int ThreadCount(DWORD processId);
// Kernel handles the process holds, from the system's handle list (GetProcessHandleCount answers
// 0 under Wine); -1 when the list cannot be read.
int HandleCount(DWORD processId);

} // namespace e2e
