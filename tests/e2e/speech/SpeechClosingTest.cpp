// A run and the window around it: Start stays disabled and the window stays open until the last
// worker of the run has ended, also at the moments when no worker is counted as speaking (before a
// worker first takes the lock, after one has given its count back); a worker whose output file
// cannot be made still gives everything back.
#include "SpeechRunTest.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace e2e {
namespace {

std::vector<WorkerStory> DefaultStories(const std::array<bool, 4> &voiceRefused = {}) {
  std::vector<WorkerStory> stories;
  for (int pane = 1; pane <= 4; ++pane) {
    const std::string &voice = kDefaultVoiceLabels[pane - 1];
    const std::string &text = kDefaultTexts[pane - 1];
    stories.push_back(voiceRefused[pane - 1] ? VoiceRefusedStory(voice)
                                             : SpokenStory(voice, text, WordBlocks(text)));
  }
  return Sorted(std::move(stories));
}

// Engines slow where a worker is under way uncounted: while the first worker holds the lock the
// others wait for it with no count, and a refused voice gives its count back while they still
// wait; at the end a worker is slow to give back its channel and voice.
struct SlowEdgeCase {
  const char *name;
  std::string config;
  std::array<bool, 4> voiceRefused;
};

void PrintTo(const SlowEdgeCase &c, std::ostream *out) { *out << c.name; }

class SlowEdgeTest : public SpeechRunTest, public ::testing::WithParamInterface<SlowEdgeCase> {};

TEST_P(SlowEdgeTest, StartComesBackOnlyWhenTheLastWorkerHasEnded) {
  const SlowEdgeCase &c = GetParam();
  PrepareRun(c.config);
  ASSERT_NO_FATAL_FAILURE(LaunchShown());
  PressStart();
  EXPECT_FALSE(IsWindowEnabled(start_)) << "Start enabled right after the press";
  ASSERT_NO_FATAL_FAILURE(WaitForTheRunsEnd());

  std::vector<EngineCall> calls = RunCalls();
  ExpectWorkerCalls(calls, process_->MainThreadId(), 4);
  EXPECT_EQ(DefaultStories(c.voiceRefused), WorkerStories(calls, process_->MainThreadId()));
  CloseAndExpectCleanExit();
}

// Close requests back to back from the press on, so that one is waiting whenever the window's
// thread looks for messages, also in the moments no worker is counted: the window closes, but only
// once the run is over, and the program then ends normally.
TEST_P(SlowEdgeTest, CloseRequestsThroughoutTheRunWaitForItsEnd) {
  const SlowEdgeCase &c = GetParam();
  PrepareRun(c.config);
  ASSERT_NO_FATAL_FAILURE(LaunchShown());
  PressStart();
  EXPECT_FALSE(IsWindowEnabled(start_)) << "Start enabled right after the press";
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(kRunTimeoutMs);
  while (!process_->HasExited() && Clock::now() < deadline) {
    RequestClose(window_);
    std::this_thread::yield();
  }
  std::optional<DWORD> exitCode = process_->WaitForExit(0);
  ASSERT_TRUE(exitCode) << "the window never closed";
  EXPECT_EQ(0u, *exitCode) << "exit status";

  std::vector<EngineCall> calls = CallsSinceFirstRun();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ("vocantoClose", calls.back().function) << "the last engine call";
  ExpectWorkerCalls(calls, process_->MainThreadId(), 4);
  EXPECT_EQ(DefaultStories(c.voiceRefused), WorkerStories(calls, process_->MainThreadId()));
}

INSTANTIATE_TEST_SUITE_P(
    Engines, SlowEdgeTest,
    ::testing::Values(SlowEdgeCase{"FirstVoiceRefusedWhileTheOthersWait",
                                   "refusevoice Anna\ndelay vocantoCreateVoice 150\n",
                                   {true, false, false, false}},
                      SlowEdgeCase{
                          "EveryVoiceRefused",
                          "refusevoice Anna\nrefusevoice Bram\nrefusevoice Cees\nrefusevoice Daan\n"
                          "delay vocantoCreateVoice 100\n",
                          {true, true, true, true}},
                      SlowEdgeCase{"SlowToGiveBack",
                                   "delay vocantoDeleteChannel 100\ndelay vocantoDeleteVoice 100\n",
                                   {false, false, false, false}}),
    [](const auto &info) { return std::string(info.param.name); });

// The engine itself asks the window to close from inside every call of one function. A request
// handled while a worker is under way is refused; one handled after the run may close the window.
struct CloseAtCase {
  const char *function;
  bool handledDuringTheRun; // later calls keep the run going well past the last request
};

void PrintTo(const CloseAtCase &c, std::ostream *out) { *out << c.function; }

class CloseAtTest : public SpeechRunTest, public ::testing::WithParamInterface<CloseAtCase> {};

TEST_P(CloseAtTest, CloseRequestFromInsideTheRunIsRefusedUntilTheRunIsOver) {
  const CloseAtCase &c = GetParam();
  PrepareRun(std::string("closeat ") + c.function + "\ndelay vocantoGetPhone 20\n");
  ASSERT_NO_FATAL_FAILURE(LaunchShown());
  PressStart();
  ASSERT_TRUE(WaitUntilRunOverOrExit()) << "the run did not end";
  if (c.handledDuringTheRun) {
    EXPECT_FALSE(process_->HasExited()) << "the window closed during the run";
  }
  if (process_->HasExited()) {
    EXPECT_EQ(0u, process_->WaitForExit(0).value_or(99)) << "exit status";
    std::vector<EngineCall> calls = Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ("vocantoClose", calls.back().function) << "the last engine call";
  } else {
    CloseAndExpectCleanExit();
  }

  std::vector<EngineCall> calls = CallsSinceFirstRun();
  ExpectWorkerCalls(calls, process_->MainThreadId(), 4);
  EXPECT_EQ(DefaultStories(), WorkerStories(calls, process_->MainThreadId()));
}

INSTANTIATE_TEST_SUITE_P(Functions, CloseAtTest,
                         ::testing::Values(CloseAtCase{"vocantoCreateVoice", true},
                                           CloseAtCase{"vocantoSetInputText", true},
                                           CloseAtCase{"vocantoGetPhone", false},
                                           CloseAtCase{"vocantoDeleteChannel", false},
                                           CloseAtCase{"vocantoDeleteVoice", false}),
                         [](const auto &info) { return std::string(info.param.function + 7); });

// The second pane's output file cannot be created. Its worker gives back its channel and voice
// and ends without a word; the other three speak to the end and the run ends as usual.
enum class Blocked { FolderOfThatName, HeldOpenWithoutSharing };

struct BlockedCase {
  const char *name;
  Blocked how;
};

void PrintTo(const BlockedCase &c, std::ostream *out) { *out << c.name; }

class OutputFileTest : public SpeechRunTest, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(OutputFileTest, WorkerWhoseFileCannotBeCreatedGivesEverythingBackSilently) {
  const BlockedCase &c = GetParam();
  PrepareRun();
  const std::string blockedPath = folder_ / RawFileName(2);
  const std::string oldBytes = "bytes of an earlier run";
  UniqueHandle heldOpen;
  if (c.how == Blocked::FolderOfThatName) {
    folder_.MakeFolder(RawFileName(2));
  } else {
    WriteBytes(blockedPath, oldBytes);
    heldOpen = UniqueHandle(CreateFileA(blockedPath.c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(heldOpen.Valid()) << "cannot hold " << blockedPath << " open";
  }
  ASSERT_NO_FATAL_FAILURE(LaunchShown());
  ASSERT_NO_FATAL_FAILURE(PressStartAndWaitForTheRunsEnd());
  EXPECT_EQ(nullptr, VisibleMessageBoxOf(process_->Id())) << "a message box is shown";

  std::vector<EngineCall> calls = RunCalls();
  ExpectWorkerCalls(calls, process_->MainThreadId(), 4);
  std::vector<WorkerStory> expected = DefaultStories();
  const WorkerStory spoken = SpokenStory("Bram", kDefaultTexts[1], WordBlocks(kDefaultTexts[1]));
  std::replace(expected.begin(), expected.end(), spoken,
               NoOutputFileStory("Bram", kDefaultTexts[1]));
  EXPECT_EQ(Sorted(expected), WorkerStories(calls, process_->MainThreadId()));
  for (int pane : {1, 3, 4})
    ExpectRawFile(folder_ / RawFileName(pane), WordBlocks(kDefaultTexts[pane - 1]));
  CloseAndExpectCleanExit();

  heldOpen.Reset();
  if (c.how == Blocked::FolderOfThatName) {
    DWORD attributes = GetFileAttributesA(blockedPath.c_str());
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        << "the folder is gone";
  } else {
    EXPECT_EQ(oldBytes, ReadBytes(blockedPath));
  }
}

INSTANTIATE_TEST_SUITE_P(
    OutputFiles, OutputFileTest,
    ::testing::Values(BlockedCase{"FolderOfThatName", Blocked::FolderOfThatName},
                      BlockedCase{"HeldOpenWithoutSharing", Blocked::HeldOpenWithoutSharing}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace e2e
