/*
 * Starts the program as a child process, keeps its handles and ids, and waits for its end. The
 * process handle serves every later query and is what the destructor uses to end a run that is
 * still going. A failed start throws, so a constructed object always stands for a process that was
 * started.
 */
#include "OrvaneProcess.h"

#include <stdexcept>
#include <vector>

namespace e2e {

OrvaneProcess::OrvaneProcess(const std::string &workingFolder, const std::string &exePath) {
  // The program reads no command line; only its own name is passed, as a shell would.
  std::string commandLine = '"' + exePath + '"';
  // CreateProcessA takes a non-const command line, hence the writable copy with its own NUL.
  std::vector<char> mutableLine(commandLine.begin(), commandLine.end());
  mutableLine.push_back('\0');
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};
  if (!CreateProcessA(exePath.c_str(), mutableLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      workingFolder.c_str(), &startup, &info))
    throw std::runtime_error("cannot start " + exePath + " (error " +
                             std::to_string(GetLastError()) + ")");
  process_ = UniqueHandle(info.hProcess);
  thread_ = UniqueHandle(info.hThread);
  processId_ = info.dwProcessId;
  mainThreadId_ = info.dwThreadId;
}

OrvaneProcess::~OrvaneProcess() {
  if (!HasExited()) {
    TerminateProcess(process_.Get(), 99);
    // TerminateProcess returns before the process is gone; the wait lets it release its files
    // before the test folder is removed.
    WaitForSingleObject(process_.Get(), 5000);
  }
}

std::optional<DWORD> OrvaneProcess::WaitForExit(DWORD timeoutMs) {
  if (WaitForSingleObject(process_.Get(), timeoutMs) != WAIT_OBJECT_0)
    return std::nullopt;
  DWORD code = 0;
  GetExitCodeProcess(process_.Get(), &code);
  return code;
}

bool OrvaneProcess::HasExited() const {
  return WaitForSingleObject(process_.Get(), 0) == WAIT_OBJECT_0;
}

} // namespace e2e
