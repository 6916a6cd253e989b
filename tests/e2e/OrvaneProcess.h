// One run of Orvane.exe, started in a working folder of the test's choosing. A run that is still
// going when the test ends (a test that failed half-way) is ended through its own handle.
#pragma once

#include "Paths.h"
#include "platform/Handles.h"

#include <optional>
#include <string>

namespace e2e {

class OrvaneProcess {
public:
  explicit OrvaneProcess(const std::string &workingFolder,
                         const std::string &exePath = OrvaneExePath());
  ~OrvaneProcess();
  OrvaneProcess(const OrvaneProcess &) = delete;
  OrvaneProcess &operator=(const OrvaneProcess &) = delete;

  DWORD Id() const { return processId_; }
  DWORD MainThreadId() const { return mainThreadId_; }

  // The exit status, when the process has ended within the time; nothing when it still runs.
  std::optional<DWORD> WaitForExit(DWORD timeoutMs);
  bool HasExited() const;

private:
  UniqueHandle process_;
  UniqueHandle thread_;
  DWORD processId_ = 0;
  DWORD mainThreadId_ = 0;
};

} // namespace e2e
