#include "vocanto/core/pronunciation/Lexicon.h"

#include "vocanto/core/pronunciation/Pronouncer.h"
#include "vocanto/core/text/Numbers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace vocanto;

namespace {

// The phonemes without marks ("ma:k@") and the vowel index of the primary stress (-1: none).
std::string Symbols(const std::vector<Phone> &phones) {
  std::string symbols;
  for (const Phone &phone : phones)
    symbols += Info(phone.phoneme).symbol;
  return symbols;
}

int PrimaryVowel(const std::vector<Phone> &phones) {
  int vowels = 0;
  for (const Phone &phone : phones)
    if (IsVowel(phone.phoneme)) {
      if (phone.stress == Stress::Primary)
        return vowels;
      ++vowels;
    }
  return -1;
}

bool IsWindows1252Upper(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8A ||
         c == 0x8C || c == 0x8E || c == 0x9F;
}

} // namespace

TEST(Lexicon, EveryEntryParsesAndIsFoundUnderItsLowerCaseSpelling) {
  std::set<std::string> spellings;
  for (const LexiconEntry &entry : LexiconEntries()) {
    std::string spelling = entry.spelling;
    EXPECT_TRUE(spellings.insert(spelling).second) << "twice: " << spelling;
    EXPECT_FALSE(spelling.empty());
    for (unsigned char c : spelling)
      EXPECT_FALSE(IsWindows1252Upper(c)) << spelling;
    std::optional<std::vector<Phone>> parsed = ParseNotation(entry.transcription);
    const std::vector<Phone> *found = LookupLexicon(spelling);
    if (!parsed || !found) {
      ADD_FAILURE() << "not valid notation: " << spelling << " " << entry.transcription;
      continue;
    }
    EXPECT_EQ(Symbols(*found), Symbols(*parsed)) << spelling;
  }
}

// Faults of a hand-written table that Dutch phonology rules out.
TEST(Lexicon, EntriesKeepFinalDevoicingStressAndTheDroppedN) {
  for (const LexiconEntry &entry : LexiconEntries()) {
    std::string spelling = entry.spelling;
    const std::vector<Phone> *phones = LookupLexicon(spelling);
    if (!phones || phones->empty())
      continue; // the test above names it
    Phoneme last = phones->back().phoneme;
    EXPECT_FALSE(IsObstruent(last) && Info(last).voiced && last != Phoneme::H)
        << spelling << ": ends in a voiced obstruent";
    int primaries = 0;
    for (size_t i = 0; i < phones->size(); ++i) {
      const Phone &phone = (*phones)[i];
      if (phone.syllableStart && phone.stress == Stress::Primary)
        ++primaries;
      if (phone.phoneme == Phoneme::Schwa) {
        EXPECT_NE(phone.stress, Stress::Primary) << spelling << ": schwa is never stressed";
      }
    }
    EXPECT_LE(primaries, 1) << spelling;
    // Final -en after a consonant is said as @ ("maken"); only monosyllables keep their n.
    size_t n = spelling.size();
    int vowels = 0;
    for (const Phone &phone : *phones)
      vowels += IsVowel(phone.phoneme);
    if (n > 3 && spelling.compare(n - 2, 2, "en") == 0 && vowels > 1 &&
        spelling.find_first_of("aeiou\xEB", n - 3) == n - 2) {
      std::string symbols = Symbols(*phones);
      EXPECT_NE(symbols.substr(symbols.size() - 2), "@n") << spelling;
    }
    // -ens keeps its n: only a final -en loses it ("jongens", "tevens").
    if (n > 4 && spelling.compare(n - 3, 3, "ens") == 0 && vowels > 1) {
      std::string symbols = Symbols(*phones);
      EXPECT_EQ(symbols.substr(symbols.size() - 2), "ns") << spelling;
    }
  }
}

