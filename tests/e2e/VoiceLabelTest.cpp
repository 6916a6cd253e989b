// The voice names under the panes: which voice each pane gets, and how a name is taken from the
// buffer the engine wrote it into.
#include "OrvaneTest.h"

namespace e2e {
namespace {

// One engine setup and what must follow from it, pane by pane. The voice numbers start at 1 and
// the arrays run in pane order: "voices Anna;Bram" gives numbers 1, 2, 1, 2 and the labels Anna,
// Bram, Anna, Bram. Numbers and labels are checked apart, because a label can differ from the
// voice's name when the returned length is odd.
struct VoiceCase {
  const char *name;
  std::string engineConfig;
  std::array<int, 4> voiceNumbers;
  FourTexts labels;
};

// Names the case in GoogleTest's output in place of its configuration and labels.
void PrintTo(const VoiceCase &c, std::ostream *out) { *out << c.name; }

// As long as the name buffer: it leaves no room for a NUL, so only the length can end the text.
const std::string kHundredXs(100, 'X');

class VoiceLabelTest : public OrvaneTest, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(VoiceLabelTest, LabelsShowTheVoiceNameOfEachPane) {
  const VoiceCase &c = GetParam();
  // The configuration has to be in place before the launch, since the voices are asked for during
  // startup.
  PrepareRun(c.engineConfig);
  OrvaneProcess &process = Launch();
  StartupSeen seen = WatchUntilWindowShown(process);
  ASSERT_NE(nullptr, seen.window) << seen.Describe();
  EXPECT_TRUE(seen.boxes.empty()) << seen.Describe();

  // The buffer cases show here. After "Annabel", writing "Bo" without a NUL changes only two bytes
  // and leaves "Bonabel"; a length of 100 then runs on to the old NUL. After a hundred X's there
  // is no old NUL, so the same step gives "Bo" and 98 X's, ended by the length. With "namelen 2
  // 2", "Bram" is cut to "Br".
  ExpectLabels(seen.window, c.labels);
  HWND start = StartButton(seen.window);
  ASSERT_NE(nullptr, start);
  // Start must be enabled even where a caption is empty, as with "namelen 2 0": an empty name is
  // still a voice.
  EXPECT_TRUE(IsWindowEnabled(start));

