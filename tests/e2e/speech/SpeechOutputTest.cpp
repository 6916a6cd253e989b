// What a press of Start leaves behind: four raw files with the delivered blocks, a selection in
// each pane, and the engine calls of four workers.
#include "SpeechRunTest.h"

#include <algorithm>
#include <map>
#include <set>

namespace e2e {
namespace {

// Longer than any raw file of these tests: a file that is not emptied shows.
const std::string kJunk(10000, 'j');

// The four workers of these calls spoke each pane's text with its label's voice, a block per
// word, and each raw file in the folder holds those blocks.
void ExpectEachPaneSpokenWordByWord(const std::vector<EngineCall> &calls, DWORD mainThread,
                                    const TestFolder &folder, const FourTexts &texts) {
  ExpectWorkerCalls(calls, mainThread, 4);
  std::vector<WorkerStory> expected;
  for (int pane = 1; pane <= 4; ++pane) {
    const std::string &text = texts[pane - 1];
    expected.push_back(SpokenStory(kDefaultVoiceLabels[pane - 1], text, WordBlocks(text)));
    ExpectRawFile(folder / RawFileName(pane), WordBlocks(text));
  }
  EXPECT_EQ(Sorted(expected), WorkerStories(calls, mainThread));
}

TEST_F(SpeechRunTest, FourWorkersSpeakTheFourTextsIntoTheirOwnFiles) {
  // Slow calls give a second worker every chance to enter the engine meanwhile, were the calls
  // not made under the lock.
  PrepareRun("delay vocantoSetInputText 5\ndelay vocantoGetPhone 5\n");
  const FourTexts texts = {"First pane's text.", "ab\r\ncd efg", "Third pane's text.",
                           "Fourth pane's text."};
  WriteTextFiles(folder_.Path(), texts);
  ASSERT_NO_FATAL_FAILURE(LaunchShown());
  ASSERT_NO_FATAL_FAILURE(PressStartAndWaitForTheRunsEnd());

  ExpectEachPaneSpokenWordByWord(RunCalls(), process_->MainThreadId(), folder_, texts);
  for (int pane = 1; pane <= 4; ++pane) {
    const Blocks blocks = WordBlocks(texts[pane - 1]);
    EXPECT_EQ(FinalSelection(blocks, {}), SelectionOf(PaneOf(pane))) << "pane " << pane;
  }
  CloseAndExpectCleanExit();
}

TEST_F(SpeechRunTest, FourWorkersTakeTurnsStepByStep) {
  // Each step holds the lock a while; a lock that let its last holder take it again at once
  // would have one worker speak its whole text while the others wait.
  PrepareRun("delay vocantoGetPhone 3\n");
  const std::string text = "een twee drie vier vijf zes zeven acht negen tien elf twaalf";
  WriteTextFiles(folder_.Path(), {text, text, text, text});
  ASSERT_NO_FATAL_FAILURE(LaunchShown());
  ASSERT_NO_FATAL_FAILURE(PressStartAndWaitForTheRunsEnd());

  std::vector<DWORD> steps; // the thread of each block request, in the order made
  for (const EngineCall &call : RunCalls())
    if (call.function == "vocantoGetPhone")
      steps.push_back(call.thread);
  ASSERT_EQ(steps.size(), 4u * 13u); // twelve words and the final "no more" per worker
  // From the fourth worker's first request to the first worker's last, all four are speaking:
  // that is nearly the whole run, and each request comes from another worker than the one before.
  std::map<DWORD, size_t> first, last;
  for (size_t i = 0; i < steps.size(); ++i) {
    first.emplace(steps[i], i);
    last[steps[i]] = i;
  }
  ASSERT_EQ(first.size(), 4u);
  size_t from = 0, to = steps.size();
  for (const auto &[thread, index] : first)
    from = std::max(from, index);
  for (const auto &[thread, index] : last)
    to = std::min(to, index);
  ASSERT_GE(to, from + 40) << "the workers spoke one after another, not side by side";
  int repeats = 0;
  for (size_t i = from + 1; i <= to; ++i)
    repeats += steps[i] == steps[i - 1];
  EXPECT_EQ(repeats, 0) << "of " << to - from << " steps while all four spoke";
  CloseAndExpectCleanExit();
}

// One case per pane, all in one run; each pane has a voice of its own with the blocks given.
struct PaneCase {
  const char *what;
  std::string text;
  Blocks blocks;
};

TEST_F(SpeechRunTest, BlocksAreWrittenAndSelectedAsDelivered) {
  const PaneCase cases[4] = {
      {"a zero-length selection leaves the last one", "one two", {{40, 0, 3}, {40, 4, 0}}},
      {"a zero-size block writes nothing but selects", "one two", {{20, 0, 3}, {0, 4, 3}}},
      {"no block at all empties the file", "one two", {}},
      {"a line break counts as two characters", "ab\r\ncd", {{60, 4, 2}}},
  };
  std::string config;
  FourTexts texts;
  for (int pane = 1; pane <= 4; ++pane) {
    config += BlocksLine(kDefaultVoiceLabels[pane - 1], cases[pane - 1].blocks);
    texts[pane - 1] = cases[pane - 1].text;
  }
  PrepareRun(config);
  WriteTextFiles(folder_.Path(), texts);
  for (int pane = 1; pane <= 4; ++pane)
    WriteBytes(folder_ / RawFileName(pane), kJunk);
  ASSERT_NO_FATAL_FAILURE(LaunchShown());
  const Selection userSelection = {2, 5};
  for (int pane = 1; pane <= 4; ++pane)
    Select(PaneOf(pane), userSelection);
  ASSERT_NO_FATAL_FAILURE(PressStartAndWaitForTheRunsEnd());

  std::vector<WorkerStory> expected;
  for (int pane = 1; pane <= 4; ++pane) {
    const PaneCase &c = cases[pane - 1];
    SCOPED_TRACE("pane " + std::to_string(pane) + ": " + c.what);
    expected.push_back(SpokenStory(kDefaultVoiceLabels[pane - 1], c.text, c.blocks));
    ExpectRawFile(folder_ / RawFileName(pane), c.blocks);
    EXPECT_EQ(FinalSelection(c.blocks, userSelection), SelectionOf(PaneOf(pane)));
  }
  std::vector<EngineCall> calls = RunCalls();
  ExpectWorkerCalls(calls, process_->MainThreadId(), 4);
  EXPECT_EQ(Sorted(expected), WorkerStories(calls, process_->MainThreadId()));
  CloseAndExpectCleanExit();
}

// A refused voice ends its worker at once, a refused channel after deleting the voice; neither
// touches its output file (an old one keeps its bytes, a missing one stays missing) nor its
// pane, and the other two speak to the end.
TEST_F(SpeechRunTest, RefusedVoiceAndRefusedChannelLeaveTheirFilesAndPanesAlone) {
  PrepareRun("refusevoice Anna\nrefusechannel Cees\n");
  WriteBytes(folder_ / RawFileName(1), kJunk);
  ASSERT_NO_FATAL_FAILURE(LaunchShown());
  const Selection userSelection = {2, 5};
  Select(PaneOf(1), userSelection);
  Select(PaneOf(3), userSelection);
  ASSERT_NO_FATAL_FAILURE(PressStartAndWaitForTheRunsEnd());

  std::vector<EngineCall> calls = RunCalls();
  ExpectWorkerCalls(calls, process_->MainThreadId(), 4);
  EXPECT_EQ(Sorted({VoiceRefusedStory("Anna"),
                    SpokenStory("Bram", kDefaultTexts[1], WordBlocks(kDefaultTexts[1])),
                    ChannelRefusedStory("Cees"),
                    SpokenStory("Daan", kDefaultTexts[3], WordBlocks(kDefaultTexts[3]))}),
            WorkerStories(calls, process_->MainThreadId()));
  EXPECT_EQ(kJunk, ReadBytes(folder_ / RawFileName(1)));
  EXPECT_FALSE(FileExists(folder_ / RawFileName(3)));
  for (int pane : {2, 4})
    ExpectRawFile(folder_ / RawFileName(pane), WordBlocks(kDefaultTexts[pane - 1]));
  EXPECT_EQ(userSelection, SelectionOf(PaneOf(1)));
  EXPECT_EQ(userSelection, SelectionOf(PaneOf(3)));
  CloseAndExpectCleanExit();
}

// Three voices, the second with an empty name, give the labels Anna, "", Cees, Anna; the third
// pane is empty. Both panes labelled Anna get a voice of their own, and the empty label and the
// empty pane reach the engine as empty texts.
TEST_F(SpeechRunTest, SameVoiceTwiceAndEmptyTextsAreSpokenAsTheyAre) {
  PrepareRun("voices Anna;;Cees\n");
  const FourTexts texts = {kDefaultTexts[0], kDefaultTexts[1], "", kDefaultTexts[3]};
  WriteTextFiles(folder_.Path(), texts);
  ASSERT_NO_FATAL_FAILURE(LaunchShown());
  ASSERT_EQ("", TextOf(Label(window_, 2)));
  ASSERT_EQ("Anna", TextOf(Label(window_, 4)));
  ASSERT_NO_FATAL_FAILURE(PressStartAndWaitForTheRunsEnd());

  std::vector<EngineCall> calls = RunCalls();
  ExpectWorkerCalls(calls, process_->MainThreadId(), 4);
  const FourTexts voices = {"Anna", "", "Cees", "Anna"};
  std::vector<WorkerStory> expected;
  for (int pane = 1; pane <= 4; ++pane) {
    SCOPED_TRACE("pane " + std::to_string(pane));
    expected.push_back(SpokenStory(voices[pane - 1], texts[pane - 1], WordBlocks(texts[pane - 1])));
    ExpectRawFile(folder_ / RawFileName(pane), WordBlocks(texts[pane - 1]));
  }
  EXPECT_EQ(Sorted(expected), WorkerStories(calls, process_->MainThreadId()));
  std::vector<std::string> voiceHandles = CreatedVoices(calls);
  EXPECT_EQ(4u, std::set<std::string>(voiceHandles.begin(), voiceHandles.end()).size())
      << "voices created";
  CloseAndExpectCleanExit();
}

TEST_F(SpeechRunTest, SecondStartSpeaksAgainWithNewVoicesAndRewritesAllFourFiles) {
  PrepareRun();
  ASSERT_NO_FATAL_FAILURE(LaunchShown());
  ASSERT_NO_FATAL_FAILURE(PressStartAndWaitForTheRunsEnd());
  std::vector<std::string> firstVoices = CreatedVoices(RunCalls());
  for (int pane = 1; pane <= 4; ++pane)
    WriteBytes(folder_ / RawFileName(pane), kJunk);

  ASSERT_NO_FATAL_FAILURE(PressStartAndWaitForTheRunsEnd());
  std::vector<EngineCall> calls = RunCalls();
  ExpectEachPaneSpokenWordByWord(calls, process_->MainThreadId(), folder_, kDefaultTexts);
  std::vector<std::string> voices = CreatedVoices(calls);
  voices.insert(voices.end(), firstVoices.begin(), firstVoices.end());
  EXPECT_EQ(8u, std::set<std::string>(voices.begin(), voices.end()).size())
      << "voices created in the two runs";
  CloseAndExpectCleanExit();
}

} // namespace
} // namespace e2e
