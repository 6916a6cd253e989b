/*
 * Measures four separate costs and returns each as an average in seconds: writing a block, calling
 * the main thread from a worker under a lock, selecting text in an edit control, and finding a
 * line in it. The measurements run one after another on the calling thread, which creates the
 * windows and so must also handle their messages. Setup stays outside each timed stretch, and
 * messages are pumped between stretches so that leftover painting is not charged to the next one.
 */
#include "Breakdown.h"

#include "Paths.h"
#include "Stopwatch.h"
#include "platform/Handles.h"

#include <stdexcept>
#include <vector>

using e2e::JoinPath;

namespace {

// Both lie in the WM_APP range, which the system leaves to applications. The first is sent to the
// window, the second is posted to the thread.
constexpr UINT WM_BENCH_CALL = WM_APP + 1;
constexpr UINT WM_BENCH_WORKERS_DONE = WM_APP + 2;

[[noreturn]] void Fail(const std::string &what) {
  throw std::runtime_error(what + " (error " + std::to_string(GetLastError()) + ")");
}

// Lets the window's own messages (painting included) run for a while.
void Pump(double seconds) {
  // The time is checked only when the queue is empty, so a long burst of messages can run past the
  // limit. The short sleep keeps the wait from spinning.
  Stopwatch clock;
  MSG message;
  while (clock.Seconds() < seconds) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    Sleep(1);
  }
}

// Averages 4000 writes to one growing file. Creating the file comes before the clock starts, and
// closing it comes after the time is taken.
double TimeBlockWrites(const std::string &folder) {
  const std::string path = JoinPath(folder, "breakdown.raw");
  UniqueHandle file(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid())
    Fail("cannot create " + path);
  const std::vector<int16_t> block(SamplesPerBlock);
  constexpr int Writes = 4000;
  Stopwatch clock;
  for (int i = 0; i < Writes; ++i) {
    DWORD written = 0;
    WriteFile(file.Get(), block.data(), SamplesPerBlock * 2, &written, nullptr);
  }
  return clock.Seconds() / Writes;
}

// ------------------------------------------------------------ the cross-thread call

struct CrossThreadRun {
  // Shared by the main thread and the workers, and held on the stack of TimeCrossThreadCalls, so
  // the workers must be gone before that function returns.
  HWND Window;
  DWORD MainThread;
  CRITICAL_SECTION Lock;
  int CallsPerWorker;
  volatile LONG WorkersDone;
};

// Answers the benchmark's call at once, so what is timed is the switch between threads and not any
// work.
LRESULT CALLBACK CallWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_BENCH_CALL)
    return 0;
  return DefWindowProcA(window, message, wParam, lParam);
}

DWORD WINAPI CallingWorker(void *parameter) {
  auto *run = static_cast<CrossThreadRun *>(parameter);
  for (int i = 0; i < run->CallsPerWorker; ++i) {
    // SendMessageA returns only after the main thread has answered, so the lock is held for the
    // whole round trip. The main thread must therefore never take this lock while workers run, or
    // both sides would wait forever.
    EnterCriticalSection(&run->Lock);
    SendMessageA(run->Window, WM_BENCH_CALL, 0, 0);
    LeaveCriticalSection(&run->Lock);
  }
  // InterlockedIncrement returns the new count, so exactly one worker, the last, sees PaneCount
  // and posts the end.
  if (InterlockedIncrement(&run->WorkersDone) == PaneCount)
    PostThreadMessageA(run->MainThread, WM_BENCH_WORKERS_DONE, 0, 0);
  return 0;
}

// What TThread::Synchronize costs a worker under SpeakLock, with nothing run on the main thread.
double TimeCrossThreadCalls() {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = CallWindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "OrvaneBenchCalls";
  RegisterClassA(&windowClass);
  CrossThreadRun run{};
  run.Window = CreateWindowExA(0, windowClass.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE,
                               nullptr, windowClass.hInstance, nullptr);
  if (!run.Window)
    Fail("cannot create a message window");
  run.MainThread = GetCurrentThreadId();
  run.CallsPerWorker = 500;
  InitializeCriticalSection(&run.Lock);
  MSG message;
  PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE); // the thread's queue, for the posted end

  Stopwatch clock;
  std::vector<UniqueHandle> workers;
  for (int k = 0; k < PaneCount; ++k) {
    workers.emplace_back(CreateThread(nullptr, 0, CallingWorker, &run, 0, nullptr));
    if (!workers.back().Valid())
      Fail("cannot start a worker");
  }
  // GetMessageA runs the workers' sent calls while it waits, without returning them. The end
  // message belongs to no window, so the loop has to recognise it itself.
  while (GetMessageA(&message, nullptr, 0, 0) > 0 && message.message != WM_BENCH_WORKERS_DONE)
    DispatchMessageA(&message);
  const double seconds = clock.Seconds();
  // The end message comes from a worker that is still running; the lock and the run may go only
  // after its thread has ended.
  for (const UniqueHandle &worker : workers)
    WaitForSingleObject(worker.Get(), INFINITE);
  DeleteCriticalSection(&run.Lock);
  DestroyWindow(run.Window);
  // The lock lets one call through at a time, so elapsed time over all calls is the cost of one:
  // four workers with 500 calls each divide by 2000.
  return seconds / (run.CallsPerWorker * PaneCount);
}

