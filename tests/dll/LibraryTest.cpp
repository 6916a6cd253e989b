// The library as a whole: its exports and imports, its version and About box, and what every
// call does before vocantoInitialize and after vocantoClose.
#include "LoadedVocanto.h"

#include "Screen.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <future>
#include <set>
#include <thread>

namespace dlltest {
namespace {

// Import tables may spell a DLL's name in any case, so names are compared in capitals. The cast is
// needed because toupper is undefined for negative char values.
std::string Upper(std::string text) {
  for (char &c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The names in the loaded image's export directory, and the DLLs its import directory names.
std::vector<std::string> ExportedNames(HMODULE module) {
  // A module handle is the address where the image is loaded. The offsets in its headers and
  // directories count from there, so each one is added to base.
  const auto *base = reinterpret_cast<const uint8_t *>(module);
  const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
  const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY &directory =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  const auto *exports =
      reinterpret_cast<const IMAGE_EXPORT_DIRECTORY *>(base + directory.VirtualAddress);
  // A table of offsets to the names, one per named export; an export with only an ordinal would
  // not appear in it.
  const auto *names = reinterpret_cast<const DWORD *>(base + exports->AddressOfNames);
  std::vector<std::string> result;
  for (DWORD i = 0; i < exports->NumberOfNames; ++i)
    result.emplace_back(reinterpret_cast<const char *>(base + names[i]));
  return result;
}

std::vector<std::string> ImportedLibraries(HMODULE module) {
  const auto *base = reinterpret_cast<const uint8_t *>(module);
  const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
  const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY &directory =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  std::vector<std::string> result;
  // The import directory holds no count; an entry filled with zeros ends it, which is what the
  // test on Name looks for.
  for (const auto *entry =
           reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR *>(base + directory.VirtualAddress);
       entry->Name != 0; ++entry)
    result.push_back(Upper(reinterpret_cast<const char *>(base + entry->Name)));
  return result;
}

TEST(LibraryTest, ExportsTheFortyTwoCallsUndecoratedAndImportsOnlyWindows) {
  LoadedVocanto engine;
  ASSERT_NE(engine.Module(), nullptr) << VocantoDllPath();

  std::set<std::string> listed;
// Expanded once for each entry of VOCANTO_EXPORTS: it notes the name and checks that the loaded
// engine has an address for it.
#define DLLTEST_LISTED(name, type)                                                                 \
  listed.insert(#name);                                                                            \
  EXPECT_NE(reinterpret_cast<void *>(engine.name), nullptr) << #name;
  VOCANTO_EXPORTS(DLLTEST_LISTED)
#undef DLLTEST_LISTED
  ASSERT_EQ(listed.size(), 42u);
  const std::vector<std::string> exported = ExportedNames(engine.Module());
  EXPECT_EQ(std::set<std::string>(exported.begin(), exported.end()), listed)
      << "exactly the listed names, none decorated (name@n)";
  // The set above would hide a name exported twice, so the plain count is checked as well.
  EXPECT_EQ(exported.size(), 42u);

  const std::set<std::string> windows = {"KERNEL32.DLL", "USER32.DLL",   "MSVCRT.DLL", "WINMM.DLL",
                                         "SHELL32.DLL",  "ADVAPI32.DLL", "GDI32.DLL",  "OLE32.DLL"};
  const std::vector<std::string> imported = ImportedLibraries(engine.Module());
  EXPECT_FALSE(imported.empty());
  // A DLL outside the list fails the test, for instance a compiler's runtime that would have to be
  // shipped along.
  for (const std::string &library : imported)
    EXPECT_TRUE(windows.count(library)) << library << " is not one of Windows' own";
}

TEST(LibraryTest, CallsBeforeInitialiseAndAfterCloseFail) {
  LoadedVocanto engine;
  ASSERT_NE(engine.Module(), nullptr);
  e2e::TestFolder folder;
  // The same calls run twice: first on an engine that was never initialised, then on one that was
  // initialised and closed at the end of round 0.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "before vocantoInitializeFrom" : "after vocantoClose");
    // Seven x's and a zero. The calls below receive this buffer with a capacity of 7 or 8, and the
    // comparison at the end of the round shows that none of them wrote to it.
    char buffer[8] = "xxxxxxx";
    uint32_t size = 7;
    const int16_t *block = reinterpret_cast<const int16_t *>(1);
    EXPECT_EQ(engine.vocantoGetVoiceCount(), 0u);
    EXPECT_EQ(engine.vocantoGetVoiceName(1, buffer, 7), 0);
    EXPECT_EQ(engine.vocantoCreateVoice("Femke"), 0u);
    // No voice or channel has been created, so 1 merely stands for a handle that looks plausible.
    EXPECT_EQ(engine.vocantoCreateChannel(1, 0, 0), 0u);
    engine.vocantoSetInputText(1, "tekst");
    EXPECT_FALSE(
        vocanto::IsTrue(engine.vocantoGetPhone(1, nullptr, &size, &block, nullptr, nullptr)));
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(block, nullptr);
    engine.vocantoDeleteChannel(1);
    engine.vocantoDeleteVoice(1);
    // The getters from here on report failure as -1, where the calls above use 0 or false.
    EXPECT_EQ(engine.vocantoGetPreferredTempo(), -1);
    EXPECT_EQ(engine.vocantoGetPreferredVolume(), -1);
    EXPECT_EQ(engine.vocantoGetPreferredBalance(), -1);
    EXPECT_EQ(engine.vocantoGetReadingMode(), -1);
    EXPECT_EQ(engine.vocantoGetSpellOutMode(), -1);
    EXPECT_EQ(engine.vocantoGetPunctuationMode(), -1);
    EXPECT_FALSE(engine.vocantoSetPreferredTempo(100));
    EXPECT_FALSE(engine.vocantoSetReadingMode(0));
    EXPECT_EQ(engine.vocantoGetPreferredVoiceName(buffer, 7), 0);
    EXPECT_FALSE(engine.vocantoSetPreferredVoiceName("Daan"));
    EXPECT_FALSE(engine.vocantoAddWord("woord", "'wo:rt"));
    EXPECT_EQ(engine.vocantoUserLexiconNextWord(nullptr, buffer, 8, buffer, 8), -1);
    EXPECT_EQ(engine.vocantoLookupWord("woord", buffer, 7), 0);
    EXPECT_FALSE(engine.vocantoSetTempo(1, 100));
    EXPECT_FALSE(engine.vocantoSetTuningWeights(0, 1000, 1000, 1000));
    EXPECT_FALSE(engine.vocantoSpeak(1, "tekst"));
    EXPECT_FALSE(engine.vocantoStopSpeaking());
    EXPECT_EQ(engine.vocantoPauseResumeSpeaking(), -1);
    EXPECT_FALSE(engine.vocantoSpeakToFile(1, "tekst", (folder / "a.wav").c_str(), nullptr));
    EXPECT_FALSE(engine.vocantoAbortSpeakToFile());
    EXPECT_STREQ(buffer, "xxxxxxx") << "nothing written";
    // In round 0 this closes an engine that was never opened, in round 1 one that has already been
    // closed.
    engine.vocantoClose(); // closing a closed engine: nothing

    // Only the first round opens the engine; the second must leave it closed for the version calls
    // after the loop.
    if (round == 0) {
      // While the engine is ready, initialising it again succeeds for the folder in use and fails
      // for a different one. The refusal must leave it working, which the voice count then shows.
      ASSERT_TRUE(vocanto::IsTrue(engine.vocantoInitializeFrom(folder.Path().c_str())));
      EXPECT_TRUE(vocanto::IsTrue(engine.vocantoInitializeFrom(folder.Path().c_str())))
          << "again, the same folder";
      EXPECT_FALSE(vocanto::IsTrue(engine.vocantoInitializeFrom(folder.MakeFolder("b").c_str())))
          << "another folder while ready";
      EXPECT_EQ(engine.vocantoGetVoiceCount(), 4u);
      engine.vocantoClose();
    }
  }
  EXPECT_EQ(engine.vocantoGetMajorVersion(), 1) << "works at any time";
  EXPECT_EQ(engine.vocantoGetMinorVersion(), 0);
}

TEST(LibraryTest, InitializeUsesTheUsersApplicationDataFolder) {
  LoadedVocanto engine;
  ASSERT_NE(engine.Module(), nullptr);
  // The path is asked for before initialising, so it must be known without a running engine; the
  // same question afterwards has to give the same answer.
  char before[MAX_PATH] = {};
  const int32_t length = engine.vocantoGetUserDataPath(before, MAX_PATH);
  char appData[MAX_PATH] = {};
  ASSERT_GT(GetEnvironmentVariableA("APPDATA", appData, MAX_PATH), 0u);
  EXPECT_EQ(std::string(before, length), std::string(appData) + "\\Vocanto");

  ASSERT_TRUE(vocanto::IsTrue(engine.vocantoInitialize()));
  EXPECT_TRUE(vocanto::IsTrue(engine.vocantoInitialize())) << "may be called again";
  char inUse[MAX_PATH] = {};
  EXPECT_EQ(engine.vocantoGetUserDataPath(inUse, MAX_PATH), length);
  EXPECT_STREQ(inUse, before);
  // Initialising must leave the folder in place. The invalid value has all bits set and would pass
  // the directory test, so it is ruled out first.
  const DWORD attributes = GetFileAttributesA(inUse);
  EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
  engine.vocantoClose();
}

TEST(LibraryTest, AboutWindowShowsTheVersionAndTheVoices) {
  LoadedVocanto engine;
  ASSERT_NE(engine.Module(), nullptr);
  // Not initialised: the box needs no engine.
  auto shown = std::async(std::launch::async, [&] { return engine.vocantoAboutWindow(nullptr); });

  // The call on the other thread does not return until the box is closed, so this thread looks for
  // the box and presses its button. It tries up to 500 times, 10 milliseconds apart, about five
  // seconds in all.
  HWND box = nullptr;
  for (int i = 0; i < 500 && !box; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    box = e2e::VisibleMessageBoxOf(GetCurrentProcessId());
  }
  ASSERT_NE(box, nullptr) << "no message box appeared";
  const e2e::MessageBoxSeen seen = e2e::ReadMessageBox(box);
  EXPECT_EQ(seen.caption, "Over Vocanto");
  EXPECT_NE(seen.text.find("Vocanto 1.0"), std::string::npos) << seen.text;
  for (const char *voice : {"Femke", "Daan", "Sanne", "Joost"})
    EXPECT_NE(seen.text.find(voice), std::string::npos) << voice << " in " << seen.text;
  // OK must be the only button.
  EXPECT_EQ(seen.buttonIds, std::vector<int>{IDOK});
  ASSERT_TRUE(e2e::PressOk(box, 5000));
  // Waiting with a limit reports a call that does not return; get alone would block without end.
  ASSERT_EQ(shown.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  EXPECT_TRUE(vocanto::IsTrue(shown.get()));
}

} // namespace
} // namespace dlltest
