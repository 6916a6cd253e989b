// What a user sees of another process's windows: top-level windows, child controls found by class
// and place, texts, and message boxes (read, then dismissed with OK).
#pragma once

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

namespace e2e {

std::string ClassOf(HWND window);
// WM_GETTEXT, which works across processes.
std::string TextOf(HWND window);

std::vector<HWND> TopLevelWindowsOf(DWORD processId, const std::string &className);
// Direct children of the parent of that class (every class when empty).
std::vector<HWND> ChildrenOf(HWND parent, const std::string &className = "");

// A child's rectangle in its parent's client coordinates.
RECT PlaceInParent(HWND child);
// The child of that class whose top-left corner lies at the client place; null when none.
HWND ChildAt(HWND parent, const std::string &className, int left, int top);

SIZE ClientSize(HWND window);
SIZE OuterSize(HWND window);

// The width a one-line caption takes in the window's font, "MS Sans Serif" at height -11.
int CaptionWidth(const std::string &caption);

struct MessageBoxSeen {
  std::string caption;
  std::string text;
  bool hasIcon = false;
  std::vector<int> buttonIds;

  bool operator==(const MessageBoxSeen &other) const;
};
void PrintTo(const MessageBoxSeen &box, std::ostream *out);

// A message of the program's own: its title as caption, the text alone, no icon, one OK button.
MessageBoxSeen ProgramMessage(const std::string &text);
// An error report: the same with an error icon.
MessageBoxSeen ErrorReport(const std::string &text);

// The first visible message box (dialog class "#32770") of the process; null when none.
HWND VisibleMessageBoxOf(DWORD processId);
MessageBoxSeen ReadMessageBox(HWND box);
// Presses OK (as its button would) and waits for the box to go; false when it stays.
bool PressOk(HWND box, DWORD timeoutMs);

} // namespace e2e
