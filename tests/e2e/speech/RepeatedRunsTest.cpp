// Many runs in one program run: each is whole, and none leaves anything behind.
#include "ProcessCounts.h"
#include "SpeechRunTest.h"

#include <chrono>
#include <map>
#include <thread>

namespace e2e {
namespace {

constexpr int kRuns = 50;

struct Held {
  int threads;
  int handles;
};

Held HeldBy(DWORD processId) { return {ThreadCount(processId), HandleCount(processId)}; }

// Start comes back a moment before the last worker's thread has left: waits (a while at most)
// until the process holds as many threads as given, and as many handles unless that is -1.
Held WaitUntilHeld(DWORD processId, const Held &before) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  auto settled = [&before](const Held &now) {
    return now.threads == before.threads && (before.handles == -1 || now.handles == before.handles);
  };
  Held now = HeldBy(processId);
  while (!settled(now) && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    now = HeldBy(processId);
  }
  return now;
}

// Every worker's thread, thread handle, file and engine objects are given back once its run is
// over. The first run is the yardstick for handles: Wine opens a few registry keys of its own
// then and keeps them.
TEST_F(SpeechRunTest, FiftyRunsInARowLeaveNoThreadOrHandleBehind) {
  PrepareRun();
  ASSERT_NO_FATAL_FAILURE(LaunchShown());
  const int threadsBefore = ThreadCount(process_->Id());
  ASSERT_GT(threadsBefore, 0);
  std::vector<WorkerStory> expected;
  for (int pane = 1; pane <= 4; ++pane) {
    const std::string &text = kDefaultTexts[pane - 1];
    expected.push_back(SpokenStory(kDefaultVoiceLabels[pane - 1], text, WordBlocks(text)));
  }
  expected = Sorted(std::move(expected));

  Held afterFirstRun{};
  for (int run = 1; run <= kRuns; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    ASSERT_NO_FATAL_FAILURE(PressStartAndWaitForTheRunsEnd());
    ASSERT_EQ(expected, WorkerStories(RunCalls(), process_->MainThreadId()));
    if (run == 1) {
      afterFirstRun = WaitUntilHeld(process_->Id(), {threadsBefore, -1});
      ASSERT_EQ(threadsBefore, afterFirstRun.threads) << "threads before and after the first run";
      ASSERT_GT(afterFirstRun.handles, 0);
    }
  }
  Held afterLastRun = WaitUntilHeld(process_->Id(), afterFirstRun);
  EXPECT_EQ(threadsBefore, afterLastRun.threads) << "threads before the first run, after the last";
  EXPECT_EQ(afterFirstRun.handles, afterLastRun.handles)
      << "handles after the first run and after the last";

  std::map<std::string, int> callCounts;
  for (const EngineCall &call : CallsSinceFirstRun())
    ++callCounts[call.function];
  const int workers = 4 * kRuns;
  for (const char *function : {"vocantoCreateVoice", "vocantoCreateChannel", "vocantoSetInputText",
                               "vocantoDeleteChannel", "vocantoDeleteVoice"})
    EXPECT_EQ(workers, callCounts[function]) << function;
  EXPECT_EQ(0, callCounts["OVERLAP"]) << "calls that began while another was inside the engine";
  for (int pane = 1; pane <= 4; ++pane)
    ExpectRawFile(folder_ / RawFileName(pane), WordBlocks(kDefaultTexts[pane - 1]));
  CloseAndExpectCleanExit();
}

} // namespace
} // namespace e2e
