// Starting the engine: finding its folder in the registry, loading and binding the library, and
// initialising it; every way it can fail, and what the user then sees.
#include "OrvaneTest.h"

namespace e2e {
namespace {

using namespace std::string_literals;

const char kNoFolderMessage[] = "Kan pad naar Vocanto TTS niet vinden in register!";
const char kNoLibraryMessage[] = "Kan VOCANTO.DLL niet vinden!";

std::string MissingExportMessage(const std::string &name) {
  return "Kan de functie " + name + " niet vinden in VOCANTO.DLL";
}

class EngineStartTest : public OrvaneTest {
protected:
  // Runs the program until it has ended; it must end within the watch.
  StartupSeen RunToExit() {
    StartupSeen seen = WatchUntilExit(Launch());
    EXPECT_TRUE(seen.exitCode.has_value()) << seen.Describe();
    return seen;
  }

  // Runs the program until its window shows; it must get there.
  StartupSeen RunToWindow() { return WatchUntilWindowShown(Launch()); }
};

// --- no engine folder in the registry: the message, then the end before any window ---

struct NoFolderCase {
  const char *name;
  void (*writeRegistry)(const std::string &engineFolder);
};

void PrintTo(const NoFolderCase &c, std::ostream *out) { *out << c.name; }

class NoEngineFolderTest : public EngineStartTest,
                           public ::testing::WithParamInterface<NoFolderCase> {};

TEST_P(NoEngineFolderTest, ShowsTheRegistryMessageAndEndsWithStatus1BeforeAnyWindow) {
  PrepareRun();
  GetParam().writeRegistry(engineFolder_);
  StartupSeen seen = RunToExit();
  EXPECT_EQ(std::vector<MessageBoxSeen>{ProgramMessage(kNoFolderMessage)}, seen.boxes);
  EXPECT_EQ(1u, seen.exitCode.value_or(99));
  EXPECT_FALSE(seen.windowEverShown);
  EXPECT_TRUE(Calls().empty()) << "the engine was called";
}

INSTANTIATE_TEST_SUITE_P(
    Registry, NoEngineFolderTest,
    ::testing::Values(NoFolderCase{"KeyAbsent", [](const std::string &) { DeleteEngineKey(); }},
                      NoFolderCase{"ValueAbsent",
                                   [](const std::string &) { DeleteEnginePathValue(); }},
                      NoFolderCase{"EmptyString", [](const std::string &) { SetEnginePath(""); }},
                      NoFolderCase{"StringStartingWithNul",
                                   [](const std::string &folder) {
                                     SetEnginePathValue(REG_SZ, "\0"s + folder + "\0"s);
                                   }}),
    [](const auto &info) { return std::string(info.param.name); });

// --- a value that is no string: the error report, and a window without an engine ---

struct WrongTypeCase {
  const char *name;
  DWORD type;
  // The data, made from the engine's folder so that a program that took it anyway would load it.
  std::string (*data)(const std::string &engineFolder);
};

void PrintTo(const WrongTypeCase &c, std::ostream *out) { *out << c.name; }

class WrongValueTypeTest : public EngineStartTest,
                           public ::testing::WithParamInterface<WrongTypeCase> {};

TEST_P(WrongValueTypeTest, ReportsInvalidDataTypeAndShowsTheWindowWithoutEngine) {
  PrepareRun();
  SetEnginePathValue(GetParam().type, GetParam().data(engineFolder_));
  StartupSeen seen = RunToWindow();
  ASSERT_NE(nullptr, seen.window) << seen.Describe();
  // The text ends in a quote, whose code is below the full stop's: no full stop is added.
  EXPECT_EQ(std::vector<MessageBoxSeen>{ErrorReport("Invalid data type for 'Path'")}, seen.boxes);

  ExpectPaneTexts(seen.window, kDefaultTexts);
  ExpectLabels(seen.window, kDesignLabels);
  RECT firstLabel = PlaceInParent(Label(seen.window, 1));
  EXPECT_EQ(32, firstLabel.right - firstLabel.left) << "\"Label1\" in MS Sans Serif";
  HWND start = StartButton(seen.window);
  ASSERT_NE(nullptr, start);
  EXPECT_FALSE(IsWindowEnabled(start));

  EXPECT_EQ(0u, CloseAndWaitForExit(seen.window));
  EXPECT_TRUE(Calls().empty()) << "the engine was called";
}

INSTANTIATE_TEST_SUITE_P(
    Registry, WrongValueTypeTest,
    ::testing::Values(
        WrongTypeCase{"Number", REG_DWORD, [](const std::string &) { return "\x01\0\0\0"s; }},
        WrongTypeCase{"RawBytes", REG_BINARY, [](const std::string &folder) { return folder; }},
        WrongTypeCase{"ListOfStrings", REG_MULTI_SZ,
                      [](const std::string &folder) { return folder + "\0\0"s; }}),
    [](const auto &info) { return std::string(info.param.name); });

// --- folders that do lead to the engine ---

// Sets an environment variable for the runs the test starts (children inherit it).
class ScopedEnvironment {
public:
  ScopedEnvironment(const char *name, const std::string &value) : name_(name) {
    SetEnvironmentVariableA(name_, value.c_str());
  }
  ~ScopedEnvironment() { SetEnvironmentVariableA(name_, nullptr); }
  ScopedEnvironment(const ScopedEnvironment &) = delete;
  ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
  const char *name_;
};

TEST_F(EngineStartTest, ExpandableStringIsUsedAsStoredWithoutExpansion) {
  // The engine lies in a folder literally named "%ORVANE_X%"; expanding the reference would lead
  // to the empty folder "elsewhere" instead.
  WriteTextFiles(folder_.Path());
  std::string literalFolder = InstallEngineFolder("%ORVANE_X%", "full");
  folder_.MakeFolder("elsewhere");
  ScopedEnvironment variable("ORVANE_X", "elsewhere");
  SetEnginePathValue(REG_EXPAND_SZ, folder_.Path() + "\\%ORVANE_X%\0"s);

  StartupSeen seen = RunToWindow();
  ASSERT_NE(nullptr, seen.window) << seen.Describe();
  EXPECT_TRUE(seen.boxes.empty()) << seen.Describe();
  ExpectLabels(seen.window, kDefaultVoiceLabels);
  EXPECT_EQ(kStartupCalls, FunctionNames(ReadEngineCalls(literalFolder)));
}

TEST_F(EngineStartTest, FolderEndingInABackslashStillLoads) {
  PrepareRun();
  SetEnginePath(engineFolder_ + "\\");
  StartupSeen seen = RunToWindow();
  ASSERT_NE(nullptr, seen.window) << seen.Describe();
  EXPECT_TRUE(seen.boxes.empty()) << seen.Describe();
  ExpectLabels(seen.window, kDefaultVoiceLabels);
  EXPECT_EQ(kStartupCalls, FunctionNames(Calls()));
}

// --- a library that cannot be loaded: one message, status 1 ---

struct NotLoadableCase {
  const char *name;
  // Makes the folder the registry will name, from which the library cannot be loaded.
  std::string (*makeFolder)(const TestFolder &folder);
};

void PrintTo(const NotLoadableCase &c, std::ostream *out) { *out << c.name; }

class NotLoadableTest : public EngineStartTest,
                        public ::testing::WithParamInterface<NotLoadableCase> {};

TEST_P(NotLoadableTest, ShowsOnlyTheLibraryMessageAndEndsWithStatus1) {
  WriteTextFiles(folder_.Path());
  SetEnginePath(GetParam().makeFolder(folder_));
  StartupSeen seen = RunToExit();
  EXPECT_EQ(std::vector<MessageBoxSeen>{ProgramMessage(kNoLibraryMessage)}, seen.boxes);
  EXPECT_EQ(1u, seen.exitCode.value_or(99));
}

INSTANTIATE_TEST_SUITE_P(Library, NotLoadableTest,
                         ::testing::Values(NotLoadableCase{"FileIsNoLibrary",
                                                           [](const TestFolder &folder) {
                                                             std::string broken =
                                                                 folder.MakeFolder("broken");
                                                             InstallEngine("broken", broken);
                                                             return broken;
                                                           }},
                                           NotLoadableCase{"FolderHasNoLibrary",
                                                           [](const TestFolder &folder) {
                                                             return folder.MakeFolder("empty");
                                                           }},
                                           NotLoadableCase{"FolderDoesNotExist",
                                                           [](const TestFolder &folder) {
                                                             return folder / "nowhere";
                                                           }}),
                         [](const auto &info) { return std::string(info.param.name); });

// --- binding ---

TEST_F(EngineStartTest, ThreeMissingExportsShowThreeMessagesInBindingOrderThenTheWindowWorks) {
  PrepareRun("", "missing3");
  StartupSeen seen = RunToWindow();
  ASSERT_NE(nullptr, seen.window) << seen.Describe();
  EXPECT_EQ(
      (std::vector<MessageBoxSeen>{ProgramMessage(MissingExportMessage("vocantoGetMinorVersion")),
                                   ProgramMessage(MissingExportMessage("vocantoSetSpellOutMode")),
                                   ProgramMessage(MissingExportMessage("vocantoSpeakToFile"))}),
      seen.boxes);
  ExpectLabels(seen.window, kDefaultVoiceLabels);
  HWND start = StartButton(seen.window);
  ASSERT_NE(nullptr, start);
  EXPECT_TRUE(IsWindowEnabled(start));
  EXPECT_EQ(0u, CloseAndWaitForExit(seen.window));
}

TEST_F(EngineStartTest, MissingInitializeShowsItsMessageAndEndsWithStatus1WithoutCallingTheEngine) {
  PrepareRun("", "noinit");
  StartupSeen seen = RunToExit();
  EXPECT_EQ(std::vector<MessageBoxSeen>{ProgramMessage(MissingExportMessage("vocantoInitialize"))},
            seen.boxes);
  EXPECT_EQ(1u, seen.exitCode.value_or(99));
  EXPECT_TRUE(Calls().empty()) << "the engine was called";
}

// --- initialising ---

class InitializeFalseTest : public EngineStartTest, public ::testing::WithParamInterface<int> {};

TEST_P(InitializeFalseTest, EndsSilentlyWithStatus1AfterOnlyInitialize) {
  PrepareRun("init " + std::to_string(GetParam()) + "\n");
  StartupSeen seen = RunToExit();
  EXPECT_TRUE(seen.boxes.empty()) << seen.Describe();
  EXPECT_EQ(1u, seen.exitCode.value_or(99));
  EXPECT_EQ(std::vector<std::string>{"vocantoInitialize"}, FunctionNames(Calls()))
      << "nothing after a false report, and never vocantoClose";
}

// 256: only the lowest byte of the truth value counts.
INSTANTIATE_TEST_SUITE_P(Engine, InitializeFalseTest, ::testing::Values(0, 256),
                         [](const auto &info) { return "Init" + std::to_string(info.param); });

TEST_F(EngineStartTest, InitializeReportingAnyNonZeroLowByteStartsTheEngine) {
  PrepareRun("init 258\n");
  StartupSeen seen = RunToWindow();
  ASSERT_NE(nullptr, seen.window) << seen.Describe();
  EXPECT_TRUE(seen.boxes.empty()) << seen.Describe();
  ExpectLabels(seen.window, kDefaultVoiceLabels);
}

} // namespace
} // namespace e2e
