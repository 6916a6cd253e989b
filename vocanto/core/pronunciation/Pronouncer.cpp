#include "vocanto/core/pronunciation/Pronouncer.h"

#include "vocanto/core/pronunciation/Compounds.h"
#include "vocanto/core/pronunciation/Lexicon.h"
#include "vocanto/core/pronunciation/SpellingRules.h"
#include "vocanto/core/pronunciation/Stress.h"
#include "vocanto/core/pronunciation/Syllables.h"
#include "vocanto/core/pronunciation/WordList.h"

namespace vocanto {

namespace {

using Ph = Phoneme;

// The engine's own lexicon of frequent and irregular words; the one place it is asked.
const std::vector<Phone> *EngineLexicon(std::string_view word) { return LookupLexicon(word); }

bool HasVowelLetter(std::string_view letters) {
  for (char c : letters)
    if (IsVowelLetter(c))
      return true;
  return false;
}

// A short word that begins with two consonants no Dutch or loan word begins with (dpi, hbo,
// vwo, pda) is an abbreviation in small letters, said by its letters' names. The pairs that may
// begin a word, in native words and loans (pneumonie, tsaar, njet, zloty); ft is left out, as
// no word of four letters begins with it but fte.
bool IsSmallAbbreviation(std::string_view letters) {
  static constexpr std::string_view Starts[] = {
      "bl", "br", "ch", "cl", "cr", "cs", "cz", "dj", "dr", "dw", "fj", "fl", "fn",
      "fr", "gh", "gl", "gn", "gr", "kh", "kl", "kn", "kr", "kw", "mn", "nj", "ph",
      "pf", "pl", "pn", "pr", "ps", "pt", "qw", "rh", "sc", "sf", "sh", "sj", "sk",
      "sl", "sm", "sn", "sp", "sq", "st", "sv", "sw", "sz", "th", "tj", "tm", "tr",
      "ts", "tw", "tz", "vl", "vr", "wh", "wr", "zj", "zl", "zm", "zw"};
  if (letters.size() < 3 || letters.size() > 4 || IsVowelLetter(letters[0]) ||
      IsVowelLetter(letters[1]))
    return false;
  for (std::string_view start : Starts)
    if (letters.substr(0, 2) == start)
      return false;
  return true;
}

// The Dutch names of the letters, for a word with no vowel to say (a b c ... z).
constexpr const char *LetterNames[26] = {
    "a:", "be:", "se:", "de:", "e:", "Ef", "Ge:", "ha:", "i",   "je:", "ka:", "El", "Em",
    "En", "o:",  "pe:", "ky",  "Er", "Es", "te:", "y",   "ve:", "we:", "Iks", "Ei", "zEt"};

// Each letter by its name, one syllable each; the last carries the stress (as in acronyms).
void AppendLetterNames(std::string_view letters, Stress stress, std::vector<Phone> &out) {
  size_t lastSyllable = out.size();
  for (char c : letters) {
    char base = BaseLetter(c);
    if (base < 'a' || base > 'z')
      continue;
    std::optional<std::vector<Phone>> name = ParseNotation(LetterNames[base - 'a']);
    if (!name)
      continue;
    lastSyllable = out.size();
    out.insert(out.end(), name->begin(), name->end());
  }
  for (size_t i = lastSyllable; i < out.size(); ++i)
    out[i].stress = stress;
}

// Consonants spoken after an apostrophe ("auto's", "'t"): no syllable of their own.
void AppendConsonants(std::string_view letters, std::vector<Phone> &out) {
  for (char c : letters) {
    Ph p = Ph::Pause;
    switch (BaseLetter(c)) {
    case 's':
      p = Ph::S;
      break;
    case 't':
      p = Ph::T;
      break;
    case 'n':
      p = Ph::N;
      break;
    case 'k':
      p = Ph::K;
      break;
    case 'r':
      p = Ph::R;
      break;
    case 'm':
      p = Ph::M;
      break;
    default:
      break;
    }
    if (p != Ph::Pause)
      out.push_back({p, out.empty() ? Stress::None : out.back().stress, out.empty()});
  }
}

// Identical consonants at a joint are said once, as the onset of the second syllable. A voiced
// fricative twice is voiceless: the first ends a syllable and the second follows it voiceless
// (berg|groen bEr.xrun, weg|gooien wE.xo:.j@).
void Degeminate(std::vector<Phone> &phones, size_t begin) {
  for (size_t i = begin; i + 1 < phones.size();) {
    if (IsConsonant(phones[i].phoneme) && phones[i + 1].phoneme == phones[i].phoneme &&
        phones[i + 1].syllableStart) {
      Ph kept = phones[i + 1].phoneme;
      if (kept == Ph::V || kept == Ph::Z || kept == Ph::Gh)
        phones[i + 1].phoneme = Devoiced(kept);
      phones.erase(phones.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
  }
}

// Voicing within a run of obstruents: all voiceless at the word's end and before a sonorant
// that begins a syllable (rundje, avondmens); those before a voiceless one voiceless too (hebt);
// voiced when it alone stands before b or d (zakdoek). A fricative v, z, G after a voiceless
// obstruent or a syllable's end loses its voice, and so does the end before it (bloed|vat
// blutfAt, zand|zak, op|gaan, post|zegel): the onset clusters zw, vl stay voiced.
void AssimilateVoicing(std::vector<Phone> &phones, size_t begin) {
  size_t n = phones.size();
  auto inRun = [&](size_t k) {
    return IsObstruent(phones[k].phoneme) && phones[k].phoneme != Ph::H;
  };
  auto devoice = [&](size_t from, size_t to) {
    for (size_t k = from; k < to; ++k)
      phones[k].phoneme = Devoiced(phones[k].phoneme);
  };
  for (size_t i = begin; i < n;) {
    if (!inRun(i)) {
      ++i;
      continue;
    }
    size_t end = i;
    size_t lastVoiceless = n;
    bool syllableEndInside = false;
    for (; end < n && inRun(end); ++end) {
      if (!Info(phones[end].phoneme).voiced)
        lastVoiceless = end;
      syllableEndInside = syllableEndInside || (end > i && phones[end].syllableStart);
    }
    Ph last = phones[end - 1].phoneme;
    bool fricative = last == Ph::V || last == Ph::Z || last == Ph::Gh || last == Ph::Zh;
    bool beforeSonorant = end < n && phones[end].syllableStart && !IsVowel(phones[end].phoneme);
    if (end == n || beforeSonorant) {
      devoice(i, end);
    } else if ((last == Ph::B || last == Ph::D) && end == i + 2) { // one obstruent before b, d
      for (size_t k = i; k + 1 < end; ++k)
        phones[k].phoneme = Voiced(phones[k].phoneme);
    } else if (fricative && end > i + 1 && (syllableEndInside || lastVoiceless != n)) {
      devoice(i, end);
    } else if (lastVoiceless != n) {
      devoice(i, lastVoiceless);
    }
    i = end;
  }
}

// n before k or g is said at the velum (denken is already spelled so; kattenklauw, steenkoud).
void AssimilateNasals(std::vector<Phone> &phones, size_t begin) {
  for (size_t i = begin; i + 1 < phones.size(); ++i)
    if (phones[i].phoneme == Ph::N &&
        (phones[i + 1].phoneme == Ph::K || phones[i + 1].phoneme == Ph::G))
      phones[i].phoneme = Ph::Ng;
}

void Assimilate(std::vector<Phone> &phones, size_t begin) {
  Degeminate(phones, begin);
  AssimilateVoicing(phones, begin);
  AssimilateNasals(phones, begin);
  Degeminate(phones, begin);
}

// The syllable of the primary stress in phones, counted from 0; -1 when none is stressed.
int StressedSyllable(const std::vector<Phone> &phones) {
  int syllable = -1;
  for (const Phone &phone : phones) {
    syllable += phone.syllableStart ? 1 : 0;
    if (phone.stress == Stress::Primary)
      return syllable;
  }
  return -1;
}

// The Dutch endings a stem of the lexicon takes as it is, a loan as well as a Dutch word
// (team|s, download|de, blogg|en, gamer|s, deal|tje, stream|end), and their phonemes.
struct StemEnding {
  std::string_view spelling;
  const char *notation;
};
constexpr StemEnding StemEndings[] = {
    {"e", "@"},      {"en", "@"},      {"er", "@r"},     {"ers", "@rs"},     {"es", "@s"},
    {"t", "t"},      {"d", "d"},       {"te", "t@"},     {"ten", "t@"},      {"de", "d@"},
    {"den", "d@"},   {"je", "j@"},     {"jes", "j@s"},   {"tje", "tj@"},     {"tjes", "tj@s"},
    {"pje", "pj@"},  {"pjes", "pj@s"}, {"etje", "@tj@"}, {"etjes", "@tj@s"}, {"end", "@nt"},
    {"ende", "@nd@"}};

const StemEnding *FindStemEnding(std::string_view tail) {
  for (const StemEnding &ending : StemEndings)
    if (ending.spelling == tail)
      return &ending;
  return nullptr;
}

// Appends, unstressed, the phonemes of an ending's notation (only its few letters: @ t d j p r n
// s).
void AppendEndingNotation(std::string_view notation, std::vector<Phone> &out) {
  for (char c : notation) {
    Ph p = c == '@'   ? Ph::Schwa
           : c == 't' ? Ph::T
           : c == 'd' ? Ph::D
           : c == 'j' ? Ph::J
           : c == 'p' ? Ph::P
           : c == 'r' ? Ph::R
           : c == 'n' ? Ph::N
                      : Ph::S;
    out.push_back({p, Stress::None, false});
  }
}

// Appends a lexicon entry's phones with their stress taken off, for a caller that marks it anew.
void AppendUnstressed(const std::vector<Phone> &phones, std::vector<Phone> &out) {
  for (Phone phone : phones) {
    phone.stress = Stress::None;
    out.push_back(phone);
  }
}

// Appends an ending's phonemes after a stem's, which begin at stemBegin, and syllabifies the
// stem with them: a vowel after the stem's consonant makes it an onset, voiced
// where the spelling shows it (download|en 'dAun.lo:.d@). The -en of a part before another
// keeps its n (planet|en|baan), as the rules say it.
void AppendStemEnding(const StemEnding &ending, char stemLetter, bool last, size_t stemBegin,
                      std::vector<Phone> &out) {
  size_t first = out.size();
  AppendEndingNotation(ending.notation, out);
  std::string_view spelling = ending.spelling;
  if (!last && spelling.size() >= 2 && spelling.substr(spelling.size() - 2) == "en")
    out.push_back({Ph::N, Stress::None, false});
  Phone &before = out[first - 1];
  if (IsVowelLetter(spelling[0]) && IsConsonant(before.phoneme) &&
      std::string_view("bdgvz").find(stemLetter) != std::string_view::npos)
    before.phoneme = Voiced(before.phoneme);
  if (out[first].phoneme == before.phoneme) // a t after the stem's t is said once (board|t)
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(first));
  MarkSyllables(out, stemBegin, out.size());
}

// A stem part that the engine's lexicon has with its stress (a loanword inside a compound:
// machine|model), or whose stem it has before a plural -s (post|route|s) or another ending
// (download|de, team|pje): appends its phones, unstressed, and returns its stressed syllable;
// -2 when the lexicon has neither. Unstressed entries (een, de) are weak forms of words alone,
// no parts. An entry says its word alone: with its final n dropped (binnen, not citroen), so
// before another part such a word is left to the rules. Its devoiced last obstruent (speed
// 'spit, road) is the one a member's end has too, voiced before b and d by the assimilation
// (speed|boot 'spid.bo:t).
int AppendLexiconPart(std::string_view part, std::string_view stem, std::string_view base,
                      bool last, std::vector<Phone> &out) {
  std::string_view spelling = part;
  const StemEnding *ending = nullptr;
  if (stem.size() < part.size() && !EngineLexicon(part)) {
    ending = FindStemEnding(part.substr(stem.size()));
    if (part.back() == 's' && stem.size() + 1 == part.size())
      ending = nullptr;
    else if (!ending)
      return -2;
    spelling = !base.empty() && IsVowelLetter(part[stem.size()]) ? base : stem;
    // A short vowel before one consonant is spelled doubled before a vowel (scann|er, chatt|en):
    // scan|er is no form of scan.
    size_t n = spelling.size();
    if (spelling == stem && IsVowelLetter(part[stem.size()]) && n >= 3 &&
        !IsVowelLetter(spelling[n - 1]) && IsVowelLetter(spelling[n - 2]) &&
        !IsVowelLetter(spelling[n - 3]))
      return -2;
  }
  bool plural = spelling != part && !ending;
  char end = spelling.back();
  // Entries of three letters are mostly Dutch words and letters whose parts the rules read
  // better (be|gin, sta|d, jamm|er); a few loans keep their sounds as members (job|dienst,
  // gym|les, fan|club, jet|ski).
  static constexpr std::string_view shortLoans[] = {"job", "gym", "fan", "jet"};
  if (spelling.size() < 3 || (spelling.size() == 3 && !IsOneOf(spelling, shortLoans)))
    return -2;
  const std::vector<Phone> *known = EngineLexicon(spelling);
  if (!known || known->empty())
    return -2;
  // -en said as a schwa (binnen), not a full vowel and its n (citroen).
  bool nDropped = spelling.size() >= 2 && spelling.substr(spelling.size() - 2) == "en" &&
                  known->back().phoneme == Ph::Schwa;
  if ((!last || ending) && nDropped)
    return -2;
  // A silent e of a loan's stem (game, update) or one the ending's e follows (cake|je) is left
  // to the whole forms the lexicon has.
  // The English ay and ow of e: and o: take the ending's vowel after a glide (spray|en
  // 'spre:.j@, show|en 'So:.w@); another vowel before the ending's is left to the whole forms.
  Ph glide = Ph::Schwa;
  if (ending && IsVowel(known->back().phoneme) && IsVowelLetter(ending->spelling[0])) {
    if (end == 'y' && spelling[spelling.size() - 2] == 'a' && known->back().phoneme == Ph::Ee)
      glide = Ph::J;
    else if (end == 'w' && spelling[spelling.size() - 2] == 'o' && known->back().phoneme == Ph::Oo)
      glide = Ph::W;
    else
      return -2;
  }
  if (ending && end == 'e' && IsVowelLetter(ending->spelling[0]))
    return -2;
  const int stressed = StressedSyllable(*known);
  if (stressed < 0)
    return -2;
  size_t first = out.size();
  AppendUnstressed(*known, out);
  if (plural && nDropped) // its n is said before the -s (lantarens, not lantares)
    out.push_back({Ph::N, Stress::None, false});
  if (plural && known->back().phoneme != Ph::S) // a linking s after an s is said once (drugs|s)
    out.push_back({Ph::S, Stress::None, false});
  if (glide != Ph::Schwa)
    out.push_back({glide, Stress::None, false});
  if (ending && out.size() > first)
    AppendStemEnding(*ending, part[stem.size() - 1], last, first, out);
  return stressed;
}

// A word the splitter leaves whole that is a form of a stressed stem the lexicon has: a plural -s
// (bouillon|s, medaillon|s), a Dutch ending after a silent e (game|nde, skate|nde, as gamen and
// gamer are spelled), the diminutive of a stem in an accented -e (clich|eetje, caf|eetje) and -en
// and -e after a doubled consonant. Appends the stem's phones, its primary stress as given, and
// the ending's and returns true; false when the word is no such form.
bool AppendLoanForm(std::string_view word, Stress stress, std::vector<Phone> &out) {
  struct Form {
    std::string_view tail, stemEnd, notation; // the stem is spelled with stemEnd for the tail
  };
  static constexpr Form forms[] = {
      {"s", "", "s"},           {"nde", "", "@nd@"},        {"nd", "", "@nt"},
      {"eetje", "\xE9", "tj@"}, {"eetjes", "\xE9", "tj@s"}, {"eetje", "ee", "tj@"},
      {"eetjes", "ee", "tj@s"}};
  // The stem's phones, the n its -en drops said where asked, the ending's notation, and the
  // stem's stress on its syllable.
  auto appendForm = [&](const std::vector<Phone> &known, bool sayN, std::string_view notation) {
    size_t first = out.size();
    AppendUnstressed(known, out);
    if (sayN)
      out.push_back({Ph::N, Stress::None, false});
    AppendEndingNotation(notation, out);
    MarkSyllables(out, first, out.size());
    MarkSyllableStress(out, first, out.size(), StressedSyllable(known), stress);
    return true;
  };
  // A stem of a short vowel and one consonant doubles it before -en and -e (silhouet|ten,
  // jacquet|ten), voiced where its letter is (web|ben).
  size_t n = word.size();
  for (std::string_view tail : {"en", "e"}) {
    size_t stemLetters = n - tail.size() - 1;
    if (n < tail.size() + 5 || word.substr(stemLetters + 1) != tail ||
        word[stemLetters] != word[stemLetters - 1] || IsVowelLetter(word[stemLetters]) ||
        !IsVowelLetter(word[stemLetters - 2]))
      continue;
    const std::vector<Phone> *known = EngineLexicon(word.substr(0, stemLetters));
    if (!known || known->size() < 2 || StressedSyllable(*known) < 0 ||
        !IsConsonant(known->back().phoneme))
      continue;
    Ph vowel = (*known)[known->size() - 2].phoneme;
    if (vowel != Ph::A && vowel != Ph::E && vowel != Ph::I && vowel != Ph::O && vowel != Ph::Y)
      continue;
    size_t first = out.size();
    AppendUnstressed(*known, out);
    AppendStemEnding(*FindStemEnding(tail), word[stemLetters], true, first, out);
    MarkSyllableStress(out, first, out.size(), StressedSyllable(*known), stress);
    return true;
  }
  // The diminutive -je, -jes of a stem in t the lexicon has keeps its stress (portret|je,
  // vignet|jes, recept|je, filet|je with the t said).
  for (std::string_view tail : {"je", "jes"}) {
    // (not after two vowel letters: twee|tje is no diminutive of tweet)
    const size_t t = n - tail.size() - 1;
    if (n < tail.size() + 5 || !EndsWith(word, tail) || word[t] != 't' ||
        (IsVowelLetter(word[t - 1]) && IsVowelLetter(word[t - 2])))
      continue;
    const std::vector<Phone> *known = EngineLexicon(word.substr(0, n - tail.size()));
    if (!known || known->size() < 2 || StressedSyllable(*known) < 0)
      continue;
    bool saysT = known->back().phoneme == Ph::T;
    if (!saysT && IsConsonant(known->back().phoneme))
      continue;
    return appendForm(*known, false,
                      saysT ? (tail == "je" ? "j@" : "j@s") : (tail == "je" ? "tj@" : "tj@s"));
  }
  // The diminutive -tje, -tjes after a stem the lexicon has in r, l or n keeps its sounds and
  // stress (pincher|tje, dealer|tjes, jingle|tje is no such form: its e is said).
  for (std::string_view tail : {"tje", "tjes"}) {
    if (n < tail.size() + 4 || !EndsWith(word, tail))
      continue;
    std::string_view stem = word.substr(0, n - tail.size());
    char last = stem.back();
    if (last != 'r' && last != 'l' && last != 'n')
      continue;
    const std::vector<Phone> *known = EngineLexicon(stem);
    if (!known || known->size() < 2 || StressedSyllable(*known) < 0)
      continue;
    Ph end = known->back().phoneme;
    if (end != Ph::R && end != Ph::L && end != Ph::N)
      continue;
    return appendForm(*known, false, tail == "tje" ? "tj@" : "tj@s");
  }
  for (const Form &form : forms) {
    if (word.size() <= form.tail.size() || word.substr(word.size() - form.tail.size()) != form.tail)
      continue;
    std::string stem(word.substr(0, word.size() - form.tail.size()));
    stem += form.stemEnd;
    const std::vector<Phone> *known = stem.size() >= 4 ? EngineLexicon(stem) : nullptr;
    if (!known || known->empty() || StressedSyllable(*known) < 0)
      continue;
    Ph lastPhoneme = known->back().phoneme;
    if (form.tail == "s" && lastPhoneme == Ph::S)
      continue;
    // -nde and -nd follow only a silent e (game 'Ge:m), whose place the ending's schwa takes.
    if (form.tail[0] == 'n' && (stem.back() != 'e' || !IsConsonant(lastPhoneme)))
      continue;
    bool nDropped =
        stem.size() >= 2 && stem.substr(stem.size() - 2) == "en" && lastPhoneme == Ph::Schwa;
    // (its n is said before the -s: lantarens)
    return appendForm(*known, form.tail == "s" && nDropped, form.notation);
  }
  return false;
}

// The stressed syllable of a word the engine's lexicon has, -1 when it has none or the word is
// too short to be a stem (een, de).
int LexiconStressedSyllable(std::string_view word) {
  const std::vector<Phone> *known = word.size() >= 4 ? EngineLexicon(word) : nullptr;
  return known ? StressedSyllable(*known) : -1;
}

// The diminutive endings: they leave a known stem's stress where it is. (An inflection's e may
// be part of a stressed ending whose stem is spelled apart: tomat|en, soldat|en.)
bool Diminutive(std::string_view tail) {
  static constexpr std::string_view endings[] = {"je",    "jes", "tje",  "tjes", "etje",
                                                 "etjes", "pje", "pjes", "tjie"};
  return IsOneOf(tail, endings);
}

// Whether a stem of two syllables or more ends in -er or -el after a consonant (zomer, kalver).
bool SchwaSyllableStem(std::string_view stem) {
  size_t n = stem.size();
  if (n < 4 || stem[n - 2] != 'e' || (stem[n - 1] != 'r' && stem[n - 1] != 'l') ||
      IsVowelLetter(stem[n - 3]))
    return false;
  for (size_t i = 0; i + 3 < n; ++i)
    if (IsVowelLetter(stem[i]))
      return true;
  return false;
}

// The inflections of a vowel after a stem: they leave its stress where it is.
bool Inflection(std::string_view tail) {
  static constexpr std::string_view endings[] = {"e", "en", "er", "ers", "ere", "es", "ens"};
  return IsOneOf(tail, endings);
}

// Long pieces (no word has them) are cut where a vowel meets a consonant, so every letter is
// still said by the rules for morphemes.
size_t CutBefore(std::string_view letters, size_t limit) {
  for (size_t i = limit; i > limit / 2; --i)
    if (IsVowelLetter(letters[i - 1]) && !IsVowelLetter(letters[i]))
      return i;
  return limit;
}

// Whether a part is a noun in -erij made on a stem with a short vowel the stems know, its
// consonant doubled before the suffix (viss|erij, bakk|erij, drukk|erij).
bool OwnNounInErij(std::string_view part) {
  size_t end = part.rfind("erij");
  if (end == std::string_view::npos || end < 3 ||
      (part.size() != end + 4 && part.size() != end + 6))
    return false;
  if (part[end - 1] != part[end - 2] || IsVowelLetter(part[end - 1]))
    return false;
  return IsCompoundStem(part.substr(0, end - 1));
}

// Whether a part ends in the suffix -erij, -ernij, -arij (haarklieverij, boekenwurmerij,
// lekkernij, kanselarij): it takes the stress of the whole word, also after a compound. Nouns
// that only end so keep the compound's stress on its first member (winkel|galerij), and so do
// words in -erij that are nouns of their own, made on a known stem (kust|visserij of vis,
// brood|bakkerij of bak): there -erij was not made on the whole compound.
bool EndsWithStressedSuffix(std::string_view part) {
  static constexpr std::string_view nouns[] = {"galerij",   "batterij", "schilderij",
                                               "brouwerij", "rederij",  "boerderij"};
  for (std::string_view noun : nouns)
    if (part.substr(0, noun.size()) == noun)
      return false;
  if (OwnNounInErij(part))
    return false;
  static constexpr std::string_view suffixes[] = {"erij",    "erijen", "ernij",
                                                  "ernijen", "arij",   "arijen"};
  for (std::string_view s : suffixes) {
    // -arij needs one consonant before it only (kansel|arij may be cut as kanse|larij)
    size_t before = s[0] == 'a' ? 1 : 2;
    if (part.size() >= s.size() + before && part.substr(part.size() - s.size()) == s &&
        (s[0] != 'a' || !IsVowelLetter(part[part.size() - s.size() - 1])))
      return true;
  }
  return false;
}

// Whether a part after a particle makes an adverb stressed on it (door|heen, over|eind,
// voor|zeker, door|gaans), not a compound noun stressed on the particle ('voor|deur).
bool AdverbAfterParticle(std::string_view part) {
  static constexpr std::string_view members[] = {"heen", "eind",  "zeker", "gaans", "waar", "dag",
                                                 "op",   "in",    "uit",   "af",    "aan",  "een",
                                                 "al",   "langs", "door",  "over",  "om",   "bij"};
  return IsOneOf(part, members);
}

// Whether a word of these two parts is an adverb stressed on the second: a particle or tegen
// before an adverb (door|heen, voor|zeker, tegen|over), daar, hier, waar and weer before a
// preposition (waar|voor, hier|onder, daar|tegen, weer|om).
bool AdverbOfTwo(std::string_view first, std::string_view second) {
  static constexpr std::string_view pronominal[] = {"daar", "hier", "waar", "weer"};
  static constexpr std::string_view prepositions[] = {"naar",  "tegen", "tussen", "boven",
                                                      "naast", "langs", "zonder", "achter"};
  if (first == "om" && (second == "hoog" || second == "laag")) // om|hoog, om|laag
    return true;
  if (IsSeparableParticle(first) || first == "tegen")
    return AdverbAfterParticle(second);
  return IsOneOf(first, pronominal) &&
         (IsSeparableParticle(second) || IsOneOf(second, prepositions));
}

// Whether a word is daar, hier or waar before an adverb stressed on its last part: one of place
// (daar|binnen, hier|buiten, waar|beneden), or one of two particles or a particle and heen
// (daar|om|heen, waar|tegen|over, hier|van|daan), or bij, na (hier|bij, waar|na).
bool PronominalAdverb(std::string_view first, std::string_view word) {
  static constexpr std::string_view pronominal[] = {"daar", "hier", "waar"};
  static constexpr std::string_view adverbs[] = {
      "binnen",    "buiten",    "beneden",   "bovenop", "omheen",    "doorheen",
      "overheen",  "langsheen", "tegenaan",  "tegenin", "tegenover", "tussendoor",
      "tussenuit", "vandaan",   "achteraan", "bij",     "na",        "onderdoor"};
  return IsOneOf(first, pronominal) && first.data() == word.data() &&
         IsOneOf(word.substr(first.size()), adverbs);
}

// Whether the stem after on- is one syllable, bare or with the e or s of an inflection, or a
// plural's -en: such a word is mostly a noun (on|zin, on|weer, on|ge|luk), stressed on on-. On-
// before a longer adjective (on|zeker, on|draaglijk) or a participle in -t, -d (on|be|dekt)
// leaves the stress on it, and so does a stem that may be cut from ont- (on|teigen is
// ont|eigen).
bool NounAfterOn(std::string_view stem, bool afterPrefix) {
  // a superlative is an adjective's (on|rein|ste)
  if (stem.size() > 4 && stem.substr(stem.size() - 3) == "ste")
    return false;
  bool afterT = stem.size() > 1 && stem[0] == 't' && IsVowelLetter(stem[1]);
  static constexpr std::string_view inflections[] = {"e", "s", "en"};
  for (std::string_view end : inflections)
    if (stem.size() > end.size() + 2 && stem.substr(stem.size() - end.size()) == end &&
        !IsVowelLetter(stem[stem.size() - end.size() - 1])) {
      if (end == "en" && afterT)
        return false;
      stem.remove_suffix(end.size());
      break;
    }
  char last = stem.back();
  return VowelGroups(stem) == 1 && !(afterPrefix && (last == 't' || last == 'd'));
}

// Whether two particles make an adverb stressed on the second that stays one before the rest
// of a word (voor|bij|ganger, op|een|volgend, om|hoog|stekend, voor|op|stellen). Not before
// a noun in -ing made with voor- of "before" (voor|op|leiding, voor|in|schrijving, voor|aan|
// kondiging), nor aan after another (tegen|aan|val), nor tegen but before over, nor on-.
bool CompoundParticle(std::string_view first, std::string_view second, std::string_view word) {
  if (first == "om")
    return second == "hoog" || second == "laag";
  static constexpr std::string_view seconds[] = {"een", "uit", "af", "heen", "bij",   "over",
                                                 "om",  "op",  "in", "door", "langs", "aan"};
  if (!IsOneOf(second, seconds))
    return false;
  if (first == "tegen")
    return second == "over";
  // onder before a noun of passage made with door- is "under" ('onder|door|gang, 'onder|door|rit)
  if (first == "onder" && second == "door") {
    static constexpr std::string_view passages[] = {"gang", "gangen", "rit", "ritten"};
    for (std::string_view noun : passages)
      if (word.size() >= noun.size() + 9 && word.substr(word.size() - noun.size()) == noun)
        return false;
  }
  if (first == "voor" && (second == "op" || second == "in" || second == "aan")) {
    bool noun = word.size() > 3 && (word.substr(word.size() - 3) == "ing" ||
                                    (word.size() > 5 && word.substr(word.size() - 5) == "ingen"));
    return !noun;
  }
  // (on- is a prefix: on|af|hankelijk, on|een|voudig)
  return second != "aan" && first != "on" && IsSeparableParticle(first) && first != second;
}

// Whether a word ends as a learned adjective does (-aal, -eel, -air, -ief, -isch, inflected).
bool LearnedAdjective(std::string_view word) {
  static constexpr std::string_view endings[] = {"aal",  "ale", "eel",  "ele",  "air",
                                                 "aire", "ief", "ieve", "isch", "ische"};
  for (std::string_view end : endings)
    if (word.size() > end.size() + 2 && word.substr(word.size() - end.size()) == end)
      return true;
  return false;
}

// Whether on-, the stem `first` of count, leaves the word's stress to the stem after it: before
// an adjective (on|zeker, on|be|dekt) it does; before a noun it keeps it (on|zin, on|ge|luk),
// also when the noun is a compound's first member (onweer|s|bui, onrust|zaaier), but not before
// a suffix (on|dank|baar) or a particle (on|af|hankelijk). After a prefix it is the stressed
// on- of the noun the verb is made of (ver|on|ge|lukken, ver|on|achtzamen).
template <typename Stem>
bool StressAfterOn(const Stem *stems, size_t first, size_t count, std::string_view word) {
  const std::string_view on = stems[first].spelling, after = stems[first + 1].spelling;
  if (on != "on" || stems[first + 1].syllable < 0 || on.data() != word.data())
    return false;
  bool prefixAfter = after.data() != on.data() + on.size();
  if (count - first == 2)
    return !NounAfterOn(after, prefixAfter);
  static constexpr std::string_view suffixes[] = {"baar",  "bare", "lijk", "heid", "hed",
                                                  "schap", "zaam", "zam",  "loos", "loz"};
  for (std::string_view suffix : suffixes)
    if (stems[count - 1].spelling.substr(0, suffix.size()) == suffix)
      return true;
  // a prefix and -rijk make an adjective (on|be|lang|rijk), where a noun and -rijk keep on- a
  // noun's ('on|kruid|rijk)
  if (prefixAfter && stems[count - 1].spelling.substr(0, 4) == "rijk")
    return true;
  std::string_view member = after;
  bool linked = member.size() > 3 && member.back() == 's';
  if (linked)
    member.remove_suffix(1);
  // (vol is an adjective here: on|vol|dragen; a member in a vowel a piece of one: on|be|vei|ligd;
  // in the particle of on|in|ge|vuld)
  return IsSeparableParticle(member) || member == "vol" || member == "in" ||
         IsVowelLetter(member.back()) || !NounAfterOn(member, prefixAfter && !linked);
}

// Which stem of a compound carries the word's stress: the first, but the one after on-
// (on|bedekt, on|draaglijk), the second of an adverb of two (door|heen, waar|voor) and the last
// of an adjective in -ig or -lijk made of a compound (vier|zijdig, hoog|waardig), or of a word in
// -erij, -arij (haar|klieverij, kansel|arij), as Dutch stresses them.
template <typename Stem>
size_t PrimaryStem(const Stem *stems, size_t count, std::string_view word) {
  size_t first = 0;
  while (first + 1 < count && stems[first].syllable < 0)
    ++first;
  if (count - first < 2)
    return first;
  const Stem &last = stems[count - 1];
  if (EndsWithStressedSuffix(last.spelling) && last.syllable >= 0)
    return count - 1;
  if (count == 2 && AdverbOfTwo(stems[0].spelling, last.spelling) && last.syllable >= 0)
    return count - 1;
  // daar, hier and waar before an adverb of place or of two particles stress its last part
  // (daar|binnen, hier|be|neden, waar|om|heen, daar|tegen|over, hier|van|daan)
  if (count > 1 && first == 0 && last.syllable >= 0 && PronominalAdverb(stems[0].spelling, word))
    return count - 1;
  // -loosheid after a noun of one syllable draws the stress onto loos (werk'loosheid,
  // naam'loosheid, doel'loosheid); after a longer member it stays there ('hulpe|loosheid)
  // (not after a prefix or a schwa: ge'luid|loosheid, 'wette|loosheid)
  if (first == 0 && count == 2 && last.syllable >= 0 &&
      (last.spelling == "loosheid" || last.spelling == "loosheden") &&
      stems[0].spelling.data() == word.data() && VowelGroups(stems[0].spelling) == 1 &&
      last.spelling.data() == stems[0].spelling.data() + stems[0].spelling.size() &&
      word[stems[0].spelling.size() - 1] != 'e')
    return 1;
  // in der, an old dative, makes an adverb stressed on its noun (inder|daad, inder|tijd)
  if (stems[first].spelling == "inder" && stems[first + 1].syllable >= 0)
    return first + 1;
  // om|hoog and om|laag keep their stress as a first member too (om|hoog|stekend), and so do
  // the adverbs of two particles before a verb or a noun made of one (na|bij|komen, in|een|
  // storten, achter|uit|gang, tegen|over|gesteld)
  if (first == 0 && count > 2 && stems[1].syllable >= 0 &&
      CompoundParticle(stems[0].spelling, stems[1].spelling, word))
    return 1;
  // -ig and -lijk, not -achtig (slak|achtig keeps it on slak); with the -s of iets vrij|willigs
  // and of an adverb (tien|jaarlijks).
  static constexpr std::string_view adjectives[] = {
      "ig", "ige", "iger", "igere", "igst", "igste", "igs", "igers", "lijk", "lijke", "lijker",
      "lijkst", "lijkste", "lijkere", "lijks", "lijkse",
      // and the nouns in -heid made of them (lank|moedig|heid), the -ster of vrij|willig|ster
      "igheid", "igheden", "lijkheid", "lijkheden", "igster", "igsters"};
  bool adjective = false;
  char lastLetter = word.back();
  if (lastLetter == 'g' || lastLetter == 'e' || lastLetter == 'r' || lastLetter == 't' ||
      lastLetter == 'k' || lastLetter == 's' || lastLetter == 'd' || lastLetter == 'n')
    for (std::string_view end : adjectives) {
      size_t at = word.size() - end.size();
      // -ig after a consonant: vlieg|tuig and stof|zuig have no -ig
      adjective = adjective || (word.size() > end.size() + 1 && word.substr(at) == end &&
                                (end[0] != 'i' || !IsVowelLetter(word[at - 1])));
    }
  // So does a verb made of such an adjective with a prefix (ver|on|treinigen of on|rein|ig); a
  // particle before one keeps the stress ('aan|kondigen).
  bool prefixBefore = stems[first].spelling.data() != word.data();
  static constexpr std::string_view verbs[] = {"igen", "igd",   "igde",   "igden",
                                               "igt",  "iging", "igingen"};
  for (std::string_view end : verbs) {
    size_t at = word.size() - end.size();
    adjective = adjective || (prefixBefore && word.size() > end.size() + 1 &&
                              word.substr(at) == end && !IsVowelLetter(word[at - 1]));
  }
  // ... and the -igen of such an adjective made a noun after a numeral (de twintig|jarigen)
  static constexpr std::string_view numerals[] = {
      "twee",    "drie",   "vier",     "vijf",     "zes",     "zeven",  "acht",
      "negen",   "tien",   "elf",      "twaalf",   "twintig", "dertig", "veertig",
      "vijftig", "zestig", "zeventig", "negentig", "honderd"};
  if (word.size() > 6 && EndsWith(word, "igen") && IsOneOf(stems[count - 2].spelling, numerals))
    adjective = true;
  // ... and after any first member but a particle: an adjective made a noun (de dienst|plichtigen,
  // bouw|kundigen) or a verb made of one, stressed as it is (eer|biedigen, recht|vaardigen); a
  // particle's verb keeps the particle's stress ('aan|kondigen)
  if (word.size() > 6 && EndsWith(word, "igen") && !IsVowelLetter(word[word.size() - 5]) &&
      !IsSeparableParticle(stems[first].spelling) && stems[first].spelling != "on")
    adjective = true;
  // -erig is made on a word, not a phrase (aansteller|ig, zeur|der|ig): its stress stays.
  static constexpr std::string_view erig[] = {"erig",   "erige",   "eriger", "erigere",
                                              "erigst", "erigste", "erigs"};
  // But a last member of consonants and -erig is a stem's long e before -ig (af|ker|ig of
  // afkeer), made on the phrase; and so is a last member whose stem in -er the stems know
  // (vol|ijver|ig).
  for (std::string_view end : erig)
    if (word.size() > end.size() + 2 && word.substr(word.size() - end.size()) == end &&
        !IsVowelLetter(word[word.size() - end.size() - 1]) && // (not gier|ig)
        (last.spelling.size() <= end.size() ||
         HasVowelLetter(last.spelling.substr(0, last.spelling.size() - end.size()))) &&
        !IsCompoundStem(last.spelling.substr(0, last.spelling.size() - end.size() + 2)))
      adjective = false;
  // An adjective of its own after a noun makes a compound stressed on the noun, as compounds are
  // ('kind|vriendelijk, 'brand|veilig, 'hitte|bestendig, 'licht|gevoelig, e'nergie|zuinig)
  static constexpr std::string_view freeAdjectives[] = {
      "vriendelijk", "veilig",           "bestendig",   "gevoelig",      "zuinig",
      "vijandig",    "schadelijk",       "afhankelijk", "gevaarlijk",    "mogelijk",
      "schuldig",    "verantwoordelijk", "deskundig",   "verpleegkundig"};
  // (and the nouns of them: 'keuze|mogelijkheid, 'eind|verantwoordelijkheid)
  static constexpr std::string_view adjectiveForms[] = {"",    "e",    "er",    "ere", "st",
                                                        "ste", "heid", "heden", "en"};
  // (not after on-, aller- or an adjective that grades it: on|af|'hankelijk, aller|'vriendelijkst,
  // fijn|ge|'voelig)
  static constexpr std::string_view grading[] = {"on", "aller", "fijn", "hoog", "over",
                                                 "al", "dood",  "gods", "quasi"};
  // (before a -heid cut as a part of its own, the adjective is the member before it)
  const bool heidLast = (last.spelling == "heid" || last.spelling == "heden") && count - first >= 2;
  const size_t lastBegin =
      static_cast<size_t>((heidLast ? stems[count - 2] : last).spelling.data() - word.data());
  // (nor after an intensifying member, dood|on|'schuldig, gods|on|'mogelijk; nor in a verb,
  // ver|ont|'schuldig)
  if (!IsOneOf(stems[first].spelling, grading))
    for (std::string_view free : freeAdjectives)
      for (std::string_view form : adjectiveForms) {
        size_t size = free.size() + form.size();
        size_t at = word.size() - size;
        if (adjective && word.size() > size && EndsWith(word, form) &&
            word.substr(at, free.size()) == free && at <= lastBegin && at + 6 >= lastBegin &&
            !(at >= 3 && word.substr(at - 3, 3) == "ont"))
          adjective = false;
      }
  // -vaardigheid after a noun or verb is a skill, a noun compound stressed on its first member
  // ('lees|vaardigheid, 'reken|vaardigheden); only the nouns of the adjectives in -vaardig keep
  // the adjective's stress (recht'vaardigheid, hulp'vaardigheid, slag'vaardigheid)
  static constexpr std::string_view vaardigAdjectives[] = {
      "recht",  "hulp", "dienst",  "licht",  "kunst", "hand", "boet",
      "strijd", "slag", "besluit", "bereid", "offer", "ho",   "zee"};
  for (std::string_view noun : {std::string_view("vaardigheid"), std::string_view("vaardigheden")})
    if (adjective && word.size() > noun.size() + 1 && EndsWith(word, noun)) {
      const std::string_view before = word.substr(0, word.size() - noun.size());
      bool adjectiveMember = false;
      for (std::string_view member : vaardigAdjectives)
        adjectiveMember = adjectiveMember || EndsWith(before, member);
      adjective = adjectiveMember;
    }
  // -matig after a member with the linking s makes a compound of that noun, stressed on it
  // (be'leids|matig, ge'voels|matig, be'drijfs|matige), where after a bare noun it may draw the
  // stress (doel'matig, regel'matig)
  if (adjective && count - first >= 2 && last.spelling.substr(0, 5) == "matig" &&
      last.spelling.data() > word.data() + 3 && last.spelling.data()[-1] == 's' &&
      !IsVowelLetter(last.spelling.data()[-2]))
    adjective = false;
  // -kleurig and -vormig are adjectives of their own after a noun (amber|kleurig, ei|vormig:
  // the colour or shape of amber, of an egg), stressed as compounds on it; after a word of
  // number, amount or shade they make an adjective of a phrase (veel|kleurig, twee|vormig).
  // (so after a compound of nouns: hoef|ijzer|vormig, bloem|kool|vormig)
  if (adjective && count - first >= 2 &&
      (last.spelling.substr(0, 7) == "kleurig" || last.spelling.substr(0, 6) == "vormig")) {
    static constexpr std::string_view phrase[] = {
        "een",  "twee", "drie", "vier",  "vijf",   "zes",  "zeven", "acht", "negen",
        "tien", "veel", "meer", "licht", "donker", "bont", "fel",   "lijk", "eigen"};
    adjective = IsOneOf(stems[first].spelling, phrase);
  }
  // (-heid cut as a part of its own leaves it on the adjective: vrij|willig|heid, eenvoudig|heid)
  size_t adjectiveStem = count - 1;
  if (last.spelling == "heid" || last.spelling == "heden") {
    adjectiveStem = count - 2;
    adjective = adjective && count - first >= 3;
  }
  if (adjective && stems[adjectiveStem].spelling.substr(0, 6) != "achtig" &&
      stems[adjectiveStem].syllable >= 0)
    return adjectiveStem;
  // auto- of "self" before a learned word leaves the stress to it (auto|ritair, auto|bio|grafie,
  // auto|risatie): a member no stem or entry knows, in a learned ending of an abstract noun or
  // an adjective; the auto of "car" is a member before a known one ('auto|fabriek, 'auto|band)
  // or a noun of a person ('auto|monteur)
  static constexpr std::string_view selfEnds[] = {
      "tie", "ties", "air", "aire", "fie", "isch", "ische", "isme", "iteit", "ie\xEBn", "nomie"};
  if (count - first == 2 && stems[first].spelling == "auto" && last.syllable >= 0 &&
      !IsCompoundStem(last.spelling) && !EngineLexicon(last.spelling)) {
    for (std::string_view end : selfEnds)
      if (last.spelling.size() > end.size() + 2 &&
          last.spelling.substr(last.spelling.size() - end.size()) == end)
        return count - 1;
  }
  // inter-, retro- and infra- before a learned adjective leave the stress to it (inter|lokaal,
  // retro|actief, infra|structureel), as before their own (internationaal); nouns and Dutch
  // adjectives keep it ('inter|land, 'retro|trend, 'infra|rood)
  static constexpr std::string_view learnedFirsts[] = {"inter", "retro", "infra"};
  if (IsOneOf(stems[first].spelling, learnedFirsts) && stems[first + 1].syllable >= 0 &&
      LearnedAdjective(word))
    return first + 1;
  // wel before a participle makes an adjective stressed on it (wel|be|kend, wel|ge|steld)
  if (count - first == 2 && stems[first].spelling == "wel" &&
      stems[first + 1].spelling.data() != stems[first].spelling.data() + 3 &&
      stems[first + 1].syllable >= 0)
    return first + 1;
  size_t primary = StressAfterOn(stems, first, count, word) ? first + 1 : first;
  // A verb of a particle it does not separate from (onder|werpen, om|zeilend, ver|onder|stellen,
  // on|aan|vaardbaar): no ge- between.
  const std::string_view particle = stems[primary].spelling;
  if (primary + 1 < count && stems[primary + 1].syllable >= 0 &&
      stems[primary + 1].spelling.data() == particle.data() + particle.size() &&
      InseparableVerb(particle, word.substr(particle.data() + particle.size() - word.data())))
    return primary + 1;
  // ... also where a noun of that verb is a compound's first member (onder|nemings|raad,
  // om|wentelings|as, over|lijdens|akte): the stress of onder'neming stays. A bare stem there is
  // the separable verb's ('over|laad|station).
  if (primary + 2 < count && stems[primary + 1].syllable >= 0 &&
      stems[primary + 1].spelling.data() == particle.data() + particle.size()) {
    std::string_view member = stems[primary + 1].spelling;
    if (member.size() > 4 && member.back() == 's')
      member.remove_suffix(1);
    static constexpr std::string_view nounEnds[] = {"ing", "er", "aar", "heid", "sel", "en"};
    // (before -heid or -baar it is the verb's form: achter|haald|heid, over|zien|baar)
    std::string_view next = stems[primary + 2].spelling;
    bool noun =
        next.substr(0, 4) == "heid" || next.substr(0, 4) == "baar" || next.substr(0, 4) == "bare";
    for (std::string_view end : nounEnds)
      noun = noun || (member.size() > end.size() + 2 && EndsWith(member, end));
    if (noun && InseparableVerb(particle, member))
      return primary + 1;
  }
  // over- and onder- before be- make a verb stressed on its stem too (over|be|last, onder|be|
  // licht, over|be|volkt), not over- of "too" before an adjective of its own ('over|be|leefd)
  const size_t afterParticle = static_cast<size_t>(particle.data() - word.data()) + particle.size();
  static constexpr std::string_view beAdjectives[] = {"leefd", "zorgd", "kend", "schaafd", "gaafd"};
  if ((particle == "over" || particle == "onder") && primary + 1 < count &&
      stems[primary + 1].syllable >= 0 && word.substr(afterParticle, 2) == "be" &&
      stems[primary + 1].spelling.data() == word.data() + afterParticle + 2 &&
      !IsOneOf(stems[primary + 1].spelling, beAdjectives))
    return primary + 1;
  return primary;
}

// The letters of a part of a split word.
std::string_view PartLetters(std::string_view word, const Part &part) {
  return word.substr(part.begin, part.end - part.begin);
}

// Whether the last two parts of a split are one learned verb that a cut has broken: a stem and
// a rest the stems lack shaped as a Latin verb's stressed -eer (-eert, -eerde, -eren) after two
// syllables, or after an i or u and s, z, l or gn (auto|matiseert, centra|liseren,
// tempo|riseerde, accu|muleert are automatiseert, centraliseren, temporiseerde, accumuleert).
// Not after a particle (uit|probeert) or the adjective of a separable verb (dood|concurreren),
// nor where the rest or its stem is known (dag|parkeren, kind|eren), nor a Dutch word in -eer
// after an open syllable (avocado|peer, waarde|leer), nor a plural (papier|en, kinder|en).
// After a Latin prefix (con|signeert, contra|signeert) and where the cut parts the doubled
// consonant of af-, op- (af|filieert, op|poneert) any rest of that shape is the verb's.
bool BrokenLearnedVerb(std::string_view word, const Part (&parts)[MaxParts], size_t count) {
  if (count < 2 || parts[count - 1].kind != PartKind::Stem ||
      parts[count - 2].kind != PartKind::Stem)
    return false;
  const Part &firstPart = parts[count - 2], &lastPart = parts[count - 1];
  std::string_view first = PartLetters(word, firstPart), rest = PartLetters(word, lastPart);
  static constexpr std::string_view latinPrefixes[] = {"con", "contra", "com", "trans", "inter"};
  const bool latinPrefix = IsOneOf(first, latinPrefixes);
  const bool doubled = (first == "af" || first == "op") && first.back() == rest[0];
  // The -beer of Latin and French verbs after -sor, -tur, -om, -am (absor|beert, mastur|beren,
  // bom|beren, plom|beerde, flam|beer, gepro|beerd) is no bear: the Dutch compounds of beer have a
  // noun or verb before it (ijs|beer, pool|beer, brom|beer).
  static constexpr std::string_view beerForms[] = {"beer",    "beert", "beerd",  "beerde",
                                                   "beerden", "beren", "berend", "berende"};
  static constexpr std::string_view beerStems[] = {"bom", "plom", "flam", "pro", "gepro"};
  const std::string_view firstEnd = first.substr(first.size() >= 4 ? first.size() - 3 : 0);
  if (IsOneOf(rest, beerForms) &&
      (firstEnd == "sor" || firstEnd == "tur" || IsOneOf(first, beerStems)))
    return true;
  // A noun the stems know and its doubled last consonant before -eren, -ering are a Latin verb
  // made of that noun (model|leren, adres|seren, debat|teren, kanon|neren, klas|sering are
  // modelleren, adresseren, debatteren, kanonneren, klassering); not after a particle
  // (door|redeneren) or a vowel of two letters, which no doubled consonant follows inside a
  // word (dwaal|leren), but for the French ill (rail|leren, brouil|leren).
  static constexpr std::string_view nounVerbForms[] = {"eren", "erend", "erende", "ering",
                                                       "eringen"};
  if (rest.size() >= 5 && first.size() >= 3 && first.back() == rest[0] && !IsVowelLetter(rest[0]) &&
      IsVowelLetter(first[first.size() - 2]) &&
      (!IsVowelLetter(first[first.size() - 3]) || first.substr(first.size() - 2) == "il") &&
      !IsSeparableParticle(first) && IsOneOf(rest.substr(1), nounVerbForms))
    return true;
  // A cut between an obstruent and the r or l of a Latin verb's -reer, -leer parts the onset
  // of its last syllable (orkest|reert, doub|leren, troeb|leren are orkestreert, doubleren,
  // troebleren); no Dutch word is reer, and leer follows only b so (not kunst|leer, tuig|leer).
  static constexpr std::string_view eerForms[] = {"eer",  "eert",  "eerd",   "eerde", "eerden",
                                                  "eren", "erend", "erende", "ering", "eringen"};
  const bool obstruent = std::string_view("bcdgkpt").find(first.back()) != std::string_view::npos;
  if (rest.size() >= 4 && obstruent && !IsSeparableParticle(first) &&
      (rest[0] == 'r' || (rest[0] == 'l' && first.back() == 'b')) &&
      IsOneOf(rest.substr(1), eerForms))
    return true;
  // The noun in -isering of such a verb too, after a part in a vowel, where the rest begins
  // with a consonant and has at most one syllable before -isering (auto|matisering,
  // centra|lisering, regio|nalisering; not energie|liberalisering, milieu|advisering: a noun
  // in -ering makes compounds).
  for (std::string_view noun : {std::string_view("isering"), std::string_view("iseringen")}) {
    if (EndsWithAfter(rest, noun) && IsVowelLetter(first.back()) && !IsVowelLetter(rest[0]) &&
        !IsSeparableParticle(first) && VowelGroups(rest.substr(0, rest.size() - noun.size())) <= 1)
      return true;
  }
  static constexpr std::string_view forms[] = {"eer", "eert", "eerd", "eerde", "eerden", "eren"};
  for (std::string_view form : forms) {
    if (!EndsWithAfter(rest, form))
      continue;
    std::string_view stem = rest.substr(0, rest.size() - form.size());
    // (a vowel before it only in the hiatus of fili|eert, tru|eert, not in the plural papi|eren)
    bool hiatus = (stem.back() == 'i' && form != "eren" && VowelGroups(stem) >= 2) ||
                  (stem.back() == 'u' && stem.size() >= 3);
    if (IsVowelLetter(stem.back()) && !hiatus)
      return false;
    // (nor after an adjective of a separable verb: dood|concurreren, plat|bombarderen)
    static constexpr std::string_view adjectives[] = {"dood",  "plat", "vast",   "los",   "vrij",
                                                      "kapot", "stuk", "schoon", "droog", "goed"};
    if (IsOneOf(first, adjectives) || (IsSeparableParticle(first) && !doubled))
      return false;
    std::string verb = std::string(stem) + "eer";
    if (!latinPrefix && (IsCompoundStem(verb) || IsCompoundStem(stem)))
      return false;
    // the vowel before the consonants: one letter, not a digraph's (kleed|eren, liederen)
    size_t v = stem.size();
    while (v > 0 && !IsVowelLetter(stem[v - 1]))
      --v;
    if (v == 0 || (v >= 2 && IsVowelLetter(stem[v - 2]) && stem.substr(v - 2, 2) != "iu"))
      return false;
    std::string_view consonants = stem.substr(v);
    if (latinPrefix || doubled || VowelGroups(stem) >= 2)
      return consonants.size() <= 2;
    char vowel = stem[v - 1];
    static constexpr std::string_view latinConsonants[] = {"", "s", "z", "l", "gn"};
    return (vowel == 'i' || vowel == 'u') && IsOneOf(consonants, latinConsonants);
  }
  return false;
}

// Whether a split is a Latin prefix and a learned noun in -tie, -sie: one Latin noun stressed
// before its ending (trans|missie, com|motie, sub|scriptie, per|missie are transmissie, commotie,
// subscriptie, permissie), not a compound of a first member.
bool LatinPrefixAndNoun(std::string_view word, const Part (&parts)[MaxParts], size_t count) {
  if (count != 2 || parts[0].kind != PartKind::Stem || parts[1].kind != PartKind::Stem)
    return false;
  static constexpr std::string_view latinPrefixes[] = {"trans", "com", "con", "sub",
                                                       "per",   "dis", "ob",  "ad"};
  std::string_view first = PartLetters(word, parts[0]), rest = PartLetters(word, parts[1]);
  // (sub- before a noun of three syllables is a prefix of Dutch words: sub|commissie, sub|divisie)
  if (!IsOneOf(first, latinPrefixes) || (first == "sub" && VowelGroups(rest) >= 3))
    return false;
  for (std::string_view noun : {"tie", "ties", "sie", "sies"})
    if (rest.size() >= noun.size() + 2 && EndsWith(rest, noun))
      return true;
  return false;
}

// Whether the last part of a split is a known stem that is here the stressed ending of a
// learned word, after a part that ends in a single vowel: combi|natie, discrimi|natie,
// alter|natie (natie), lumi|neus, kazerne|ment, firma|ment, klokke|nist, predi|kant,
// compe|tent, impo|tent; not cultuur|natie, party|tent, omme|kant, zonne|tent.
bool LearnedEndingAsStem(std::string_view word, const Part (&parts)[MaxParts], size_t count) {
  if (count < 2 || parts[count - 1].kind != PartKind::Stem ||
      parts[count - 2].kind != PartKind::Stem)
    return false;
  std::string_view first = PartLetters(word, parts[count - 2]),
                   rest = PartLetters(word, parts[count - 1]);
  if (first.size() < 3 || IsSeparableParticle(first))
    return false;
  // A part before that begins with a known stem is a compound of its own (sperma|do|natie,
  // ring|vacci|natie, strip|tease|tent), unless only an e and its consonants follow that stem
  // (klass|ement, klokk|enist, kanton|nement) or what follows begins with a vowel or the stem's
  // doubled consonant (vol|umineus, hal|lucinatie), which no member does.
  const bool dutchNoun = rest == "kant" || rest == "kanten" || rest == "tent" || rest == "tenten";
  for (size_t k = first.size() - 1; k >= 3; --k) {
    if (!IsCompoundStem(first.substr(0, k)))
      continue;
    std::string_view after = first.substr(k);
    size_t vowels = 0;
    for (char c : after)
      vowels += IsVowelLetter(c) ? 1 : 0;
    bool noMember = IsVowelLetter(after[0]) ||
                    (after[0] == first[k - 1] && !IsVowelLetter(first[k - 3])); // not bloed|do
    if (dutchNoun || (!noMember && (vowels != 1 || after.back() != 'e' || after.size() > 3)))
      return false;
    break; // the longest stem decides
  }
  struct Ending {
    std::string_view spelling;
    std::string_view vowelsBefore; // the vowels the part before may end in
  };
  static constexpr Ending endings[] = {
      {"natie", "aeiouy"},  {"naties", "aeiouy"}, {"neus", "aeiouy"},   {"neuze", "aeiouy"},
      {"neuzen", "aeiouy"}, {"ment", "aeiouy"},   {"menten", "aeiouy"}, {"nist", "aeiouy"},
      {"nisten", "aeiouy"}, {"kant", "i"},        {"kanten", "i"},      {"tent", "eio"},
      {"tenten", "eio"}};
  char last = BaseLetter(first.back()), before = BaseLetter(first[first.size() - 2]);
  for (const Ending &ending : endings) {
    if (rest != ending.spelling)
      continue;
    // (and -er before natie: alter|natie, conster|natie, hiber|natie)
    if (ending.spelling.substr(0, 4) == "nati" && last == 'r' && before == 'e' &&
        !IsVowelLetter(first[first.size() - 3]))
      return true;
    return ending.vowelsBefore.find(last) != std::string_view::npos && !IsVowelLetter(before);
  }
  return false;
}

// The band of a music group is English (bEnt): after a member that names a kind of music or of
// group (metal|band, meiden|band, begeleidings|band) and before a member of the group or its
// name (band|leider, band|lid, band|naam). A band of cloth or tape, a tyre or a tie is Dutch
// (plak|band, fiets|band, familie|band), and so is band alone.
bool MusicBand(std::string_view letters, const Part *parts, size_t count, size_t p) {
  // (a group's plural is bands: cover|banden are the covers of tyres)
  if (parts[p].kind != PartKind::Stem ||
      letters.substr(parts[p].begin, parts[p].stemEnd - parts[p].begin) != "band" ||
      letters.substr(parts[p].stemEnd, 2) == "en")
    return false;
  // The letters before band, a linking s dropped, end in one of these (hard|rock, heavy|metal,
  // begeleiding|s; not ge|leiding|s|band, the physicist's band).
  static constexpr std::string_view before[] = {
      "metal",  "rock",    "pop",      "punk",      "jazz",        "blues",      "soul",   "funk",
      "folk",   "country", "gospel",   "hiphop",    "disco",       "cover",      "cult",   "party",
      "salsa",  "reggae",  "ska",      "live",      "meiden",      "meisje",     "jongen", "boy",
      "big",    "brass",   "feest",    "hardcore",  "wave",        "grunge",     "indie",  "show",
      "kaseko", "kawina",  "carnaval", "lieveling", "begeleiding", "gelegenheid"};
  std::string_view head = letters.substr(0, parts[p].begin);
  for (std::string_view b : before)
    if (EndsWith(head, b) || (head.size() > b.size() && head.back() == 's' &&
                              EndsWith(head.substr(0, head.size() - 1), b)))
      return true;
  static constexpr std::string_view after[] = {"leider", "leiders", "lid",       "leden",
                                               "naam",   "namen",   "genoot",    "genoten",
                                               "leven",  "foto",    "wedstrijd", "wedstrijden"};
  return p + 1 < count && IsOneOf(PartLetters(letters, parts[p + 1]), after);
}

} // namespace

void Pronouncer::PronouncePiece(std::string_view letters, bool wordEnd, Stress stress,
                                bool lexicons, std::vector<Phone> &out) const {
  if (const std::vector<Phone> *known = lexicons ? EngineLexicon(letters) : nullptr) {
    for (Phone phone : *known) {
      if (phone.stress == Stress::Primary)
        phone.stress = stress;
      out.push_back(phone);
    }
    return;
  }
  if (!HasVowelLetter(letters) || IsSmallAbbreviation(letters)) {
    AppendLetterNames(letters, stress, out);
    return;
  }
  if (letters.size() > MaxMorphemeLetters) {
    size_t cut = CutBefore(letters, MaxMorphemeLetters);
    PronouncePiece(letters.substr(0, cut), false, stress, lexicons, out);
    PronouncePiece(letters.substr(cut), wordEnd, Stress::Secondary, lexicons, out);
    return;
  }

  Part parts[MaxParts];
  size_t count = SplitCompound(letters, parts);
  if (BrokenLearnedVerb(letters, parts, count) || LearnedEndingAsStem(letters, parts, count) ||
      LatinPrefixAndNoun(letters, parts, count)) {
    parts[count - 2].end = parts[count - 1].end;
    parts[count - 2].stemEnd = parts[count - 1].end; // one word: no stem in -er before -en
    parts[count - 2].base = {};
    --count;
  }
  if (lexicons && count == 1 && parts[0].kind != PartKind::Prefix &&
      parts[0].stemEnd == parts[0].end && AppendLoanForm(letters, stress, out))
    return;
  struct Stem {
    size_t begin, end;
    int syllable; // stressed syllable of the part, -1 for none
    std::string_view spelling;
  } stems[MaxParts];
  size_t stemCount = 0;
  for (size_t p = 0; p < count; ++p) {
    std::string_view spelling = PartLetters(letters, parts[p]);
    size_t begin = out.size();
    // A joint before a vowel ends a syllable: a voiced obstruent before it is voiceless.
    if (begin > 0 && IsVowelLetter(spelling[0]) && IsObstruent(out.back().phoneme))
      out.back().phoneme = Devoiced(out.back().phoneme);
    if (parts[p].kind == PartKind::Prefix) {
      Phoneme phonemes[3];
      size_t n = PrefixPhonemes(spelling, phonemes);
      for (size_t k = 0; k < n; ++k)
        out.push_back({phonemes[k], Stress::None, k == 0});
      continue;
    }
    // A plural -s after a stem the lexicon has (experts, concerts) keeps its stress, as a part's.
    bool plural = parts[p].stemEnd + 1 == parts[p].end && spelling.back() == 's';
    std::string_view stemSpelling =
        letters.substr(parts[p].begin, parts[p].stemEnd - parts[p].begin);
    bool ending = stemSpelling.size() < spelling.size() &&
                  FindStemEnding(spelling.substr(stemSpelling.size())) != nullptr;
    int syllable = lexicons && (count > 1 || plural || ending)
                       ? AppendLexiconPart(spelling, stemSpelling, parts[p].base,
                                           wordEnd && p + 1 == count, out)
                       : -2;
    if (syllable == -2) {
      // A known stem before a diminutive keeps its own stress (morgen|tje has no stressed
      // -ent); a stem's doubled last consonant may show one (hotell|etje, the -el of a loan).
      size_t stemLetters = parts[p].stemEnd - parts[p].begin;
      std::string_view tail = spelling.substr(stemLetters);
      bool doubled = stemLetters >= 2 && spelling[stemLetters - 1] == spelling[stemLetters - 2] &&
                     !IsVowelLetter(spelling[stemLetters - 1]);
      std::string_view stressSpelling;
      // So does a verb's stem before its -t (open|t, teken|t, reken|t: no stressed -ent).
      if (!tail.empty() && !doubled && (Diminutive(tail) || tail == "t"))
        stressSpelling = spelling.substr(0, stemLetters);
      // And a known stem in -er, -el before an ending of a schwa or -ing (zomer|en, kalver|en,
      // blader|end, nader|ing): its e is a schwa, no Latin verb's stressed -eren (not the -es of
      // zanger|es).
      static constexpr std::string_view schwaEndings[] = {"e",    "en",    "ens", "end",
                                                          "ende", "enden", "ing", "ingen"};
      // (a loan the lexicon has keeps its own: coör|diner|end)
      if (!doubled && IsOneOf(tail, schwaEndings) && parts[p].base.empty() &&
          SchwaSyllableStem(spelling.substr(0, stemLetters)) &&
          !(lexicons && EngineLexicon(spelling.substr(0, stemLetters))))
        stressSpelling = spelling.substr(0, stemLetters);
      // A stem spelled for the vowel of an inflection keeps its stress (system|en, kastel|en).
      // (not a stem whose prefix is a part of its own: ge|noten of genoot)
      if (!parts[p].base.empty() && parts[p].base[0] == spelling[0] && Inflection(tail) &&
          FindStressedEnding(parts[p].base).position >= 0)
        stressSpelling = parts[p].base;
      // A stem the lexicon has keeps its stress before an inflection (orkest|en, kamer|orkest|en),
      // also where it is spelled for the inflection's vowel (barokk|e, patriott|en).
      std::string_view known = parts[p].base.empty() || parts[p].base[0] != spelling[0]
                                   ? spelling.substr(0, stemLetters)
                                   : parts[p].base;
      // So does a stem the lexicon has whose last obstruent the rules say before the next part
      // (dia'loog|model, ko'lom|s|gewijs).
      int knownStress = lexicons && (Inflection(tail) || tail.empty() || tail == "s")
                            ? LexiconStressedSyllable(known)
                            : -1;
      // ... and a stem in t before the diminutive's -tje that the lexicon has (filet|je)
      if (lexicons && knownStress < 0 && Diminutive(tail) && tail[0] == 't' && !doubled)
        knownStress = LexiconStressedSyllable(spelling.substr(0, stemLetters + 1));
      syllable =
          SpellMorpheme(spelling, wordEnd && p + 1 == count, out, stressSpelling, knownStress);
    }
    if (MusicBand(letters, parts, count, p))
      for (size_t k = begin; k < out.size(); ++k)
        if (out[k].phoneme == Ph::A) {
          out[k].phoneme = Ph::E;
          break;
        }
    stems[stemCount++] = {begin, out.size(), syllable, spelling};
  }
  if (stemCount == 0)
    return;
  size_t primary = PrimaryStem(stems, stemCount, letters);
  if (stems[primary].syllable < 0) { // only schwas (de, te): the first syllable all the same
    MarkSyllableStress(out, stems[0].begin, out.size(), 0, stress);
    return;
  }
  for (size_t k = 0; k < stemCount; ++k)
    if (stems[k].syllable >= 0)
      MarkSyllableStress(out, stems[k].begin, stems[k].end, stems[k].syllable,
                         k == primary ? stress : Stress::Secondary);
}

std::vector<Phone> Pronouncer::Pronounce(std::string_view spelling) const {
  return PronounceWord(spelling, true);
}

std::vector<Phone> Pronouncer::PronounceByRules(std::string_view spelling) const {
  return PronounceWord(spelling, false);
}

std::vector<Phone> Pronouncer::PronounceWord(std::string_view spelling, bool lexicons) const {
  if (user_ && lexicons)
    if (const std::vector<Phone> *own = user_->Find(spelling))
      return *own;

  // Letters only, lower case; hyphens and apostrophes cut the word into pieces.
  char letters[MaxWordLetters];
  size_t cuts[MaxWordLetters + 1];
  bool apostrophe[MaxWordLetters + 1];
  size_t n = 0, pieces = 0;
  bool cutPending = false, apostrophePending = false;
  for (char c : spelling) {
    if (n == MaxWordLetters)
      break;
    if (c == '-' || c == '\'' || c == static_cast<char>(0x92)) {
      cutPending = true;
      apostrophePending = apostrophePending || c != '-';
      continue;
    }
    char lower = LowerLetter(c);
    if (!lower)
      continue;
    if (n == 0 || cutPending) {
      cuts[pieces] = n;
      apostrophe[pieces] = apostrophePending;
      ++pieces;
    }
    cutPending = apostrophePending = false;
    letters[n++] = lower;
  }
  cuts[pieces] = n;
  std::vector<Phone> out;
  if (n == 0)
    return out;
  std::string_view word(letters, n);
  if (const std::vector<Phone> *known = lexicons ? EngineLexicon(word) : nullptr)
    return *known;

  out.reserve(n + 8);
  bool primaryGiven = false;
  for (size_t p = 0; p < pieces; ++p) {
    std::string_view piece = word.substr(cuts[p], cuts[p + 1] - cuts[p]);
    bool last = p + 1 == pieces;
    if (apostrophe[p] && !HasVowelLetter(piece)) {
      if (out.empty()) // 't, 's: a schwa before them
        out.push_back({Ph::Schwa, Stress::None, true});
      AppendConsonants(piece, out);
      continue;
    }
    if (apostrophe[p] && !out.empty()) { // auto's, foto'tje: part of the word before
      SpellMorpheme(piece, last, out);
      continue;
    }
    PronouncePiece(piece, last, primaryGiven ? Stress::Secondary : Stress::Primary, lexicons, out);
    primaryGiven = true;
  }
  Assimilate(out, 0);
  if (out.empty()) // letters the rules say nothing for: their names, or a schwa (ß, þ)
    AppendLetterNames(word, Stress::Primary, out);
  if (out.empty())
    out.push_back({Ph::Schwa, Stress::Primary, true});
  bool stressed = false;
  for (const Phone &phone : out)
    stressed = stressed || phone.stress == Stress::Primary;
  if (!stressed) // 's, 't: the word's one syllable all the same
    MarkSyllableStress(out, 0, out.size(), 0, Stress::Primary);
  return out;
}

void Pronouncer::Pronounce(Phrase &phrase) const {
  for (Word &word : phrase.words)
    word.phones = Pronounce(word.spelling);
  // Across word joints: a lone obstruent voiced before b and d (ik ben), as inside a word, and a
  // fricative voiceless after a voiceless obstruent (het vuur).
  for (size_t w = 0; w + 1 < phrase.words.size(); ++w) {
    Word &left = phrase.words[w];
    Word &right = phrase.words[w + 1];
    if (left.phones.empty() || right.phones.empty() || left.spellOut || right.spellOut)
      continue;
    Phone &end = left.phones.back();
    Phone &start = right.phones.front();
    if (!IsObstruent(end.phoneme) || Info(end.phoneme).voiced || end.phoneme == Ph::H)
      continue;
    size_t size = left.phones.size();
    bool lone = size < 2 || !IsObstruent(left.phones[size - 2].phoneme);
    if ((start.phoneme == Ph::B || start.phoneme == Ph::D) && lone) {
      end.phoneme = Voiced(end.phoneme);
    } else if (start.phoneme == Ph::V || start.phoneme == Ph::Z || start.phoneme == Ph::Gh) {
      start.phoneme = Devoiced(start.phoneme);
    }
  }
}

} // namespace vocanto
