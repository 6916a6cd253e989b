#include "vocanto/core/prosody/Accents.h"

#include "vocanto/core/pronunciation/Pronouncer.h"
#include "vocanto/core/text/TextAnalysis.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using namespace vocanto;

namespace {

// The text's words as one accent choice sees them, phrase after phrase: accented words in
// capitals, a comma or a full stop between phrases.
std::string Accents(const std::string &text) {
  TextAnalysis analysis;
  const Pronouncer pronouncer;
  AccentChoice choice;
  analysis.SetText(text.data(), text.size());
  std::string out;
  Phrase phrase;
  while (analysis.NextPhrase(phrase)) {
    pronouncer.Pronounce(phrase);
    const std::vector<bool> accents = choice.Choose(phrase);
    for (size_t w = 0; w < phrase.words.size(); ++w) {
      std::string word = phrase.words[w].spelling;
      if (accents[w])
        for (char &c : word)
          c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      out += (out.empty() ? "" : " ") + word;
    }
    out += phrase.boundary >= Boundary::Sentence ? " ." : " ,";
  }
  return out;
}

} // namespace

TEST(AccentChoice, NewContentWordsAreAccentedFunctionAndGivenWordsAreNot) {
  const struct {
    const char *text;
    const char *accents;
  } cases[] = {
      // every item of a list, none of the words that hold it together
      {"Hij heeft appels, peren, pruimen en bananen.",
       "hij heeft APPELS , PEREN , PRUIMEN en BANANEN ."},
      {"Op de markt in Utrecht verkoopt Pieter groente en fruit.",
       "op de MARKT in UTRECHT VERKOOPT PIETER GROENTE en FRUIT ."},
      {"Komt u naar de markt? Waar staat de kraam?",
       "KOMT u naar de MARKT . WAAR STAAT de KRAAM ."},
      // a compound is one word with one accent (the pronunciation puts its stress)
      {"Naast de fietsenstalling staat het stadhuis.",
       "naast de FIETSENSTALLING STAAT het STADHUIS ."},
      // said again, a word is given: also with another ending, also in the next sentence
      {"De bakker bakt brood. De bakkers verkopen het brood.",
       "de BAKKER BAKT BROOD . de bakkers VERKOPEN het brood ."},
      {"Mijn fiets is oud, maar mijn fietsen zijn nieuw.",
       "mijn FIETS is OUD , maar mijn fietsen zijn NIEUW ."},
      // a phrase of given words keeps its nucleus on the last of them
      {"Nee, nee.", "NEE , NEE ."},
      // adverbs that tie the sentence to what went before carry no news
      {"Ik heb al weer gegeten.", "ik heb al weer GEGETEN ."},
      // a spelled-out token is stressed on its last letter
      {"De KLM vliegt.", "de kaa el EM VLIEGT ."},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Accents(c.text), c.accents) << c.text;
}

TEST(AccentChoice, AWordIsNewAgainWhenLongEnoughAgo) {
  std::string text = "De bakker komt.";
  for (size_t i = 0; i < AccentChoice::Memory; ++i)
    text += " Woord" + std::string(1, static_cast<char>('a' + i % 26)) +
            std::string(1, static_cast<char>('a' + i / 26)) + ".";
  text += " De bakker gaat.";
  const std::string accents = Accents(text);
  EXPECT_EQ(accents.substr(accents.size() - 16), "de BAKKER GAAT .") << accents;
}
