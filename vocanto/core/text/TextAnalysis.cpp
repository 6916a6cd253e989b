#include "vocanto/core/text/TextAnalysis.h"

#include "vocanto/core/pronunciation/Lexicon.h"
#include "vocanto/core/pronunciation/Pronouncer.h"
#include "vocanto/core/text/Abbreviations.h"
#include "vocanto/core/text/Addresses.h"
#include "vocanto/core/text/Capitals.h"
#include "vocanto/core/text/RomanNumerals.h"
#include "vocanto/core/text/SignNames.h"
#include "vocanto/core/text/SortedWords.h"
#include "vocanto/core/text/Windows1252.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

namespace vocanto {

namespace {

using List = SortedWords;

// Words that carry no pitch accent: articles, pronouns, prepositions, conjunctions, auxiliaries.
const List &FunctionWords() {
  static const List list =
      Sorted({"aan", "al", "als", "bij", "ben", "bent", "d'r", "dan", "dat", "de", "der", "des",
              "deze", "die", "dit", "door", "een", "en", "er", "had", "hadden", "heb", "hebben",
              "hebt", "heeft", "hem", "hen", "het", "hij", "hun", "ik", "in", "is", "je", "jij",
              "jou", "jouw", "jullie", "kan", "kon", "kunnen", "maar", "me", "men", "met", "mij",
              "mijn", "moet", "na", "naar", "of", "om", "omdat", "ons", "onze", "op", "over", "te",
              "ten", "ter", "tot", "u", "uit", "uw", "van", "voor", "was", "waren", "we", "werd",
              "wij", "wil", "worden", "wordt", "zal", "ze", "zich", "zij", "zijn", "zou", "zullen",
              // prepositions, conjunctions and a pronoun that are as weak
              "achter", "haar", "naast", "sinds", "tegen", "tegenover", "tijdens", "tussen",
              "vanaf", "want", "zonder"});
  return list;
}

// After these words a four-digit number 1100-1999 is a year: "in 1984", "sinds 1850".
const List &YearCues() {
  static const List list =
      Sorted({"anno",   "begin",    "eind",      "einde",     "en",       "in",      "jaar",
              "medio",  "na",       "rond",      "omstreeks", "sinds",    "tot",     "tussen",
              "uit",    "van",      "vanaf",     "voor",      "zomer",    "winter",  "lente",
              "herfst", "januari",  "februari",  "maart",     "april",    "mei",     "juni",
              "juli",   "augustus", "september", "oktober",   "november", "december"});
  return list;
}

// After these words h.mm is a time of day (om 18.30, van 9.00 tot 17.30), not a decimal.
const List &TimeCues() {
  static const List list =
      Sorted({"om", "omstreeks", "rond", "tegen", "tot", "tussen", "van", "vanaf"});
  return list;
}

// Short words in capitals read as words, not spelled (besides the function words).
const List &ShortCapitalWords() {
  static const List list =
      Sorted({"ja", "nee", "nu",  "wat", "wie", "hoe", "zo",  "dag", "wel", "ook", "nog",
              "oh", "au",  "ons", "mag", "ij",  "map", "pad", "rol", "tab", "max", "top"});
  return list;
}

// Letters without a vowel that are said, not spelled (hm, pst).
const List &Interjections() {
  static const List list = Sorted({"hm", "hmm", "mm", "mmm", "pff", "pfff", "pst", "psst", "sst",
                                   "ssst", "st", "brr", "grr", "tss", "zzz", "sh", "sht", "shh"});
  return list;
}

// Words before a $1 that make it a variable, not a price.
const List &VariableWords() {
  static const List list = Sorted({"argument", "argumenten", "parameter", "parameters", "variabele",
                                   "variabelen", "register", "registers", "veld", "kolom"});
  return list;
}

// Words before a $5 that make it a price.
const List &PriceWords() {
  static const List list = Sorted({"betaal", "betaalt", "bedrag", "circa", "kost", "kosten",
                                   "kostte", "ongeveer", "prijs", "slechts", "vanaf", "voor"});
  return list;
}

// Words before a Roman numeral that counts a part: hoofdstuk XII "hoofdstuk twaalf".
const List &PartWords() {
  static const List list = Sorted({"akte", "artikel", "band", "bijlage", "boek", "deel", "fase",
                                   "hoofdstuk", "jaargang", "klasse", "les", "niveau", "paragraaf",
                                   "psalm", "regio", "sectie", "type", "volume"});
  return list;
}

// Where a long run without punctuation may be cut.
const List &Conjunctions() {
  static const List list = Sorted({"en", "maar", "of", "want", "omdat", "dat", "die", "als",
                                   "wanneer", "terwijl", "toen", "zodat", "hoewel", "doordat"});
  return list;
}

// Words that open a question that falls (Waar woon je?, Hoe laat is het?).
const List &QuestionWords() {
  static const List list = Sorted(
      {"wie",     "wat",     "waar",   "wanneer",  "waarom",   "hoe",         "welk",    "welke",
       "hoeveel", "hoelang", "hoezo",  "wiens",    "waarheen", "waarvandaan", "waarmee", "waarover",
       "waarop",  "waaraan", "waarin", "waarvoor", "waardoor", "waaruit",     "waarnaar"});
  return list;
}

// A run of this many words is cut before a conjunction.
constexpr size_t SoftPhraseWords = 18;

bool IsFunctionWord(std::string_view word) { return InList(FunctionWords(), word); }

bool IsQuoteOrBracket(unsigned char c) {
  switch (c) {
  case '"':
  case '\'':
  case '(':
  case ')':
  case '[':
  case ']':
  case 0x84:
  case 0x8B:
  case 0x9B:
  case 0x91:
  case 0x92:
  case 0x93:
  case 0x94:
  case 0xAB:
  case 0xBB:
    return true;
  default:
    return false;
  }
}

// The ordinal endings after digits: 1e, 2de, 8ste.
size_t OrdinalEnding(std::string_view rest) {
  for (std::string_view ending : {"ste", "de", "e"})
    if (rest.substr(0, ending.size()) == ending &&
        (rest.size() == ending.size() ||
         !IsLetterOrDigit(static_cast<unsigned char>(rest[ending.size()]))))
      return ending.size();
  return 0;
}

// The word at the start of rest in any case, when it is `word` and no longer one.
bool StartsWithWord(std::string_view rest, std::string_view word) {
  if (rest.size() < word.size())
    return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (ToLower(static_cast<unsigned char>(rest[i])) != static_cast<unsigned char>(word[i]))
      return false;
  return rest.size() == word.size() || !IsLetter(static_cast<unsigned char>(rest[word.size()]));
}

void PushNames(NumberWords &out, std::string_view words) {
  while (!words.empty()) {
    size_t space = words.find(' ');
    out.push_back({std::string(words.substr(0, space)), false, false});
    words = space == std::string_view::npos ? std::string_view() : words.substr(space + 1);
  }
}

void Finish(Phrase &phrase, Boundary boundary, bool question, bool exclamation) {
  phrase.boundary = boundary;
  phrase.sentenceEnd = boundary >= Boundary::Sentence;
  phrase.question = phrase.sentenceEnd && question;
  phrase.questionWord = false;
  phrase.exclamation = phrase.sentenceEnd && exclamation;
}

} // namespace

TextAnalysis::TextAnalysis(ReadingOptions options, const UserLexicon *lexicon)
    : options_(options), lexicon_(lexicon) {}

void TextAnalysis::SetText(const char *text, size_t length) {
  text_ = reinterpret_cast<const unsigned char *>(text);
  // Stretches count in 32 bits; a longer text is read up to there.
  length_ = text ? std::min<size_t>(length, UINT32_MAX) : 0;
  cursor_ = 0;
  events_.clear();
  nextEvent_ = 0;
  lastWord_.clear();
  inCapitals_ = false;
  phoneEnd_ = SIZE_MAX;
  capitalisedEnd_ = SIZE_MAX;
  lastWordEnd_ = 0;
  sentenceWords_ = 0;
  opensWithQuestionWord_ = false;
}

void TextAnalysis::EndSentence(Phrase &phrase) {
  // A lone question word ("Wat?", "Waarom?") asks to hear it again: it rises.
  phrase.questionWord = phrase.question && opensWithQuestionWord_ && sentenceWords_ > 1;
  sentenceWords_ = 0;
  opensWithQuestionWord_ = false;
}

bool TextAnalysis::NextPhrase(Phrase &phrase) {
  phrase.words.clear();
  Finish(phrase, Boundary::None, false, false);
  const size_t capacity = options_.reading == ReadingMode::Words ? 1 : MaxPhraseWords;
  // Boundaries after the last word are gathered until the next word shows ("?!", ".\r\n\r\n"),
  // so the phrase ends with the strongest of them.
  bool closed = false, question = false, exclamation = false, lineBreak = false;
  Boundary closing = Boundary::None;
  for (;;) {
    if (nextEvent_ == events_.size()) {
      events_.clear();
      nextEvent_ = 0;
      if (cursor_ >= length_) {
        if (phrase.words.empty())
          return false;
        // Nothing follows the text's end: the pause of a sentence's end, not a paragraph's.
        Finish(phrase, Boundary::Sentence, question, exclamation);
        EndSentence(phrase);
        return true;
      }
      ReadToken();
      continue;
    }
    Event &event = events_[nextEvent_];
    if (event.isBoundary) {
      ++nextEvent_;
      if (phrase.words.empty())
        continue; // nothing before it to end
      closed = true;
      closing = std::max(closing, event.boundary);
      // A sentence that ends its line ends a paragraph, as an empty line does.
      lineBreak = lineBreak || event.boundary == Boundary::LineBreak;
      if (lineBreak && closing == Boundary::Sentence)
        closing = Boundary::Paragraph;
      question = question || event.question;
      exclamation = exclamation || event.exclamation;
      continue;
    }
    if (closed) {
      Finish(phrase, closing, question, exclamation);
      if (phrase.sentenceEnd)
        EndSentence(phrase);
      return true;
    }
    // A long run is cut where a sentence would pause: before a conjunction, or at the limit.
    const bool longRun = capacity == MaxPhraseWords && phrase.words.size() >= SoftPhraseWords &&
                         event.word.firstOfToken && InList(Conjunctions(), event.word.spelling);
    if (phrase.words.size() >= capacity || longRun) {
      Finish(phrase, options_.reading == ReadingMode::Words ? Boundary::Word : Boundary::None,
             false, false);
      return true;
    }
    if (sentenceWords_++ == 0)
      opensWithQuestionWord_ = InList(QuestionWords(), event.word.spelling);
    phrase.words.push_back(std::move(event.word));
    ++nextEvent_;
  }
}

void TextAnalysis::ReadToken() {
  unsigned char c = text_[cursor_];
  if (options_.reading != ReadingMode::Letters && MayStartAddress() && ReadAddress())
    return;
  if ((KindOf(c) == CharKind::Sign || c == '-' || c == 0x96 || c == 0x97) && ReadMarkupRun())
    return;
  switch (KindOf(c)) {
  case CharKind::Letter:
    if (options_.reading != ReadingMode::Letters && ReadHexRun())
      return;
    ReadLetters();
    return;
  case CharKind::Digit:
    if (options_.reading == ReadingMode::Letters)
      ReadOneByOne();
    else if (ReadHexRun())
      return;
    else
      ReadNumberToken(cursor_, cursor_);
    return;
  case CharKind::Sign:
    ReadSign();
    return;
  case CharKind::Punctuation:
    ReadPunctuation();
    return;
  default:
    ReadSpace();
    return;
  }
}

void TextAnalysis::ReadSpace() {
  size_t lineBreaks = 0;
  while (cursor_ < length_) {
    unsigned char c = text_[cursor_];
    CharKind kind = KindOf(c);
    if (kind == CharKind::LineBreak) {
      ++lineBreaks;
      if (c == '\r' && cursor_ + 1 < length_ && text_[cursor_ + 1] == '\n')
        ++cursor_;
    } else if (kind != CharKind::Space && kind != CharKind::Skipped) {
      break;
    }
    ++cursor_;
  }
  if (lineBreaks >= 2)
    AddBoundary(Boundary::Paragraph);
  else if (lineBreaks == 1)
    AddBoundary(Boundary::LineBreak);
}

void TextAnalysis::ReadPunctuation() {
  const size_t start = cursor_;
  const unsigned char c = text_[start];
  const unsigned char before = start > 0 ? text_[start - 1] : 0;
  const unsigned char after = start + 1 < length_ ? text_[start + 1] : 0;
  const bool lettersMode = options_.reading == ReadingMode::Letters;
  if (IsApostrophe(c) && !lettersMode && ReadClitic())
    return;
  if (c == '-' && IsDigit(after) && !IsLetterOrDigit(before) && !lettersMode) {
    if (IsDigitOption(start)) { // -0, "-1, --één": the dash of an option
      BeginToken(start, start + 1);
      AddWords(PunctuationName('-'), false, true);
      cursor_ = start + 1;
      return;
    }
    ReadNumberToken(start, start); // -5
    return;
  }
  if (c == '-' && !lettersMode && ReadOptionDashes())
    return;
  size_t end = start + 1;
  bool ellipsis = c == 0x85;
  if (c == '.' && after == '.') {
    while (end < length_ && text_[end] == '.')
      ++end;
    ellipsis = true;
  }
  cursor_ = end;
  BeginToken(start, end);
  const bool named = options_.punctuation == PunctuationMode::All;
  if (named)
    AddWords(PunctuationName(ellipsis ? 0x85 : c), false, true);
  switch (c) {
  case '.':
  case 0x85: {
    // A dot before letters that follows no word: a file's extension or a hidden file (.deb,
    // .bashrc), said, not a sentence's end.
    if (c == '.' && !ellipsis && !IsLetterOrDigit(before) && IsLetterOrDigit(after)) {
      if (!named)
        AddWords(PunctuationName('.'), false, true);
      return;
    }
    // A dot after a letter standing alone belongs to initials (V.S., J.P. Balkenende): only
    // the last dot of lower-case ones (a.s.) may end a sentence, before a capital.
    // (A letter before digits is a standard's name, X.509, whose dot is said.)
    const bool initial =
        IsLetter(before) && (start < 2 || !IsLetter(text_[start - 2])) && !IsDigit(after);
    if (ellipsis) // an ellipsis before a small letter pauses in the sentence
      AddBoundary(StartsSentence(end) ? Boundary::Sentence : Boundary::Clause);
    else if (initial && (IsLetter(after) || IsUpper(before))) {
      // within initials, or after a capital initial (J. Jansen): no pause
    } else if (initial && start >= 2 && text_[start - 2] == '.') {
      if (StartsSentence(end))
        AddBoundary(Boundary::Sentence);
    } else if (IsLetterOrDigit(before) &&
               (IsDigit(after) ||
                (IsLetter(after) && (!IsUpper(after) || IsUpper(before) || InDottedName(start))))) {
      if (!named)
        AddWords(PunctuationName('.'), false, true); // nos.nl, README.md, org.gnome.Shell
    } else if (IsLetterOrDigit(before) && (after == '(' || after == '{' || after == '*')) {
      if (!named)
        AddWords(PunctuationName('.'), false, true); // index.(bt|db), bestand.{c,h}, naam.*
    } else if (IsDigit(before) && !IsLetterOrDigit(after) && NumbersAnItem(start)) {
      AddBoundary(Boundary::Clause); // "1. Installeer het pakket": a short pause, no end
    } else
      AddBoundary(Boundary::Sentence);
    return;
  }
  case '!':
    AddBoundary(Boundary::Sentence, false, true);
    return;
  case '?':
    AddBoundary(Boundary::Sentence, true, false);
    return;
  case ',':
    AddBoundary(Boundary::Comma);
    return;
  case ';':
  case ':':
  case '(':
  case ')':
  case '[':
  case ']':
  case '{':
  case '}':
    AddBoundary(Boundary::Clause);
    return;
  case '-':
    if (!IsLetterOrDigit(before) || !IsLetterOrDigit(after)) // not within Noord-Holland
      AddBoundary(Boundary::Comma);
    return;
  case 0x96:
  case 0x97:
    AddBoundary(Boundary::Comma);
    return;
  default: // quotes, ¡ ¿: no pause of their own
    return;
  }
}

// An address starts where a word may: at a letter, a digit, / ~ or . that follows no letter,
// digit or sign of an address.
bool TextAnalysis::MayStartAddress() const {
  const unsigned char c = text_[cursor_];
  if (!IsLetterOrDigit(c) && c != '/' && c != '~' && c != '.')
    return false;
  if (cursor_ == 0)
    return true;
  const unsigned char before = text_[cursor_ - 1];
  return !IsLetterOrDigit(before) && !std::strchr("/\\.-_@:~", before);
}

// The dot at `dot` is not the first between the words of one name (org.freedesktop.DBus).
bool TextAnalysis::InDottedName(size_t dot) const {
  size_t i = dot;
  while (i > 0 && (IsLetterOrDigit(text_[i - 1]) || text_[i - 1] == '-' || text_[i - 1] == '_') &&
         dot - i < MaxPieceLength)
    --i;
  return i >= 2 && i < dot && text_[i - 1] == '.' && IsLetterOrDigit(text_[i - 2]);
}

// The dot at `dot` follows a number that starts a line (1. or 12.) and comes before words:
// the number of an item in a list.
bool TextAnalysis::NumbersAnItem(size_t dot) const {
  size_t start = dot;
  while (start > 0 && IsDigit(text_[start - 1]) && dot - start < 3)
    --start;
  if (start > 0 && IsDigit(text_[start - 1]))
    return false;
  while (start > 0 && KindOf(text_[start - 1]) == CharKind::Space)
    --start;
  if (start > 0 && KindOf(text_[start - 1]) != CharKind::LineBreak)
    return false;
  const size_t next = SkipSpace(dot + 1, false);
  return next > dot + 1 && next < length_ && IsLetter(text_[next]);
}

// An e-mail address, URL or path read part by part, each part with its own stretch: words
// as words, letters without a vowel spelled (www, nl), numbers as numbers, every sign named.
bool TextAnalysis::ReadAddress() {
  size_t length = 0;
  const std::string_view view(reinterpret_cast<const char *>(text_ + cursor_),
                              std::min(length_ - cursor_, MaxAddressLength + 1));
  if (FindAddress(view, length) == AddressKind::None)
    return false;
  const size_t end = cursor_ + length;
  for (size_t i = cursor_; i < end;) {
    const unsigned char c = text_[i];
    size_t next = i + 1;
    if (IsLetter(c)) {
      while (next < end && IsLetter(text_[next]) && next - i < MaxPieceLength)
        ++next;
      BeginToken(i, next);
      AddLettersRead(i, next);
    } else if (IsDigit(c)) {
      while (next < end && IsDigit(text_[next]) && next - i < MaxPieceLength)
        ++next;
      BeginToken(i, next);
      const std::string_view digits(reinterpret_cast<const char *>(text_ + i), next - i);
      numberWords_.clear();
      // i386, i686: an architecture's number after its letter, digit by digit
      const bool architecture = digits.size() == 3 && i >= cursor_ + 1 && IsLetter(text_[i - 1]) &&
                                !IsUpper(text_[i - 1]) &&
                                (i == cursor_ + 1 || !IsLetterOrDigit(text_[i - 2]));
      if (digits.size() <= 6 && (digits.size() == 1 || digits[0] != '0') && !architecture)
        AppendCardinal(std::stoull(std::string(digits)), numberWords_);
      else
        AppendDigits(digits, numberWords_);
      AddNumberWords(numberWords_);
    } else {
      BeginToken(i, next);
      AddWords(AddressSignName(c), false, true);
    }
    i = next;
  }
  cursor_ = end;
  return true;
}

// Letters of an address: a word, or spelled when they are one letter, have no vowel (nl, www),
// are short capitals (FAQ) or are known to be spelled (http).
void TextAnalysis::AddLettersRead(size_t start, size_t end) {
  std::string letters;
  bool vowel = false;
  for (size_t i = start; i < end; ++i) {
    letters += static_cast<char>(ToLower(text_[i]));
    vowel = vowel || IsVowelLetter(text_[i]);
  }
  if (!vowel || letters.size() == 1 || IsSpelledAcronym(letters) ||
      (letters.size() <= 3 && end - start >= 2 && IsUpper(text_[start]) &&
       IsUpper(text_[end - 1]))) {
    for (char letter : letters)
      AddWord(std::string(LetterName(static_cast<unsigned char>(letter))), true, true);
    return;
  }
  const bool accentable = !IsFunctionWord(letters);
  AddWord(std::move(letters), accentable);
}

// 't, 'n, 'k, 'm before a space: the short forms of het, een, ik, hem. 's (des) is only an s,
// said with the word after it: "'s morgens" and "'s-Hertogenbosch" are read as one word.
bool TextAnalysis::ReadClitic() {
  const size_t start = cursor_;
  if ((start > 0 && IsLetter(text_[start - 1])) || start + 1 >= length_)
    return false;
  if (start + 2 < length_ && IsLetter(text_[start + 2]))
    return false;
  std::string spoken;
  switch (ToLower(text_[start + 1])) {
  case 't':
    spoken = "het";
    break;
  case 'n':
    spoken = "een";
    break;
  case 'k':
    spoken = "ik";
    break;
  case 'm':
    spoken = "hem";
    break;
  case 's':
    spoken = "s";
    break;
  default:
    return false;
  }
  size_t end = start + 2;
  if (spoken == "s") {
    size_t word = SkipSpace(end, false);
    if (word == end && word < length_ && text_[word] == '-')
      ++word;
    size_t wordEnd = word;
    while (wordEnd < length_ && IsLetter(text_[wordEnd]) && wordEnd - word < MaxPieceLength - 1)
      spoken += static_cast<char>(ToLower(text_[wordEnd++]));
    if (wordEnd > word && (wordEnd == length_ || !IsLetter(text_[wordEnd]))) {
      end = wordEnd;
      if (spoken.size() > 2 && spoken[1] == 'h')
        spoken.erase(1, 1); // the h goes unsaid after the s: 's-Hertogenbosch
    } else {
      spoken = "s";
    }
  }
  BeginToken(start, end);
  const bool accentable = end > start + 2; // 's morgens carries the accent of its word
  AddWord(std::move(spoken), accentable);
  cursor_ = end;
  return true;
}

void TextAnalysis::ReadLetters() {
  const size_t start = cursor_;
  if (options_.reading == ReadingMode::Letters) {
    ReadOneByOne();
    return;
  }
  // A word in camel case (PulseAudio, OpenPGP) is read as the words it is made of.
  const bool camelStart = start > 0 && IsCamelBreak(start);
  const bool continued = start > 0 && IsLetter(text_[start - 1]) && !camelStart; // a piece
  if (!continued && (ReadWeekday() || ReadAbbreviation() || ReadLetterCompound()))
    return;
  // Letters, with apostrophes between letters (auto's, zo'n), at most a piece's length.
  size_t end = start;
  size_t letters = 0, capitals = 0;
  bool vowel = false, camelBreak = false;
  std::string spelling;
  while (end < length_ && end - start < MaxPieceLength) {
    unsigned char c = text_[end];
    if (IsLetter(c) && end > start && IsCamelBreak(end) && spelling != "mc") {
      camelBreak = true;
      break;
    }
    if (c == '_' && letters > 0 && end + 1 < length_ && IsLetter(text_[end + 1]) &&
        IsMnemonicMark(end, spelling)) {
      ++end; // Ve_rwerpen: the mark of a menu's shortcut key, not a break in the word
      continue;
    }
    if (IsLetter(c)) {
      ++letters;
      capitals += IsUpper(c) ? 1 : 0;
      vowel = vowel || IsVowelLetter(c);
      spelling += static_cast<char>(ToLower(c));
    } else if (IsApostrophe(c) && end + 1 < length_ && IsLetter(text_[end + 1]) &&
               end + 1 - start < MaxPieceLength) {
      spelling += '\'';
    } else {
      break;
    }
    ++end;
  }
  const bool piece = continued || (end < length_ && IsLetter(text_[end]) && !camelBreak);
  if (!piece && ReadRomanNumeral(start, end))
    return;
  cursor_ = end;
  BeginToken(start, end);
  const bool capitalised = !piece && letters >= 2 && capitals == 1 && IsUpper(text_[start]);
  capitalisedEnd_ = capitalised && !IsFunctionWord(spelling) ? end : SIZE_MAX;
  // Capitals that are no word are spelled: known to be spelled (AOW), no vowel (KLM), a shape
  // Dutch cannot say (ICMP), or short (NOS) unless a word we know or in a run of words in
  // capitals (DE KAT IS ZIEK).
  // Capitals with 's (KLM's, NAVO's) are read as the capitals, the s joined to the last.
  // So are capitals with a small s (URLs, PDFs).
  const bool plural =
      letters >= 3 && capitals == letters - 1 &&
      ((spelling.size() == letters + 1 && spelling.compare(spelling.size() - 2, 2, "'s") == 0) ||
       (spelling.size() == letters && text_[end - 1] == 's' && letters >= 3 &&
        IsUpper(text_[end - 2])));
  const std::string_view capitalLetters = std::string_view(spelling).substr(
      0, plural ? spelling.size() - (spelling.size() > letters ? 2 : 1) : spelling.size());
  const bool capitalsOnly = !piece && letters >= 2 && (capitals == letters || plural);
  const bool userWord = capitalsOnly && lexicon_ && lexicon_->Find(capitalLetters);
  bool spell = false;
  if (capitalsOnly && !userWord && options_.spellOut != SpellOutMode::Never) {
    size_t next = end < length_ && (text_[end] == '_' || text_[end] == '-') ? end + 1 : end;
    switch (ReadingOfCapitals(capitalLetters)) {
    case CapitalsReading::Word:
      break;
    case CapitalsReading::Spelled:
      spell = true;
      break;
    case CapitalsReading::Short:
      spell = !IsFunctionWord(capitalLetters) && !InList(ShortCapitalWords(), capitalLetters) &&
              !inCapitals_ && !CapitalWordAt(SkipSpace(next, false)); // TEL_THUIS, NAAM-VELD
      break;
    }
  }
  // Small letters without a vowel are no word either (nl, md, dpkg), but for a few sounds;
  // nor are letters before a number that Dutch cannot say (IPv6, amd64, hda3).
  const bool beforeDigit = end < length_ && IsDigit(text_[end]);
  const bool camelPart = camelStart || camelBreak;
  // (mixed capitals without a vowel, BSc, GmbH, are spelled too)
  const bool unsayable =
      !piece && letters >= 2 && !capitalsOnly && spelling.size() == letters &&
      (((capitals == 0 || capitals >= 2 || camelPart) && !vowel &&
        !InList(Interjections(), spelling)) ||
       (camelPart && capitals >= 2) || // YCb|Cr, XMLHttp|Request: capitals among small letters
       (beforeDigit && !IsPronounceable(spelling)));
  inCapitals_ = capitalsOnly && !spell;
  // A lone u is the pronoun, but for the letter after a sign (-u, %u).
  const bool pronoun =
      spelling == "u" &&
      (start == 0 || KindOf(text_[start - 1]) == CharKind::Space ||
       KindOf(text_[start - 1]) == CharKind::LineBreak || IsQuoteOrBracket(text_[start - 1]));
  if (spell || unsayable || (!piece && letters == 1 && !pronoun)) {
    for (char letter : spell ? capitalLetters : std::string_view(spelling)) // KLM: "kaa" "el" "em"
      if (letter != '\'')
        AddWord(std::string(LetterName(static_cast<unsigned char>(letter))), true, true);
    if (spell && plural)
      events_.back().word.spelling += 's'; // KLM's: "kaa" "el" "ems"
    return;
  }
  const bool accentable = !IsFunctionWord(spelling);
  AddWord(std::move(spelling), accentable);
}

// A word joined by hyphens to a letter (e-mail, x-as, A-merk, T-shirt, vitamine-C) is one
// word, the letter said by its name: "iks-as", "aa-merk". A lower-case e before a word is
// "ie" (e-mail, e-book, e-sigaret), as is the capital one before the English words that
// begin with it; the T of T-shirt is English too.
bool TextAnalysis::ReadLetterCompound() {
  const size_t start = cursor_;
  if (start > 0 && (text_[start - 1] == '-' || IsLetterOrDigit(text_[start - 1])))
    return false;          // not inside LibC-vereiste
  size_t firstEnd = start; // most words: no hyphen after them, quickly done
  while (firstEnd < length_ && IsLetter(text_[firstEnd]) && firstEnd - start < MaxPieceLength)
    ++firstEnd;
  if (firstEnd + 1 >= length_ || text_[firstEnd] != '-' || !IsLetter(text_[firstEnd + 1]))
    return false;
  std::string spelling, letters;
  bool oneLetter = false, word = false;
  size_t end = start;
  for (;;) {
    size_t partEnd = end;
    bool vowel = false;
    while (partEnd < length_ && IsLetter(text_[partEnd]) && partEnd - start < MaxPieceLength) {
      vowel = vowel || IsVowelLetter(text_[partEnd]);
      ++partEnd;
    }
    if (partEnd == end || partEnd - start >= MaxPieceLength)
      return false;
    bool capitals = true; // a part in capitals is an acronym (T-groeps-ID, CTRL-Y)
    for (size_t i = end; i < partEnd; ++i)
      capitals = capitals && IsUpper(text_[i]);
    if (partEnd - end >= 2 && capitals)
      return false;
    oneLetter = oneLetter || partEnd - end == 1;
    word = word || (partEnd - end >= 2 && vowel);
    end = partEnd;
    if (end + 1 < length_ && text_[end] == '-' && IsLetter(text_[end + 1])) {
      ++end;
      continue;
    }
    break;
  }
  if (!oneLetter || !word || (end < length_ && (IsDigit(text_[end]) || text_[end] == '_')))
    return false;
  // The parts, lower case, a letter alone by its name.
  for (size_t i = start; i < end;) {
    size_t partEnd = i;
    while (partEnd < end && text_[partEnd] != '-')
      ++partEnd;
    std::string part;
    for (size_t k = i; k < partEnd; ++k)
      part += static_cast<char>(ToLower(text_[k]));
    letters += part;
    if (part.size() == 1) {
      const std::string_view next(reinterpret_cast<const char *>(text_ + partEnd + 1),
                                  partEnd < end ? end - partEnd - 1 : 0);
      const auto startsWith = [&](std::string_view word) {
        return next.size() >= word.size() && StartsWithWord(next.substr(0, word.size()), word);
      };
      const bool englishE = part == "e" && !next.empty() &&
                            (text_[i] == 'e' || startsWith("mail") || startsWith("book"));
      const bool englishT = part == "t" && startsWith("shirt");
      part = englishE ? "ie" : englishT ? "tie" : std::string(LetterName(part[0]));
    }
    if (!spelling.empty())
      spelling += '-';
    spelling += part;
    i = partEnd + 1;
  }
  std::string written;
  for (size_t i = start; i < end; ++i)
    written += static_cast<char>(ToLower(text_[i]));
  // A word the lexicon has as one (e-mail) is left as written, for the lexicon to find.
  BeginToken(start, end);
  AddWord(LookupLexicon(letters) ? written : spelling, true);
  cursor_ = end;
  capitalisedEnd_ = SIZE_MAX;
  inCapitals_ = false;
  return true;
}

// A capital after a small letter (Pulse|Audio, Open|PGP, Gst|Preset), or the capital that
// starts a word after an acronym (SQL|Alchemy, MS|Word; not the s of URLs, nor PDF|je) or
// after a single capital.
bool TextAnalysis::IsCamelBreak(size_t position) const {
  const unsigned char before = text_[position - 1];
  if (!IsUpper(text_[position]) || !IsLetter(before))
    return false;
  if (!IsUpper(before))
    return true;
  if (position + 1 >= length_ || !IsLetter(text_[position + 1]) || IsUpper(text_[position + 1]))
    return false; // capitals go on: no small letters here to start a word
  std::string after;
  for (size_t i = position + 1;
       i < length_ && IsLetter(text_[i]) && !IsUpper(text_[i]) && after.size() < MaxPieceLength;
       ++i)
    after += static_cast<char>(text_[i]);
  // The capital and the small letters after it must make a word that can be said.
  const std::string word = static_cast<char>(ToLower(text_[position])) + after;
  if (after.size() < 2 || !IsPronounceable(word))
    return false; // not DE|Cstations, BESTAN|Dveranderen
  // After one capital inside a word (Setup|A|Debian), or at its start before a word of four
  // letters or more (G|Seek, K|Develop; not D|Bus, nor I|Psec or UItgang after a vowel).
  if (position < 2 || !IsUpper(text_[position - 2]))
    return position >= 2 && IsLetter(text_[position - 2])
               ? true
               : word.size() >= 4 && !IsVowelLetter(before);
  // After an acronym of a few capitals (SQL|Alchemy), not one said as a word with its own
  // capital (GNUnet) nor a word in capitals (VOORVOEGSELaa).
  size_t run = 1;
  while (run <= position && IsUpper(text_[position - run]))
    ++run;
  const std::string_view capitals(reinterpret_cast<const char *>(text_ + position - run + 1), run);
  std::string acronym;
  for (char c : capitals)
    acronym += static_cast<char>(ToLower(static_cast<unsigned char>(c)));
  static const List endings = Sorted({"en", "er", "ers", "je", "jes", "tje", "tjes"});
  return run <= 5 && ReadingOfCapitals(acronym) != CapitalsReading::Word && !InList(endings, after);
}

// An underscore inside a word marks a menu's shortcut key (Ve_rwerpen, Afsl_uiten) where the
// letters on one side of it could not be said alone and the whole could; between words
// (pw_gid, st_uid, max_size) it parts them.
bool TextAnalysis::IsMnemonicMark(size_t position, std::string_view before) const {
  std::string after;
  for (size_t i = position + 1; i < length_ && IsLetter(text_[i]) && after.size() < MaxPieceLength;
       ++i)
    after += static_cast<char>(ToLower(text_[i]));
  const auto hasVowel = [](std::string_view letters) {
    return std::any_of(letters.begin(), letters.end(), [](char c) { return IsVowelLetter(c); });
  };
  // Between capitals it parts words (ARCH_ENDIAN): shortcut keys mark words in small letters.
  if (IsUpper(text_[position - 1]) && IsUpper(text_[position + 1]))
    return false;
  return hasVowel(before) && hasVowel(after) &&
         (!IsPronounceable(before) || !IsPronounceable(after)) &&
         IsPronounceable(std::string(before) + after);
}

// A Roman numeral where the text counts with one: with an ordinal ending (de XIXe eeuw
// "negentiende"), after a word for a part (hoofdstuk XII "twaalf"), or after a name (Karel V
// "de vijfde", Hendrik VIII). Elsewhere capitals such as X, CD or MIX are letters and words.
bool TextAnalysis::ReadRomanNumeral(size_t start, size_t end) {
  size_t numeralEnd = start;
  while (numeralEnd < end && std::strchr("IVXLCDM", text_[numeralEnd]) && text_[numeralEnd])
    ++numeralEnd;
  const std::string_view numeral(reinterpret_cast<const char *>(text_ + start), numeralEnd - start);
  const std::string_view ending(reinterpret_cast<const char *>(text_ + numeralEnd),
                                end - numeralEnd);
  const uint32_t value = RomanValue(numeral);
  if (value == 0)
    return false;
  const bool century = StartsWithWord(Rest(SkipSpace(end, false)), "eeuw") ||
                       StartsWithWord(Rest(SkipSpace(end, false)), "eeuwse");
  numberWords_.clear();
  if (ending == "e" || ending == "de" || ending == "ste") {
    if (numeral.size() < 2 && !century) // Ve, De, Me: words, not numbers
      return false;
    AppendOrdinal(value, numberWords_);
  } else if (!ending.empty()) {
    return false;
  } else if (InList(PartWords(), lastWord_) && SkipSpace(lastWordEnd_, false) == start) {
    AppendCardinal(value, numberWords_);
  } else if (capitalisedEnd_ != SIZE_MAX && SkipSpace(capitalisedEnd_, false) == start &&
             value <= 40 && numeral.find_first_not_of("IVX") == numeral.npos &&
             (numeral.size() > 1 || numeral != "X")) {
    numberWords_.push_back({"de", false, false}); // Karel V: "de vijfde"
    AppendOrdinal(value, numberWords_);
  } else {
    return false;
  }
  cursor_ = end;
  BeginToken(start, end);
  AddNumberWords(numberWords_);
  capitalisedEnd_ = SIZE_MAX;
  inCapitals_ = false;
  return true;
}

// A weekday's abbreviation before a date (za 02 nov 2024, di. 3 mei): the day's name.
bool TextAnalysis::ReadWeekday() {
  const size_t start = cursor_;
  if (start + 2 > length_ || (start + 2 < length_ && IsLetter(text_[start + 2])))
    return false;
  const char abbreviation[] = {static_cast<char>(ToLower(text_[start])),
                               static_cast<char>(ToLower(text_[start + 1]))};
  const std::string_view day = WeekdayName(std::string_view(abbreviation, 2));
  if (day.empty())
    return false;
  size_t end = start + 2;
  if (end < length_ && text_[end] == '.')
    ++end;
  size_t number = SkipSpace(end, false), numberEnd = number;
  while (numberEnd < length_ && IsDigit(text_[numberEnd]) && numberEnd - number < 3)
    ++numberEnd;
  if (numberEnd == number || numberEnd - number > 2 || MonthAt(SkipSpace(numberEnd, false)) == 0)
    return false;
  cursor_ = end;
  BeginToken(start, end);
  AddWord(std::string(day), true);
  return true;
}

// The length of a month's name or abbreviation (with its dot) at `position`, 0 for none.
size_t TextAnalysis::MonthAt(size_t position) const {
  std::string word;
  size_t end = position;
  while (end < length_ && IsLetter(text_[end]) && word.size() < 10)
    word += static_cast<char>(ToLower(text_[end++]));
  if (word.empty() || (end < length_ && IsLetter(text_[end])) || MonthNumber(word) == 0)
    return 0;
  if (end < length_ && text_[end] == '.' && word.size() <= 4)
    ++end;
  return end - position;
}

// A checksum or key in hexadecimal (70b913132de56e95...): at least 16 digits and the letters
// a to f, mixed, said one by one.
bool TextAnalysis::ReadHexRun() {
  const size_t start = cursor_;
  if (start > 0 && IsLetterOrDigit(text_[start - 1]))
    return false;
  size_t end = start, digits = 0;
  while (end < length_ && std::isxdigit(text_[end]) && end - start <= 128) {
    digits += IsDigit(text_[end]) ? 1 : 0;
    ++end;
  }
  if (end - start < 16 || digits == 0 || digits == end - start ||
      (end < length_ && IsLetterOrDigit(text_[end])))
    return false;
  for (size_t i = start; i < end; ++i) {
    BeginToken(i, i + 1);
    const unsigned char c = text_[i];
    AddWord(std::string(IsDigit(c) ? DigitName(static_cast<char>(c)) : LetterName(c)), true, true);
  }
  cursor_ = end;
  return true;
}

// Letters mode: every letter and digit of the run at the cursor by its name, each its own token.
void TextAnalysis::ReadOneByOne() {
  const bool digits = IsDigit(text_[cursor_]);
  const size_t end = std::min(length_, cursor_ + MaxPieceLength);
  while (cursor_ < end && (digits ? IsDigit(text_[cursor_]) : IsLetter(text_[cursor_]))) {
    BeginToken(cursor_, cursor_ + 1);
    unsigned char c = text_[cursor_];
    AddWord(std::string(digits ? DigitName(static_cast<char>(c)) : LetterName(c)), true, true);
    ++cursor_;
  }
}

bool TextAnalysis::ReadAbbreviation() {
  const Abbreviation *abbreviation = MatchAbbreviation(Rest(cursor_), false);
  if (!abbreviation)
    return false;
  const size_t start = cursor_, end = start + abbreviation->written.size();
  BeginToken(start, end);
  AddWords(abbreviation->spoken, true);
  cursor_ = end;
  // "enz." at a sentence's end still ends it; the dot of "dhr." or "bijv." goes with what
  // follows, a name or an example, capital or not.
  if (abbreviation->written.back() == '.' && abbreviation->kind != AbbreviationKind::Leading &&
      StartsSentence(end))
    AddBoundary(Boundary::Sentence);
  return true;
}

void TextAnalysis::ReadNumberToken(size_t tokenStart, size_t numberStart, std::string_view currency,
                                   std::string_view cent) {
  const size_t numberEnd = NumberEnd(numberStart);
  WrittenNumber number;
  std::string_view written(reinterpret_cast<const char *>(text_ + numberStart),
                           numberEnd - numberStart);
  if (!ParseWrittenNumber(written, number)) { // cannot be: NumberEnd stops where it would fail
    cursor_ = std::max(numberEnd, numberStart + 1);
    return;
  }
  numberWords_.clear();
  size_t end = numberEnd;
  // A piece of a digit run too long for one token reads digit by digit, as do the groups of a
  // phone number after its first (06 12 34 56 78) and every number in the Digits mode.
  const bool cut = (numberStart > 0 && IsDigit(text_[numberStart - 1])) ||
                   (numberEnd < length_ && IsDigit(text_[numberEnd]));
  // The number of a standard after its letter (X.509, H.264) is said digit by digit.
  const bool standard =
      numberStart >= 2 && text_[numberStart - 1] == '.' && IsUpper(text_[numberStart - 2]) &&
      (numberStart < 3 || !IsLetterOrDigit(text_[numberStart - 3])) &&
      numberEnd - numberStart >= 3 && written.find_first_not_of("0123456789") == written.npos;
  const bool leadingZero = number.groups[0].size() > 1 && number.groups[0][0] == '0';
  const bool startsPhone =
      leadingZero && (number.groups.size() == 1 ||
                      (number.groups.size() == 2 && written.find('-') != written.npos));
  NumberReading how;
  // So is an architecture's number after its letter (i386, i686).
  const bool architecture = numberStart >= 1 && IsLetter(text_[numberStart - 1]) &&
                            !IsUpper(text_[numberStart - 1]) &&
                            (numberStart < 2 || !IsLetterOrDigit(text_[numberStart - 2])) &&
                            written.size() == 3 && number.groups.size() == 1;
  how.digitByDigit = cut || standard || architecture || options_.spellOut == SpellOutMode::Digits;
  how.phone = phoneEnd_ < numberStart && SkipSpace(phoneEnd_, false) == numberStart;
  const size_t after = SkipSpace(numberEnd, false);
  const std::string_view next = Rest(after);
  uint64_t value = 0;
  size_t used = 0;
  const bool integer = number.Integer(value, used) && used == number.groups.size();
  // A day before a month's name or abbreviation, also with a leading zero (07 mei, 2 nov.).
  const std::string_view day = number.groups[0];
  const size_t monthLength = number.groups.size() == 1 && !number.negative && !how.digitByDigit &&
                                     day.size() <= 2 && day != "0" && day != "00" &&
                                     std::stoi(std::string(day)) <= 31
                                 ? MonthAt(after)
                                 : 0;
  auto tryMoney = [&](std::string_view name, std::string_view centName) {
    return !how.digitByDigit && ReadMoney(number, name, centName, numberWords_);
  };
  if (!currency.empty()) { // € 3,50 and € 5,-
    if (!tryMoney(currency, cent)) {
      vocanto::ReadNumber(number, how, numberWords_);
      PushNames(numberWords_, currency);
    }
    std::string_view rest = Rest(numberEnd);
    if (rest.substr(0, 3) == ",--")
      end += 3;
    else if (rest.substr(0, 2) == ",-")
      end += 2;
  } else if (monthLength > 0) {
    AppendCardinal(std::stoul(std::string(day)), numberWords_);
  } else if (integer && !number.negative && !how.digitByDigit &&
             OrdinalEnding(Rest(numberEnd)) > 0) {
    AppendOrdinal(value, numberWords_); // 1e, 2de, 8ste
    end += OrdinalEnding(Rest(numberEnd));
  } else if ((StartsWithWord(next, "uur") || StartsWithWord(next, "u")) && !how.digitByDigit &&
             ReadTime(number, numberWords_)) {
    end = after + (StartsWithWord(next, "uur") ? 3 : 1); // 12.30 uur
  } else if (number.groups.size() == 2 && number.separators[0] == '.' && !how.digitByDigit &&
             InList(TimeCues(), lastWord_) && SkipSpace(lastWordEnd_, false) == tokenStart &&
             ReadTime(number, numberWords_)) {
    // om 18.30
  } else if (!next.empty() && (next[0] == '%' || next[0] == '\x89')) {
    vocanto::ReadNumber(number, how, numberWords_);
    PushNames(numberWords_, next[0] == '%' ? "procent" : "promille");
    end = after + 1;
  } else if (!next.empty() && next[0] == '\x80' && tryMoney("euro", "cent")) {
    end = after + 1; // 5 €
  } else if ((StartsWithWord(next, "euro") || StartsWithWord(next, "eur")) &&
             tryMoney("euro", "cent")) {
    end = after + (StartsWithWord(next, "euro") ? 4 : 3); // 3,50 euro
  } else if (const Abbreviation *unit = MatchAbbreviation(next, true);
             unit &&
             (unit->kind == AbbreviationKind::Unit || unit->kind == AbbreviationKind::NumberUnit) &&
             !(written == "0" && unit->written == "x") &&
             !(unit->written == "min" && MinusAfter(after + 3))) {
    vocanto::ReadNumber(number, how, numberWords_); // 5 km, 2 u; not the x of 0x1F
    bool one = integer && value == 1 && !number.negative;
    PushNames(numberWords_,
              one && !unit->spokenAfterOne.empty() ? unit->spokenAfterOne : unit->spoken);
    end = after + unit->written.size();
  } else {
    std::string_view previous = lastWord_;
    how.year = InList(YearCues(), previous) || after >= length_ || !IsLetter(text_[after]);
    how.beforeChrist = StartsWithWord(next, "v.chr") || StartsWithWord(next, "v. chr") ||
                       StartsWithWord(next, "voor christus");
    vocanto::ReadNumber(number, how, numberWords_);
  }
  if (lastWord_ == "tussen") // tussen 10-15: "tussen tien en vijftien"
    for (NumberWord &word : numberWords_)
      if (!word.numeric && word.spelling == "tot")
        word.spelling = "en";
  cursor_ = end;
  phoneEnd_ = (startsPhone || how.phone) && end == numberEnd ? end : SIZE_MAX;
  BeginToken(tokenStart, end);
  AddNumberWords(numberWords_);
  if (monthLength > 0) {
    const std::string month(reinterpret_cast<const char *>(text_ + after), monthLength);
    std::string lower;
    for (char c : month)
      if (IsLetter(static_cast<unsigned char>(c)))
        lower += static_cast<char>(ToLower(static_cast<unsigned char>(c)));
    end = after + monthLength;
    cursor_ = end;
    BeginToken(after, end);
    AddWord(std::string(MonthName(MonthNumber(lower))), true);
  }
  if (text_[end - 1] == '.' && StartsSentence(end)) // "5 min." at a sentence's end
    AddBoundary(Boundary::Sentence);
}

void TextAnalysis::ReadSign() {
  const size_t start = cursor_;
  const unsigned char c = text_[start];
  const bool lettersMode = options_.reading == ReadingMode::Letters;
  if (c == '$' && !lettersMode && ReadShellVariable())
    return;
  if (c == '%' && !lettersMode && ReadFormatSpecifier())
    return;
  if ((c == '<' || c == '>') && options_.punctuation == PunctuationMode::None && !lettersMode &&
      ReadComparison())
    return;
  if ((c == 0x80 || c == '$' || c == 0xA3) && !lettersMode) {
    size_t number = SkipSpace(start + 1, false);
    if (NumberAt(number)) {
      ReadNumberToken(start, number,
                      c == 0x80  ? "euro"
                      : c == '$' ? "dollar"
                                 : "pond",
                      c == 0xA3 ? "pence" : "cent");
      return;
    }
  }
  cursor_ = start + 1;
  BeginToken(start, start + 1);
  // A bar between alternatives (bt|db|dir): the short pause of a list.
  if (c == '|' && options_.punctuation == PunctuationMode::None && start > 0 &&
      start + 1 < length_ && IsLetterOrDigit(text_[start - 1]) &&
      IsLetterOrDigit(text_[start + 1])) {
    AddBoundary(Boundary::Comma);
    return;
  }
  // A tilde before letters marks a pattern or a name (~i, ~slibs): said, as it is no markup.
  if (c == '~' && options_.punctuation == PunctuationMode::None && start + 1 < length_ &&
      IsLetter(text_[start + 1]) && (start == 0 || !IsLetterOrDigit(text_[start - 1]))) {
    AddWords(SignName(c, PunctuationMode::Some), false, true);
    return;
  }
  if (options_.punctuation == PunctuationMode::None && !lettersMode && IsArithmetic(start)) {
    AddWords(ArithmeticSignName(c), true, true); // 5 + 3 = 8, ± 20, C++
    return;
  }
  PunctuationMode mode = options_.punctuation;
  if (lettersMode && mode == PunctuationMode::None)
    mode = PunctuationMode::Some; // every sign is named when spelling
  AddWords(SignName(c, mode), true, true);
}

// A comparison before a number (apt >= 1.6, P < 1000): its words, where = alone is "is". A
// bracket against the number is none (<5>).
bool TextAnalysis::ReadComparison() {
  const size_t start = cursor_;
  const bool less = text_[start] == '<';
  const bool orEqual = start + 1 < length_ && text_[start + 1] == '=';
  const size_t end = start + (orEqual ? 2 : 1);
  const size_t next = SkipSpace(end, false);
  if ((!orEqual && next == end) || !NumberAt(next))
    return false;
  cursor_ = end;
  BeginToken(start, end);
  AddWords(less ? (orEqual ? "kleiner dan of gelijk aan" : "kleiner dan")
                : (orEqual ? "groter dan of gelijk aan" : "groter dan"),
           true, true);
  return true;
}

// A format of a program's message (%s, %lu, %-10s, %.250s, %02x): "procent" and its parts,
// the letters spelled and the numbers read, so no letters are said as a word (lu) and no
// number as a time (250s).
bool TextAnalysis::ReadFormatSpecifier() {
  const size_t start = cursor_;
  size_t end = start + 1;
  while (end < length_ && std::strchr("-+#0", text_[end]) && text_[end] != 0)
    ++end;
  const size_t flagsEnd = end;
  auto skipDigits = [&] {
    const size_t from = end;
    if (end < length_ && text_[end] == '*')
      return ++end, true;
    while (end < length_ && IsDigit(text_[end]) && end - from < 4)
      ++end;
    return end > from;
  };
  const size_t widthStart = end;
  skipDigits();
  const size_t widthEnd = end;
  size_t precisionStart = end, precisionEnd = end;
  if (end < length_ && text_[end] == '.') {
    ++end;
    precisionStart = end;
    if (!skipDigits())
      return false;
    precisionEnd = end;
  }
  const size_t lengthStart = end;
  for (std::string_view modifier : {"hh", "ll", "h", "l", "L", "q", "j", "z", "Z", "t"})
    if (Rest(end).substr(0, modifier.size()) == modifier) {
      end += modifier.size();
      break;
    }
  if (end >= length_ || !std::strchr("diouxXeEfFgGaAcspm", text_[end]) || text_[end] == 0)
    return false;
  const size_t conversion = end++;
  if (end < length_ && (IsLetter(text_[end]) || IsDigit(text_[end])))
    return false; // a word after a percent sign, not a format
  cursor_ = end;
  BeginToken(start, end);
  AddWord("procent", true, true);
  for (size_t i = start + 1; i < flagsEnd; ++i)
    AddWords(text_[i] == '0'   ? "nul"
             : text_[i] == '-' ? "min"
                               : SignName(text_[i], PunctuationMode::All),
             false, true);
  auto addNumber = [&](size_t from, size_t to) {
    if (from == to)
      return;
    if (text_[from] == '*') {
      AddWords(SignName('*', PunctuationMode::All), false, true);
      return;
    }
    numberWords_.clear();
    AppendCardinal(std::stoul(std::string(reinterpret_cast<const char *>(text_ + from), to - from)),
                   numberWords_);
    AddNumberWords(numberWords_);
  };
  addNumber(widthStart, widthEnd);
  if (precisionStart > widthEnd) {
    AddWord("punt", false, true);
    addNumber(precisionStart, precisionEnd);
  }
  for (size_t i = lengthStart; i <= conversion; ++i)
    AddWord(std::string(LetterName(text_[i])), true, true);
  return true;
}

// A shell's variable or argument ($HOME, ${1}, '$1', $1, $2): "dollar" and then its name or
// number, said as such. $ and digits alone are a price ($5 "vijf dollar") unless something
// around them marks code: a quote or brace, another variable close by, a word for one before.
bool TextAnalysis::ReadShellVariable() {
  const size_t start = cursor_;
  size_t name = start + 1;
  if (name < length_ && (text_[name] == '{' || text_[name] == '('))
    ++name; // ${1}, ${PAD}, $(ARCH)
  if (name >= length_ || !(IsLetter(text_[name]) || IsDigit(text_[name]) || text_[name] == '_'))
    return false;
  const bool braced = name > start + 1;
  if (IsDigit(text_[name])) {
    size_t end = name;
    while (end < length_ && IsDigit(text_[end]) && end - name < 3)
      ++end;
    if (end - name > 2 || (end < length_ && IsDigit(text_[end])))
      return false;
    const unsigned char before = start > 0 ? text_[start - 1] : ' ';
    const unsigned char after = end < length_ ? text_[end] : ' ';
    const bool decimals = (after == '.' || after == ',') && end + 1 < length_ &&
                          (IsDigit(text_[end + 1]) || text_[end + 1] == '-');
    if (decimals)
      return false;
    // $10 is no shell's argument (that is ${10}), and after "kost" or "voor" it is a price.
    if (!braced && (end - name > 1 ||
                    (InList(PriceWords(), lastWord_) && SkipSpace(lastWordEnd_, false) == start)))
      return false;
    const bool code =
        braced || text_[name] == '0' || (before != 0 && std::strchr("'`\"=({$", before)) ||
        (after != 0 && std::strchr("'`\"+})", after)) ||
        (after == '.' && end + 1 < length_ && text_[end + 1] == '.') ||
        VariableCloseBy(start, end) ||
        (InList(VariableWords(), lastWord_) && SkipSpace(lastWordEnd_, false) == start);
    if (!code)
      return false;
    BeginToken(start, end + (braced && end < length_ && text_[end] == '}' ? 1 : 0));
    AddWord("dollar", false, true);
    numberWords_.clear();
    AppendCardinal(
        std::stoul(std::string(reinterpret_cast<const char *>(text_ + name), end - name)),
        numberWords_);
    AddNumberWords(numberWords_);
    cursor_ = token_.position + static_cast<size_t>(token_.length);
    return true;
  }
  // $HOME, ${PATH}: the sign is said, the name is read as the letters it is.
  BeginToken(start, name);
  AddWord("dollar", false, true);
  cursor_ = name;
  return true;
}

// Another variable ($2, $N, $@) on the same line within a few characters of this one.
bool TextAnalysis::VariableCloseBy(size_t start, size_t end) const {
  constexpr size_t Reach = 24;
  // $N, $@, ${..} or one digit that starts no price ($2, not $5.50 nor $20)
  const auto isVariable = [&](size_t i) {
    if (text_[i] != '$' || i + 1 >= length_)
      return false;
    const unsigned char c = text_[i + 1];
    if (IsDigit(c)) {
      const size_t next = i + 2;
      if (next < length_ && IsDigit(text_[next]))
        return false;
      return !(next + 1 < length_ && (text_[next] == '.' || text_[next] == ',') &&
               IsDigit(text_[next + 1]));
    }
    return IsLetter(c) || (c != 0 && std::strchr("@#*?{_", c));
  };
  for (size_t i = start; i > 0 && start - i < Reach && KindOf(text_[i - 1]) != CharKind::LineBreak;
       --i)
    if (isVariable(i - 1))
      return true;
  for (size_t i = end; i < length_ && i - end < Reach && KindOf(text_[i]) != CharKind::LineBreak;
       ++i)
    if (isVariable(i))
      return true;
  return false;
}

// A sign of arithmetic that is said: before a number (+ 3, = 8, ± 20, 3 × 4), or right after
// a letter, digit or plus and before no letter (C++, GPLv3+).
bool TextAnalysis::IsArithmetic(size_t position) const {
  const unsigned char c = text_[position];
  if (ArithmeticSignName(c).empty())
    return false;
  if (c == '*') { // a times sign only between numbers (2 * 3), not markup before one (*5 sterren*)
    size_t before = position;
    while (before > 0 && text_[before - 1] == ' ')
      --before;
    if (before == 0 || !IsDigit(text_[before - 1]))
      return false;
  }
  const size_t next = SkipSpace(position + 1, false);
  if (NumberAt(next))
    return true;
  const unsigned char before = position > 0 ? text_[position - 1] : 0;
  const unsigned char after = position + 1 < length_ ? text_[position + 1] : 0;
  if (c == '+' && IsLetter(after) && !IsLetterOrDigit(before))
    return true; // +N, +x
  return c == '+' && (IsLetterOrDigit(before) || before == '+') && !IsLetterOrDigit(after);
}

// A run of the same sign or dash (----, ====, ***, ~~~) is markup, not text:
// nothing said and no pause, but in the mode that names every mark, where it is named once.
bool TextAnalysis::ReadMarkupRun() {
  const size_t start = cursor_;
  const unsigned char c = text_[start];
  size_t end = start + 1;
  while (end < length_ && text_[end] == c)
    ++end;
  // Marks of emphasis and headings count from two (**vet**, ==), others from three (C++).
  const size_t shortest = std::strchr("*_~#=", c) && c != 0 ? 2 : 3;
  if (end - start < shortest)
    return false;
  cursor_ = end;
  BeginToken(start, end);
  if (options_.punctuation == PunctuationMode::All) {
    std::string_view name = PunctuationName(c);
    AddWords(name.empty() ? SignName(c, PunctuationMode::All) : name, false, true);
  }
  return true;
}

// A dash and one digit that name a command's option: -0 (no number is minus zero), or one
// followed by its long form (-1, --one).
bool TextAnalysis::IsDigitOption(size_t dash) const {
  const size_t digit = dash + 1;
  if (digit + 1 < length_ &&
      (IsDigit(text_[digit + 1]) || text_[digit + 1] == '.' ||
       (text_[digit + 1] == ',' && digit + 2 < length_ && IsDigit(text_[digit + 2]))))
    return false;
  if (text_[digit] == '0')
    return true;
  const std::string_view rest = Rest(digit + 1);
  if (rest.substr(0, 4) == ", --" || rest.substr(0, 3) == ",--")
    return true;
  // At the start of a line of a table of options: "-1     toon een bestand per regel".
  size_t lineStart = dash;
  while (lineStart > 0 && KindOf(text_[lineStart - 1]) == CharKind::Space)
    --lineStart;
  const bool firstOnLine = lineStart == 0 || KindOf(text_[lineStart - 1]) == CharKind::LineBreak;
  return firstOnLine && (rest.substr(0, 2) == "  " || (!rest.empty() && rest[0] == '\t'));
}

// The dashes of a command's option (-v, --help) before its letters, after a space or a
// bracket: "streepje" each.
bool TextAnalysis::ReadOptionDashes() {
  const size_t start = cursor_;
  const unsigned char before = start > 0 ? text_[start - 1] : ' ';
  const CharKind kind = KindOf(before);
  if (kind != CharKind::Space && kind != CharKind::LineBreak && !std::strchr("([{|,=", before) &&
      !(IsQuoteOrBracket(before) && // an opening quote ("--all"), not "sticky"-bit
        (start < 2 || KindOf(text_[start - 2]) == CharKind::Space ||
         KindOf(text_[start - 2]) == CharKind::LineBreak)))
    return false;
  size_t end = start + 1;
  if (end < length_ && text_[end] == '-')
    ++end;
  if (end >= length_ || !IsLetter(text_[end]))
    return false;
  for (size_t dash = start; dash < end; ++dash) {
    BeginToken(dash, dash + 1);
    AddWords(PunctuationName('-'), false, true);
  }
  cursor_ = end;
  // A capital option with its value glued on (-Ipakketmap, -Wall, -DDEBUG): the letter apart,
  // when the value can be said (not -Wl, -Pps) and the whole cannot (-KOLOMMEN).
  std::string whole, value;
  bool small = false;
  for (size_t i = end; i < length_ && IsLetter(text_[i]) && i - end < MaxPieceLength; ++i) {
    whole += static_cast<char>(ToLower(text_[i]));
    small = small || !IsUpper(text_[i]);
  }
  if (whole.size() >= 2)
    value = whole.substr(1);
  const bool vowel =
      std::any_of(value.begin(), value.end(), [](char c) { return IsVowelLetter(c); });
  if (end == start + 1 && IsUpper(text_[end]) && vowel &&
      (!IsUpper(text_[end + 1]) || (!small && !IsPronounceable(whole) && IsPronounceable(value)))) {
    BeginToken(end, end + 1);
    AddWord(std::string(LetterName(text_[end])), true, true);
    cursor_ = end + 1;
  }
  return true;
}

size_t TextAnalysis::NumberEnd(size_t start) const {
  size_t end = start;
  if (text_[end] == '-')
    ++end;
  const size_t limit = std::min(length_, start + MaxPieceLength);
  while (end < limit) {
    unsigned char c = text_[end];
    if (IsDigit(c)) {
      ++end;
      continue;
    }
    const bool separator = c == '.' || c == ',' || c == ':' || c == '-' || c == '/' || c == 0x96;
    if (separator && end + 1 < limit && IsDigit(text_[end + 1]) && IsDigit(text_[end - 1])) {
      ++end;
      continue;
    }
    break;
  }
  return end;
}

size_t TextAnalysis::SkipSpace(size_t position, bool acrossLines) const {
  while (position < length_) {
    CharKind kind = KindOf(text_[position]);
    if (kind != CharKind::Space && kind != CharKind::Skipped &&
        !(acrossLines && kind == CharKind::LineBreak))
      break;
    ++position;
  }
  return position;
}

// A word of at least four capitals with a vowel starts at position (HALLO, not KLM or NS).
bool TextAnalysis::CapitalWordAt(size_t position) const {
  size_t letters = 0;
  bool vowel = false;
  for (; position < length_ && IsLetter(text_[position]) && letters < MaxPieceLength; ++position) {
    if (!IsUpper(text_[position]))
      return false;
    vowel = vowel || IsVowelLetter(text_[position]);
    ++letters;
  }
  return letters >= 4 && vowel;
}

bool TextAnalysis::StartsSentence(size_t position) const {
  position = SkipSpace(position, true);
  while (position < length_ && IsQuoteOrBracket(text_[position]))
    position = SkipSpace(position + 1, true);
  return position >= length_ || IsUpper(text_[position]);
}

// "255 min het aantal", "10 min 3": min before a number or "het" is minus, not minutes (before
// "de" or "een" it may be either: 5 min de tijd).
bool TextAnalysis::MinusAfter(size_t position) const {
  if (position < length_ && IsLetter(text_[position]))
    return false; // minder, minimaal
  const size_t next = SkipSpace(position, false);
  if (next == position || next >= length_)
    return false;
  const std::string_view rest = Rest(next);
  return IsDigit(text_[next]) || StartsWithWord(rest, "het");
}

// Whether a number begins at position: a digit, or a minus sign before one.
bool TextAnalysis::NumberAt(size_t position) const {
  return position < length_ &&
         (IsDigit(text_[position]) ||
          (text_[position] == '-' && position + 1 < length_ && IsDigit(text_[position + 1])));
}

std::string_view TextAnalysis::Rest(size_t position) const {
  // Enough for the longest abbreviation or ending and the character after it.
  constexpr size_t Window = 16;
  if (position >= length_)
    return {};
  return std::string_view(reinterpret_cast<const char *>(text_ + position),
                          std::min(Window, length_ - position));
}

void TextAnalysis::BeginToken(size_t start, size_t end) {
  token_.position = static_cast<uint32_t>(start);
  token_.length = static_cast<uint32_t>(end - start);
  tokenHasWord_ = false;
}

void TextAnalysis::AddWord(std::string spelling, bool accentable, bool spellOut) {
  if (spelling.empty())
    return;
  Event event;
  event.word.stretch = token_;
  event.word.firstOfToken = !tokenHasWord_;
  event.word.accentable = accentable;
  event.word.spellOut = spellOut;
  lastWord_ = spelling;
  lastWordEnd_ = token_.position + static_cast<size_t>(token_.length);
  event.word.spelling = std::move(spelling);
  tokenHasWord_ = true;
  events_.push_back(std::move(event));
}

// Several words separated by spaces ("dat wil zeggen"); function words among them get no accent.
void TextAnalysis::AddWords(std::string_view words, bool accentable, bool spellOut) {
  while (!words.empty()) {
    size_t space = words.find(' ');
    std::string_view word = words.substr(0, space);
    AddWord(std::string(word), accentable && !IsFunctionWord(word), spellOut);
    words = space == std::string_view::npos ? std::string_view() : words.substr(space + 1);
  }
}

// A number's words: only its last number word may carry an accent.
void TextAnalysis::AddNumberWords(const NumberWords &words) {
  size_t last = words.size();
  for (size_t i = 0; i < words.size(); ++i)
    if (words[i].numeric)
      last = i;
  for (size_t i = 0; i < words.size(); ++i)
    AddWord(words[i].spelling, i == last, words[i].spellOut);
}

void TextAnalysis::AddBoundary(Boundary boundary, bool question, bool exclamation) {
  Event event;
  event.isBoundary = true;
  event.boundary = boundary;
  event.question = question;
  event.exclamation = exclamation;
  events_.push_back(std::move(event));
}

} // namespace vocanto
