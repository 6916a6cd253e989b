/*
 * Pins down how Dutch text is split into phrases of words by flattening the analysis into one
 * string, in which each word may carry its stretch of the text and each phrase ends in a mark for
 * its boundary. Text goes in through SetText, after which NextPhrase is called until it returns
 * false; the helpers wrap that loop, so a table row is just an input and the string expected.
 * Literals in UTF-8 are converted to Windows-1252 first. Large and odd inputs are run through
 * shared invariant checks instead, and those checks are themselves tested on broken phrases.
 */
#include "vocanto/core/text/TextAnalysis.h"

#include "vocanto/core/pronunciation/Pronouncer.h"

#include "tests/vocanto/support/Cp1252.h"
#include "tests/vocanto/support/PhraseChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vocanto;
using checks::Cp1252;
using checks::Utf8;

namespace {

std::string Mark(const Phrase &phrase) {
  // Indexed by the value of the boundary, so the order must follow the enum: the first entry, ~,
  // is Boundary::None. A boundary added there without a mark here would read past the array.
  const char *marks[] = {"~", "_", ",", ";", "/", ".", "//"};
  std::string mark = marks[static_cast<int>(phrase.boundary)];
  // The question word shows only on a question. Both signs can follow one boundary: "Wat?! Echt"
  // gives the mark ".?!".
  if (phrase.question)
    mark += phrase.questionWord ? "?w" : "?";
  if (phrase.exclamation)
    mark += "!";
  return mark;
}

// The phrases of a Windows-1252 text in UTF-8, each word with its stretch
// ("word@position+length"), each phrase followed by its boundary: ~ cut, _ word, , comma,
// ; clause, / line break, . sentence (with ? and !; ?w a question that opens with a question
// word), // paragraph.
std::string Read(const std::string &text, ReadingOptions options = {}, bool stretches = true,
                 const UserLexicon *lexicon = nullptr) {
  // The text must already be Windows-1252, because stretches count its bytes; only the spellings
  // are turned into UTF-8 on the way out.
  TextAnalysis analysis(options, lexicon);
  analysis.SetText(text.data(), text.size());
  std::string out;
  Phrase phrase;
  // One Phrase serves all calls, so NextPhrase has to replace its words and flags each time. A
  // question flag left standing would show up as a ? on the phrase after it.
  while (analysis.NextPhrase(phrase)) {
    for (const Word &word : phrase.words) {
      out += Utf8(word.spelling);
      if (stretches)
        out +=
            "@" + std::to_string(word.stretch.position) + "+" + std::to_string(word.stretch.length);
      out += " ";
    }
    out += Mark(phrase) + " ";
  }
  // Each phrase leaves a space behind it. A text without words leaves the string empty, and
  // pop_back must not be called on that.
  if (!out.empty())
    out.pop_back();
  return out;
}

// Takes UTF-8 and converts it, unlike Read, and leaves out the stretches. It suits tests that are
// about what is said and not where it stands.
std::string Words(const char *utf8, ReadingOptions options = {}) {
  return Read(Cp1252(utf8), options, false);
}

// Joins the words of all phrases and drops the boundaries, for tests that look at the fields of
// single words. The words are copied out because the phrase is reused by the next call.
std::vector<Word> AllWords(const std::string &text, ReadingOptions options = {}) {
  TextAnalysis analysis(options);
  analysis.SetText(text.data(), text.size());
  std::vector<Word> words;
  Phrase phrase;
  while (analysis.NextPhrase(phrase))
    words.insert(words.end(), phrase.words.begin(), phrase.words.end());
  return words;
}

struct Case {
  const char *text; // UTF-8, read as Windows-1252
  // The expected string is UTF-8 too, as Read converts each spelling back before comparing.
  const char *read;
};

} // namespace

