// What holds for the phrases of any text, however odd: shared by the unit tests and the fuzz
// target. Each check returns an empty string when all holds, else what broke. One check per
// stage, so a later stage adds its own next to these.
#pragma once

#include "vocanto/core/Phonemes.h"
#include "vocanto/core/Speech.h"
#include "vocanto/core/text/TextAnalysis.h"
#include "vocanto/core/text/Windows1252.h"

#include <cstddef>
#include <string>

namespace vocanto::checks {

// The longest spelling the analysis gives: a piece of a long word, or a number word below a
// million with an ordinal ending (zevenhonderdzevenenzeventigduizend...ste).
constexpr size_t MaxSpelling = 80;

// Follows the words of one text through its phrases: every stretch inside the text, a token's
// words sharing its stretch, and each token starting after the one before.
class StretchOrder {
public:
  explicit StretchOrder(size_t textLength) : textLength_(textLength) {}

  std::string Check(const Word &word) {
    const Stretch &s = word.stretch;
    if (s.length == 0 || s.position + static_cast<size_t>(s.length) > textLength_)
      return "stretch " + Show(s) + " is not inside a text of " + std::to_string(textLength_);
    if (!word.firstOfToken) {
      if (!any_ || !(s == last_))
        return "word '" + word.spelling + "' " + Show(s) + " continues no token";
    } else if (any_ && s.position < last_.position + static_cast<size_t>(last_.length)) {
      return "token " + Show(s) + " starts inside the one before, " + Show(last_);
    }
    any_ = true;
    last_ = s;
    return "";
  }

private:
  static std::string Show(const Stretch &s) {
    return "[" + std::to_string(s.position) + "," + std::to_string(s.length) + "]";
  }
  size_t textLength_;
  bool any_ = false;
  Stretch last_;
};

// A phrase as it leaves the text analysis.
inline std::string CheckAnalysed(const Phrase &phrase, StretchOrder &order) {
  if (phrase.words.empty())
    return "a phrase without words";
  if (phrase.words.size() > TextAnalysis::MaxPhraseWords)
    return "a phrase of " + std::to_string(phrase.words.size()) + " words";
  if (phrase.sentenceEnd != (phrase.boundary >= Boundary::Sentence))
    return "sentenceEnd does not match the boundary";
  if ((phrase.question || phrase.exclamation) && !phrase.sentenceEnd)
    return "a question or exclamation mark inside a sentence";
  for (const Word &word : phrase.words) {
    if (word.spelling.empty() || word.spelling.size() > MaxSpelling)
      return "a spelling of " + std::to_string(word.spelling.size()) + " characters";
    const std::string &spelling = word.spelling;
    for (size_t i = 0; i < spelling.size(); ++i) {
      unsigned char byte = static_cast<unsigned char>(spelling[i]);
      // a hyphen joins a letter's name to its word (iks-as), between two letters only
      const bool joint = byte == '-' && i > 0 && i + 1 < spelling.size() &&
                         IsLetter(static_cast<unsigned char>(spelling[i - 1])) &&
                         IsLetter(static_cast<unsigned char>(spelling[i + 1]));
      if (byte != '\'' && !joint && (!IsLetter(byte) || IsUpper(byte)))
        return "spelling '" + spelling + "' holds no lower-case letter";
    }
    if (!word.phones.empty())
      return "phones before pronunciation";
    std::string error = order.Check(word);
    if (!error.empty())
      return error;
  }
  return "";
}

// A phrase after the Pronouncer: every phone a phoneme of the inventory.
inline std::string CheckPronounced(const Phrase &phrase) {
  for (const Word &word : phrase.words)
    for (const Phone &phone : word.phones) {
      if (static_cast<int>(phone.phoneme) >= PhonemeCount)
        return "word '" + word.spelling + "' has a phone out of the inventory";
      if (phone.stress != Stress::None && phone.stress != Stress::Primary &&
          phone.stress != Stress::Secondary)
        return "word '" + word.spelling + "' has a phone with no valid stress";
    }
  return "";
}

struct AnalysisRun {
  size_t phrases = 0;
  size_t words = 0;
  std::string error; // the first broken invariant, empty when none
};

// Reads the whole text, checks every phrase and hands it to `perPhrase` (which returns an
// error or ""). A text gives at most three words per character (€ -> euro, ( -> haakje openen,
// … -> puntje puntje puntje), and no phrase is empty: so the reading is bounded.
template <class PerPhrase>
AnalysisRun AnalyseAll(const char *text, size_t length, ReadingOptions options,
                       PerPhrase &&perPhrase) {
  AnalysisRun run;
  TextAnalysis analysis(options);
  analysis.SetText(text, length);
  StretchOrder order(length);
  const size_t maxWords = 3 * length;
  Phrase phrase;
  while (run.error.empty() && analysis.NextPhrase(phrase)) {
    ++run.phrases;
    run.words += phrase.words.size();
    run.error = CheckAnalysed(phrase, order);
    if (run.error.empty() && run.words > maxWords)
      run.error = std::to_string(run.words) + " words from " + std::to_string(length) + " bytes";
    if (run.error.empty())
      run.error = perPhrase(phrase);
  }
  return run;
}

inline AnalysisRun AnalyseAll(const char *text, size_t length, ReadingOptions options = {}) {
  return AnalyseAll(text, length, options, [](Phrase &) { return std::string(); });
}

} // namespace vocanto::checks
