// The demo's hands when no one sits at the display: starts Orvane.exe in the demo's folder,
// presses Start once the window is up, tells the demo script when the voices are speaking (so it
// can take the screenshot), waits for the run's end and for the screenshot, then closes the
// window. Under Wine's desktop its output goes nowhere, so it reports through files in the
// working folder:
//   DemoRun.exe <Orvane.exe> <working folder>
//   speaking.flag   written once a pane selects its first word (or the run is over)
//   shot.flag       awaited from the script (at most 30 s) before the window is closed
//   demo-run.log    what happened, with the run's wall time; the last line is the result
#include "OrvaneTest.h"

#include <windows.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Polls until the condition holds; false when the time ran out first.
template <typename Condition> bool WaitFor(Condition condition, double seconds) {
  const auto start = Clock::now();
  while (!condition()) {
    if (SecondsSince(start) > seconds)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

bool AnyPaneSelects(HWND window) {
  for (int k = 1; k <= 4; ++k) {
    HWND pane = e2e::Pane(window, k);
    DWORD_PTR selection = 0;
    if (pane && SendMessageTimeoutA(pane, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 1000, &selection) &&
        LOWORD(selection) != HIWORD(selection))
      return true;
  }
  return false;
}

void Touch(const std::string &path) { std::ofstream(path.c_str()) << "1\n"; }

int Run(const std::string &exe, const std::string &folder, std::ofstream &log) {
  e2e::OrvaneProcess program(folder, exe);
  HWND window = nullptr;
  if (!WaitFor(
          [&] {
            window = e2e::MainWindowOf(program.Id());
            return (window && IsWindowVisible(window) && !e2e::VisibleMessageBoxOf(program.Id())) ||
                   program.HasExited();
          },
          60) ||
      program.HasExited())
    throw std::runtime_error("the window did not come up (a message box, or the program ended)");
  HWND start = e2e::StartButton(window);
  if (!start || !WaitFor([start] { return IsWindowEnabled(start) != 0; }, 30))
    throw std::runtime_error("Start is not there or stays disabled (no voices?)");
  std::this_thread::sleep_for(std::chrono::milliseconds(300)); // the panes painted
  log << "window up; pressing Start" << std::endl;

  const auto pressed = Clock::now();
  PostMessageA(start, BM_CLICK, 0, 0);
  WaitFor([start] { return !IsWindowEnabled(start); }, 10);
  WaitFor([&] { return AnyPaneSelects(window) || IsWindowEnabled(start); }, 60);
  Touch(e2e::JoinPath(folder, "speaking.flag"));
  if (!WaitFor([start] { return IsWindowEnabled(start) != 0; }, 1800))
    throw std::runtime_error("the run did not end within half an hour");
  log << "Start came back " << SecondsSince(pressed) << " s after the press" << std::endl;

  const std::string shot = e2e::JoinPath(folder, "shot.flag");
  WaitFor([&shot] { return e2e::FileExists(shot); }, 30);
  PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  const std::optional<DWORD> status = program.WaitForExit(20000);
  if (!status)
    throw std::runtime_error("the program did not end within 20 s of the close request");
  return static_cast<int>(*status);
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 3)
    return 2;
  const std::string folder = argv[2];
  std::ofstream log(e2e::JoinPath(folder, "demo-run.log").c_str());
  try {
    const int status = Run(argv[1], folder, log);
    log << "the program ended with status " << status << std::endl;
    return status;
  } catch (const std::exception &error) {
    log << "failed: " << error.what() << std::endl;
    return 1;
  }
}