// Words made from one token all carry the stretch of the whole token, even where the spoken order
// differs from the written one. In "€ 3,50, €3,50" the first amount gives drie, euro and vijftig
// at 0+6, since the euro sign is one byte. The comma is at 6 and the second amount starts at 8
// with length 5.
TEST(TextAnalysis, TrickyTextsGiveTheirWordsWithExactStretches) {
  // In the first row Hallo takes bytes 0 to 4, so wereld starts at 7 after the comma and the
  // space. The full stop is at 13, CR and LF at 14 and 15, and tot starts at 16. Letters differ by
  // how they are written: KLM is one token, whose three letter names share 3+3, while the initials
  // V.S. are two, at 3+1 and 5+1.
  const Case cases[] = {
      // CR LF counts two; a line break after a sentence ends a paragraph, as an empty line
      // does; LF, CR; the text's end is a sentence's, whatever comes before it
      {"Hallo, wereld.\r\nTot ziens!", "hallo@0+5 , wereld@7+6 // tot@16+3 ziens@20+5 .!"},
      {"Ja?\nNee.\r\n\r\n", "ja@0+2 //? nee@4+3 ."},
      {"Eerste regel\nTweede\rDerde\r\n \r\nNieuwe alinea",
       "eerste@0+6 regel@7+5 / tweede@13+6 / derde@20+5 // nieuwe@30+6 alinea@37+6 ."},
      {"Hallo\r\n", "hallo@0+5 ."},
      // punctuation runs take the strongest; an ellipsis before a small letter stays inside
      {"Wat?! Echt... nee.", "wat@0+3 .?! echt@6+4 ; nee@14+3 ."},
      {"Zo\u2026 Klaar", "zo@0+2 . klaar@4+5 ."},
      {", , Ja,, (nee).", "ja@4+2 ; nee@10+3 ."},
      // typographic quotes and dashes; a hyphen within a word joins, between words pauses
      {"„Ja”, zei ze. ‘Nee’ – toch?", "ja@1+2 , zei@6+3 ze@10+2 . nee@15+3 , toch@22+4 .?"},
      // a question that opens with a question word is marked so (it falls), across its
      // phrases; a lone question word is not
      {"Waar, vraag ik, woon je? Woon je hier? Wat? Hoe laat",
       "waar@0+4 , vraag@6+5 ik@12+2 , woon@16+4 je@21+2 .?w woon@25+4 je@30+2 hier@33+4 .? "
       "wat@39+3 .? hoe@44+3 laat@48+4 ."},
      {"Noord-Holland - Zuid", "noord@0+5 holland@6+7 , zuid@16+4 ."},
      {"Hij zei: (ja) [nee]", "hij@0+3 zei@4+3 ; ja@10+2 ; nee@15+3 ."},
      // abbreviations: a final dot ends the sentence before a capital or the end, not else;
      // the dot of one that goes with what follows (a title, bijv., o.a.) never does
      {"Appels enz. Daarna peren enz. en bonen, enz.",
       "appels@0+6 enzovoort@7+4 . daarna@12+6 peren@19+5 enzovoort@25+4 en@30+2 bonen@33+5 , "
       "enzovoort@40+4 ."},
      {"Dhr. Jansen, d.w.z. mevr. De Vries",
       "de@0+4 heer@0+4 jansen@5+6 , dat@13+6 wil@13+6 zeggen@13+6 mevrouw@20+5 de@26+2 "
       "vries@29+5 ."},
      {"Fruit, bijv. Appels of o.a. Peren. Klaar",
       "fruit@0+5 , bijvoorbeeld@7+5 appels@13+6 of@20+2 onder@23+4 andere@23+4 peren@28+5 . "
       "klaar@35+5 ."},
      // initials: their dots end no sentence, but for the last of small ones before a capital
      {"De V.S. en J.P. Balkenende, tot a.s. maandag of x.y. Daarna",
       "de@0+2 vee@3+1 es@5+1 en@8+2 jee@11+1 pee@13+1 balkenende@16+10 , tot@28+3 "
       "aanstaande@32+4 maandag@37+7 of@45+2 iks@48+1 ij@50+1 . daarna@53+6 ."},
      // numbers with separators; a dot inside a number ends no sentence
      {"1.000.000 en 3.5 en 1,5.",
       "één@0+9 miljoen@0+9 en@10+2 drie@13+3 punt@13+3 vijf@13+3 en@17+2 één@20+3 komma@20+3 "
       "vijf@20+3 ."},
      {"In 1984 was 1100 meer dan 1984.",
       "in@0+2 negentienhonderdvierentachtig@3+4 was@8+3 duizendhonderd@12+4 meer@17+4 dan@22+3 "
       "negentienhonderdvierentachtig@26+4 ."},
      {"€ 3,50, €3,50, 3,50 euro, € 5 en € 0,99 of € 5,-",
       "drie@0+6 euro@0+6 vijftig@0+6 , drie@8+5 euro@8+5 vijftig@8+5 , drie@15+9 euro@15+9 "
       "vijftig@15+9 , vijf@26+3 euro@26+3 en@30+2 negenennegentig@33+6 cent@33+6 of@40+2 "
       "vijf@43+5 euro@43+5 ."},
      {"Om 12:30, 9:05 of 12.30 uur", "om@0+2 twaalf@3+5 uur@3+5 dertig@3+5 , negen@10+4 uur@10+4 "
                                      "vijf@10+4 of@15+2 twaalf@18+9 uur@18+9 dertig@18+9 ."},
      {"25% en 3,5 %",
       "vijfentwintig@0+3 procent@0+3 en@4+2 drie@7+5 komma@7+5 vijf@7+5 procent@7+5 ."},
      {"Op 22-12-2026 is het -5 graden",
       "op@0+2 tweeëntwintig@3+10 december@3+10 tweeduizendzesentwintig@3+10 is@14+2 het@17+3 "
       "min@21+2 vijf@21+2 graden@24+6 ."},
      {"Bel 06-12345", "bel@0+3 nul@4+8 zes@4+8 één@4+8 twee@4+8 drie@4+8 vier@4+8 vijf@4+8 ."},
      {"Om 07:30 12 op 01-02-2020 4",
       "om@0+2 zeven@3+5 uur@3+5 dertig@3+5 twaalf@9+2 op@12+2 "
       "één@15+10 februari@15+10 tweeduizendtwintig@15+10 vier@26+1 ."},
      {"De 1e, 2de en 20ste keer",
       "de@0+2 eerste@3+2 , tweede@7+3 en@11+2 twintigste@14+5 keer@20+4 ."},
      // units only after a number where a letter alone means something else
      {"5 km en 5 m, m en 2 u, u",
       "vijf@0+4 kilometer@0+4 en@5+2 vijf@8+3 meter@8+3 , em@13+1 en@15+2 twee@18+3 uur@18+3 , "
       "u@23+1 ."},
      {"Het duurt 1 min. Daarna", "het@0+3 duurt@4+5 één@10+6 minuut@10+6 . daarna@17+6 ."},
      // units and signs beyond ASCII; the groups of a phone number after its first
      {"Bel 06 12 34 of 3 m² en 20°C, ½ of 1/2 uur",
       "bel@0+3 nul@4+2 zes@4+2 één@7+2 twee@7+2 drie@10+2 vier@10+2 of@13+2 drie@16+4 "
       "vierkante@16+4 meter@16+4 en@21+2 twintig@24+4 graden@24+4 celsius@24+4 , een@30+1 "
       "half@30+1 of@32+2 een@35+3 half@35+3 uur@39+3 ."},
      // Windows-1252 letters, apostrophes, acronyms, a dot inside a name
      {"Café, naïef, Ærø en ŠKODA", "café@0+4 , naïef@6+5 , ærø@13+3 en@17+2 škoda@20+5 ."},
      {"auto's, zo’n en 't huis van ’s morgens in 's-Hertogenbosch",
       "auto's@0+6 , zo'n@8+4 en@13+2 het@16+2 huis@19+4 van@24+3 smorgens@28+10 in@39+2 "
       "sertogenbosch@42+16 ."},
      {"De KLM, NS en NAVO; STOP!",
       "de@0+2 kaa@3+3 el@3+3 em@3+3 , en@8+2 es@8+2 en@11+2 navo@14+4 ; stop@20+4 .!"},
      {"nos.nl", "nos@0+3 punt@3+1 en@4+2 el@4+2 ."},
      {"DE KAT IS ZIEK, de NOS", "de@0+2 kat@3+3 is@7+2 ziek@10+4 , de@16+2 en@19+3 oo@19+3 "
                                 "es@19+3 ."},
      {"Jan & Piet", "jan@0+3 en@4+1 piet@6+4 ."},
      // one word over a letter and its word; a variable with its sign and braces
      {"Een e-mail of x-as; '$1' en ${12}.",
       "een@0+3 e-mail@4+6 of@11+2 iks-as@14+4 ; "
       "dollar@21+2 één@21+2 en@25+2 dollar@28+5 twaalf@28+5 ."},
  };
  // An expectation and not an assertion, so one wrong row doesn't hide those after it; the input
  // is printed to tell them apart.
  for (const Case &c : cases)
    EXPECT_EQ(Read(Cp1252(c.text)), c.read) << c.text;
}

