// Preferences and the user lexicon: kept across a reload of the library, refused when out of
// range or not notation, and safe from interrupted writes and damaged files.
#include "LoadedVocanto.h"

#include "vocanto/core/pronunciation/Pronouncer.h"
#include "vocanto/core/UserData.h"

#include <memory>

namespace dlltest {
namespace {

using vocanto::IsTrue;

// Holds the engine by pointer, so that one test can unload the library and load it again on the
// same folder. What survives a Reload must therefore have come from the files, not from memory.
class PerUserDataTest : public ::testing::Test {
protected:
  // A freshly loaded library on the test's folder: true when it initialised.
  bool Reload() {
    // There is no engine yet on a test's first Reload.
    if (engine)
      engine->vocantoClose();
    // The old module is released before the new load. LoadLibrary on a DLL that is still loaded
    // only raises its reference count, and the old state would live on.
    engine.reset(); // FreeLibrary
    engine = std::make_unique<LoadedVocanto>();
    // The order matters: without a module the bound calls are null, so the initialise call may
    // only be reached when the load worked.
    return engine->Module() && IsTrue(engine->vocantoInitializeFrom(folder.Path().c_str()));
  }
  void TearDown() override {
    if (engine)
      engine->vocantoClose();
  }
  // Returns the lexicon word that follows the given one, or the first for null. The end of the
  // list (0) and a failure (-1) both come back as an empty string, so tests that must tell them
  // apart call the library directly.
  std::string Word(const char *previous, std::string *transcription = nullptr) {
    // Room for 100 characters and the closing zero; a word of 101 is refused by the library, as
    // LexiconEditsAreChecked shows.
    char word[101] = {}, spoken[200] = {};
    const int32_t length =
        engine->vocantoUserLexiconNextWord(previous, word, sizeof word, spoken, sizeof spoken);
    if (transcription)
      *transcription = spoken;
    return length > 0 ? std::string(word, length) : "";
  }
  // The returned length, not a closing zero, decides how much of the buffer is taken, so a word
  // without a pronunciation must give 0.
  std::string Lookup(const char *word) {
    char buffer[200] = {};
    return std::string(buffer, engine->vocantoLookupWord(word, buffer, sizeof buffer));
  }