// ------------------------------------------------------------ a pane

// A window with one pane as the program makes it: TMemo's styles, the form's font and the
// pane's size, holding a text.
class BenchPane {
public:
  explicit BenchPane(const std::string &text) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = "OrvaneBenchPane";
    // For the second pane this fails because the class is already registered, and the window is
    // created from the first registration.
    RegisterClassA(&windowClass);
    Window_ = CreateWindowExA(0, windowClass.lpszClassName, "Orvane benchmark",
                              WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 220, nullptr, nullptr,
                              windowClass.hInstance, nullptr);
    if (!Window_)
      Fail("cannot create a window");
    Font_ = CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");
    Edit_ = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "",
                            WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | ES_NOHIDESEL |
                                ES_AUTOVSCROLL | ES_LEFT,
                            8, 8, 265, 169, Window_, nullptr, windowClass.hInstance, nullptr);
    if (!Edit_)
      Fail("cannot create a pane");
    SendMessageA(Edit_, WM_SETFONT, reinterpret_cast<WPARAM>(Font_), FALSE);
    // Zero asks for the control's largest limit, not for an empty one.
    SendMessageA(Edit_, EM_SETLIMITTEXT, 0, 0);
    SetWindowTextA(Edit_, text.c_str());
    // Lets the first painting finish before anything is timed.
    Pump(0.2);
  }
  BenchPane(const BenchPane &) = delete;
  BenchPane &operator=(const BenchPane &) = delete;
  ~BenchPane() {
    // Destroying the window destroys the edit control with it, so the font is no longer in use
    // when it is deleted.
    DestroyWindow(Window_);
    DeleteObject(Font_);
  }

  HWND Edit() const { return Edit_; }

  // The messages TMemo::Select sends.
  void Select(uint32_t start, uint32_t length) const {
    // The start is set first and read back because the control may move it: a start of 50 in a
    // 40-character text lands at 40, and the stretch is then counted from there.
    SendMessageA(Edit_, EM_SETSEL, start, start);
    DWORD placedStart = 0;
    SendMessageA(Edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&placedStart), 0);
    SendMessageA(Edit_, EM_SETSEL, placedStart, placedStart + length);
    // EM_SETSEL does not scroll by itself.
    SendMessageA(Edit_, EM_SCROLLCARET, 0, 0);
  }

private:
  HWND Window_ = nullptr;
  HWND Edit_ = nullptr;
  HFONT Font_ = nullptr;
};

// Expects a non-empty text and a selection count above zero, since it divides by the count and
// looks up the last character.
PaneFigures MeasurePane(const Workload &workload, int selections) {
  const std::string text = PaneText(workload.TextBytes, 0);
  BenchPane pane(text);
  PaneFigures figures;
  figures.Lines = static_cast<long>(SendMessageA(pane.Edit(), EM_GETLINECOUNT, 0, 0));
  const std::vector<Selection> stretches = Selections(workload.TextBytes, selections);

  Stopwatch clock;
  // No messages are dispatched here, so queued paint requests wait for the Pump below.
  for (const Selection &s : stretches)
    pane.Select(s.Start, s.Length);
  figures.Select = clock.Seconds() / selections;

  Pump(0.1);
  clock.Restart();
  for (const Selection &s : stretches) {
    pane.Select(s.Start, s.Length);
    // Sends any pending paint straight to the control instead of leaving it for the message loop.
    UpdateWindow(pane.Edit());
  }
  figures.SelectAndRepaint = clock.Seconds() / selections;

  constexpr int Lookups = 200;
  // Character indexes start at 0, so a text of 1000 characters asks for 999.
  const WPARAM last = text.size() - 1;
  clock.Restart();
  for (int i = 0; i < Lookups; ++i)
    SendMessageA(pane.Edit(), EM_LINEFROMCHAR, last, 0);
  figures.LineAtEnd = clock.Seconds() / Lookups;
  return figures;
}

} // namespace

BreakdownFigures MeasureBreakdown(const Workload &small, const Workload &large,
                                  const std::string &scratchFolder) {
  BreakdownFigures figures;
  figures.BlockWrite = TimeBlockWrites(scratchFolder);
  figures.CrossThread = TimeCrossThreadCalls();
  // The large text gets fewer selections; each figure is divided by its own count, so the two stay
  // comparable.
  figures.Small = MeasurePane(small, 1000);
  figures.Large = MeasurePane(large, 300);
  return figures;
}