TEST(TextAnalysis, BytesThatAreNoLetterAreSkippedAndStillCounted) {
  // 0x81 and 0x7F are nothing, ® • ™ ¤ no sign we say (© is: copyright), 0 a skipped byte
  const std::string text("ja\x81nee \xAE\x95\x99\xA4 ok\x7Fk\0ja", 19);
  // The length of 19 is given because the text holds a zero byte, at which a plain literal would
  // end. Byte 2 is skipped but parts ja from nee, which starts at 3. The four signs at 7 to 10
  // move ok to 12, and 0x7F at 14 leaves the k at 15 alone, so it is read by its letter name.
  EXPECT_EQ(Read(text), "ja@0+2 nee@3+3 ok@12+2 kaa@15+1 ja@17+2 .");
}

TEST(TextAnalysis, ReadsOnlyTheLengthItIsGiven) {
  // With no terminator, code that looked for one would run past the array. The size passed below
  // is 6, the whole array.
  const char text[] = {'J', 'a', ' ', 'n', 'e', 'e'}; // no NUL after it
  EXPECT_EQ(Read(std::string(text, 2)), "ja@0+2 .");
  TextAnalysis analysis;
  Phrase phrase;
  analysis.SetText(text, sizeof text);
  ASSERT_TRUE(analysis.NextPhrase(phrase));
  EXPECT_EQ(phrase.words.size(), 2u);
  // The end of the text is reported by the return value, and it is this false that ends the loops
  // in the helpers.
  EXPECT_FALSE(analysis.NextPhrase(phrase));
  analysis.SetText(text, 2); // starts over
  ASSERT_TRUE(analysis.NextPhrase(phrase));
  EXPECT_EQ(phrase.words.size(), 1u);
}

TEST(TextAnalysis, TokensOfSeveralWordsMarkTheirFirstAndAccentOnlyTheLastNumberWord) {
  std::vector<Word> words = AllWords(Cp1252("De KLM kost € 2.500.000,50 bijv."));
  // Spelled letters and number words behave differently. KLM gives three words that can all take
  // an accent, with only the first marked as the token's start. The amount gives five, of which
  // only the last, vijftig, can take one.
  struct Expected {
    const char *spelling;
    bool first, accentable, spellOut;
  } expected[] = {{"de", true, false, false},         {"kaa", true, true, true},
                  {"el", false, true, true},          {"em", false, true, true},
                  {"kost", true, true, false},        {"twee", true, false, false},
                  {"miljoen", false, false, false},   {"vijfhonderdduizend", false, false, false},
                  {"euro", false, false, false},      {"vijftig", false, true, false},
                  {"bijvoorbeeld", true, true, false}};
  // The two lists are walked with one index, so the test must stop here if their lengths differ.
  ASSERT_EQ(words.size(), std::size(expected));
  for (size_t i = 0; i < words.size(); ++i) {
    const Expected &e = expected[i];
    EXPECT_EQ(words[i].spelling, e.spelling);
    EXPECT_EQ(words[i].firstOfToken, e.first) << e.spelling;
    EXPECT_EQ(words[i].accentable, e.accentable) << e.spelling;
    EXPECT_EQ(words[i].spellOut, e.spellOut) << e.spelling;
  }
  // "De KLM kost " takes the first 12 bytes. The amount counts 14: one for the euro sign, one for
  // the space and 12 for the number with its separators.
  EXPECT_EQ(words[5].stretch, (Stretch{12, 14})); // the whole "€ 2.500.000,50"
}