  // Declared before the engine and so destroyed after it: the library is unloaded before its
  // folder object goes.
  e2e::TestFolder folder;
  std::unique_ptr<LoadedVocanto> engine;
};

// Parses a notation and writes it back, giving the spelling that a lookup returns. The parse
// result is dereferenced unchecked, so pass only valid notation.
std::string Normalised(const char *notation) {
  return vocanto::ToNotation(*vocanto::ParseNotation(notation));
}

TEST_F(PerUserDataTest, PreferencesAndLexiconSurviveAReload) {
  ASSERT_TRUE(Reload());
  EXPECT_EQ(engine->vocantoGetPreferredTempo(), 100) << "the defaults";
  EXPECT_EQ(engine->vocantoGetPreferredVolume(), 100);
  EXPECT_EQ(engine->vocantoGetPreferredBalance(), 0);
  EXPECT_EQ(engine->vocantoGetReadingMode(), 0);
  char name[101] = {};
  EXPECT_EQ(std::string(name, engine->vocantoGetPreferredVoiceName(name, 100)), "Femke");

  EXPECT_TRUE(IsTrue(engine->vocantoSetPreferredVoiceName("Sanne")));
  EXPECT_TRUE(IsTrue(engine->vocantoSetPreferredTempo(150)));
  EXPECT_TRUE(IsTrue(engine->vocantoSetPreferredVolume(40)));
  EXPECT_TRUE(IsTrue(engine->vocantoSetPreferredBalance(-30)));
  EXPECT_TRUE(IsTrue(engine->vocantoSetReadingMode(1)));
  EXPECT_TRUE(IsTrue(engine->vocantoSetSpellOutMode(2)));
  EXPECT_TRUE(IsTrue(engine->vocantoSetPunctuationMode(1)));
  EXPECT_TRUE(IsTrue(engine->vocantoAddWord("Orvane", "Or.'va:.n@")));
  // A single byte E9, which is e with an acute accent in the Windows Western code page, so a
  // character outside ASCII makes the round trip too.
  EXPECT_TRUE(IsTrue(engine->vocantoAddWord("caf\xE9", "ka:.'fe:")));
  EXPECT_TRUE(IsTrue(engine->vocantoAddWord("zo'n", "'zOn")));
  // Looked up before the reload, to be compared with the answer that comes from the file
  // afterwards.
  const std::string ownWord = Lookup("Orvane");

  ASSERT_TRUE(Reload());
  EXPECT_EQ(std::string(name, engine->vocantoGetPreferredVoiceName(name, 100)), "Sanne");
  EXPECT_EQ(engine->vocantoGetPreferredTempo(), 150);
  EXPECT_EQ(engine->vocantoGetPreferredVolume(), 40);
  EXPECT_EQ(engine->vocantoGetPreferredBalance(), -30);
  EXPECT_EQ(engine->vocantoGetReadingMode(), 1);
  EXPECT_EQ(engine->vocantoGetSpellOutMode(), 2);
  EXPECT_EQ(engine->vocantoGetPunctuationMode(), 1);
  EXPECT_EQ(Lookup("Orvane"), ownWord);
  EXPECT_EQ(Lookup("ORVANE"), Normalised("Or.'va:.n@")) << "the user's word, in any case";

  std::string transcription;
  std::vector<std::string> words;
  // Each word found is the key for the next step, and the empty string at the end of the lexicon
  // stops the loop.
  for (std::string word = Word(nullptr, &transcription); !word.empty();
       word = Word(word.c_str(), &transcription))
    words.push_back(word + "=" + transcription);
  EXPECT_EQ(words.size(), 3u);
  EXPECT_EQ(engine->vocantoUserLexiconNextWord("zo'n", name, 100, name, 100), 0) << "the end";
}

TEST_F(PerUserDataTest, AnEmptyVoiceNameCreatesThePreferredVoice) {
  ASSERT_TRUE(Reload());
  // The channel lives for one call only, so each speech starts on a fresh voice and channel with
  // nothing left from the one before.
  auto speech = [&](const char *voiceName) {
    VoiceChannel vc(*engine, voiceName);
    EXPECT_NE(vc.channel, 0u) << voiceName;
    engine->vocantoSetInputText(vc.channel, "Goedemorgen.");
    return ReadSpeech(*engine, vc.channel);
  };
  EXPECT_EQ(speech(""), speech("Femke")) << "the first voice until one is preferred";
  ASSERT_TRUE(IsTrue(engine->vocantoSetPreferredVoiceName("Joost")));
  const Speech preferred = speech("");
  EXPECT_EQ(preferred, speech("Joost"));
  // Without this the equality above would also hold if the two voices sounded the same.
  EXPECT_FALSE(preferred == speech("Femke"));
}

TEST_F(PerUserDataTest, LexiconEditsAreChecked) {
  ASSERT_TRUE(Reload());
  // Kept to show at the end that removing the user's entry brings this pronunciation back.
  const std::string rules = Lookup("blub");
  EXPECT_FALSE(rules.empty()) << "the engine's own pronunciation";
  for (const char *notNotation : {"xyz!", "'", "bl", "b l u p", "'bl.Yp\t"})
    EXPECT_FALSE(IsTrue(engine->vocantoAddWord("blub", notNotation))) << notNotation;
  // An empty word, one with a tab, one a character over the limit of 100, and one with a line
  // break.
  for (const std::string &notWord : {std::string(""), std::string("twee\twoorden"),
                                     std::string(101, 'a'), std::string("a\r\nb")})
    EXPECT_FALSE(IsTrue(engine->vocantoAddWord(notWord.c_str(), "'a:"))) << notWord;
  EXPECT_FALSE(IsTrue(engine->vocantoAddWord(nullptr, "'a:")));
  EXPECT_EQ(Word(nullptr), "") << "nothing was added";

  EXPECT_TRUE(IsTrue(engine->vocantoAddWord("blub", "'blYp")));
  EXPECT_EQ(Lookup("blub"), Normalised("'blYp"));
  EXPECT_TRUE(IsTrue(engine->vocantoAddWord("blub", "'blup"))) << "replaced";
  EXPECT_EQ(Lookup("blub"), Normalised("'blup"));

  // The word blub needs five bytes with its zero, so a buffer of four is exactly one too small.
  char small[4], room[100];
  EXPECT_EQ(engine->vocantoUserLexiconNextWord(nullptr, small, sizeof small, room, 100), -1)
      << "no room for the word and its zero";
  EXPECT_EQ(engine->vocantoUserLexiconNextWord(nullptr, room, 100, small, sizeof small), -1);
  EXPECT_EQ(engine->vocantoUserLexiconNextWord(nullptr, nullptr, 100, room, 100), -1);
  // The result is the word's length without its zero, 4 for blub. The transcription goes to the
  // upper half of the same array, clear of the five bytes the word takes.
  EXPECT_EQ(engine->vocantoUserLexiconNextWord(nullptr, room, 100, room + 50, 50), 4);

  // An empty transcription removes an entry instead of adding one.
  EXPECT_TRUE(IsTrue(engine->vocantoAddWord("blub", ""))) << "removed";
  EXPECT_FALSE(IsTrue(engine->vocantoAddWord("blub", nullptr))) << "not there any more";
  EXPECT_EQ(Lookup("blub"), rules);
  EXPECT_EQ(Lookup(""), "");
  EXPECT_EQ(engine->vocantoLookupWord(nullptr, room, 100), 0);
}

TEST_F(PerUserDataTest, SettingsOutOfRangeAreRefused) {
  ASSERT_TRUE(Reload());
  using Set = vocanto::SetNumberFn;
  using Get = vocanto::GetNumberFn;
  // One row for each setting, with its setter and getter as plain function pointers. The values
  // sit on both sides of the limits: for the tempo 50 and 200 are accepted, 49 and 201 refused.
  struct Case {
    const char *what;
    Set set;
    Get get;
    std::vector<int32_t> refused, accepted;
  } cases[] = {
      {"tempo",
       engine->vocantoSetPreferredTempo,
       engine->vocantoGetPreferredTempo,
       {49, 201, -100, 0x7FFFFFFF},
       {50, 200, 123}},
      {"volume",
       engine->vocantoSetPreferredVolume,
       engine->vocantoGetPreferredVolume,
       {-1, 101, static_cast<int32_t>(0x80000000)},
       {0, 100, 7}},
      {"balance",
       engine->vocantoSetPreferredBalance,
       engine->vocantoGetPreferredBalance,
       {-101, 101},
       {-100, 100, 5}},
      {"reading", engine->vocantoSetReadingMode, engine->vocantoGetReadingMode, {-1, 3}, {2, 0}},
      {"spell-out",
       engine->vocantoSetSpellOutMode,
       engine->vocantoGetSpellOutMode,
       {-1, 3},
       {2, 1}},
      {"punctuation",
       engine->vocantoSetPunctuationMode,
       engine->vocantoGetPunctuationMode,
       {-1, 3},
       {2, 0}},
  };
  // The accepted values go first, so the last of them, 123 for the tempo, is the value each
  // refused call has to leave in place.
  for (const Case &c : cases) {
    for (int32_t value : c.accepted) {
      EXPECT_TRUE(IsTrue(c.set(value))) << c.what << " " << value;
      EXPECT_EQ(c.get(), value) << c.what;
    }
    const int32_t kept = c.get();
    for (int32_t value : c.refused) {
      EXPECT_FALSE(IsTrue(c.set(value))) << c.what << " " << value;
      EXPECT_EQ(c.get(), kept) << c.what;
    }
  }
  // The lower-case femke is refused: voice names must match in case, unlike words looked up in the
  // lexicon.
  for (const char *name : {static_cast<const char *>(nullptr), "Niemand", "femke"})
    EXPECT_FALSE(IsTrue(engine->vocantoSetPreferredVoiceName(name)));
  // Another voice is preferred first, so that the empty name has something to undo.
  EXPECT_TRUE(IsTrue(engine->vocantoSetPreferredVoiceName("Joost")));
  EXPECT_TRUE(IsTrue(engine->vocantoSetPreferredVoiceName(""))) << "back to the first voice";
  char name[20];
  EXPECT_EQ(std::string(name, engine->vocantoGetPreferredVoiceName(name, 20)), "Femke");
}

TEST_F(PerUserDataTest, AnInterruptedWriteLeavesTheOldDataIntact) {
  ASSERT_TRUE(Reload());
  ASSERT_TRUE(IsTrue(engine->vocantoSetPreferredTempo(150)));
  ASSERT_TRUE(IsTrue(engine->vocantoAddWord("kaas", "'ka:s")));
  engine->vocantoClose();
  // What a crash in the middle of the next writes leaves: new files, half written.
  e2e::WriteBytes(folder / "Preferences.txt.new", "Vocanto preferences 1\r\ntempo=9");
  e2e::WriteBytes(folder / "Lexicon.txt.new", "Vocanto user lexicon 1\r\nka");

  ASSERT_TRUE(Reload()) << "the old files are whole";
  // Both values come from the last complete files; nothing of the cut-off tempo=9 was taken over.
  EXPECT_EQ(engine->vocantoGetPreferredTempo(), 150);
  EXPECT_EQ(Word(nullptr), "kaas");
  EXPECT_TRUE(IsTrue(engine->vocantoSetPreferredTempo(120))) << "the leftover is replaced";
  // Loading again shows that the 120 reached the real file and not just memory.
  ASSERT_TRUE(Reload());
  EXPECT_EQ(engine->vocantoGetPreferredTempo(), 120);

  // A write that cannot be made (here: a folder where the new file would go) changes nothing.
  DeleteFileA((folder / "Lexicon.txt.new").c_str()); // the leftover from above
  // The name has to be free first, since CreateDirectory fails where a file of that name exists.
  ASSERT_TRUE(CreateDirectoryA((folder / "Lexicon.txt.new").c_str(), nullptr));
  EXPECT_FALSE(IsTrue(engine->vocantoAddWord("brood", "'bro:t")));
  EXPECT_EQ(Word("kaas"), "") << "not added in memory either";
  RemoveDirectoryA((folder / "Lexicon.txt.new").c_str());
}

TEST_F(PerUserDataTest, ADamagedFileIsReportedAndKeptAsItIs) {
  ASSERT_TRUE(Reload());
  ASSERT_TRUE(IsTrue(engine->vocantoSetPreferredTempo(150)));
  ASSERT_TRUE(IsTrue(engine->vocantoAddWord("kaas", "'ka:s")));
  engine->vocantoClose();
  const std::string names[] = {"Preferences.txt", "Lexicon.txt"};
  // The files are damaged in turn while the other one stays whole, so a failure can only come from
  // the file named in the trace.
  for (const std::string &name : names) {
    const std::string path = folder / name;
    const std::string whole = e2e::ReadBytes(path);
    ASSERT_FALSE(whole.empty()) << name;
    // Half of the file, nothing at all, and all but the last byte. The last case shows that even
    // the smallest cut is noticed.
    const std::string damaged[] = {whole.substr(0, whole.size() / 2), "",
                                   whole.substr(0, whole.size() - 1)};
    for (const std::string &bytes : damaged) {
      SCOPED_TRACE(name + " of " + std::to_string(bytes.size()) + " bytes");
      e2e::WriteBytes(path, bytes);
      // A failed Reload still leaves the library loaded, so the getter below can be called; it
      // answers -1 because nothing was initialised.
      EXPECT_FALSE(Reload()) << "reported, not read as less data";
      EXPECT_EQ(engine->vocantoGetPreferredTempo(), -1) << "the engine stays closed";
      EXPECT_EQ(e2e::ReadBytes(path), bytes) << "never overwritten";
    }
    // Put back before the next file has its turn.
    e2e::WriteBytes(path, whole);
  }
  // Intact as a file, but a transcription this engine does not read.
  e2e::WriteBytes(folder / "Lexicon.txt", vocanto::SerializeLexicon({{"kaas", "'k%s"}}));
  // The file was written by the library's own serializer, so the refusal has to come from the
  // transcription 'k%s.
  EXPECT_FALSE(Reload());

  // Only the lexicon needs replacing here, as the loop already restored the preferences.
  e2e::WriteBytes(folder / "Lexicon.txt", vocanto::SerializeLexicon({{"kaas", "'ka:s"}}));
  ASSERT_TRUE(Reload()) << "the files put back";
  EXPECT_EQ(engine->vocantoGetPreferredTempo(), 150);
  EXPECT_EQ(Word(nullptr), "kaas");
}

} // namespace
} // namespace dlltest
