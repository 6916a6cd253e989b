// Watching the program start as a user would: every message box it shows is read and dismissed
// with OK, in order, until its main window is shown or the process has ended.
#pragma once

#include "OrvaneProcess.h"
#include "Screen.h"

#include <optional>
#include <string>
#include <vector>

namespace e2e {

constexpr DWORD kStartupTimeoutMs = 15000;
constexpr DWORD kExitTimeoutMs = 10000;

struct StartupSeen {
  std::vector<MessageBoxSeen> boxes; // in the order shown
  HWND window = nullptr;             // the main window, once shown
  bool windowEverShown = false;      // seen visible at any moment of the watch
  std::optional<DWORD> exitCode;     // when the process ended
  bool timedOut = false;

  // A line for failure messages: the boxes and how the watch ended.
  std::string Describe() const;
};

// The program's main window (class TForm1), shown or not; null when there is none.
HWND MainWindowOf(DWORD processId);

// Until the main window is visible with no box over it, the process ends, or time runs out.
StartupSeen WatchUntilWindowShown(OrvaneProcess &process, DWORD timeoutMs = kStartupTimeoutMs);
// Until the process ends (or time runs out); a window shown on the way is noted.
StartupSeen WatchUntilExit(OrvaneProcess &process, DWORD timeoutMs = kStartupTimeoutMs);

// Asks the window to close as its title bar's close button does.
void RequestClose(HWND window);

} // namespace e2e
