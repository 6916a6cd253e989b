// The program's main window as the engine sees it from inside a call. Only calls that need no
// answer from the window's thread are used (no sent messages), so they cannot deadlock while
// that thread waits for a worker.
#pragma once

#include <windows.h>

namespace testengine {

// 'E' when the Start button is enabled, 'D' when disabled, '-' when there is none (yet).
char StartButtonState();

// Posts a close request (WM_SYSCOMMAND, SC_CLOSE); false when there is no window.
bool PostCloseRequest();

} // namespace testengine
