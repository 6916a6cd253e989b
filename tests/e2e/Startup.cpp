/*
 * A polling loop follows a starting process and gathers its message boxes, main window and exit
 * code into one StartupSeen. Both public watches run this loop and differ only in whether a
 * visible main window ends it. Each pass samples the window, then looks for a box, then for the
 * exit, so a box is read and dismissed before an exit or a shown window can end the watch.
 */
#include "Startup.h"

#include <chrono>
#include <sstream>
#include <thread>

namespace e2e {
namespace {

StartupSeen Watch(OrvaneProcess &process, bool untilWindowShown, DWORD timeoutMs) {
  StartupSeen seen;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    HWND window = MainWindowOf(process.Id());
    bool shown = window && IsWindowVisible(window);
    seen.windowEverShown = seen.windowEverShown || shown;
    if (HWND box = VisibleMessageBoxOf(process.Id())) {
      seen.boxes.push_back(ReadMessageBox(box));
      if (!PressOk(box, 5000)) {
        seen.timedOut = true;
        return seen;
      }
      // Start a new pass at once: the window may end the watch only in a pass that found no box,
      // and another box may already be up.
      continue;
    }
    if (process.HasExited()) {
      seen.exitCode = process.WaitForExit(0);
      return seen;
    }
    if (untilWindowShown && shown) {
      seen.window = window;
      return seen;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  seen.timedOut = true;
  return seen;
}

} // namespace

std::string StartupSeen::Describe() const {
  std::ostringstream out;
  out << boxes.size() << " box(es):";
  for (const MessageBoxSeen &box : boxes) {
    out << ' ';
    PrintTo(box, &out);
  }
  // A watch until exit leaves window null, so a main window that came up on the way reads "seen
  // for a moment".
  out << "; window " << (window ? "shown" : windowEverShown ? "seen for a moment" : "not shown");
  if (exitCode)
    out << "; exited with " << *exitCode;
  if (timedOut)
    out << "; still running when the watch timed out";
  return out.str();
}

HWND MainWindowOf(DWORD processId) {
  std::vector<HWND> windows = TopLevelWindowsOf(processId, "TForm1");
  return windows.empty() ? nullptr : windows.front();
}

StartupSeen WatchUntilWindowShown(OrvaneProcess &process, DWORD timeoutMs) {
  return Watch(process, true, timeoutMs);
}

StartupSeen WatchUntilExit(OrvaneProcess &process, DWORD timeoutMs) {
  return Watch(process, false, timeoutMs);
}

void RequestClose(HWND window) { PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

} // namespace e2e