  std::vector<EngineCall> calls = Calls();
  // The whole sequence is compared, so a missing, extra or reordered call fails. An OVERLAP record
  // would count as an entry too.
  EXPECT_EQ(kStartupCalls, FunctionNames(calls));
  // Tells an unsigned count from a signed one: 4294967295 read as signed is -1, and k mod -1 is 0
  // for each pane, which would ask for voice 1 four times instead of 1, 2, 3, 4.
  ExpectVoiceNameCalls(calls, c.voiceNumbers);
  // The startup calls belong on the program's main thread; the names alone would not show a call
  // made from another one.
  ExpectAllOnThread(calls, process.MainThreadId());
}

// With c voices the panes get voices (k mod c) + 1 for k = 0..3, c taken as unsigned.
INSTANTIATE_TEST_SUITE_P(
    VoiceCount, VoiceLabelTest,
    ::testing::Values(VoiceCase{"OneVoiceServesAllPanes",
                                "voices Anna\n",
                                {1, 1, 1, 1},
                                {"Anna", "Anna", "Anna", "Anna"}},
                      VoiceCase{"TwoVoicesAlternate",
                                "voices Anna;Bram\n",
                                {1, 2, 1, 2},
                                {"Anna", "Bram", "Anna", "Bram"}},
                      VoiceCase{"ThreeVoicesWrapToTheFirst",
                                "voices Anna;Bram;Cees\n",
                                {1, 2, 3, 1},
                                {"Anna", "Bram", "Cees", "Anna"}},
                      VoiceCase{"FourVoicesOneEach", "", {1, 2, 3, 4}, kDefaultVoiceLabels},
                      VoiceCase{"MoreVoicesThanPanesUseTheFirstFour",
                                "voices Anna Maria;Zo\xEB;Cees;Daan;Eva\n",
                                {1, 2, 3, 4},
                                {"Anna Maria", "Zo\xEB", "Cees", "Daan"}},
                      VoiceCase{"CountWithTopBitSetIsALargeCount",
                                "count 2147483648\n",
                                {1, 2, 3, 4},
                                kDefaultVoiceLabels},
                      VoiceCase{"CountWithAllBitsSetIsALargeCount",
                                "count 4294967295\n",
                                {1, 2, 3, 4},
                                kDefaultVoiceLabels}),
    [](const auto &info) { return std::string(info.param.name); });

// The caption is the buffer's text up to the returned length or the first NUL, whichever comes
// first; the buffer is shared by the four calls and not cleared between them.
INSTANTIATE_TEST_SUITE_P(
    NameInBuffer, VoiceLabelTest,
    ::testing::Values(VoiceCase{"ZeroLengthGivesAnEmptyCaption",
                                "namelen 2 0\n",
                                {1, 2, 3, 4},
                                {"Anna", "", "Cees", "Daan"}},
                      VoiceCase{"NegativeLengthGivesAnEmptyCaption",
                                "namelen 2 -1\n",
                                {1, 2, 3, 4},
                                {"Anna", "", "Cees", "Daan"}},
                      VoiceCase{"MostNegativeLengthGivesAnEmptyCaption",
                                "namelen 2 -2147483648\n",
                                {1, 2, 3, 4},
                                {"Anna", "", "Cees", "Daan"}},
                      VoiceCase{"ShorterLengthCutsTheName",
                                "namelen 2 2\n",
                                {1, 2, 3, 4},
                                {"Anna", "Br", "Cees", "Daan"}},
                      VoiceCase{"LongerLengthEndsAtTheNul",
                                "namelen 2 50\n",
                                {1, 2, 3, 4},
                                {"Anna", "Bram", "Cees", "Daan"}},
                      VoiceCase{"LengthBeyondTheBufferEndsAtTheNul",
                                "namelen 2 1000\n",
                                {1, 2, 3, 4},
                                {"Anna", "Bram", "Cees", "Daan"}},
                      VoiceCase{"NameFillingTheBufferIsKeptWhole",
                                "voices " + kHundredXs + ";Bram;Cees;Daan\n",
                                {1, 2, 3, 4},
                                {kHundredXs, "Bram", "Cees", "Daan"}},
                      VoiceCase{"NameWithoutNulEndsAtItsLength",
                                "voices Annabel;Bo;Cees;Daan\nnonul 2\n",
                                {1, 2, 3, 4},
                                {"Annabel", "Bo", "Cees", "Daan"}},
                      VoiceCase{"NameWithoutNulRunsIntoThePreviousName",
                                "voices Annabel;Bo;Cees;Daan\nnonul 2\nnamelen 2 100\n",
                                {1, 2, 3, 4},
                                {"Annabel", "Bonabel", "Cees", "Daan"}},
                      VoiceCase{"NameWithoutNulStopsAtTheBuffersEnd",
                                "voices " + kHundredXs + ";Bo;Cees;Daan\nnonul 2\nnamelen 2 100\n",
                                {1, 2, 3, 4},
                                {kHundredXs, "Bo" + std::string(98, 'X'), "Cees", "Daan"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Kept apart from the voice cases: with a count of 0, k mod c has no value, and Start is expected
// disabled instead of enabled.
class NoVoicesTest : public OrvaneTest {};

TEST_F(NoVoicesTest, EngineWithoutVoicesLeavesLabelsEmptyAndStartDisabled) {
  // A voices line without names sets up an engine that loads and answers but has no voice to
  // offer.
  PrepareRun("voices\n");
  OrvaneProcess &process = Launch();
  StartupSeen seen = WatchUntilWindowShown(process);
  ASSERT_NE(nullptr, seen.window) << seen.Describe();
  // Having no voices is not an error to the user: no box may appear, and the disabled button is
  // the sign of it.
  EXPECT_TRUE(seen.boxes.empty()) << seen.Describe();

  ExpectLabels(seen.window, {"", "", "", ""});
  HWND start = StartButton(seen.window);
  ASSERT_NE(nullptr, start);
  EXPECT_FALSE(IsWindowEnabled(start));
  // The panes are filled all the same, so the texts do not depend on there being a voice.
  ExpectPaneTexts(seen.window, kDefaultTexts);

  // Wait for the exit before reading the calls, because the closing call comes only as the program
  // ends.
  EXPECT_EQ(0u, CloseAndWaitForExit(seen.window));
  std::vector<std::string> functions = FunctionNames(Calls());
  // Guards the indexing below, and with at least three entries the last one cannot be either of
  // the first two.
  ASSERT_GE(functions.size(), 3u);
  EXPECT_EQ("vocantoInitialize", functions[0]);
  EXPECT_EQ("vocantoGetVoiceCount", functions[1]);
  // Only the first two calls and the last are fixed; what comes between them is left open.
  EXPECT_EQ("vocantoClose", functions.back());
}

} // namespace
} // namespace e2e
