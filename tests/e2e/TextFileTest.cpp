// The four text files: how their bytes become the panes' texts, where they are looked for, and
// what a user sees when one cannot be read.
#include "OrvaneTest.h"

namespace e2e {
namespace {

using namespace std::string_literals;

// The contents are std::string, not char pointers, so that a case can hold NUL bytes and bytes
// above 127.
struct PaneTextCase {
  const char *name;
  std::string fileBytes;
  std::string paneText; // as WM_GETTEXT reads it back
};

// GoogleTest uses this to print the parameter; the short name stands in for the raw bytes.
void PrintTo(const PaneTextCase &c, std::ostream *out) { *out << c.name; }

class PaneTextTest : public OrvaneTest, public ::testing::WithParamInterface<PaneTextCase> {};

// The case's bytes go into the third file; the other panes show that each pane holds its own file.
TEST_P(PaneTextTest, PaneHoldsTheFileWithUniformLineBreaksUpToTheFirstNul) {
  const PaneTextCase &c = GetParam();
  PrepareRun();
  // Must follow PrepareRun, so that the case's bytes are what Memo3.txt holds at launch.
  WriteBytes(folder_ / "Memo3.txt", c.fileBytes);
  OrvaneProcess &process = Launch();
  StartupSeen seen = WatchUntilWindowShown(process);
  // The pane checks need a real window, so the test stops here without one and tells what the
  // watch saw.
  ASSERT_NE(nullptr, seen.window) << seen.Describe();
  EXPECT_TRUE(seen.boxes.empty()) << seen.Describe();

  ExpectPaneTexts(seen.window, {kDefaultTexts[0], kDefaultTexts[1], c.paneText, kDefaultTexts[3]});
}

// A CR LF pair is one break and any other CR or LF is a break of its own: in "one\n\rtwo" the LF
// comes first, so the two make no pair and give two breaks. The s suffix keeps the full length of
// a literal with NULs; without it the string would end at the first NUL and the case would not
// test the cut.
INSTANTIATE_TEST_SUITE_P(
    FileBytes, PaneTextTest,
    ::testing::Values(
        PaneTextCase{"CrLfStays", "one\r\ntwo\r\n", "one\r\ntwo\r\n"},
        PaneTextCase{"LoneLfBecomesCrLf", "one\ntwo\nthree", "one\r\ntwo\r\nthree"},
        PaneTextCase{"LoneCrBecomesCrLf", "one\rtwo\r", "one\r\ntwo\r\n"},
        PaneTextCase{"LfCrIsTwoLineBreaks", "one\n\rtwo", "one\r\n\r\ntwo"},
        PaneTextCase{"TextEndsAtTheFirstNul", "one\r\ntwo\0three\0four"s, "one\r\ntwo"},
        PaneTextCase{"LeadingNulGivesAnEmptyPane", "\0text"s, ""},
        PaneTextCase{"EmptyFileGivesAnEmptyPane", "", ""},
        PaneTextCase{"AnsiBytesAreKept", "caf\xE9 \x80 \xFF", "caf\xE9 \x80 \xFF"},
        PaneTextCase{"ByteOrderMarkIsOrdinaryText", "\xEF\xBB\xBFtext", "\xEF\xBB\xBFtext"}),
    [](const auto &info) { return std::string(info.param.name); });

class TextFileTest : public OrvaneTest {};

TEST_F(TextFileTest, FilesAreReadFromTheWorkingFolderNotTheProgramsFolder) {
  PrepareRun();
  std::string programFolder = folder_.MakeFolder("program");
  std::string workingFolder = folder_.MakeFolder("work");
  CopyOneFile(OrvaneExePath(), JoinPath(programFolder, "Orvane.exe"));
  // The decoys are valid files, so a program that looked beside its own executable would start
  // normally and fail only in the text comparison.
  WriteTextFiles(programFolder, {"wrong 1", "wrong 2", "wrong 3", "wrong 4"});
  const FourTexts workingTexts = {"work 1", "work 2", "work 3", "work 4"};
  WriteTextFiles(workingFolder, workingTexts);

  // The working folder and the executable's folder differ here, which is what tells the two places
  // apart.
  OrvaneProcess &process = Launch(workingFolder, JoinPath(programFolder, "Orvane.exe"));
  StartupSeen seen = WatchUntilWindowShown(process);
  ASSERT_NE(nullptr, seen.window) << seen.Describe();
  EXPECT_TRUE(seen.boxes.empty()) << seen.Describe();
  ExpectPaneTexts(seen.window, workingTexts);
}

enum class Unreadable { Missing, HeldOpenForWriting };

// The systemError is the code whose system text must end the report, so it has to match how the
// file was made unreadable.
struct UnreadableCase {
  const char *name;
  int pane; // whose file cannot be read
  Unreadable how;
  DWORD systemError;
};

void PrintTo(const UnreadableCase &c, std::ostream *out) { *out << c.name; }

class UnreadableFileTest : public OrvaneTest,
                           public ::testing::WithParamInterface<UnreadableCase> {};

// The error report names the file; the panes before it keep their texts, the rest stay empty, the
// engine is never started, and the window still shows and closes normally.
TEST_P(UnreadableFileTest, ReportsCannotOpenFileAndTheWindowStillWorks) {
  const UnreadableCase &c = GetParam();
  PrepareRun();
  std::string path = folder_ / ("Memo" + std::to_string(c.pane) + ".txt");
  // Declared outside the branch so that the file stays held until the test ends, through the
  // launch and the final checks.
  UniqueHandle heldOpen;
  if (c.how == Unreadable::Missing) {
    ASSERT_TRUE(DeleteFileA(path.c_str()));
  } else {
    // This handle shares reading and writing, so the sharing violation arises from the program's
    // own open, which does not put up with a writer that is already there.
    heldOpen =
        UniqueHandle(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(heldOpen.Valid()) << "cannot hold " << path << " open";
  }

  OrvaneProcess &process = Launch();
  StartupSeen seen = WatchUntilWindowShown(process);
  ASSERT_NE(nullptr, seen.window) << seen.Describe();
  std::string expected =
      WithClosingFullStop("Cannot open file \"" + path + "\". " + SystemMessage(c.systemError));
  // Comparing whole lists also demands that there is just one box: a second report for a later
  // file would fail here.
  EXPECT_EQ(std::vector<MessageBoxSeen>{ErrorReport(expected)}, seen.boxes);

  FourTexts panes;
  // With c.pane = 3, panes 1 and 2 expect their default texts and panes 3 and 4 expect nothing,
  // though the fourth file is readable: loading stops at the first failure.
  for (int pane = 1; pane <= 4; ++pane)
    panes[pane - 1] = pane < c.pane ? kDefaultTexts[pane - 1] : "";
  ExpectPaneTexts(seen.window, panes);
  ExpectLabels(seen.window, kDesignLabels);
  HWND start = StartButton(seen.window);
  ASSERT_NE(nullptr, start);
  EXPECT_FALSE(IsWindowEnabled(start));

  // The program must have ended before the log is read, so that a call made while closing would be
  // seen too.
  EXPECT_EQ(0u, CloseAndWaitForExit(seen.window));
  EXPECT_TRUE(Calls().empty()) << "the engine was called";
  if (c.how == Unreadable::Missing) {
    EXPECT_FALSE(FileExists(path)) << "the program created the missing file";
  } else {
    // ReadBytes can open the file although heldOpen still has it, since each side shares what the
    // other does. A failed read would give an empty string and so fail the comparison.
    EXPECT_EQ(kDefaultTexts[c.pane - 1], ReadBytes(path)) << "the file was changed";
  }
}

// Failing at file 1 leaves no pane filled; failing at 2 or 3 shows that the earlier panes keep
// their texts.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFileTest,
    ::testing::Values(
        UnreadableCase{"FirstFileMissing", 1, Unreadable::Missing, ERROR_FILE_NOT_FOUND},
        UnreadableCase{"ThirdFileMissing", 3, Unreadable::Missing, ERROR_FILE_NOT_FOUND},
        UnreadableCase{"SecondFileHeldOpenForWriting", 2, Unreadable::HeldOpenForWriting,
                       ERROR_SHARING_VIOLATION}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace e2e