// Options work together, so a sign may be named for more than one reason. Reading by sentences
// with no punctuation drops the @ of "a@b", while reading by letters names it even then. With all
// punctuation spoken, a sign's name belongs to the phrase that the sign closes: "Ja, " gives "ja
// komma" and then the comma's boundary.
TEST(TextAnalysis, OptionsChangeWhatIsSaid) {
  using R = ReadingMode;
  using S = SpellOutMode;
  using P = PunctuationMode;
  struct OptionCase {
    // The braces fill the reading mode, the spell-out mode and the punctuation mode, in that
    // order. Spelling out digits turns 12:30 into "één twee dubbele punt drie nul" instead of a
    // time.
    ReadingOptions options;
    const char *text;
    const char *read;
  } cases[] = {
      {{R::Words, S::Acronyms, P::None}, "Ja, 25 KLM.", "ja , vijfentwintig _ kaa _ el _ em ."},
      {{R::Letters, S::Acronyms, P::None}, "Jé 12@", "jee ee één twee apenstaartje ."},
      {{R::Letters, S::Acronyms, P::None}, "Ja, nee", "jee aa , en ee ee ."},
      {{R::Sentences, S::Digits, P::None},
       "Om 12:30 of 3,5%",
       "om één twee dubbele punt drie nul of drie komma vijf procent ."},
      {{R::Sentences, S::Never, P::None}, "KLM en NS", "klm en ns ."},
      {{R::Sentences, S::Acronyms, P::None}, "a@b #1 + x = y/z", "aa bee één iks ij zet ."},
      {{R::Sentences, S::Acronyms, P::Some},
       "a@b #1 + x = y/z",
       "aa apenstaartje bee hekje één plus iks is ij schuine streep zet ."},
      {{R::Sentences, S::Acronyms, P::Some}, "Ja, (nee).", "ja ; nee ."},
      {{R::Sentences, S::Acronyms, P::All},
       "Ja, (nee)...",
       "ja komma , haakje openen ; nee haakje sluiten ; puntje puntje puntje ."},
      {{R::Sentences, S::Acronyms, P::All},
       "\"Wat?!\" - ok; 5:",
       "aanhalingsteken wat vraagteken .? uitroepteken .! aanhalingsteken streepje , ok "
       "puntkomma ; vijf dubbele punt ."},
  };
  for (const OptionCase &c : cases)
    EXPECT_EQ(Words(c.text, c.options), c.read) << c.text;
}

// A capital string the user's lexicon has is a word for the Pronouncer to find there; others
// are spelled out as before.
TEST(TextAnalysis, CapitalsInTheUserLexiconAreReadAsWords) {
  UserLexicon lexicon;
  ASSERT_TRUE(lexicon.Add("KLM", "'kE.l@m"));
  // Added in small letters and found for NOS in capitals, so the case of the entry doesn't have to
  // match the text.
  ASSERT_TRUE(lexicon.Add("nos", "'nOs"));
  const std::string text = Cp1252("De KLM, NOS en NS.");
  // Only the choice between a whole word and letter names shows here; the transcriptions given
  // above play no part in the result. NS is not in the lexicon and stays spelled out.
  EXPECT_EQ(Read(text, {}, false, &lexicon), "de klm , nos en en es .");
  // The same text without the lexicon shows that the entries, and nothing else, caused the
  // difference.
  EXPECT_EQ(Read(text, {}, false), "de kaa el em , en oo es en en es .");
}

TEST(TextAnalysis, LongRunsAreCutIntoBoundedPhrasesAndPieces) {
  std::string run;
  for (int i = 0; i < 70; ++i)
    run += "woord ";
  TextAnalysis analysis;
  analysis.SetText(run.data(), run.size());
  Phrase phrase;
  std::vector<size_t> sizes;
  std::vector<Boundary> boundaries;
  while (analysis.NextPhrase(phrase)) {
    sizes.push_back(phrase.words.size());
    boundaries.push_back(phrase.boundary);
  }
  // Seventy words without punctuation are cut at 30 and 60. The cut phrases have no boundary of
  // their own, so that the speech can run on, and the last ends as a sentence because the text
  // does.
  EXPECT_EQ(sizes, (std::vector<size_t>{30, 30, 10}));
  EXPECT_EQ(boundaries,
            (std::vector<Boundary>{Boundary::None, Boundary::None, Boundary::Sentence}));

  // From 18 words on, a run is cut before a conjunction.
  std::string conjunctions;
  for (int i = 0; i < 20; ++i)
    conjunctions += "woord ";
  for (int i = 0; i < 10; ++i)
    conjunctions += "en woord ";
  // The same analysis object gets a new text, which must leave nothing of the first.
  analysis.SetText(conjunctions.data(), conjunctions.size());
  sizes.clear();
  while (analysis.NextPhrase(phrase)) {
    sizes.push_back(phrase.words.size());
    // The size has just been added, so 1 means the first phrase. It opens with "woord", and the
    // later ones open with the conjunction they were cut before.
    EXPECT_EQ(phrase.words[0].spelling, sizes.size() == 1 ? "woord" : "en");
  }
  // The first "en" is word 21, so the first phrase has 20 words. The second starts with it and
  // holds nine pairs; its next "en" is word 19, past the limit of 18, so it is cut there. One pair
  // remains.
  EXPECT_EQ(sizes, (std::vector<size_t>{20, 18, 2}));

  // A word of 10,000 letters: pieces of 40, each with its own stretch.
  std::string word(10000, 'a');
  std::vector<Word> pieces = AllWords(word);
  // 10,000 letters in pieces of 40 make 250. The loop below checks that piece i starts at 40 * i,
  // so the pieces join without gaps or overlap.
  ASSERT_EQ(pieces.size(), 250u);
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i].stretch, (Stretch{static_cast<uint32_t>(40 * i), 40}));
    EXPECT_EQ(pieces[i].spelling, std::string(40, 'a'));
  }

  // 100 digits: too long for a number, read digit by digit in pieces of 40.
  std::vector<Word> digits = AllWords(std::string(100, '7'));
  // One word per digit, though each carries the stretch of its piece and not of its own byte.
  // Digit 40 opens the second piece, at 40 with length 40, and is the first word of a new token.
  // Digit 99 lies in the third, which has only the last 20 digits.
  ASSERT_EQ(digits.size(), 100u);
  EXPECT_EQ(digits[0].spelling, "zeven");
  EXPECT_EQ(digits[40].stretch, (Stretch{40, 40}));
  EXPECT_TRUE(digits[40].firstOfToken);
  EXPECT_EQ(digits[99].stretch, (Stretch{80, 20}));
}

