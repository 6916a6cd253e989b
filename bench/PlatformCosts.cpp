/*
 * Measures two costs with nothing else in the way: handing a contended lock from thread to thread,
 * and a SendMessage that crosses threads to a window doing nothing with it. Both start threads of
 * their own, run a fixed number of rounds and divide the elapsed time by that number, so the cost
 * of starting the threads is spread over the rounds. The lock figure has the deliberate holding
 * time taken off; the message figure is the whole round trip.
 */
#include "PlatformCosts.h"

#include "Stopwatch.h"
#include "platform/Handles.h"
#include "platform/SyncObjs.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr UINT WM_BARE_CALL = WM_APP + 11;
constexpr UINT WM_CALLER_DONE = WM_APP + 12;
constexpr int Calls = 4000;

struct Caller {
  HWND Window;
  DWORD MainThread;
};

LRESULT CALLBACK BareWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_BARE_CALL)
    return 0;
  return DefWindowProcA(window, message, wParam, lParam);
}

// SendMessageA returns only after the window's thread has handled the message, so the closing post
// goes out when all the calls are finished.
DWORD WINAPI CallingThread(void *parameter) {
  const auto *caller = static_cast<const Caller *>(parameter);
  for (int i = 0; i < Calls; ++i)
    SendMessageA(caller->Window, WM_BARE_CALL, 0, 0);
  PostThreadMessageA(caller->MainThread, WM_CALLER_DONE, 0, 0);
  return 0;
}

constexpr int Workers = 4;
constexpr int TurnsPerWorker = 500;
// Each turn holds the lock as long as an engine call of ours takes, so that the others are
// asleep waiting when it is handed on, as in a run.
constexpr double HoldSeconds = 100e-6;

void Spin(double seconds) {
  Stopwatch clock;
  while (clock.Seconds() < seconds) {
  }
}

DWORD WINAPI TurnTakingThread(void *parameter) {
  auto *lock = static_cast<TCriticalSection *>(parameter);
  for (int i = 0; i < TurnsPerWorker; ++i) {
    TLock turn(*lock);
    Spin(HoldSeconds);
  }
  return 0;
}

} // namespace

double TimeLockTurn() {
  TCriticalSection lock;
  Stopwatch clock;
  std::vector<UniqueHandle> threads;
  for (int k = 0; k < Workers; ++k) {
    threads.emplace_back(CreateThread(nullptr, 0, TurnTakingThread, &lock, 0, nullptr));
    if (!threads.back().Valid())
      throw std::runtime_error("cannot start a turn-taking thread");
    SetThreadPriority(threads.back().Get(), THREAD_PRIORITY_BELOW_NORMAL); // as the workers
  }
  for (const UniqueHandle &thread : threads)
    WaitForSingleObject(thread.Get(), INFINITE);
  constexpr int turns = Workers * TurnsPerWorker;
  // 4 workers with 500 turns each make 2000 turns, 0.2 s of pure holding; a run of 0.25 s
  // therefore gives 25 us per turn.
  return (clock.Seconds() - turns * HoldSeconds) / turns;
}

double TimeBareCrossThreadCall() {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = BareWindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "OrvaneBenchBareCall";
  RegisterClassA(&windowClass);
  Caller caller{CreateWindowExA(0, windowClass.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                nullptr, windowClass.hInstance, nullptr),
                GetCurrentThreadId()};
  if (!caller.Window)
    throw std::runtime_error("cannot create a message window (error " +
                             std::to_string(GetLastError()) + ")");
  MSG message;
  PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE); // the thread's queue, for the posted end

  Stopwatch clock;
  UniqueHandle thread(CreateThread(nullptr, 0, CallingThread, &caller, 0, nullptr));
  if (!thread.Valid())
    throw std::runtime_error("cannot start the calling thread");
  // Sent messages are delivered inside GetMessageA without it returning; the posted WM_CALLER_DONE
  // is what ends the loop.
  while (GetMessageA(&message, nullptr, 0, 0) > 0 && message.message != WM_CALLER_DONE)
    DispatchMessageA(&message);
  const double seconds = clock.Seconds();
  // The thread reads caller from this stack frame, so it must have ended before the function
  // returns.
  WaitForSingleObject(thread.Get(), INFINITE);
  DestroyWindow(caller.Window);
  return seconds / Calls;
}
