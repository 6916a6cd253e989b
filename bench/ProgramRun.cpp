#include "ProgramRun.h"

#include "Stopwatch.h"
#include "platform/Handles.h"

#include <stdexcept>
#include <vector>

namespace {

constexpr char VendorKey[] = "Software\\Vocanto";
constexpr char EngineKey[] = "Software\\Vocanto\\TTS";
constexpr char EngineValue[] = "Path";

[[noreturn]] void Fail(const std::string &what) { throw std::runtime_error(what); }

// The program's process, ended by force only if it is still there when the owner goes.
class ChildProcess {
public:
  ChildProcess(const std::string &exePath, const std::string &workingFolder) {
    std::string commandLine = '"' + exePath + '"';
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessA(exePath.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workingFolder.c_str(), &startup, &info))
      Fail("cannot start " + exePath + " (error " + std::to_string(GetLastError()) + ")");
    Process_ = UniqueHandle(info.hProcess);
    UniqueHandle thread(info.hThread);
    Id_ = info.dwProcessId;
  }
  ChildProcess(const ChildProcess &) = delete;
  ChildProcess &operator=(const ChildProcess &) = delete;
  ~ChildProcess() {
    if (!WaitForExit(0)) {
      TerminateProcess(Process_.Get(), 99);
      WaitForExit(5000);
    }
  }

  DWORD Id() const { return Id_; }
  bool WaitForExit(DWORD milliseconds) const {
    return WaitForSingleObject(Process_.Get(), milliseconds) == WAIT_OBJECT_0;
  }

private:
  UniqueHandle Process_;
  DWORD Id_ = 0;
};

struct WindowSearch {
  DWORD ProcessId;
  HWND Found;
};

BOOL CALLBACK MatchMainWindow(HWND window, LPARAM parameter) {
  auto *search = reinterpret_cast<WindowSearch *>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char className[64] = "";
  GetClassNameA(window, className, sizeof className);
  if (owner == search->ProcessId && lstrcmpA(className, "TForm1") == 0 && IsWindowVisible(window)) {
    search->Found = window;
    return FALSE;
  }
  return TRUE;
}

HWND MainWindowOf(DWORD processId) {
  WindowSearch search{processId, nullptr};
  EnumWindows(MatchMainWindow, reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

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
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, EngineKey);
    if (!HadVendorKey_)
      RegDeleteKeyA(HKEY_LOCAL_MACHINE, VendorKey);
    return;
  }
  UniqueKey key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, EngineKey, 0, KEY_SET_VALUE, key.Receive()) !=
      ERROR_SUCCESS)
    return;
  if (HadValue_)
    RegSetValueExA(key.Get(), EngineValue, 0, OldType_,
                   reinterpret_cast<const BYTE *>(OldData_.data()),
                   static_cast<DWORD>(OldData_.size()));
  else
    RegDeleteValueA(key.Get(), EngineValue);
}

void EnginePathSetting::Set(const std::string &engineFolder) {
  UniqueKey key;
  LONG status = RegCreateKeyExA(HKEY_LOCAL_MACHINE, EngineKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                KEY_SET_VALUE, nullptr, key.Receive(), nullptr);
  if (status == ERROR_SUCCESS)
    status = RegSetValueExA(key.Get(), EngineValue, 0, REG_SZ,
                            reinterpret_cast<const BYTE *>(engineFolder.c_str()),
                            static_cast<DWORD>(engineFolder.size() + 1));
  if (status != ERROR_SUCCESS)
    Fail("cannot set the engine's registry value (error " + std::to_string(status) + ")");
}

double TimeProgramRun(const std::string &exePath, const std::string &workingFolder,
                      int &refusedCloses) {
  ChildProcess program(exePath, workingFolder);

  HWND window = nullptr;
  Stopwatch startup;
  while (!(window = MainWindowOf(program.Id()))) {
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
