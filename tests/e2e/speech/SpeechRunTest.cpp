/*
 * Drives the program's window from the test process with window messages and judges each run by
 * the engine's call log. LaunchShown has to come first, as it sets the process, window and button
 * the other methods use. Each press then remembers the log's length, and the waiting methods poll
 * both the Start button and the calls logged since that mark until all workers have ended.
 */
#include "SpeechRunTest.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace e2e {
namespace {

constexpr int kWorkersPerRun = 4;
constexpr UINT kPressTimeoutMs = 10000;

} // namespace

void PrintTo(const Selection &selection, std::ostream *out) {
  *out << "[" << selection.start << ", " << selection.end << ")";
}

Selection SelectionOf(HWND pane) {
  DWORD_PTR result = 0;
  // With both pointer arguments zero, the positions come back packed in the result, so no address
  // has to be valid in the other process.
  if (!SendMessageTimeoutA(pane, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result))
    ADD_FAILURE() << "EM_GETSEL got no answer";
  return {LOWORD(result), HIWORD(result)};
}

void Select(HWND pane, Selection selection) {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(pane, EM_SETSEL, selection.start, selection.end, SMTO_ABORTIFHUNG, 5000,
                      &result);
}

Selection FinalSelection(const Blocks &blocks, Selection before) {
  // Searches from the back: {40, 0, 3} followed by {40, 4, 0} gives [0, 3), because the empty last
  // block is passed over.
  for (auto block = blocks.rbegin(); block != blocks.rend(); ++block)
    if (block->length != 0)
      return {block->start, block->start + block->length};
  return before;
}

void Press(HWND button) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutA(button, BM_CLICK, 0, 0, SMTO_NORMAL, kPressTimeoutMs, &result))
    ADD_FAILURE() << "the button's click got no answer";
}

void SpeechRunTest::LaunchShown() {
  process_ = &Launch();
  StartupSeen seen = WatchUntilWindowShown(*process_);
  ASSERT_NE(nullptr, seen.window) << seen.Describe();
  ASSERT_TRUE(seen.boxes.empty()) << seen.Describe();
  window_ = seen.window;
  start_ = StartButton(window_);
  ASSERT_NE(nullptr, start_) << "no Start button at its place";
  ASSERT_EQ("Start", TextOf(start_));
  ASSERT_TRUE(IsWindowEnabled(start_)) << "Start is not enabled after start-up";
  // Taken once start-up is over, so CallsSinceFirstRun leaves out what the engine was asked before
  // the first press.
  callsBeforeFirstRun_ = Calls().size();
}

void SpeechRunTest::PressStart() {
  // Must be read before the press: workers may log calls before Press returns, and a later mark
  // would cut those from RunCalls.
  callsBeforeRun_ = Calls().size();
  Press(start_);
}

void SpeechRunTest::PressStartAndWaitForTheRunsEnd() {
  PressStart();
  WaitForTheRunsEnd();
}

void SpeechRunTest::WaitForTheRunsEnd() {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(kRunTimeoutMs);
  bool startSeenBack = false;
  int ended = 0;
  while (Clock::now() < deadline) {
    ASSERT_FALSE(process_->HasExited()) << "the program ended during the run";
    if (IsWindowEnabled(start_)) {
      // The log is read only after Start was seen enabled, so a worker missing from it had not
      // logged its end by then.
      ended = EndedWorkers(RunCalls());
      // The count is judged once, at the first sight of Start enabled; polling then goes on so
      // that late workers are still waited for.
      if (!startSeenBack) {
        startSeenBack = true;
        EXPECT_EQ(kWorkersPerRun, ended) << "workers that had ended when Start came back";
      }
      if (ended >= kWorkersPerRun)
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  FAIL() << "the run did not end: Start " << (startSeenBack ? "enabled" : "still disabled") << ", "
         << ended << " workers ended";
}

bool SpeechRunTest::WaitUntilRunOverOrExit() {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(kRunTimeoutMs);
  while (Clock::now() < deadline) {
    if (process_->HasExited())
      return true;
    // A disabled Start short-circuits the test, so the log is not read on those polls.
    if (IsWindowEnabled(start_) && EndedWorkers(RunCalls()) >= kWorkersPerRun)
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

std::vector<EngineCall> SpeechRunTest::RunCalls() const {
  std::vector<EngineCall> calls = Calls();
  // The min keeps the erase in range should the log be shorter than the mark; the result is then
  // empty.
  calls.erase(calls.begin(), calls.begin() + std::min(callsBeforeRun_, calls.size()));
  return calls;
}

std::vector<EngineCall> SpeechRunTest::CallsSinceFirstRun() const {
  std::vector<EngineCall> calls = Calls();
  calls.erase(calls.begin(), calls.begin() + std::min(callsBeforeFirstRun_, calls.size()));
  return calls;
}

void SpeechRunTest::CloseAndExpectCleanExit() {
  EXPECT_EQ(0u, CloseAndWaitForExit(window_)) << "exit status";
  // Read after the wait for the exit, so that the closing call can be in the log.
  std::vector<EngineCall> calls = Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ("vocantoClose", calls.back().function) << "the last engine call";
}

} // namespace e2e
