#include "vocanto/core/text/FromUtf8.h"

#include "vocanto/core/text/TextAnalysis.h"

#include "tests/vocanto/support/Cp1252.h"
#include "tests/vocanto/support/PhraseChecks.h"

#include <gtest/gtest.h>

#include <string>

using namespace vocanto;
using checks::Cp1252;

TEST(FromUtf8, LettersOutsideTheCodePageBecomeTheirNearestLatinLetters) {
  struct Case {
    const char *utf8;
    const char *windows1252; // written in UTF-8, all of it in Windows-1252
  } cases[] = {
      {"Łódź, Gdańsk", "Lódz, Gdansk"},
      {"Māori, Erdős, Dvořák, Škoda", "Maori, Erdös, Dvorák, Škoda"},
      {"București, Ĳsselmeer", "Bucuresti, IJsselmeer"},
      {"Москва и Щукин, ЩУКИН", "Moskva i Sjtsjoekin, SJTSJOEKIN"},
      {"объект", "obekt"},                      // the hard sign is not said
      {"Київ", "Kijiv"},                        // Ukrainian
      {"Σωκράτης", "Sokrates"},                 // Greek in a word: its letters
      {"π is 3,14 en α-deeltjes", "pi is 3,14 en alfa-deeltjes"}, // alone: its name
      {"5 μm", "5 µm"},                                             // the prefix micro
      {"cafe\xCC\x81 en nai\xCC\x88" "ef", "café en naïef"},     // combining accents join
      {"a\xE2\x80\x90" "b \xE2\x88\x92" "5 1\xE2\x81\x84" "2", "a-b -5 1/2"},
      {"ver\xC2\xAD" "keer\xE2\x80\x8B" "sbord", "verkeersbord"}, // soft hyphen, zero width
      {"\xEF\xBB\xBFja \xF0\x9F\x98\x80 nee \xE4\xB8\xAD", "ja   nee  "},
      {"€ 5 – „ja”", "€ 5 – „ja”"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(FromUtf8(c.utf8).text, Cp1252(c.windows1252)) << c.utf8;
    std::string converted = c.utf8; // as the command and the speech server convert their text
    ToWindows1252(converted);
    EXPECT_EQ(converted, Cp1252(c.windows1252)) << c.utf8;
  }
}

TEST(FromUtf8, EveryStretchMapsBackToTheCharactersItCameFrom) {
  const std::string utf8 = "De Щукин-zaal in Łódź kost € 5.";
  const Windows1252Text converted = FromUtf8(utf8);
  ASSERT_EQ(converted.origin.size(), converted.text.size() + 1);
  TextAnalysis analysis;
  analysis.SetText(converted.text.data(), converted.text.size());
  Phrase phrase;
  std::string words;
  while (analysis.NextPhrase(phrase))
    for (const Word &word : phrase.words) {
      const Stretch original = converted.ToOriginal(word.stretch);
      words += utf8.substr(original.position, original.length) + "|";
    }
  EXPECT_EQ(words, "De|Щукин|zaal|in|Łódź|kost|€ 5|€ 5|");
  // A stretch that ends inside the bytes of one character (щ sjtsj) takes the whole character.
  EXPECT_EQ(converted.ToOriginal({3, 2}), (Stretch{3, 2}));
  EXPECT_EQ(converted.ToOriginal({0, 0}), (Stretch{0, 0}));
}

TEST(FromUtf8, BytesThatAreNoUtf8StayAsTheyAre) {
  EXPECT_FALSE(IsMultiByteUtf8("plain ASCII"));
  EXPECT_FALSE(IsMultiByteUtf8("caf\xE9"));          // Windows-1252
  EXPECT_FALSE(IsMultiByteUtf8("\xC0\xAF"));         // an overlong slash
  EXPECT_FALSE(IsMultiByteUtf8("\xED\xA0\x80"));     // a surrogate
  EXPECT_TRUE(IsMultiByteUtf8("caf\xC3\xA9"));
  std::string windows1252 = "caf\xE9 \x80 5";
  ToWindows1252(windows1252);
  EXPECT_EQ(windows1252, "caf\xE9 \x80 5");
  const Windows1252Text mixed = FromUtf8("caf\xE9 en caf\xC3\xA9");
  EXPECT_EQ(mixed.text, "caf\xE9 en caf\xE9");
  EXPECT_EQ(mixed.ToOriginal({11, 1}), (Stretch{11, 2}));

  std::string everyByte;
  for (int c = 0; c < 256; ++c)
    everyByte += static_cast<char>(c);
  const Windows1252Text all = FromUtf8(everyByte + everyByte);
  EXPECT_EQ(all.text.size(), 512u);
  EXPECT_EQ(checks::AnalyseAll(all.text.data(), all.text.size()).error, "");
}