TEST(TextAnalysis, BadInputGivesABoundedOrderedReading) {
  std::string everyByte;
  // Starts at 1; a zero byte has its own test. The cast stores values above 127 as single
  // Windows-1252 bytes.
  for (int c = 1; c < 256; ++c)
    everyByte += static_cast<char>(c);
  std::string megabyte;
  const std::string sample = Cp1252("Op 22-12-2026 om 9:05 kost het € 3,50 (bijv.); KLM's "
                                    "„vlucht” naar Zürich... 0612345678 $1 '$2' ${3} $HOME "
                                    "$5 e-mail T-shirt x-as YCbCr X.509 src/main.c i386 ~i "
                                    "\"--all -Ipad ARCH_BITS -0, --nul %u +N "
                                    "9f86d081884c7d659a2feaa0c55ad015 x.(a|b)\r\n\r\n");
  // Whole copies are added until the size reaches 1 MiB, so the result ends a little beyond it.
  // The 64 KB input below is cut by length instead and may end in the middle of a token.
  while (megabyte.size() < (1u << 20))
    megabyte += sample;
  struct Input {
    const char *name;
    std::string text;
  } inputs[] = {{"empty", ""},
                {"only punctuation", ".,;:!?()[]\"'-\x85\x96\x97 ... !!! ???"},
                {"every byte", everyByte},
                {"every byte backwards", std::string(everyByte.rbegin(), everyByte.rend())},
                {"100 digits", std::string(100, '9')},
                {"digits and separators", "1.2,3:4-5/6" + std::string(60, '0') + ",-"},
                {"10,000 capitals", std::string(10000, 'K')},
                {"64 KB", megabyte.substr(0, 1 << 16)}};
  // The first set is the default. The others pair the remaining reading modes with different ways
  // of spelling and of naming signs, because each of these takes other paths through the same
  // tokens.
  const ReadingOptions modes[] = {
      {},
      {ReadingMode::Words, SpellOutMode::Digits, PunctuationMode::All},
      {ReadingMode::Letters, SpellOutMode::Never, PunctuationMode::Some}};
  for (const Input &input : inputs)
    for (const ReadingOptions &options : modes) {
      // The analysis runs to its end and the error is an empty string if no check failed, so
      // comparing with "" prints the broken rule along with the input's name.
      checks::AnalysisRun run = checks::AnalyseAll(input.text.data(), input.text.size(), options);
      EXPECT_EQ(run.error, "") << input.name;
    }
  EXPECT_EQ(checks::AnalyseAll("", 0).phrases, 0u);
  // Under the default options, signs without a word give no phrase at all, and not one without
  // words.
  EXPECT_EQ(checks::AnalyseAll(".,;:!?", 6).phrases, 0u);
  // The full megabyte is run with the default options only; its first 64 KB have been through all
  // three sets.
  checks::AnalysisRun run = checks::AnalyseAll(megabyte.data(), megabyte.size());
  EXPECT_EQ(run.error, "");
  // A reading that stopped early could still be free of errors. More than 100,000 words means
  // about one for every ten bytes, which shows that the text was really worked through.
  EXPECT_GT(run.words, 100000u);
}

