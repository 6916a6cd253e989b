// The fixture of the end-to-end tests: a folder of the test's own with the four text files, a
// test engine and the registry value pointing at it, one run of the program, and the checks that
// many tests share.
#pragma once

#include "EngineRegistry.h"
#include "OrvaneProcess.h"
#include "Screen.h"
#include "Startup.h"
#include "TestEngine.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace e2e {

using FourTexts = std::array<std::string, 4>;

// Client places of the four panes and of the labels under them, pane 1 to 4.
constexpr POINT kPanePlaces[4] = {{8, 8}, {280, 8}, {8, 216}, {280, 216}};
constexpr POINT kLabelPlaces[4] = {{8, 184}, {280, 184}, {8, 392}, {280, 392}};
constexpr POINT kStartPlace = {240, 424};

// What "Memo1.txt" to "Memo4.txt" hold unless a test writes its own.
extern const FourTexts kDefaultTexts;
// The labels with the test engine's default voices.
extern const FourTexts kDefaultVoiceLabels;
// The labels when the engine was never asked for names.
extern const FourTexts kDesignLabels;

// Engine calls of a start-up with four voices or more.
extern const std::vector<std::string> kStartupCalls;

class OrvaneTest : public ::testing::Test {
protected:
  // The four text files, the variant installed in "engine" with that engine.cfg, and the
  // registry naming its folder.
  void PrepareRun(const std::string &engineConfig = "", const std::string &variant = "full");
  void WriteTextFiles(const std::string &folder, const FourTexts &texts = kDefaultTexts);
  // Installs an engine into a new subfolder of the test folder and returns that folder.
  std::string InstallEngineFolder(const std::string &name, const std::string &variant,
                                  const std::string &config = "");

  OrvaneProcess &Launch(const std::string &workingFolder = "",
                        const std::string &exePath = OrvaneExePath());
  std::vector<EngineCall> Calls() const { return ReadEngineCalls(engineFolder_); }

  // Closes the window as the close button does and returns the exit status (99 when it hung).
  DWORD CloseAndWaitForExit(HWND window);

  TestFolder folder_;
  std::string engineFolder_;

private:
  EngineKeyReset registry_;
  std::optional<OrvaneProcess> process_; // last: ended before the folder goes
};

HWND Pane(HWND window, int pane);  // pane 1 to 4
HWND Label(HWND window, int pane); // pane 1 to 4
HWND StartButton(HWND window);

// Captions, places and sizes of the four labels (width following the caption).
void ExpectLabels(HWND window, const FourTexts &captions);
void ExpectPaneTexts(HWND window, const FourTexts &texts);
// GetVoiceName was called for these voice numbers, with capacity 100 and the byte after the
// buffer's capacity NUL at every call.
void ExpectVoiceNameCalls(const std::vector<EngineCall> &calls,
                          const std::array<int, 4> &voiceNumbers);
// Every call was made on the program's main thread.
void ExpectAllOnThread(const std::vector<EngineCall> &calls, DWORD thread);

// The system's description of the error without trailing full stops, blanks and control
// characters.
std::string SystemMessage(DWORD error);
// A full stop added when the last character's code is greater than '.', as error reports do.
std::string WithClosingFullStop(const std::string &text);

} // namespace e2e
