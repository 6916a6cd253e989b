/*
 * Checks the phoneme table, the matching of a symbol at the start of a text, and the switch
 * between voiced and voiceless sounds, which the last test tries on the table's own rows.
 */
#include "vocanto/core/Phonemes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace vocanto;

TEST(Phonemes, TableIsInEnumOrderWithUniqueSymbols) {
  std::set<std::string> symbols;
  for (size_t i = 0; i < PhonemeTable().size(); ++i) {
    EXPECT_EQ(static_cast<size_t>(PhonemeTable()[i].phoneme), i);
    // insert gives false for a symbol already in the set, so a duplicate fails here.
    EXPECT_TRUE(symbols.insert(PhonemeTable()[i].symbol).second) << PhonemeTable()[i].symbol;
  }
  EXPECT_EQ(PhonemeTable().size(), static_cast<size_t>(PhonemeCount));
}

TEST(Phonemes, LongestSymbolWins) {
  struct Case {
    const char *text;
    Phoneme phoneme;
    // The length counts the symbol's characters, not the text's: "a:t" gives Aa and 2, leaving the
    // t.
    size_t length;
  } cases[] = {{"a:t", Phoneme::Aa, 2}, {"At", Phoneme::A, 1},  {"Au", Phoneme::Au, 2},
               {"2:", Phoneme::Eu, 2},  {"9y", Phoneme::Ui, 2}, {"E:", Phoneme::EE, 2},
               {"Ei", Phoneme::Ei, 2},  {"E", Phoneme::E, 1},   {"N", Phoneme::Ng, 1}};
  for (const Case &c : cases) {
    auto match = MatchSymbol(c.text);
    // Stops the test on no match, since the next lines dereference it.
    ASSERT_TRUE(match) << c.text;
    EXPECT_EQ(match->first, c.phoneme) << c.text;
    EXPECT_EQ(match->second, c.length) << c.text;
  }
  EXPECT_FALSE(MatchSymbol("Q"));
  EXPECT_FALSE(MatchSymbol(""));
  EXPECT_FALSE(MatchSymbol("2")); // "2:" needs its colon
}

TEST(Phonemes, VoicingPairsGoBothWays) {
  EXPECT_EQ(Voiced(Phoneme::S), Phoneme::Z);
  EXPECT_EQ(Devoiced(Phoneme::Gh), Phoneme::X);
  EXPECT_EQ(Devoiced(Phoneme::V), Phoneme::F);
  // M has no voiceless partner and comes back unchanged.
  EXPECT_EQ(Devoiced(Phoneme::M), Phoneme::M);
  for (const PhonemeInfo &info : PhonemeTable())
    if (IsObstruent(info.phoneme) && info.phoneme != Phoneme::H)
      EXPECT_EQ(Info(info.voiced ? Devoiced(info.phoneme) : Voiced(info.phoneme)).voiced,
                !info.voiced)
          << info.symbol;
}
