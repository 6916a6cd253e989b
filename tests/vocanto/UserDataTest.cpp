// The files of the per-user data: what is written reads back the same, and a file that is cut
// short, changed, or out of range is reported as damaged and never read as less data.
#include "vocanto/core/UserData.h"

#include <gtest/gtest.h>

namespace vocanto {
namespace {

// Volume 0 and balance -100 are the lowest values the parser accepts, and the bytes 0xE9 and 0xFF
// check that a name outside ASCII survives the round trip.
Preferences SomePreferences() {
  Preferences p;
  p.voiceName = "Sanne \xE9\xFF";
  p.tempo = 150;
  p.volume = 0;
  p.balance = -100;
  p.reading = {ReadingMode::Letters, SpellOutMode::Never, PunctuationMode::Some};
  return p;
}

LexiconEntries SomeEntries() {
  return {{"KLM", "ka:.El.'Em"}, {"caf\xE9", "ka:.'fe:"}, {"zo'n", "'zOn"}};
}

TEST(UserDataTest, WhatIsWrittenReadsBackTheSame) {
  Preferences preferences;
  ASSERT_TRUE(ParsePreferences(SerializePreferences(SomePreferences()), preferences));
  EXPECT_EQ(preferences, SomePreferences());
  // The same object is parsed into again, so whatever the first parse left in it has to be
  // replaced by the defaults.
  ASSERT_TRUE(ParsePreferences(SerializePreferences(Preferences{}), preferences));
  EXPECT_EQ(preferences, Preferences{});

  LexiconEntries entries;
  ASSERT_TRUE(ParseLexicon(SerializeLexicon(SomeEntries()), entries));
  EXPECT_EQ(entries, SomeEntries());
  // Three entries are still in the list here: reading an empty lexicon must clear them, not add
  // nothing and succeed.
  ASSERT_TRUE(ParseLexicon(SerializeLexicon({}), entries));
  EXPECT_TRUE(entries.empty());
}

TEST(UserDataTest, EveryCutOrChangedByteIsDamage) {
  const std::string preferences = SerializePreferences(SomePreferences());
  const std::string lexicon = SerializeLexicon(SomeEntries());
  for (const std::string *file : {&preferences, &lexicon}) {
    // Length 0 is included, so an empty file counts as damage too. Each cut goes to both parsers,
    // and the one for the other kind must refuse it as well.
    for (size_t length = 0; length < file->size(); ++length) {
      // Filled beforehand, so that a parser that clears or partly fills its output before it fails
      // is caught below.
      Preferences p = SomePreferences();
      LexiconEntries e = SomeEntries();
      const std::string cut = file->substr(0, length);
      EXPECT_FALSE(ParsePreferences(cut, p)) << "cut at " << length;
      EXPECT_FALSE(ParseLexicon(cut, e)) << "cut at " << length;
      EXPECT_EQ(p, SomePreferences()) << "left as it was";
      EXPECT_EQ(e, SomeEntries()) << "left as it was";
    }
    for (size_t at = 0; at < file->size(); ++at) {
      std::string changed = *file;
      // Flipping the lowest bit often leaves a plausible file: the '5' of tempo 150 (0x35) becomes
      // '4' (0x34), and 140 is still in range, so only the checksum shows the change.
      changed[at] ^= 0x01;
      Preferences p;
      LexiconEntries e;
      EXPECT_FALSE(ParsePreferences(changed, p) || ParseLexicon(changed, e)) << "byte " << at;
    }
  }
}

// Files that are intact as frames (checksum right) but whose contents are not ours: written
// here by hand the way the engine frames them.
std::string Framed(const std::string &kind, const std::vector<std::string> &lines) {
  // The checksum covers this line and the content lines with their line ends, but not the closing
  // line that carries it.
  std::string body = kind + "\r\n";
  for (const std::string &line : lines)
    body += line + "\r\n";
  // The longest closing line fits: 4 characters for "end ", up to 20 digits for a 64-bit count, a
  // space, 8 hex digits, the line end and the terminating zero make 36.
  char closing[40];
  std::snprintf(closing, sizeof closing, "end %zu %08x\r\n", lines.size(),
                static_cast<unsigned>(Crc32(body)));
  return body + closing;
}

TEST(UserDataTest, SettingsOutOfRangeOrMissingAreDamage) {
  const std::vector<std::string> good = {"voice=Daan", "tempo=100",  "volume=100",   "balance=0",
                                         "reading=0",  "spellout=0", "punctuation=0"};
  Preferences p;
  // Without this control, a mistake in Framed would make each refusal below pass for the wrong
  // reason.
  ASSERT_TRUE(ParsePreferences(Framed("Vocanto preferences 1", good), p)) << "the frame is right";
  EXPECT_EQ(p.voiceName, "Daan");

  // The line is a zero-based index into the good lines, so 1 is the tempo.
  struct Case {
    size_t line;
    const char *replacement;
  };
  // Each replacement keeps the count at seven, so the contents must be what is refused. Putting
  // "tempo=100" at index 6 both repeats the tempo and drops the punctuation; 99999999999 does not
  // fit in 32 bits.
  const Case cases[] = {
      {1, "tempo=49"},    {1, "tempo=201"},   {1, "tempo=1x0"},     {1, "tempo="},
      {2, "volume=-1"},   {2, "volume=101"},  {3, "balance=-101"},  {3, "balance=101"},
      {4, "reading=3"},   {5, "spellout=-1"}, {6, "punctuation=9"}, {6, "tempo=100"},
      {6, "colour=blue"}, {0, "voice"},       {0, "voice=a\tb"},    {1, "tempo=99999999999"}};
  for (const Case &c : cases) {
    std::vector<std::string> lines = good;
    lines[c.line] = c.replacement;
    EXPECT_FALSE(ParsePreferences(Framed("Vocanto preferences 1", lines), p)) << c.replacement;
  }
  // Framed counts the six lines that remain, so the closing line agrees with them and only the
  // absent punctuation is wrong.
  std::vector<std::string> missing(good.begin(), good.end() - 1);
  EXPECT_FALSE(ParsePreferences(Framed("Vocanto preferences 1", missing), p));
  EXPECT_FALSE(ParsePreferences(Framed("Vocanto preferences 2", good), p)) << "another version";
  EXPECT_FALSE(ParsePreferences(Framed("Vocanto user lexicon 1", good), p)) << "another kind";
}

TEST(UserDataTest, LexiconLinesThatAreNoEntryAreDamage) {
  LexiconEntries e;
  // In order: no tab, an empty word, an empty pronunciation, a control character in the
  // pronunciation, and one in the word.
  const char *bad[] = {"woord", "\t'wo:rt", "woord\t", "woord\t'wo:rt\x01", "a\x1f\t'a:"};
  for (const char *line : bad)
    EXPECT_FALSE(ParseLexicon(Framed("Vocanto user lexicon 1", {line}), e)) << line;
  EXPECT_FALSE(ParseLexicon(Framed("Vocanto user lexicon 1", {"a\t'a:", "a\t'a:"}), e))
      << "a word twice";
  EXPECT_FALSE(ParseLexicon(Framed("Vocanto preferences 1", {"a\t'a:"}), e)) << "another kind";
}

// Both limits are 100 bytes, but an empty voice name can be stored and an empty word cannot. A tab
// or line break inside a value would be taken for the file's own separators.
TEST(UserDataTest, StorableNamesAndWords) {
  EXPECT_TRUE(StorableVoiceName(""));
  EXPECT_TRUE(StorableVoiceName(std::string(100, 'x')));
  EXPECT_FALSE(StorableVoiceName(std::string(101, 'x')));
  EXPECT_FALSE(StorableVoiceName("a\nb"));
  EXPECT_FALSE(StorableWord(""));
  // These bytes are negative where char is signed, so a control character test that compares plain
  // char with 0x20 would wrongly refuse them.
  EXPECT_TRUE(StorableWord("\x80\xFF"));
  EXPECT_FALSE(StorableWord("twee\twoorden"));
  EXPECT_FALSE(StorableWord(std::string(101, 'x')));
}

TEST(UserDataTest, Crc32OfKnownInput) { EXPECT_EQ(Crc32("123456789"), 0xCBF43926u); }

} // namespace
} // namespace vocanto