TEST(Lexicon, KnownWordsGiveTheirPhonesAndStress) {
  struct Case {
    const char *spelling;
    const char *symbols;
    int primaryVowel; // -1: no stress
  } cases[] = {
      {"een", "@n", -1},       // the article, weak
      {"\xE9\xE9n", "e:n", 0}, // the numeral, with its accents
      {"de", "d@", -1},
      {"het", "@t", -1},
      {"je", "j@", -1},
      {"hebben", "hEb@", 0},
      {"heb", "hEp", 0},
      {"gezegd", "G@zExt", 1},
      {"computer", "kOmpjut@r", 1},
      {"olifant", "o:lifAnt", 0},
      {"kabouter", "ka:bAut@r", 1},
      {"trottoir", "trOtwa:r", 1},
      {"zestig", "sEst@x", 0},
      {"vijftien", "vEiftin", 1},     // the number as counted
      {"vijftiende", "vEiftind@", 0}, // its ordinal on the first part
      {"twee\xEBntwintig", "twe:@ntwInt@x", 2},
      {"bee", "be:", 0},
      {"iks", "Iks", 0},
      {"apenstaartje", "a:p@nsta:rtj@", 0},
      {"carrousel", "kArusEl", 2}, // a learned -el stressed, as the plural -ellen shows
      {"contact", "kOntAkt", 1},   // stressed on its last syllable, as exact and compact
      {"dominee", "do:mine:", 0},  // no stressed -ee
      {"enzym", "Enzim", 1},
      {"croissant", "krwAsAn", 1}, // a loan as Dutch speakers say it
      {"smoothie", "smudi", 0},
      {"jam", "ZEm", 0},
      {"coiffeuse", "kwa:f2:z@", 1},
      {"leraren", "le:ra:r@", 0}, // the suffix -aar unstressed
      {"speculaas", "spe:kyla:s", 2}, // learned and French members stressed late
      {"oranje", "o:rAnj@", 1},
      {"kanselier", "kAns@lir", 2},
      {"hernia", "hErnija:", 0},
      {"kosjer", "ko:S@r", 0},    // a long o before sj
      {"effendi", "EfEndi", 1},   // learned words stressed where the rules cannot know
      {"privatim", "priva:tIm", 1},
      {"tabel", "ta:bEl", 1},        // a last syllable stressed though short
      {"molecule", "mo:le:kyl@", 2}, // a full e where a Dutch word has a schwa
      {"aquavit", "a:kwa:vIt", 2},
      {"cholerisch", "ko:le:ris", 1}, // the Greek ch said k
      {"catechese", "ka:te:xe:z@", 2},
      {"magistraat", "ma:Gistra:t", 2}, // a late stress no compound cut may hide
      {"coulombs", "kulOms", 1},        // French ou as u, a silent b
      {"blouses", "bluz@s", 0},
      {"sauteert", "so:te:rt", 1},         // French au as o:
      {"primers", "prAjm@rs", 0},          // English i as Aj
      {"gedatet", "G@de:t@t", 1},          // a schwa between the loan's t and the Dutch -t
      {"uitgezoomde", "9ytx@zumd@", 0},    // zoomen of a camera, not zomen of a hem
      {"entertainers", "Ent@rte:n@rs", 2}, // English stress on the last syllable of the stem
      {"bitmaps", "bItmEps", 0},
      {"dynastie", "dinAsti", 2}, // a Greek -ie stressed, as the plural -ie\353n shows
      {"tirannie", "tirAni", 2},
      {"bevel", "b@vEl", 1}, // a prefix and a verb stem, its e closed
  };
  for (const Case &c : cases) {
    const std::vector<Phone> *phones = LookupLexicon(c.spelling);
    ASSERT_NE(phones, nullptr) << c.spelling;
    EXPECT_EQ(Symbols(*phones), c.symbols) << c.spelling;
    EXPECT_EQ(PrimaryVowel(*phones), c.primaryVowel) << c.spelling;
  }
}

TEST(Lexicon, OnlyWholeLowerCaseSpellingsAreFound) {
  EXPECT_EQ(LookupLexicon(""), nullptr);
  EXPECT_EQ(LookupLexicon("Een"), nullptr);
  EXPECT_EQ(LookupLexicon("hebbe"), nullptr);
  EXPECT_EQ(LookupLexicon("hebbenn"), nullptr);
  EXPECT_EQ(LookupLexicon("vlinderstruik"), nullptr); // left to the rules
  EXPECT_NE(LookupLexicon(std::string_view("hebben en", 6)), nullptr);
}

TEST(Lexicon, NumberWordsAreComposedOfTheNumerals) {
  struct Case {
    const char *spelling;
    const char *symbols;
    int primaryVowel;
  } cases[] = {
      {"tweeduizendzesentwintig", "twe:d9yz@ntsEs@ntwInt@x", 5},
      {"negentienhonderdvierentachtig", "ne:G@ntinhOnd@rtfir@ntAxt@x", 7},
      {"honderdeen", "hOnd@rte:n", 2},             // "een" in a number is the numeral
      {"honderddertig", "hOnd@rdErt@x", 2},        // t d said once
      {"duizendzes", "d9yz@ntsEs", 2},             // z and v devoiced after t
      {"honderdvierde", "hOnd@rtfird@", 2},        // an ordinal from the lexicon
      {"vijfentwintigste", "vEif@ntwInt@xst@", 2}, // a cardinal with -ste
  };
  for (const Case &c : cases) {
    std::vector<Phone> phones{Phone{}}; // appended to what is there
    ASSERT_TRUE(LookupNumber(c.spelling, phones)) << c.spelling;
    EXPECT_EQ(phones.front().phoneme, Phoneme::Pause) << c.spelling;
    phones.erase(phones.begin());
    EXPECT_EQ(Symbols(phones), c.symbols) << c.spelling;
    EXPECT_EQ(PrimaryVowel(phones), c.primaryVowel) << c.spelling;
    int primarySyllables = 0;
    for (const Phone &phone : phones)
      primarySyllables += phone.syllableStart && phone.stress == Stress::Primary;
    EXPECT_EQ(primarySyllables, 1) << c.spelling;
  }
  for (const char *other :
       {"", "twee", "huis", "tweedehands", "eenheid", "tienduizendpoot", "zesje", "duizendste"}) {
    std::vector<Phone> phones;
    EXPECT_EQ(LookupNumber(other, phones), std::string(other) == "duizendste") << other;
  }
}

// Every number word the text analysis writes is one the lexicon has or composes.
TEST(Lexicon, KnowsEveryNumberWordTheTextAnalysisWrites) {
  std::set<std::string> words;
  for (uint64_t n = 0; n < 1'000'000; n += n < 2'100 ? 1 : 997) {
    NumberWords out;
    AppendCardinal(n, out);
    AppendOrdinal(n, out);
    AppendYear(n, out);
    for (const NumberWord &word : out)
      if (word.numeric)
        words.insert(word.spelling);
  }
  for (const std::string &word : words) {
    std::vector<Phone> phones;
    EXPECT_TRUE(LookupLexicon(word) || LookupNumber(word, phones)) << word;
  }
}
