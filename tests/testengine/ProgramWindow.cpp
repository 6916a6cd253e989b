#include "ProgramWindow.h"

namespace testengine {
namespace {

// The main window of this process: several programs may run side by side in one Wine prefix.
HWND FindMainWindow() {
  HWND window = nullptr;
  while ((window = FindWindowExA(nullptr, window, "TForm1", "Orvane")) != nullptr) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId())
      return window;
  }
  return nullptr;
}

} // namespace

char StartButtonState() {
  HWND form = FindMainWindow();
  HWND button = form ? FindWindowExA(form, nullptr, "Button", "Start") : nullptr;
  if (!button)
    return '-';
  return IsWindowEnabled(button) ? 'E' : 'D';
}

bool PostCloseRequest() {
  HWND form = FindMainWindow();
  return form && PostMessageA(form, WM_SYSCOMMAND, SC_CLOSE, 0);
}

} // namespace testengine