TEST(TextAnalysis, InvariantChecksCatchBrokenPhrases) {
  // The word is the first of its token unless told otherwise, as a separate word would be.
  auto word = [](const char *spelling, uint32_t position, uint32_t length, bool first = true) {
    Word w;
    w.spelling = spelling;
    w.stretch = {position, length};
    w.firstOfToken = first;
    return w;
  };
  auto check = [](std::vector<Word> words, size_t textLength = 20) {
    Phrase phrase;
    phrase.words = std::move(words);
    phrase.sentenceEnd = true;
    // The order object is made anew with the text's length on every call, so no case is judged by
    // the positions of the one before.
    checks::StretchOrder order(textLength);
    return checks::CheckAnalysed(phrase, order);
  };
  // The sound phrase comes first: it shows that what the helpers build can pass, so each failure
  // below is due to the one thing changed. "euro" repeats the stretch of "drie", which is allowed
  // because it continues the same token.
  EXPECT_EQ(
      check({word("ja", 0, 2), word("nee", 3, 3), word("drie", 7, 4), word("euro", 7, 4, false)}),
      "");
  EXPECT_NE(check({}), "");
  // 18 + 4 is 22, beyond the length of 20 that the helper uses by default.
  EXPECT_NE(check({word("ja", 18, 4)}), "");                          // past the text's end
  EXPECT_NE(check({word("ja", 0, 0)}), "");                           // empty stretch
  EXPECT_NE(check({word("ja", 4, 2), word("nee", 2, 3)}), "");        // back in the text
  EXPECT_NE(check({word("ja", 0, 3), word("nee", 2, 3)}), "");        // inside the one before
  EXPECT_NE(check({word("ja", 0, 2), word("nee", 3, 3, false)}), ""); // continues no token
  EXPECT_NE(check({word("Ja", 0, 2)}), "");                           // not lower case
  EXPECT_NE(check({word("j2", 0, 2)}), "");                           // no letter
  // All the words form one token with one stretch, only the first being marked as its start, so
  // nothing but the count, one above the maximum, is wrong.
  std::vector<Word> many(TextAnalysis::MaxPhraseWords + 1, word("ja", 0, 2, false));
  many[0].firstOfToken = true;
  EXPECT_NE(check(many), "");

  Phrase pronounced;
  pronounced.words = {word("ja", 0, 2)};
  // Pronounced phrases have a check of their own. This one needs phones in the word, here a j and
  // a stressed aa, and must accept them before the bad one is added.
  pronounced.words[0].phones = {{Phoneme::J}, {Phoneme::Aa, Stress::Primary}};
  EXPECT_EQ(checks::CheckPronounced(pronounced), "");
  // The valid values run from 0 to PhonemeCount - 1, so this is the first one outside the range.
  pronounced.words[0].phones.push_back({static_cast<Phoneme>(PhonemeCount)});
  EXPECT_NE(checks::CheckPronounced(pronounced), "");
}

