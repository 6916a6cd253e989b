// Text analysis: Windows-1252 text to phrases of spoken words, each with its exact stretch.
// Reads the text where it lies (no copy) and one phrase at a time, so a channel's memory stays
// bounded whatever the text's length. Numbers, abbreviations, acronyms and signs become the
// words that are said for them.
#pragma once

#include "vocanto/core/Options.h"
#include "vocanto/core/Speech.h"
#include "vocanto/core/text/Numbers.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vocanto {

class UserLexicon;

class TextAnalysis {
public:
  // A phrase holds at most this many words; a longer run without punctuation is cut.
  static constexpr size_t MaxPhraseWords = 30;
  // A longer run of letters or digits is cut into pieces of at most this many characters.
  static constexpr size_t MaxPieceLength = 40;

  // A word in capitals that the user's lexicon has (KLM) is read as that word, not spelled out;
  // the lexicon must outlive this object.
  explicit TextAnalysis(ReadingOptions options = {}, const UserLexicon *lexicon = nullptr);

  // The text must stay alive and unchanged until the next SetText or the end of this object.
  void SetText(const char *text, size_t length);

  // The next phrase, its words with spelling and stretch (no phones yet). A phrase holds a
  // bounded number of words: a long run without punctuation is cut into several.
  // False when the text is used up.
  bool NextPhrase(Phrase &phrase);

private:
  // What the reading of one token gives, in text order: words and the boundaries after them.
  struct Event {
    bool isBoundary = false;
    Word word;
    Boundary boundary = Boundary::None;
    bool question = false;
    bool exclamation = false;
  };

  // Reads the token at the cursor and moves past it, adding its events.
  void ReadToken();
  void ReadSpace();
  void ReadPunctuation();
  void ReadLetters();
  void ReadOneByOne();
  bool IsCamelBreak(size_t position) const;
  bool IsMnemonicMark(size_t position, std::string_view before) const;
  bool ReadRomanNumeral(size_t start, size_t end);
  bool ReadWeekday();
  size_t MonthAt(size_t position) const;
  bool ReadAbbreviation();
  bool ReadClitic();
  bool ReadLetterCompound();
  bool NumbersAnItem(size_t dot) const;
  bool InDottedName(size_t dot) const;
  bool MayStartAddress() const;
  bool ReadAddress();
  void AddLettersRead(size_t start, size_t end);
  // A number from numberStart, with what is said with it before (a currency sign from
  // tokenStart) and after it (an ordinal ending, a unit, %, euro).
  void ReadNumberToken(size_t tokenStart, size_t numberStart, std::string_view currency = {},
                       std::string_view cent = {});
  void ReadSign();
  bool ReadShellVariable();
  bool ReadFormatSpecifier();
  bool ReadComparison();
  bool VariableCloseBy(size_t start, size_t end) const;
  bool IsArithmetic(size_t position) const;
  bool ReadMarkupRun();
  bool ReadOptionDashes();
  bool IsDigitOption(size_t dash) const;
  bool ReadHexRun();

  // The end of the number written at `start` (digits and separators, perhaps a minus sign).
  size_t NumberEnd(size_t start) const;
  // The first position at or after `position` that is no space (line breaks count as space
  // when `acrossLines`).
  size_t SkipSpace(size_t position, bool acrossLines) const;
  bool StartsSentence(size_t position) const; // the next word starts with a capital, or none
  bool CapitalWordAt(size_t position) const;
  std::string_view Rest(size_t position) const;
  bool MinusAfter(size_t position) const;
  bool NumberAt(size_t position) const;

  void BeginToken(size_t start, size_t end);
  void AddWord(std::string spelling, bool accentable, bool spellOut = false);
  void AddWords(std::string_view words, bool accentable, bool spellOut = false);
  void AddNumberWords(const NumberWords &words);
  void AddBoundary(Boundary boundary, bool question = false, bool exclamation = false);
  // The sentence's last phrase is done: whether its question opens with a question word.
  void EndSentence(Phrase &phrase);

  ReadingOptions options_;
  const UserLexicon *lexicon_;
  const unsigned char *text_ = nullptr;
  size_t length_ = 0;
  size_t cursor_ = 0;
  std::vector<Event> events_; // those of the last token, read from `nextEvent_` on
  size_t nextEvent_ = 0;
  Stretch token_;              // the stretch of the token being read
  bool tokenHasWord_ = false;  // its first word is out (firstOfToken is for that one only)
  std::string lastWord_;       // the spelling of the last word read, for "in 1984" and the like
  bool inCapitals_ = false;    // the last word was written in capitals and read as a word
  size_t phoneEnd_ = SIZE_MAX; // where the last number read as a phone number ended
  size_t lastWordEnd_ = 0;     // where the token of the last word read ends
  size_t capitalisedEnd_ = SIZE_MAX; // where the last capitalised word (a name: Karel) ended
  NumberWords numberWords_;          // scratch space, kept to spare allocations
  size_t sentenceWords_ = 0;         // words of the sentence read so far
  bool opensWithQuestionWord_ = false;
};

} // namespace vocanto
