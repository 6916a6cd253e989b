#include "ProgramRun.h"

#include "EngineRegistry.h"
#include "OrvaneProcess.h"
#include "Startup.h"
#include "Stopwatch.h"
#include "platform/Handles.h"

#include <exception>
#include <stdexcept>

namespace {

constexpr char VendorKey[] = "Software\\Vocanto";
constexpr char EngineKey[] = "Software\\Vocanto\\TTS";
constexpr char EngineValue[] = "Path";

[[noreturn]] void Fail(const std::string &what) { throw std::runtime_error(what); }

// Polls about every millisecond until the button's enabled state is the one wanted.
bool WaitForEnabled(HWND button, bool enabled, double timeoutSeconds) {
  Stopwatch clock;
  while ((IsWindowEnabled(button) != 0) != enabled) {
    if (clock.Seconds() > timeoutSeconds)
      return false;
    Sleep(1);
  }
  return true;
}

bool KeyExists(const char *path) {
  UniqueKey key;
  return RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_QUERY_VALUE, key.Receive()) ==
         ERROR_SUCCESS;
}

} // namespace

EnginePathSetting::EnginePathSetting() {
  HadVendorKey_ = KeyExists(VendorKey);
  UniqueKey key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, EngineKey, 0, KEY_QUERY_VALUE, key.Receive()) !=
      ERROR_SUCCESS)
    return;
  HadKey_ = true;
  DWORD size = 0;
  if (RegQueryValueExA(key.Get(), EngineValue, nullptr, &OldType_, nullptr, &size) != ERROR_SUCCESS)
    return;
  OldData_.resize(size);
  HadValue_ = RegQueryValueExA(key.Get(), EngineValue, nullptr, &OldType_,
                               reinterpret_cast<BYTE *>(OldData_.data()), &size) == ERROR_SUCCESS;
  OldData_.resize(size);
}

EnginePathSetting::~EnginePathSetting() {
  if (!HadKey_) {
    e2e::DeleteEngineKey();
    if (!HadVendorKey_)
      RegDeleteKeyA(HKEY_LOCAL_MACHINE, VendorKey);
    return;
  }
  // Best effort: a destructor must not throw, and the benchmark's figures are printed by now.
  try {
    if (HadValue_)
      e2e::SetEnginePathValue(OldType_, OldData_);
    else
      e2e::DeleteEnginePathValue();
  } catch (const std::exception &) {
  }
}

void EnginePathSetting::Set(const std::string &engineFolder) { e2e::SetEnginePath(engineFolder); }

double TimeProgramRun(const std::string &exePath, const std::string &workingFolder,
                      int &refusedCloses) {
  e2e::OrvaneProcess program(workingFolder, exePath);

  HWND window = nullptr;
  Stopwatch startup;
  while (!(window = e2e::MainWindowOf(program.Id())) || !IsWindowVisible(window)) {
    if (program.WaitForExit(10))
      Fail("the program ended before its window appeared");
    if (startup.Seconds() > 30)
      Fail("the program's window did not appear within 30 s (a message box?)");
  }
  HWND start = FindWindowExA(window, nullptr, "Button", "Start");
  if (!start)
    Fail("the program's window has no Start button");
  if (!WaitForEnabled(start, true, 30))
    Fail("Start did not come on within 30 s of the window appearing");
  // Let the window finish painting its texts before the clock runs.
  Sleep(200);

  Stopwatch run;
  PostMessageA(start, BM_CLICK, 0, 0);
  if (!WaitForEnabled(start, false, 10))
    Fail("Start was not disabled by pressing it");
  if (!WaitForEnabled(start, true, 600))
    Fail("the run did not end within 10 minutes");
  const double seconds = run.Seconds();

  // Once Start is back the window must close at the first request. Each request is sent and
  // handled before the next: a window still shown afterwards refused it (a closed one is hidden,
  // and goes with the process).
  refusedCloses = 0;
  for (;;) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(window, WM_SYSCOMMAND, SC_CLOSE, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
    if (!IsWindow(window) || !IsWindowVisible(window))
      break;
    if (++refusedCloses > 100)
      Fail("the program refused to close for over a second");
    Sleep(10);
  }
  if (!program.WaitForExit(20000))
    Fail("the program did not end within 20 s of closing its window");
  return seconds;
}