// The tokens real Dutch text is full of (man pages, documentation, translations), each read as
// a Dutch reader reads it aloud.
TEST(TextAnalysis, RealTextTokensAreReadAsADutchReaderReadsThem) {
  // Many rows pair tokens that look alike and are told apart by their neighbours. "18.30 uur" is a
  // time but "3.50" alone is a number with a point; "-3 graden" is below zero but "-2, --twee" is
  // an option. "10-20" is read with tot, "tussen 10-15" with en, and "3-1 gewonnen" with neither.
  // "10 min 3" is a subtraction, "5 min lopen" a duration. A change to one rule should be run
  // against all of these, as a gain in one row easily costs another.
  const Case cases[] = {
      // dates and times
      {"07 mei 2019", "zeven mei tweeduizendnegentien ."},
      {"za 02 nov 2024", "zaterdag twee november tweeduizendvierentwintig ."},
      {"di. 3 sept. 2024", "dinsdag drie september tweeduizendvierentwintig ."},
      {"2024-11-02", "twee november tweeduizendvierentwintig ."},
      {"om 18.30 uur", "om achttien uur dertig ."},
      {"om 16:21:42", "om zestien uur eenentwintig en tweeënveertig seconden ."},
      {"van 9.00 tot 17.30, en 3.50", "van negen uur tot zeventien uur dertig , en drie punt "
                                      "vijftig ."},
      {"00-59 en 01-12, 03-2016", "nul tot negenenvijftig en één tot twaalf , maart "
                                  "tweeduizendzestien ."},
      {"ma 7 en do.", "ma zeven en do ."}, // no weekday without a month after the day
      // versions, sections, numbered items
      {"versie 2.2.4-1", "versie twee punt twee punt vier streepje één ."},
      {"zie 3.2.1 en 5.10.96",
       "zie drie punt twee punt één en vijf punt tien punt zesennegentig ."},
      // items: a short pause, no sentence end; a line of its own ends a paragraph
      {"1. Installeer het.\n2. Start.\nIn 1984. Klaar",
       "één ; installeer het // twee ; start // in negentienhonderdvierentachtig . klaar ."},
      // addresses, URLs, paths, file names
      {"jan.de-vries@example.nl", "jan punt de streepje vries apenstaartje example punt en el ."},
      {"https://www.debian.org/doc/",
       "haa tee tee pee es dubbele punt slash slash wee wee wee punt debian punt org slash doc "
       "slash ."},
      {"/usr/share/doc", "slash usr slash share slash doc ."},
      {"C:\\Windows", "cee dubbele punt backslash windows ."},
      {"~/.config", "tilde slash punt config ."},
      {"Lees README.md en/of sources.list.", "lees readme punt em dee en of sources punt list ."},
      {"AUTOEXEC.BAT of V.S. Daarna", "autoexec punt bat of vee es daarna ."},
      {"een .deb of .bashrc", "een punt deb of punt bashrc ."},
      {"org.freedesktop.DBus en e-mails. Klaar.Dan", "org punt freedesktop punt dbus en e-mails . "
                                                     "klaar . dan ."},
      {"Zie doc/intro.txt, build/lib/ en tests/unit/run",
       "zie doc slash intro punt tee iks tee , "
       "build slash lib slash en tests slash unit slash run ."},
      {"Pas debian/rules aan", "pas debian slash rules aan ."}, // a common folder first
      {"en/of, km/u, I/O, 1/4 en 31/12/2025",
       "en of , kilometer per uur , ie oo , een kwart en "
       "eenendertig december tweeduizendvijfentwintig ."}, // no paths
      // shell variables and prices
      {"echo \"$2\" of ${3} en $HOME", "echo dollar twee of dollar drie en dollar home ."},
      {"parameters $1, $2 en $#", "parameters dollar één , dollar twee en ."},
      {"het argument $4 of $7", "het argument dollar vier of dollar zeven ."},
      {"voor $2 of $15, en ${12}", "voor twee dollar of vijftien dollar , en dollar twaalf ."},
      {"Kost $3, $7.25 of $ 40", "kost drie dollar , zeven dollar vijfentwintig of veertig "
                                 "dollar ."},
      // standards, and capitals among small letters
      {"X.400 en H.323, of X.25", "iks punt vier nul nul en haa punt drie twee drie , of iks punt "
                                  "vijfentwintig ."},
      {"YCbCr, SQLAlchemy, MSWord en DVDs", "ij cee bee cee er , es kuu el alchemy , em es word en "
                                            "dee vee dees ."},
      // a letter joined to a word by a hyphen: one word
      {"e-mail, E-mailadres, e-books, e-ticket", "e-mail , ie-mailadres , e-books , ie-ticket ."},
      {"een T-shirt, A-merk, y-as en U-bocht", "een t-shirt , aa-merk , ij-as en uu-bocht ."},
      {"vitamine-D en E-nummer, maar a-b", "vitamine-dee en ee-nummer , maar aa bee ."},
      // architectures, patterns, options with their value, names in capitals
      {"voor i686 of /lib/i586/ en x86", "voor ie zes acht zes of slash lib slash ie vijf acht zes "
                                         "slash en iks zesentachtig ."},
      {"~i en ~nvim|~g", "tilde ie en tilde nvim tilde gee ."},
      {"met '--force' of -Lmijnmap en -DDEBUG",
       "met streepje streepje force of streepje el mijnmap "
       "en streepje dee debug ."},
      {"DEB_BUILD_ARCH_BITS en MAX_LINE", "deb build arch bits en max line ."},
      {"regio IV en niveau III", "regio vier en niveau drie ."},
      // capitals and small letters: where the words part
      {"GFileInfo, KDevelop, HowToGetAPackage, USBGuard, NoRCBugs",
       "gee file info , kaa develop , how to get aa package , uu es bee guard , no er cee bugs ."},
      {"een BSc of MSc bij de GmbH", "een bee es cee of em es cee bij de gee em bee haa ."},
      {"DBus, IPsec, GNUnet, DECnet, NIEUWEwaarde",
       "dbus , ipsec , gnunet , decnet , nieuwewaarde ."},
      {"-Wl,-O1 of -KOLOM", "streepje wl , streepje oo één of streepje kolom ."},
      // options, formats and checksums
      {"-0, --nul of -2, --twee; -3 graden",
       "streepje nul , streepje streepje nul of streepje twee , "
       "streepje streepje twee ; min drie graden ."},
      {"  -1     een per regel\n-4 is minder", "streepje één een per regel / min vier is minder ."},
      {"map-$(ARCH) en $(pwd)", "map , dollar arch ; en dollar pee wee dee ."},
      {"%u, -u en -U, maar u en (u)", "procent uu , streepje uu en streepje uu , maar u en ; u ."},
      {"%lu, %-10s, %.250s en 0x%02x", "procent el uu , procent min tien es , procent punt "
                                       "tweehonderdvijftig es en nul iks procent nul twee iks ."},
      {"%*d of %Zd, 50% en %dagen", "procent sterretje dee of procent zet dee , vijftig procent "
                                    "en procent dagen ."},
      {"lijst.(a|b), code.{c,h} en +x",
       "lijst punt ; aa , bee ; code punt ; cee , haa ; en plus iks ."},
      {"sum 9f86d081884c7d65 ok", "sum negen ef acht zes dee nul acht één acht acht vier cee zeven "
                                  "dee zes vijf ok ."},
      {"LibC-vereiste, T-groeps-ID en CTRL-X",
       "lib cee vereiste , tee groeps ie dee en cee tee er el "
       "iks ."},
      {"IPv6, amd64, ext4, win32, MS-DOS", "ie pee vee zes , aa em dee vierenzestig , ee iks tee "
                                           "vier , win tweeëndertig , em es dos ."},
      // Roman numerals
      {"Hendrik VIII en Karel V", "hendrik de achtste en karel de vijfde ."},
      {"hoofdstuk XII", "hoofdstuk twaalf ."},
      {"de XIXe eeuw", "de negentiende eeuw ."},
      {"Met X kan I of V", "met iks kan ie of vee ."}, // no number: letters
      {"De Ve en CD", "de ve en cee dee ."},
      // signs and fractions
      {"5 + 3 = 8", "vijf plus drie is acht ."},
      {"± 20 en 3 × 4", "plus minus twintig en drie maal vier ."},
      {"C++ en -5", "cee plus plus en min vijf ."},
      {"10-20 en 1/2 of 3/4", "tien tot twintig en een half of driekwart ."},
      {"700-300 v.Chr., 3-1 gewonnen, 50 n. Chr.", "zevenhonderd tot driehonderd voor christus , "
                                                    "drie één gewonnen , vijftig na christus ."},
      {"tussen 10-15, blz. 3 t/m 5", "tussen tien en vijftien , bladzijde drie tot en met vijf ."},
      {"20° en 5‰, § 3", "twintig graden en vijf promille , paragraaf drie ."},
      {"© 2019 De Vries", "copyright tweeduizendnegentien de vries ."},
      {"a + b = c", "aa bee cee ."}, // no number: no sum read
      {"apt >= 1.6, P < 1000, maar <5>", "apt groter dan of gelijk aan één punt zes , pee kleiner "
                                         "dan duizend , maar vijf ."},
      {"1024*1024 of 2 * 3, maar *5 sterren*", "duizendvierentwintig maal duizendvierentwintig of "
                                               "twee maal drie , maar vijf sterren ."},
      {"255 min het aantal, 10 min 3, maar 5 min lopen", "tweehonderdvijfenvijftig min het aantal "
                                                         ", tien min drie , maar vijf minuten "
                                                         "lopen ."},
      // abbreviations in the dictionary's spelling, units
      {"m.a.w. z.s.m. t.a.v. p.s. e.d.",
       "met andere woorden zo snel mogelijk ter attentie van postscriptum en dergelijke ."},
      {"m.i. resp. evt. incl. excl. tel.",
       "mijns inziens respectievelijk eventueel inclusief exclusief telefoon ."},
      {"b.v. Philips B.V.", "bijvoorbeeld philips bee vee ."},
      {"a.d.h.v. t/m vs. z.i.", "aan de hand van tot en met versus zijns inziens ."},
      {"5 kB, 2 MB, 8 GiB, 30 km/u, 3 m² en 4 kWh",
       "vijf kilobyte , twee megabyte , acht gibibyte , dertig kilometer per uur , drie vierkante "
       "meter en vier kilowattuur ."},
      {"5 µm en 2 µs", "vijf micrometer en twee microseconden ."},
      // capitals: words, acronyms said as words, acronyms spelled
      {"NIET ROKEN, OPEN, UITGANG", "niet roken , open , uitgang ."},
      {"ZIE OOK de NAVO, GNU en POSIX", "zie ook de navo , gnu en posix ."},
      {"De AOW, ICMP, ANWB en UUID",
       "de aa oo wee , ie cee em pee , aa en wee bee en uu uu ie dee ."},
      {"ŠKODA en dpkg of hm", "škoda en dee pee kaa gee of hm ."},
      {"zie MAP en PAD, of TAB", "zie map en pad , of tab ."}, // Dutch words, not acronyms
      {"IEEE of ZOOO", "ie ee ee ee of zet oo oo oo ."}, // no word has a vowel three times
      {"KLM's, NAVO's en TEL_THUIS", "kaa el ems , navo's en tel thuis ."},
      {"PulseAudio, OpenPGP, GstPreset, McDonald, iPhone",
       "pulse audio , open pee gee pee , gee es tee preset , mcdonald , ie phone ."},
      {"Ve_rwerpen, Afsl_uiten, pw_gid en st_uid",
       "verwerpen , afsluiten , pee wee gid en st uid ."},
      // command options, markup
      {"apt -v of --help, [-s] \"sticky\"-bit", "apt streepje vee of streepje streepje help ; "
                                                "streepje es ; sticky , bit ."},
      {"Kop\n=====\n*ja* ~ -----", "kop / ja ."},
      {"**vet** en __ook__", "vet en ook ."},
      {"commando´s", "commando's ."},
  };
  // Read with the default options and without stretches, so a row fails only on a word or a
  // boundary. Positions are covered by the tests that spell them out.
  for (const Case &c : cases)
    EXPECT_EQ(Words(c.text), c.read) << c.text;
}

