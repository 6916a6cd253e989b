// Driving speech runs as a user would: pressing Start, waiting until the run is over, and reading
// the panes' selections.
#pragma once

#include "OrvaneTest.h"
#include "RawFiles.h"
#include "WorkerStories.h"

#include <ostream>
#include <string>
#include <vector>

namespace e2e {

struct Selection {
  DWORD start = 0;
  DWORD end = 0;
  bool operator==(const Selection &other) const { return start == other.start && end == other.end; }
};
void PrintTo(const Selection &selection, std::ostream *out);

// EM_GETSEL's result, read across processes (positions below 65536).
Selection SelectionOf(HWND pane);
// Sets a selection as a user dragging over the text would.
void Select(HWND pane, Selection selection);
// Where the pane's selection ends up: the last block with a nonzero length, else where it was.
Selection FinalSelection(const Blocks &blocks, Selection before);

// Presses the button as its click does; the program's click handler has run when this returns.
void Press(HWND button);

// The program with its window shown, and the runs a test makes in it.
class SpeechRunTest : public OrvaneTest {
protected:
  static constexpr DWORD kRunTimeoutMs = 20000;

  // Starts the program and waits for its window, which must come with no message box.
  void LaunchShown();
  HWND PaneOf(int pane) const { return Pane(window_, pane); }

  // Presses Start; the workers are constructed when this returns.
  void PressStart();
  // Waits until Start is enabled again and every worker of the run has made its last call. Start
  // must come back only then: at the first sight of it enabled, the log already holds the run's
  // last calls.
  void WaitForTheRunsEnd();
  void PressStartAndWaitForTheRunsEnd();
  // Waits until the run is over (Start enabled again and every worker ended) or the program has
  // ended; false when neither happened in time.
  bool WaitUntilRunOverOrExit();
  // The calls of the last run (from the press on).
  std::vector<EngineCall> RunCalls() const;
  // The log from the first press on, with the closing call when the program has closed.
  std::vector<EngineCall> CallsSinceFirstRun() const;

  // Closes the window; the program must end with status 0 and vocantoClose as its last call.
  void CloseAndExpectCleanExit();

  OrvaneProcess *process_ = nullptr;
  HWND window_ = nullptr;
  HWND start_ = nullptr;
  size_t callsBeforeFirstRun_ = 0;
  size_t callsBeforeRun_ = 0;
};

} // namespace e2e
