#include "platform/Threads.h"

#include "platform/Exceptions.h"

#include <exception>
#include <memory>

namespace {

constexpr UINT WM_SYNCHRONIZE = WM_APP + 1;
constexpr UINT WM_QUEUED_CALL = WM_APP + 2;
const char MainThreadWindowClass[] = "TThreadCalls";

HWND MainThreadWindow = nullptr;

struct SynchronizedCall {
  const std::function<void()> *Call;
  std::exception_ptr Error;
};

LRESULT CALLBACK MainThreadWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_SYNCHRONIZE: {
    auto *call = reinterpret_cast<SynchronizedCall *>(lParam);
    try {
      (*call->Call)();
    } catch (...) {
      call->Error = std::current_exception();
    }
    return 0;
  }
  case WM_QUEUED_CALL: {
    std::unique_ptr<std::function<void()>> call(reinterpret_cast<std::function<void()> *>(lParam));
    try {
      (*call)();
    } catch (...) {
      // A queued call has nobody to report to; it must not take the loop down.
    }
    return 0;
  }
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

// Shared by the creating thread and the new thread: lets a thread object that
// is destroyed before it was ever resumed tell its thread to leave at once.
struct TThread::StartBlock {
  TThread *Thread;
  bool Abandoned = false;
};

void TThread::AttachMainThread() {
  if (MainThreadWindow)
    return;
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = MainThreadWindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = MainThreadWindowClass;
  RegisterClassA(&windowClass);
  MainThreadWindow = CreateWindowExA(0, MainThreadWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                     nullptr, windowClass.hInstance, nullptr);
  if (!MainThreadWindow)
    throw Exception("Cannot create the main thread's message window");
}

TThread::TThread(bool createSuspended) {
  Start_ = new StartBlock{this};
  DWORD id = 0;
  Handle_ = CreateThread(nullptr, 0, ThreadProc, Start_, CREATE_SUSPENDED, &id);
  if (!Handle_) {
    const DWORD error = GetLastError();
    delete Start_;
    throw Exception("Thread creation error: " + SystemErrorMessage(error));
  }
  if (!createSuspended)
    Resume();
}

TThread::~TThread() {
  if (!Started_ && Start_) {
    // Never resumed: let the thread run just far enough to leave.
    Start_->Abandoned = true;
    ResumeThread(Handle_);
  }
  CloseHandle(Handle_);
}

void TThread::SetPriority(int priority) {
  if (!SetThreadPriority(Handle_, priority))
    throw Exception("Cannot set thread priority: " + SystemErrorMessage(GetLastError()));
}

void TThread::Resume() {
  if (Started_)
    return;
  Started_ = true;
  if (ResumeThread(Handle_) == static_cast<DWORD>(-1))
    throw Exception("Cannot resume thread: " + SystemErrorMessage(GetLastError()));
}

DWORD WINAPI TThread::ThreadProc(void *parameter) {
  std::unique_ptr<StartBlock> start(static_cast<StartBlock *>(parameter));
  if (start->Abandoned)
    return 0;
  TThread *thread = start->Thread;
  thread->Start_ = nullptr;
  try {
    thread->Execute();
  } catch (...) {
    // Errors of a thread's body end the thread and are not shown.
  }
  if (thread->FreeOnTerminate_)
    delete thread;
  return 0;
}

void TThread::Synchronize(const std::function<void()> &call) {
  SynchronizedCall synchronized{&call, nullptr};
  SendMessageA(MainThreadWindow, WM_SYNCHRONIZE, 0, reinterpret_cast<LPARAM>(&synchronized));
  if (synchronized.Error)
    std::rethrow_exception(synchronized.Error);
}

void TThread::Queue(std::function<void()> call) {
  auto *queued = new std::function<void()>(std::move(call));
  if (!PostMessageA(MainThreadWindow, WM_QUEUED_CALL, 0, reinterpret_cast<LPARAM>(queued)))
    delete queued;
}
