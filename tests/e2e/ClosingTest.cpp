// Closing the window from the title bar: the engine is shut down last and the program ends with
// status 0.
#include "OrvaneTest.h"

namespace e2e {
namespace {

class ClosingTest : public OrvaneTest {};

TEST_F(ClosingTest, CloseButtonShutsTheEngineDownAndEndsWithStatus0) {
  PrepareRun();
  OrvaneProcess &process = Launch();
  StartupSeen seen = WatchUntilWindowShown(process);
  ASSERT_NE(nullptr, seen.window) << seen.Describe();
  EXPECT_EQ(kStartupCalls, FunctionNames(Calls())) << "before the close request";

  EXPECT_EQ(0u, CloseAndWaitForExit(seen.window));
  std::vector<EngineCall> calls = Calls();
  // Comparing the whole list means that a second vocantoClose, or any call after it, fails the
  // test as surely as a missing one.
  std::vector<std::string> expected = kStartupCalls;
  expected.push_back("vocantoClose");
  EXPECT_EQ(expected, FunctionNames(calls));
  ExpectVoiceNameCalls(calls, {1, 2, 3, 4});
  ExpectAllOnThread(calls, process.MainThreadId());
}

TEST_F(ClosingTest, EngineWithoutCloseExportStillEndsWithStatus0) {
  PrepareRun("", "noclose");
  OrvaneProcess &process = Launch();
  StartupSeen seen = WatchUntilWindowShown(process);
  ASSERT_NE(nullptr, seen.window) << seen.Describe();
  // The missing export costs one message box during start-up, and the window must still appear
  // after it.
  EXPECT_EQ(std::vector<MessageBoxSeen>{ProgramMessage(
                "Kan de functie vocantoClose niet vinden in VOCANTO.DLL")},
            seen.boxes);

  // CloseAndWaitForExit gives 99 when the program is still running, so 0 means a real exit. The
  // calls are read after it, when no more can be added.
  EXPECT_EQ(0u, CloseAndWaitForExit(seen.window));
  EXPECT_EQ(kStartupCalls, FunctionNames(Calls()));
}

} // namespace
} // namespace e2e
