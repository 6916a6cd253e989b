/*
 * Sets up a run of the program and checks what it shows and which engine calls it made. A test
 * first prepares the text files, the engine folder and the registry value, then launches the
 * program, since the launch uses the folder these were written to. The window helpers find
 * controls by their fixed places, and the expectations compare captions, sizes and the engine's
 * call log. The last two functions shape system error texts the way the program's reports show
 * them.
 */
#include "OrvaneTest.h"

#include "Paths.h"

namespace e2e {

const FourTexts kDefaultTexts = {"First pane's text.", "Second pane's text.", "Third pane's text.",
                                 "Fourth pane's text."};
const FourTexts kDefaultVoiceLabels = {"Anna", "Bram", "Cees", "Daan"};
const FourTexts kDesignLabels = {"Label1", "Label1", "Label1", "Label1"};
const std::vector<std::string> kStartupCalls = {"vocantoInitialize",   "vocantoGetVoiceCount",
                                                "vocantoGetVoiceName", "vocantoGetVoiceName",
                                                "vocantoGetVoiceName", "vocantoGetVoiceName"};

// Sets engineFolder_, which Calls() reads from. A test that uses InstallEngineFolder directly must
// read the calls from the folder it returns.
void OrvaneTest::PrepareRun(const std::string &engineConfig, const std::string &variant) {
  WriteTextFiles(folder_.Path());
  engineFolder_ = InstallEngineFolder("engine", variant, engineConfig);
  SetEnginePath(engineFolder_);
}

void OrvaneTest::WriteTextFiles(const std::string &folder, const FourTexts &texts) {
  for (int pane = 1; pane <= 4; ++pane)
    WriteBytes(JoinPath(folder, "Memo" + std::to_string(pane) + ".txt"), texts[pane - 1]);
}

std::string OrvaneTest::InstallEngineFolder(const std::string &name, const std::string &variant,
                                            const std::string &config) {
  std::string folder = folder_.MakeFolder(name);
  InstallEngine(variant, folder, config);
  return folder;
}

OrvaneProcess &OrvaneTest::Launch(const std::string &workingFolder, const std::string &exePath) {
  // emplace destroys an earlier run first, which ends it if it is still going, so a reference from
  // a previous Launch is no longer valid.
  process_.emplace(workingFolder.empty() ? folder_.Path() : workingFolder, exePath);
  return *process_;
}

// Needs an earlier Launch, because process_ is used without a check.
DWORD OrvaneTest::CloseAndWaitForExit(HWND window) {
  RequestClose(window);
  return process_->WaitForExit(kExitTimeoutMs).value_or(99);
}

HWND Pane(HWND window, int pane) {
  return ChildAt(window, "Edit", kPanePlaces[pane - 1].x, kPanePlaces[pane - 1].y);
}

HWND Label(HWND window, int pane) {
  return ChildAt(window, "Static", kLabelPlaces[pane - 1].x, kLabelPlaces[pane - 1].y);
}

HWND StartButton(HWND window) { return ChildAt(window, "Button", kStartPlace.x, kStartPlace.y); }

void ExpectLabels(HWND window, const FourTexts &captions) {
  for (int pane = 1; pane <= 4; ++pane) {
    SCOPED_TRACE("label of pane " + std::to_string(pane));
    HWND label = Label(window, pane);
    // A failed assertion leaves only this function: the remaining labels go unchecked, but the
    // calling test carries on.
    ASSERT_NE(nullptr, label) << "no Static at its place";
    const std::string &caption = captions[pane - 1];
    EXPECT_EQ(caption, TextOf(label));
    RECT place = PlaceInParent(label);
    EXPECT_EQ(13, place.bottom - place.top);
    // The expected width is measured from the caption, so an empty one has its height checked but
    // not its width.
    if (!caption.empty()) {
      EXPECT_EQ(CaptionWidth(caption), place.right - place.left);
    }
  }
}

void ExpectPaneTexts(HWND window, const FourTexts &texts) {
  for (int pane = 1; pane <= 4; ++pane) {
    SCOPED_TRACE("pane " + std::to_string(pane));
    HWND edit = Pane(window, pane);
    ASSERT_NE(nullptr, edit) << "no Edit at its place";
    EXPECT_EQ(texts[pane - 1], TextOf(edit));
  }
}

// Compares whole lists, so the number and order of the calls count as well as their arguments. {1,
// 2, 3, 4} must appear as "1", "2", "3", "4", each with "100" and "00"; calls to other functions
// are passed over.
void ExpectVoiceNameCalls(const std::vector<EngineCall> &calls,
                          const std::array<int, 4> &voiceNumbers) {
  std::vector<std::string> voices, capacities, tails;
  for (const EngineCall &call : calls) {
    if (call.function != "vocantoGetVoiceName")
      continue;
    voices.push_back(call.Arg("voice"));
    capacities.push_back(call.Arg("cap"));
    tails.push_back(call.Arg("tail"));
  }
  std::vector<std::string> expectedVoices;
  for (int voice : voiceNumbers)
    expectedVoices.push_back(std::to_string(voice));
  EXPECT_EQ(expectedVoices, voices);
  EXPECT_EQ(std::vector<std::string>(4, "100"), capacities);
  EXPECT_EQ(std::vector<std::string>(4, "00"), tails);
}

void ExpectAllOnThread(const std::vector<EngineCall> &calls, DWORD thread) {
  for (const EngineCall &call : calls)
    EXPECT_EQ(thread, call.thread) << call.function << " on another thread";
}

std::string SystemMessage(DWORD error) {
  char buffer[512] = {};
  // No insert arguments are passed, so placeholders in the message must be left as they are. On
  // failure the length is 0 and the result is empty.
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                error, 0, buffer, sizeof buffer, nullptr);
  std::string text(buffer, length);
  // "Access is denied.\r\n" becomes "Access is denied". Without the cast, accented letters could
  // count as negative and be stripped as if they were control characters.
  while (!text.empty() && (text.back() == '.' || static_cast<unsigned char>(text.back()) <= ' '))
    text.pop_back();
  return text;
}

std::string WithClosingFullStop(const std::string &text) {
  // A text ending in "d" gets a full stop; one ending in ")" or "." does not, and an empty text
  // stays empty.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
    return text + '.';
  return text;
}

} // namespace e2e