// Each part of an address is its own token inside the address's stretch, in text order, and
// the dot after it still ends the sentence.
TEST(TextAnalysis, AddressesAreReadPartByPartInsideTheirStretch) {
  // The input is plain ASCII, which has the same bytes in Windows-1252, so it needs no conversion.
  // The letters a, @ and b stand at 5, 6 and 7, the dot at 8 and nl at 9, whose two letter names
  // share 9+2. The dot at 11 belongs to the sentence, and ja follows at 13.
  EXPECT_EQ(Read("Mail a@b.nl. Ja"),
            "mail@0+4 aa@5+1 apenstaartje@6+1 bee@7+1 punt@8+1 en@9+2 el@9+2 . ja@13+2 .");
  EXPECT_EQ(Read("Zie /usr/bin: hier"),
            "zie@0+3 slash@4+1 usr@5+3 slash@8+1 bin@9+3 ; hier@14+4 .");
  const std::string text = Cp1252("Op za 02 nov 2024 kijk op https://x.nl/a-b?c=1&d=2#e, mail "
                                  "i.n.f.o@x-y.nl of C:\\Prog Files\\, ~/.config, Karel V, "
                                  "XIXe, 2.2.4-1, +31 6 12 ± 20 --help ===, docs/a.html, lib/, "
                                  "$1 '$2' ${3}, $HOME, $5, X.509, YCbCr, SQLAlchemy, URLs, "
                                  "e-mail, A-merk, vitamine-C, --x-as, /lib/i386/, i686, ~nvim, "
                                  "'-Ipad', ARCH_BITS, -0, --nul, -1, --een, %u, x.(a|b), +N, "
                                  "9f86d081884c7d659a2feaa0c55ad015");
  std::string sample;
  // Repeating the line past 20,000 bytes brings the same tokens round again and again, after
  // different amounts of text. Each copy ends in CR LF, so the last token of one never joins the
  // first of the next.
  while (sample.size() < 20000)
    sample += text + "\r\n";
  // The sets after the default take each of the three reading modes once, each with another way of
  // spelling out and another of naming signs.
  const ReadingOptions modes[] = {
      {},
      {ReadingMode::Words, SpellOutMode::Digits, PunctuationMode::All},
      {ReadingMode::Sentences, SpellOutMode::Never, PunctuationMode::Some},
      {ReadingMode::Letters, SpellOutMode::Acronyms, PunctuationMode::None}};
  // No reading is compared here, only the invariants. Tokens that give many words are where
  // stretches could run backwards or overlap, which is why the line is packed with them.
  for (const ReadingOptions &options : modes)
    EXPECT_EQ(checks::AnalyseAll(sample.data(), sample.size(), options).error, "");
}
