#include "vocanto/core/pronunciation/SpellingRules.h"

#include "vocanto/core/pronunciation/Stress.h"
#include "vocanto/core/pronunciation/Syllables.h"
#include "vocanto/core/pronunciation/WordList.h"

namespace vocanto {

namespace {

using Ph = Phoneme;

// The final -en of a word is said as a schwa alone, as standard Dutch speech does.
constexpr bool DropFinalN = true;

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

} // namespace

bool HasDiaeresis(char c) {
  unsigned char b = Byte(c);
  return b == 0xE4 || b == 0xEB || b == 0xEF || b == 0xF6 || b == 0xFC;
}

namespace {

// A grapheme of the morpheme and what it is said as.
struct Unit {
  enum Kind : uint8_t { Consonant, Vowel } kind = Consonant;
  Ph phonemes[2] = {Ph::Pause, Ph::Pause};
  uint8_t count = 0; // phonemes of a consonant; 1 for a vowel
  char letter = 0;   // a vowel spelled with one letter (a e i o u y): its length is the syllable's
  bool closes = false;        // doubled consonant, ch, ng, x: the vowel before it is short
  bool single = false;        // one consonant letter for one phoneme
  bool accented = false;      // é: a full vowel wherever it stands
  bool light = false;         // two phonemes that leave the vowel before long (na.tsi)
  uint8_t begin = 0, end = 0; // its letters
};

constexpr size_t MaxUnits = MaxMorphemeLetters + 2;

class Morpheme {
public:
  explicit Morpheme(std::string_view letters) : text_(letters) { Split(); }

  int Spell(bool wordEnd, std::string_view stressSpelling, int knownStress,
            std::vector<Phone> &out);

private:
  char At(size_t i) const { return i < text_.size() ? BaseLetter(text_[i]) : '\0'; }
  bool Plain(size_t i) const { return i < text_.size() && !HasDiaeresis(text_[i]); }
  bool VowelAt(size_t i) const { return i < text_.size() && IsVowelLetter(text_[i]); }
  bool ConsonantsOnlyBefore(size_t i) const {
    for (size_t k = 0; k < i; ++k)
      if (VowelAt(k))
        return false;
    return true;
  }
  bool Is(size_t i, std::string_view s) const {
    for (size_t k = 0; k < s.size(); ++k)
      if (At(i + k) != s[k] || (k > 0 && !Plain(i + k)))
        return false;
    return true;
  }

  void Add(Unit unit, size_t begin, size_t end) {
    if (count_ == MaxUnits)
      return;
    unit.begin = static_cast<uint8_t>(begin);
    unit.end = static_cast<uint8_t>(end);
    units_[count_++] = unit;
  }
  void AddVowel(Ph phoneme, size_t begin, size_t end) {
    Unit u;
    u.kind = Unit::Vowel;
    u.phonemes[0] = phoneme;
    u.count = 1;
    Add(u, begin, end);
  }
  void AddLetterVowel(char letter, size_t at) {
    Unit u;
    u.kind = Unit::Vowel;
    u.count = 1;
    u.letter = letter;
    Add(u, at, at + 1);
  }
  void AddConsonant(size_t begin, size_t end, Ph first, Ph second = Ph::Pause,
                    bool closes = false) {
    Unit u;
    u.phonemes[0] = first;
    u.phonemes[1] = second;
    u.count = second == Ph::Pause ? 1 : 2;
    u.closes = closes || u.count == 2;
    u.single = end - begin == 1 && u.count == 1;
    Add(u, begin, end);
  }

  void Split();
  size_t SplitVowel(size_t i);
  size_t SplitConsonant(size_t i);
  bool Closed(size_t nucleus) const;
  bool BeforeObstruentLiquid(size_t nucleus) const;
  Ph VowelOf(size_t unit, int syllable, int syllables, bool closed, bool stressed,
             bool beforeLatinVerb, bool afterStress) const;
  bool SchwaCoda(size_t unit) const;
  bool KeepsSchwaBeforeEnding(size_t u, bool justBefore, const Unit &stressed,
                              std::string_view fromEnding) const;
  // Whether the -er at letter e after an open syllable is a Latin stem's, with a full e
  // (univErsiteit, detErmineren, modErniseren, tubErculose, gouvErnement, enErgie): before m, n,
  // b, t, v, k, before s and i or a, g and i. Not the schwa of a prefix or particle of two
  // syllables (hyp@r|sonisch, sup@r|intendent, ov@r|consumptie), nor of a Dutch member the stems
  // left on the word, whose -er stands before any consonant (vergad@r|faciliteit,
  // woek@r|polis, ijz@r|chloride, ondernem@rs|initiatief).
  bool LatinErAfterOpenSyllable(size_t e) const {
    for (std::string_view prefix : {"hyper", "super", "cyber", "over", "onder", "ander", "wonder"})
      if (e + 2 == prefix.size() && Is(0, prefix))
        return false;
    char next = At(e + 2), after = At(e + 3);
    return std::string_view("mnbtvk").find(next) != std::string_view::npos ||
           (next == 's' && (after == 'i' || after == 'a')) || (next == 'g' && after == 'i');
  }
  // A vowel of one letter in a closed syllable with another vowel after it in the morpheme.
  bool ClosedInside(size_t nucleus) const {
    if (units_[nucleus].letter == 0)
      return false;
    size_t k = nucleus + 1;
    while (k < count_ && units_[k].kind == Unit::Consonant)
      ++k;
    return k < count_ && Closed(nucleus);
  }

  std::string_view text_;
  Unit units_[MaxUnits];
  size_t count_ = 0;
  bool verbT_ = false; // a known stem and the -t of a verb (teken|t): its -ent is a schwa
};

void Morpheme::Split() {
  size_t i = 0;
  while (i < text_.size() && count_ < MaxUnits)
    i = VowelAt(i) && !(At(i) == 'y' && VowelAt(i + 1) && (i == 0 || VowelAt(i - 1)))
            ? SplitVowel(i)
            : SplitConsonant(i);
}

size_t Morpheme::SplitVowel(size_t i) {
  unsigned char b = Byte(text_[i]);
  switch (b) { // accented vowels have a fixed sound
  case 0xE9:   // é: één, or an e that is never a schwa (café, wél)
    if (At(i + 1) == 'e') {
      AddVowel(Ph::Ee, i, i + 2);
      return i + 2;
    }
    AddLetterVowel('e', i);
    units_[count_ - 1].accented = true;
    return i + 1;
  case 0xE8: { // è: the long E: of French loans before one consonant and an e (crème, scène,
               // misère), short elsewhere (hè, appèl)
    size_t next = Is(i + 1, "ch") ? i + 3 : i + 2;
    bool open = !VowelAt(i + 1) && At(next) == 'e';
    AddVowel(open ? Ph::EE : Ph::E, i, i + 1);
    return i + 1;
  }
  case 0xEA:
    AddVowel(Ph::EE, i, i + 1);
    return i + 1;
  case 0xE0:
  case 0xE2:
    AddVowel(Ph::Aa, i, i + 1);
    return i + 1;
  case 0xF4:
    AddVowel(Ph::Oo, i, i + 1);
    return i + 1;
  case 0xFB:
    AddVowel(Ph::Yy, i, i + 1);
    return i + 1;
  case 0xEE:
    AddVowel(Ph::Ii, i, i + 1);
    return i + 1;
  case 0xF6: // the German and Nordic o with an umlaut (not after a vowel, where it is a
             // diaeresis: co�peratie): long 2: when open or before h (fr�bel, f�hn), Y closed
             // (r�ntgen, l�ss)
    if (i == 0 || !VowelAt(i - 1)) {
      if (At(i + 1) == 'h' && !VowelAt(i + 2)) {
        AddVowel(Ph::Eu, i, i + 2);
        return i + 2;
      }
      AddLetterVowel(static_cast<char>(0xF6), i);
      return i + 1;
    }
    break;
  default:
    break;
  }
  // An i before è after a consonant is a glide (première, jardinière, barrière).
  if (At(i) == 'i' && i + 1 < text_.size() && Byte(text_[i + 1]) == 0xE8 && i > 0 &&
      !VowelAt(i - 1)) {
    AddConsonant(i, i + 1, Ph::J);
    return i + 1;
  }
  // Trigraphs and digraphs; a letter with a diaeresis may begin one but not continue it.
  if (Is(i, "eau")) {
    AddVowel(Ph::Oo, i, i + 3);
    return i + 3;
  }
  if (Is(i, "ieu") && At(i + 3) == 'w') {
    AddVowel(Ph::Ii, i, i + 3);
    return i + 3;
  }
  if (Is(i, "ieu")) { // serieus, milieu: i, then eu
    AddLetterVowel('i', i);
    return i + 1;
  }
  // -eum of Latin words: e and u apart (lyceum, museum, jubileum).
  if (Is(i, "eum") && (i + 3 == text_.size() || (i + 4 == text_.size() && At(i + 3) == 's'))) {
    AddLetterVowel('e', i);
    return i + 1;
  }
  // The English -ey at a word's end: i (hockey, jockey, volleys).
  if (Is(i, "ey") && i > 1 && !VowelAt(i - 1) &&
      (i + 2 == text_.size() || Is(i + 2, "s") || Is(i + 2, "tje"))) {
    AddVowel(Ph::Ii, i, i + 2);
    return i + 2;
  }
  // The French oi before r and s: w and a (accessoire, repertoire, framboise).
  if (Is(i, "oi") && Plain(i + 1) && i > 0 && !VowelAt(i - 1) &&
      (Is(i + 2, "r") || Is(i + 2, "se"))) {
    AddConsonant(i, i + 1, Ph::W);
    AddVowel(Ph::Aa, i + 1, i + 2);
    return i + 2;
  }
  if (Is(i, "air")) { // populair, militair
    AddVowel(Ph::EE, i, i + 2);
    return i + 2;
  }
  if (Is(i, "eeu") && At(i + 3) == 'w') {
    AddVowel(Ph::Ee, i, i + 3);
    return i + 3;
  }
  struct Glided {
    const char *spelling;
    Ph vowel;
  };
  static constexpr Glided glided[] = {{"aai", Ph::Aa}, {"ooi", Ph::Oo}, {"oei", Ph::Uu}};
  for (const Glided &g : glided)
    if (Is(i, g.spelling)) {
      AddVowel(g.vowel, i, i + 2);
      AddConsonant(i + 2, i + 3, Ph::J);
      return i + 3;
    }
  if (Is(i, "ouw") || Is(i, "auw")) {
    AddVowel(Ph::Au, i, i + 3);
    return i + 3; // vrouwen: no w of its own before the vowel
  }
  // English spellings Dutch has not: igh before t or at the end is Aj (flight, high), a before
  // tch E (batch), ay not before a vowel e: (replay, airplay), ow at the end and before l o:
  // (slow, bowling), before n or d at the end of a syllable Au (clown, crowd).
  // ... and so is a y after the consonants of a morpheme that has no other vowel (fly, dry, sky,
  // spy, bye): a Greek y is an i before or after more (hyper, dryade, xylofoon).
  if (At(i) == 'y' && i > 0 && ConsonantsOnlyBefore(i) &&
      (i + 1 == text_.size() || text_.substr(i + 1) == "e" || text_.substr(i + 1) == "es")) {
    AddVowel(Ph::A, i, i + 1);
    AddConsonant(i, i + 1, Ph::J);
    return i + 1 + (i + 1 < text_.size() ? 1 : 0);
  }
  if (Is(i, "igh") && (At(i + 3) == 't' || i + 3 == text_.size())) {
    AddVowel(Ph::A, i, i + 1);
    AddConsonant(i + 1, i + 3, Ph::J);
    return i + 3;
  }
  // ... and ea before the last consonants of a morpheme i (beat, cheap, sneak): the Dutch ea is
  // two vowels before a syllable (theater, ideaal); not before r or d (gear, head), nor after
  // the prefixes be- and ge- before a stem in a (be|amt, ge|acht)
  bool prefixBefore = i == 1 && (At(0) == 'b' || At(0) == 'g');
  if (Is(i, "ea") && Plain(i + 1) && i > 0 && !prefixBefore && !VowelAt(i + 2) &&
      At(i + 2) != 'r' && At(i + 2) != 'd' && At(i + 2) != 'h') {
    size_t k = i + 2;
    while (k < text_.size() && !VowelAt(k))
      ++k;
    bool last = k == text_.size() && k > i + 2 && k - (i + 2) <= 2;
    // ... also before a Dutch ending of the loan's forms after one k, m, n or s (streak|en,
    // clean|er, cream|er, speak|ing, pleas|en); the Latin ea of two vowels has other consonants
    // before such endings (are|al|en, laure|at|en, me|ander, se|ance, cine|ast|en)
    static constexpr std::string_view endings[] = {"en",   "er",    "ers", "e",    "ing",
                                                   "ings", "ingen", "end", "ende", "t",
                                                   "te",   "ten",   "de",  "den"};
    char consonant = At(i + 2);
    bool beforeEnding =
        k == i + 3 &&
        (consonant == 'k' || consonant == 'm' || consonant == 'n' || consonant == 's') &&
        IsOneOf(text_.substr(k), endings);
    if (last || beforeEnding) {
      AddVowel(Ph::Ii, i, i + 2);
      return i + 2;
    }
  }
  if (Is(i, "atch") && !(i > 0 && At(i - 1) == 'w')) { // the E of match and batch, not of watch
    AddVowel(Ph::E, i, i + 1);
    return i + 1;
  }
  // ... and the E of an a before ck, which Dutch does not spell (back, hacker, track, snack)
  if (Is(i, "ack")) {
    AddVowel(Ph::E, i, i + 1);
    return i + 1;
  }
  if (Is(i, "ay") && Plain(i + 1) && !VowelAt(i + 2)) {
    AddVowel(Ph::Ee, i, i + 2);
    return i + 2;
  }
  if (Is(i, "ow") && i > 0 && !VowelAt(i - 1)) {
    size_t after = i + 2;
    bool end = after == text_.size() || (after + 1 == text_.size() && At(after) == 's');
    if (end || At(after) == 'l') {
      AddVowel(Ph::Oo, i, i + 2);
      return i + 2;
    }
    if ((At(after) == 'n' || At(after) == 'd') && !VowelAt(after + 1)) {
      AddVowel(Ph::Au, i, i + 2);
      return i + 2;
    }
  }
  // The French ill after a and ou before a vowel is one j (faillissement, medaille, bouillon,
  // patrouille, fouilleren).
  if (Is(i, "aill") && VowelAt(i + 4)) {
    AddVowel(Ph::A, i, i + 1);
    AddConsonant(i + 1, i + 4, Ph::J);
    return i + 4;
  }
  if (Is(i, "ouill") && VowelAt(i + 5)) {
    AddVowel(Ph::Uu, i, i + 2);
    AddConsonant(i + 2, i + 5, Ph::J);
    return i + 5;
  }
  // The French -ait at the end is E: and its t silent (forfait, parfait, portrait); aai|t is
  // Dutch (draait).
  if (Is(i, "ait") && Plain(i + 1) && !(i > 0 && At(i - 1) == 'a') &&
      (i + 3 == text_.size() || (i + 4 == text_.size() && At(i + 3) == 's'))) {
    AddVowel(Ph::EE, i, i + 3);
    return i + 3;
  }
  if (Is(i, "ail") && !VowelAt(i + 3)) { // detail, email: a j
    AddVowel(Ph::A, i, i + 1);
    AddConsonant(i + 1, i + 2, Ph::J);
    return i + 2;
  }
  // ai of loans: before n the English vowel (trainer, container), else a j after a (mais,
  // chai, daiquiri); a diaeresis keeps two vowels (naïef).
  if (Is(i, "ai") && Plain(i + 1) && !VowelAt(i + 2)) {
    // Before one consonant and a vowel: the French E: before s and t (malaise, apaiseren,
    // raisonneur, retraite, defaitist; its s a z), the English e: before l, m and d (mailing,
    // trailer, claimant, raider); the German kaiser and the Dutch mais of maisakker keep Aj, and
    // so do the English raiser, raising.
    bool vowelAfter = VowelAt(i + 3) && Plain(i + 3);
    bool ownAj =
        (i == 1 && (Is(0, "mais") || Is(0, "kais") || Is(0, "dais")) && !Is(0, "maison")) ||
        (At(i - 1) == 'r' && (text_.substr(i + 2) == "ser" || text_.substr(i + 2) == "sers" ||
                              text_.substr(i + 2, 4) == "sing"));
    if (vowelAfter && !ownAj && (At(i + 2) == 's' || At(i + 2) == 't') && i > 0) {
      AddVowel(Ph::EE, i, i + 2);
      if (At(i + 2) == 's') {
        AddConsonant(i + 2, i + 3, Ph::Z);
        return i + 3;
      }
      return i + 2;
    }
    if (vowelAfter && !ownAj && (At(i + 2) == 'l' || At(i + 2) == 'm' || At(i + 2) == 'd') &&
        i > 0 && !(i >= 3 && Is(i - 3, "detail"))) {
      AddVowel(Ph::Ee, i, i + 2);
      return i + 2;
    }
    if (At(i + 2) == 'n') {
      AddVowel(Ph::Ee, i, i + 2);
      return i + 2;
    }
    AddVowel(Ph::A, i, i + 1);
    AddConsonant(i + 1, i + 2, Ph::J);
    return i + 2;
  }
  // The ou of French loans before r and before et, er is u (tour, rigoureus, gourmet, pirouette,
  // silhouet, desavoueren): Dutch spells its own ou before neither (koud, hout, kous, jouen;
  // trouwen has ouw).
  if (Is(i, "ou") && Plain(i + 1) &&
      (At(i + 2) == 'r' || (At(i + 2) == 'e' && (At(i + 3) == 't' || At(i + 3) == 'r')))) {
    AddVowel(Ph::Uu, i, i + 2);
    return i + 2;
  }
  // ... and so is the ou before p, l, v, c, g, b, q or ss and a vowel (coupon, poule, boulevard,
  // souvenir, couvert, bougie, cassoulet, mousse): Dutch has its ou before d, t, s (houden,
  // fouten, kousen); an ou that begins the morpheme is the Dutch one (ou|bollig), and so are
  // hou and kou before another stem (hou|vast, kou|gevat), and the English foul is Au.
  bool dutchOu =
      (i == 1 && (Is(0, "houv") || Is(0, "kouv") || Is(0, "koug"))) || Is(i - 1, "fouling");
  if (Is(i, "ou") && Plain(i + 1) && i > 0 && !dutchOu) {
    char c = At(i + 2);
    bool frenchConsonant =
        c == 'p' || c == 'l' || c == 'v' || c == 'c' || c == 'g' || c == 'b' || c == 'q';
    size_t vowel = Is(i + 2, "ss") ? i + 4 : i + 3;
    if ((frenchConsonant || Is(i + 2, "ss")) && VowelAt(vowel) && Plain(vowel)) {
      AddVowel(Ph::Uu, i, i + 2);
      return i + 2;
    }
  }
  // Dutch spells a long o before one consonant and a vowel with one o (bomen, boten): oo there
  // is the English u of a loan before its Dutch ending (boom|er, boot|en, croon|er, cook|er).
  // (only before such an ending at the morpheme's end and not after d: a Dutch member before
  // the next is no such form, woon|erf, nood|enting)
  static constexpr std::string_view ooEndings[] = {"en",   "er",  "ers",  "end",
                                                   "ende", "ing", "ings", "ingen"};
  if (Is(i, "oo") && Plain(i + 1) && i + 3 < text_.size() && !VowelAt(i + 2) && At(i + 2) != 'r' &&
      At(i + 2) != 'j' && At(i + 2) != 'w' && At(i + 2) != 'h' && At(i + 2) != 'd' &&
      IsOneOf(text_.substr(i + 3), ooEndings)) {
    AddVowel(Ph::Uu, i, i + 2);
    return i + 2;
  }
  if (Is(i, "iee")) { // dieet, ingenieer: i, then ee
    AddLetterVowel('i', i);
    return i + 1;
  }
  struct Digraph {
    const char *spelling;
    Ph vowel;
  };
  static constexpr Digraph digraphs[] = {
      {"aa", Ph::Aa}, {"ee", Ph::Ee}, {"oo", Ph::Oo}, {"uu", Ph::Yy}, {"ie", Ph::Ii},
      {"oe", Ph::Uu}, {"eu", Ph::Eu}, {"ui", Ph::Ui}, {"ij", Ph::Ei}, {"ei", Ph::Ei},
      {"ou", Ph::Au}, {"au", Ph::Au}, {"ey", Ph::Ei}, {"uy", Ph::Ui}};
  for (const Digraph &d : digraphs)
    if (Is(i, d.spelling)) {
      AddVowel(d.vowel, i, i + 2);
      return i + 2;
    }
  if (At(i) == 'u' && At(i + 1) == 'w') { // uw: duwen, ruw
    AddVowel(Ph::Yy, i, i + 1);
    return i + 1;
  }
  char letter = At(i);
  AddLetterVowel(letter == 'y' ? 'i' : letter, i);
  return i + 1;
}

size_t Morpheme::SplitConsonant(size_t i) {
  char c = At(i);
  char next = At(i + 1);
  auto frontVowelAt = [&](size_t k) {
    char v = At(k);
    return v == 'e' || v == 'i' || v == 'y';
  };
  if (Is(i, "sch")) {
    // -isch, -ische: the ch is silent; sch before a vowel is s + x.
    bool silent = (!VowelAt(i + 3) && At(i + 3) != 'r') ||
                  (i > 0 && At(i - 1) == 'i' && At(i + 3) == 'e' &&
                   (i + 4 == text_.size() || Is(i + 4, "n") || Is(i + 4, "r")));
    // At a morpheme's start before l, m, n it is the German sch of a loan (schnabbelen,
    // schmink): no Dutch onset has s + x before a consonant but r.
    char after = At(i + 3);
    if (i == 0 && (after == 'l' || after == 'm' || after == 'n'))
      AddConsonant(i, i + 3, Ph::Sh);
    else if (silent)
      AddConsonant(i, i + 3, Ph::S);
    else
      AddConsonant(i, i + 3, Ph::S, Ph::X);
    return i + 3;
  }
  struct Pair {
    const char *spelling;
    Ph first, second;
    bool closes;
  };
  static constexpr Pair pairs[] = {{"ch", Ph::X, Ph::Pause, true},  {"ng", Ph::Ng, Ph::Pause, true},
                                   {"th", Ph::T, Ph::Pause, false}, {"sj", Ph::Sh, Ph::Pause, true},
                                   {"ck", Ph::K, Ph::Pause, true},  {"qu", Ph::K, Ph::W, true},
                                   {"dt", Ph::T, Ph::Pause, true}};
  // The French qu is k: before the -eer of a verb (choqueren, attaqueren, calqueren) and
  // before the French endings -e, -et, -ette, -eur, -in, -is (boutique, croquet, etiquette,
  // liqueur, mannequin, marquis); the Latin qu is kw (frequent, consequentie, aquarium).
  if (Is(i, "qu") && i > 0) {
    std::string_view after = text_.substr(i + 2);
    // A final -que after a, i, o (and an, al) is a k closing the stressed last syllable, its e
    // silent: plaque plAk, clique klik with the tense i of -iek, epoque e:.pOk, petanque.
    if ((after == "e" || after == "es") && i >= 2 && count_ > 0) {
      size_t v = VowelAt(i - 1) ? i - 1 : i - 2;
      char vowel = At(v);
      bool single = v == 0 || !VowelAt(v - 1);
      if (single && (v == i - 1 || At(i - 1) == 'n' || At(i - 1) == 'l') &&
          (vowel == 'a' || vowel == 'i' || vowel == 'o') &&
          units_[count_ - (v == i - 1 ? 1 : 2)].kind == Unit::Vowel) {
        Unit &nucleus = units_[count_ - (v == i - 1 ? 1 : 2)];
        if (vowel == 'i') {
          nucleus.letter = 0;
          nucleus.phonemes[0] = Ph::Ii;
        }
        AddConsonant(i, i + 3, Ph::K);
        return i + 3;
      }
    }
    static constexpr std::string_view frenchEnds[] = {"e",     "es",   "et",    "ets",   "etje",
                                                      "etjes", "ette", "ettes", "eur",   "eurs",
                                                      "in",    "ins",  "is",    "eetje", "eetjes"};
    if (after.substr(0, 3) == "eer" || after.substr(0, 4) == "eren" || IsOneOf(after, frenchEnds)) {
      AddConsonant(i, i + 2, Ph::K);
      return i + 2;
    }
  }
  // ph and sh begin a morpheme (physica, show); inside one they are p|h, s|h (kaphamer,
  // volkswijsheden), but a final sh or sh before a final t is one sound (rush, gepusht).
  if (Is(i, "sh") && i > 0) {
    const std::string_view after = text_.substr(i + 2);
    if (after.empty() || after == "t" || after == "te") {
      AddConsonant(i, i + 2, Ph::Sh);
      return i + 2;
    }
  }
  if (i == 0 || (c == 'p' && (At(i - 1) == 's' || At(i - 1) == 'm'))) {
    if (Is(i, "ph") || Is(i, "sh")) {
      AddConsonant(i, i + 2, c == 'p' ? Ph::F : Ph::Sh);
      return i + 2;
    }
  }
  // A t before the suffix -heid, -heden is no th (juist|heden, echt|heid).
  if (Is(i, "th") && i > 0 && (text_.substr(i + 1) == "heid" || text_.substr(i + 1) == "heden")) {
    AddConsonant(i, i + 1, Ph::T);
    return i + 1;
  }
  // ng before r or l inside a morpheme is n and g, both said (ingrediënt, gangreen, jongleur):
  // a Dutch ng stands before a vowel or ends a syllable. Not the -ing of a member before the
  // next (pakking|ring).
  if (Is(i, "ng") && i > 0 && (At(i + 2) == 'r' || At(i + 2) == 'l') && VowelAt(i + 3) &&
      (i == 1 || At(i - 1) != 'i')) {
    AddConsonant(i, i + 2, Ph::Ng, Ph::Gh, true);
    return i + 2;
  }
  // The diminutive -sje keeps its s and j (huisje, meisje); sj elsewhere is one sound (sjaal).
  if (Is(i, "sj") && i > 0 && (Is(i + 2, "e") || Is(i + 2, "es")) &&
      (i + 3 == text_.size() || (i + 4 == text_.size() && At(i + 3) == 's'))) {
    AddConsonant(i, i + 1, Ph::S);
    AddConsonant(i + 1, i + 2, Ph::J);
    return i + 2;
  }
  // The Greek ch of christ- is k (christenen, christendom, christin); other Greek ch's are x
  // (chronisch, chroom).
  if (i == 0 && Is(i, "christ")) {
    AddConsonant(i, i + 2, Ph::K);
    return i + 2;
  }
  // The French gn after a vowel is nj before the last syllables of a loan: -gne (cologne,
  // bourgogne, consigne), -gnon, -gnac (cognac), -gnie (compagnie), -gnement (alignement);
  // the Latin and Greek gn is x and n (diagnose, digniteit, magnetisch, ignoreren, benigne).
  if (Is(i, "gn") && i > 0 && VowelAt(i - 1) && !Is(0, "benign") && !Is(0, "nign") &&
      !Is(0, "malign")) {
    std::string_view after = text_.substr(i + 2);
    static constexpr std::string_view frenchEnds[] = {"e",   "es", "en",  "on",    "ons",    "ac",
                                                      "acs", "ie", "ies", "ement", "ementen"};
    if (IsOneOf(after, frenchEnds)) {
      AddConsonant(i, i + 2, Ph::N, Ph::J, true);
      return i + 2;
    }
  }
  // A morpheme's ch before a vowel is French S (chauffeur, champagne, chocolade, chirurg,
  // cheviot), or English tS (challenge, chatten, choken); the Greek and Hebrew ones keep x
  // (chaos, charisma, chemie, cholera, chorus, chiropractor, chassidisch).
  if (i == 0 && Is(i, "ch") && VowelAt(2)) {
    static constexpr std::string_view greek[] = {
        "chao",  "charis", "chart",  "charact", "chalc",   "chem",    "cher",  "chol",  "chor",
        "chiro", "chia",   "chy",    "chim",    "chassid", "chassie", "chaat", "chate", "chanoe",
        "choch", "chutz",  "chuppa", "chaz",    "cheid",   "chij",    "chikw", "choep", "chanism"};
    static constexpr std::string_view english[] = {
        "chall", "chatt", "chatb", "chata", "chatr", "chop",  "chok",  "chest",
        "chutn", "chih",  "cheer", "chees", "chick", "chuck", "check", "cheat",
        "cheek", "chief", "choic", "chakr", "chado", "chacha"};
    auto startsWithOneOf = [&](const auto &list) {
      for (std::string_view start : list)
        if (text_.substr(0, start.size()) == start)
          return true;
      return false;
    };
    bool greekWord = text_ == "chi" || (startsWithOneOf(greek) && !Is(0, "chirurg") &&
                                        !Is(0, "chemisie") && !Is(0, "chimp") && !Is(0, "chimer"));
    if (startsWithOneOf(english) || text_ == "chat" || text_ == "chats" || text_ == "chai") {
      AddConsonant(i, i + 2, Ph::T, Ph::Sh);
      return i + 2;
    }
    if (!greekWord) {
      AddConsonant(i, i + 2, Ph::Sh);
      return i + 2;
    }
  }
  // The English tch is tS, closing the syllable before it (sketch, pitchen, stretch).
  if (Is(i, "tch")) {
    AddConsonant(i, i + 3, Ph::T, Ph::Sh, true);
    return i + 3;
  }
  // ch of French words: branche, douche, machine, and before the -eer of a verb (marcheren,
  // toucheert).
  if (Is(i, "ch") && i > 0 &&
      ((Is(i + 2, "e") && (i + 3 == text_.size() || (i + 4 == text_.size() && At(i + 3) == 's'))) ||
       Is(i + 2, "ine") || Is(i + 2, "eer") || Is(i + 2, "ere"))) {
    AddConsonant(i, i + 2, Ph::Sh);
    return i + 2;
  }
  for (const Pair &p : pairs)
    if (Is(i, p.spelling)) {
      // The ch of a Greek word after y leaves its syllable open (psy.cho.se, psy.che): a Dutch ch
      // follows a short vowel (lachen), but y is never Dutch.
      bool greek = p.spelling == std::string_view("ch") && i > 0 && At(i - 1) == 'y';
      AddConsonant(i, i + 2, p.first, p.second, p.closes && !greek);
      return i + 2;
    }
  if (c == 'c' && next == 'c') { // accent: k + s; else one k
    if (frontVowelAt(i + 2))
      AddConsonant(i, i + 2, Ph::K, Ph::S);
    else
      AddConsonant(i, i + 2, Ph::K, Ph::Pause, true);
    return i + 2;
  }
  // -age of French words: a zh (garage, etage), after a syllable of their own.
  if (c == 'g' && i >= 2 && At(i - 1) == 'a' && (Is(i + 1, "e") || Is(i + 1, "es")) &&
      (i + 2 == text_.size() || (i + 3 == text_.size() && At(i + 2) == 's'))) {
    bool vowelBefore = false;
    for (size_t k = 0; k + 1 < i; ++k)
      vowelBefore = vowelBefore || VowelAt(k);
    if (vowelBefore) {
      AddConsonant(i, i + 1, Ph::Zh);
      return i + 1;
    }
  }
  // The gn of the French verbs in -signeren is nj, the i before it open (consigneren,
  // designeren, resigneren: si.nje:).
  if (c == 'g' && next == 'n' && i >= 2 && At(i - 1) == 'i' && At(i - 2) == 's' &&
      (Is(i + 2, "eer") || Is(i + 2, "ere"))) {
    AddConsonant(i, i + 2, Ph::N, Ph::J);
    units_[count_ - 1].closes = false;
    units_[count_ - 1].light = true;
    return i + 2;
  }
  // The g between an è and an e of French words is a zh too (cortège, manège, solfège).
  if (c == 'g' && i >= 1 && Byte(text_[i - 1]) == 0xE8 && At(i + 1) == 'e') {
    AddConsonant(i, i + 1, Ph::Zh);
    return i + 1;
  }
  // si before on (not a final -sion) or oe after a consonant: sj, the i silent (professioneel,
  // pensioen, dimensionaal); ssi closes the vowel before it.
  if (c == 's' && i > 0 && (next == 's' || !VowelAt(i - 1))) {
    size_t at = next == 's' ? i + 2 : i + 1;
    bool sion =
        Is(at, "i") && Plain(at) &&
        ((Is(at + 1, "on") && at + 3 < text_.size() && !Is(at + 3, "s")) || Is(at + 1, "oe"));
    if (sion) {
      AddConsonant(i, at + 1, Ph::Sh, Ph::Pause, next == 's');
      return at + 1;
    }
  }
  // ci before a vowel after a vowel or n: sj, the i silent (officieel, speciaal, efficiënt,
  // provinciaal); not the ie of -cie, -cier (officier).
  bool cieVowel = At(i + 2) == 'e' && (VowelAt(i + 3) || HasDiaeresis(text_[i + 2]));
  if (c == 'c' && i > 0 && (VowelAt(i - 1) || At(i - 1) == 'n') && At(i + 1) == 'i' &&
      VowelAt(i + 2) && (!Is(i + 1, "ie") || cieVowel)) {
    AddConsonant(i, i + 2, Ph::Sh);
    return i + 2;
  }
  // -tie: ts after a vowel or n (natie, vakantie), s after another consonant (actie), t after
  // s (kwestie).
  // A consonant after -tie that begins no ending of its own begins the next part of a compound
  // (migratie|debat, actie|groep), unlike -tiek, -tier, -tien, -tief, -tieve, -tiest.
  auto afterTie = [&](size_t k) {
    if (k == text_.size())
      return true;
    char a = At(k);
    return (a == 's' && At(k + 1) != 't') || a == 'b' || a == 'd' || a == 'g' || a == 'h' ||
           a == 'm' || a == 'p' || a == 'w' || a == 'z';
  };
  // (and the plural -tiën of those that keep it: actiën, gratiën)
  bool tiePlural = Is(i + 1, "i") && At(i + 2) == 'e' && HasDiaeresis(text_[i + 2]) &&
                   text_.substr(i + 3) == "n";
  if (c == 't' && i > 0 && (Is(i + 1, "ie") || tiePlural) && !VowelAt(i + 3) &&
      (afterTie(i + 3) || tiePlural) && At(i - 1) != 's' && At(i - 1) != 't') {
    if (VowelAt(i - 1) || At(i - 1) == 'n') {
      AddConsonant(i, i + 1, Ph::T, Ph::S);
      units_[count_ - 1].closes = false; // na.tsi: the vowel before stays long
      units_[count_ - 1].light = true;
    } else
      AddConsonant(i, i + 1, Ph::S);
    return i + 1;
  }
  // ti before a, o, u or the e of -eel (also spelled -iële) is said so too (justitiabel,
  // initiatief, ratio, functioneel, essentieel, essentiële), but not in anti- (antiautoritair),
  // after s or t (Christiaan) or in a final -tion (station).
  bool tiVowel =
      Is(i + 1, "i") && Plain(i + 1) && VowelAt(i + 2) &&
      (At(i + 2) == 'a' || At(i + 2) == 'o' || At(i + 2) == 'u' || Is(i + 2, "eel") ||
       Is(i + 2, "eu") || (HasDiaeresis(text_[i + 2]) && (Is(i + 3, "nt") || Is(i + 3, "l")))) &&
      !(Is(i + 2, "on") && (i + 4 == text_.size() || Is(i + 4, "s")));
  if (c == 't' && i > 0 && tiVowel && At(i - 1) != 's' && At(i - 1) != 't' &&
      !(i == 2 && Is(0, "ant"))) {
    // ... but the -tion- of a word made with it, and -tieus, are one sound, the i silent
    // (functioneren, traditioneel, positionering, ambitieus).
    if (Is(i + 2, "on") || Is(i + 2, "eu") || (HasDiaeresis(text_[i + 2]) && Is(i + 3, "nt"))) {
      AddConsonant(i, i + 2, Ph::Sh);
      return i + 2;
    }
    if (VowelAt(i - 1) || At(i - 1) == 'n') {
      AddConsonant(i, i + 1, Ph::T, Ph::S);
      units_[count_ - 1].closes = false;
      units_[count_ - 1].light = true;
    } else
      AddConsonant(i, i + 1, Ph::S);
    return i + 1;
  }
  Ph phoneme = Ph::Pause;
  switch (c) {
  case 'b':
    phoneme = Ph::B;
    break;
  case 'c': // the French cedilla is an s before any vowel (fa\xE7ade, re\xE7u, gar\xE7on)
    phoneme = frontVowelAt(i + 1) || Byte(text_[i]) == 0xE7 ? Ph::S : Ph::K;
    break;
  case 'd':
    phoneme = Ph::D;
    break;
  case 'f':
    phoneme = Ph::F;
    break;
  case 'g':
    phoneme = Ph::Gh;
    break;
  case 'h':
    phoneme = Ph::H;
    break;
  case 'j':
    // the French j between a vowel and eu is Z (dejeuneren, majeur); not before the Dutch jeugd
    // and jeuk (massa|jeugd)
    phoneme = i > 0 && VowelAt(i - 1) && Is(i + 1, "eu") && At(i + 3) != 'g' && At(i + 3) != 'k'
                  ? Ph::Zh
                  : Ph::J;
    break;
  case 'k':
    phoneme = Ph::K;
    break;
  case 'l':
    phoneme = Ph::L;
    break;
  case 'm':
    phoneme = Ph::M;
    break;
  case 'n':
    phoneme = next == 'k' ? Ph::Ng : Ph::N;
    break;
  case 'p':
    phoneme = Ph::P;
    break;
  case 'q':
    phoneme = Ph::K;
    break;
  case 'r':
    phoneme = Ph::R;
    break;
  case 's':
    phoneme = Ph::S;
    break;
  case 't':
    phoneme = Ph::T;
    break;
  case 'v':
    phoneme = Ph::V;
    break;
  case 'w':
    if (i == 0 && next == 'h') { // the English wh of a morpheme's onset (whiskey, wheelie)
      AddConsonant(i, i + 2, Ph::W);
      return i + 2;
    }
    phoneme = Ph::W;
    break;
  case 'x':
    AddConsonant(i, i + 1, Ph::K, Ph::S);
    return i + 1;
  case 'y':
    phoneme = Ph::J;
    break;
  case 'z':
    phoneme = Ph::Z;
    break;
  default:
    break;
  }
  if (Byte(text_[i]) == 0xF1) { // ñ
    AddConsonant(i, i + 1, Ph::N, Ph::J);
    return i + 1;
  }
  if (phoneme == Ph::Pause) // not a letter we know: nothing said
    return i + 1;
  // s between a single vowel letter and a vowel is a z (basis, fusie, organiseren).
  if (c == 's' && i > 0 && VowelAt(i - 1) && VowelAt(i + 1) && (i < 2 || !VowelAt(i - 2)))
    phoneme = Ph::Z;
  // ... also after the o of the learned theo-, geo-, neo-, a syllable of its own (theosofie).
  if (c == 's' && i >= 3 && Is(i - 2, "eo") && !VowelAt(i - 3) && VowelAt(i + 1))
    phoneme = Ph::Z;
  // ... and after the o of a hiatus before -iteit (curiositeit, virtuositeit), a syllable of its
  // own as in curieus, virtuoos.
  if (c == 's' && i >= 2 && At(i - 1) == 'o' && VowelAt(i - 2) && text_.substr(i + 1, 5) == "iteit")
    phoneme = Ph::Z;
  // ... and so is the s of the French -euse (tondeuse, masseuses): Dutch spells its own z there.
  if (c == 's' && i >= 2 && Is(i - 2, "eu") && Plain(i - 1) &&
      (text_.substr(i + 1) == "e" || text_.substr(i + 1) == "es"))
    phoneme = Ph::Z;
  // The ddh of the Sanskrit boeddha and its derivations is one d (boeddhisme, boeddhistisch).
  if (c == 'd' && next == 'd' && At(i + 2) == 'h') {
    AddConsonant(i, i + 3, Ph::D);
    return i + 3;
  }
  if (next == c && c != 'c' &&
      !(c == 't' &&
        At(i + 2) == 'h')) { // a doubled consonant: one phoneme that closes the syllable
    AddConsonant(i, i + 2, phoneme, Ph::Pause, true);
    return i + 2;
  }
  AddConsonant(i, i + 1, phoneme);
  return i + 1;
}

// Whether the vowel of unit `nucleus` stands in a closed syllable (so a single letter is short).
bool Morpheme::Closed(size_t nucleus) const {
  size_t k = nucleus + 1;
  int phonemes = 0;
  bool closes = false;
  size_t first = k;
  for (; k < count_ && units_[k].kind == Unit::Consonant; ++k) {
    phonemes += units_[k].light ? 1 : units_[k].count;
    closes = closes || units_[k].closes;
  }
  if (k == count_) // the morpheme's last vowel: closed by any consonant after it
    return phonemes > 0;
  // qu is the onset kw of the next syllable (a:.qua.rel, e:.qua.tor, an.ti.quaar), and so is a
  // consonant before the w of a French oi (observa:.toire, purga:.toire).
  if (k - first == 1 && Is(units_[first].begin, "qu"))
    return false;
  if (k - first == 2 && units_[first].single && !units_[first].closes &&
      Is(units_[first + 1].begin, "oi"))
    return false;
  // ... and before the glide i of a French iè (pre:.mjè.re, mo:.ljè.re)
  if (k - first == 2 && units_[first].single && !units_[first].closes &&
      Is(units_[first + 1].begin, "i") && units_[first + 1].begin + size_t{1} < text_.size() &&
      Byte(text_[units_[first + 1].begin + 1]) == 0xE8)
    return false;
  // ... and sj before the stressed -ist, -isme after i, u or y, which have no short vowel in an
  // open syllable (fe:.ti.sjist; but der.'wi.sjen keeps its stem's stress and short vowel).
  char letter = units_[nucleus].letter;
  if (k - first == 1 && Is(units_[first].begin, "sj") && Is(units_[first].end, "is") &&
      (letter == 'i' || letter == 'u' || letter == 'y'))
    return false;
  if (closes)
    return true;
  if (phonemes < 2)
    return false;
  // The Greek sf of -sfeer begins a syllable (atmo.sfeer, io.no.sfe.risch), and so does the sc
  // of -scoop (micro.scoop, gyro.scopen, horo.scopie).
  if (phonemes == 2 && k - first == 2 &&
      (Is(units_[first].begin, "sfee") || Is(units_[first].begin, "sfer") ||
       Is(units_[first].begin, "scoo") || Is(units_[first].begin, "scop")))
    return false;
  // An obstruent and a liquid of one letter each open the syllable before them, stressed or
  // not (ze.bra, A.fri.ka, fa:.briek, pa:.troon, sym.me:.trie).
  return !BeforeObstruentLiquid(nucleus);
}

// Whether the vowel of unit `nucleus` stands before an obstruent and a liquid of one letter each
// and another vowel: an onset of the next syllable (not s before l: Os.lo:, Is.la:m, mOs.lIm;
// nor the l of the suffix -lijk: zeg.lijk; nor the b of the Latin prefix ob-: Ob.li.gaat).
bool Morpheme::BeforeObstruentLiquid(size_t nucleus) const {
  size_t first = nucleus + 1;
  if (first + 2 >= count_ || units_[first].kind != Unit::Consonant ||
      units_[first + 1].kind != Unit::Consonant || units_[first + 2].kind != Unit::Vowel ||
      !units_[first].single || !units_[first + 1].single)
    return false;
  Ph pair[2] = {units_[first].phonemes[0], units_[first + 1].phonemes[0]};
  return IsObstruent(pair[0]) && pair[0] != Ph::S && (pair[1] == Ph::L || pair[1] == Ph::R) &&
         IsOnset(pair, 2) && !Is(units_[first + 1].begin, "lijk") && !Is(0, "obli");
}

// The open e of vowel unit u after a closed syllable, before the stressed ending fromEnding, that
// stays a schwa: a Dutch suffix's before -erij, -in, -es, -een (pesterij, pachteres, achtereen)
// and in -enist (klokk@nist, hell@nist); be- or ge- of a member not split (ondernemings|gebeuren,
// net|beheerder); inter- before a vowel (int@ractie, int@resse); the frequent words of con- and
// com- (comp@titie, conf@rentie); an e before r, mostly reduced (temp@ratuur, desp@raat,
// karakt@ristiek); an e after a doubled consonant, ng or nk, Dutch or reduced (hakk@teren,
// boss@leren, diff@rentie, ill@gaal, kwink@leren, ring@loren); the French e muet before -ment,
// -erie, -ier, -ein, -é (kamp@ment, infant@rie, rent@nier, temp@lier, pors@lein, décoll@tés), not a
// Latin -plement (imple:ment); -jerie (oranj@rie); the Dutch -eurig (wil@keurig); the last e of a
// first member not split (derd@|divisie, terroism@|bestrijding).
bool Morpheme::KeepsSchwaBeforeEnding(size_t u, bool justBefore, const Unit &stressed,
                                      std::string_view fromEnding) const {
  const Unit &onset = units_[u - 1];
  const Unit &next = units_[u + 1];
  size_t e = units_[u].begin;
  for (std::string_view suffix : {"ij", "in", "innen", "es", "essen", "een", "dammer"})
    if (fromEnding.substr(0, suffix.size()) == suffix &&
        (fromEnding.size() == suffix.size() || suffix == "ij"))
      return true;
  if (onset.count == 1 &&
      (At(onset.begin) == 'b' || At(onset.begin) == 'g' || At(onset.begin) == 'j'))
    return true;
  if ((e >= 3 && Is(e - 3, "inter")) ||
      ((Is(0, "con") || Is(0, "com")) && text_.find_first_of("aeiouy", 3) == e))
    return true;
  if (next.kind == Unit::Consonant && At(next.begin) == 'r')
    return true;
  if (e >= 2 && (At(e - 1) == At(e - 2) || Is(e - 2, "ng") || Is(e - 2, "nk")))
    return true;
  if (justBefore && At(next.begin) == 'n' && fromEnding.substr(0, 3) == "ist")
    return true;
  bool plement = e >= 2 && Is(e - 2, "ple");
  if (justBefore && ((fromEnding.substr(0, 3) == "ent" && At(next.begin) == 'm' && !plement) ||
                     fromEnding.substr(0, 2) == "ie" || fromEnding == "ein" ||
                     fromEnding.substr(0, 5) == "eurig" || stressed.accented))
    return true;
  if (e + 1 < text_.size() && e >= 3 && Is(e - 3, "isme"))
    return true;
  for (std::string_view ordinal : {"eerste", "tweede", "derde", "vierde", "vijfde", "zesde"})
    if (e + 1 == ordinal.size() && Is(0, ordinal))
      return true;
  return false;
}

// A final e closed by these letters is a schwa: -en, -el, -er, -em, -ens, -end, -erd, -ert ...
bool Morpheme::SchwaCoda(size_t unit) const {
  std::string_view coda = text_.substr(units_[unit].end);
  static constexpr std::string_view codas[] = {"n", "l", "r", "m", "s", "ns", "ls", "rs", "ms",
                                               "nd", "rd", "nt", "lt", "ld", "rt", "mt", "nds",
                                               "rds", "lds",
                                               // a superlative's -st (volgendst, lekkerst)
                                               "nst", "rst", "lst", "ndst", "rdst", "ldst"};
  for (std::string_view c : codas)
    if (coda == c)
      return c != "nt" || verbT_; // -ent is a full vowel (student), the others schwa
  return false;
}

Ph Morpheme::VowelOf(size_t u, int syllable, int syllables, bool closed, bool stressed,
                     bool beforeLatinVerb, bool afterStress) const {
  const Unit &unit = units_[u];
  bool last = syllable == syllables - 1;
  if (!unit.letter) {
    // -lijk: the ij of the suffix is a schwa (vriendelijk, vriendelijkheid), and so in the
    // forms of a verb made of -elijk (ver|duidelijk|te, not the noun lijk).
    std::string_view afterK =
        unit.end + size_t{1} <= text_.size() ? text_.substr(unit.end + 1) : std::string_view();
    // (also after another vowel, be|moeilijk|t, op|vrolijk|te; and -lijk after -el, whose l is
    // written twice: adellijk, billijk, onmiddellijkheid)
    bool verbForm = u > 1 && IsVowelLetter(At(units_[u - 1].begin - 1)) &&
                    (afterK == "t" || afterK == "te" || afterK == "ten");
    if (unit.phonemes[0] == Ph::Ei && syllable > 0 && !stressed && u > 0 &&
        (Is(units_[u - 1].begin, "lijk") || Is(units_[u - 1].begin, "llijk")) &&
        (unit.end + size_t{1} == text_.size() || At(unit.end + 1) == 's' ||
         At(unit.end + 1) == 'e' || Is(unit.end + 1, "heid") || Is(unit.end + 1, "heden") ||
         verbForm))
      return Ph::Schwa;
    return unit.phonemes[0];
  }
  switch (unit.letter) {
  case 'a':
    return closed ? Ph::A : Ph::Aa;
  case 'o':
    return closed ? Ph::O : Ph::Oo;
  case 'u':
    return closed ? Ph::Y : Ph::Yy;
  case 'i': {
    // -ig (and -ige, -igen, the verb's -igd, -igt): a schwa. -isch: a long i.
    bool finalG = false;
    if (u + 1 < count_ && units_[u + 1].single && units_[u + 1].phonemes[0] == Ph::Gh) {
      static constexpr std::string_view after[] = {
          "",      "e",     "en",    "er", "ere", "ers", "st", "ste", "sten", "heid", "s",
          "heden", "lijk",  "lijke", "d",  "de",  "den", "t",  "te",  "ten", // be|schadigd
          "ing",   "ingen",          // the noun of a verb in -igen: belediging
          "end",   "ende",  "enden", // its present participle: be|machtig|end
          "ster",  "sters"};         // the woman of a noun in -iger: reizig|ster
      std::string_view rest = text_.substr(units_[u + 1].end);
      for (std::string_view a : after)
        finalG = finalG || rest == a;
      // ... also before a member after -heid or a verklaring (veiligheids|dienst, minder|waardig|
      // heids|besef, heilig|verklaring) where the cuts left the word whole
      finalG = finalG || rest.substr(0, 4) == "heid" || rest.substr(0, 3) == "hed" ||
               rest.substr(0, 7) == "verklar";
    }
    if (syllable > 0 && !stressed && finalG)
      return Ph::Schwa;
    if (u + 1 < count_ && Is(units_[u + 1].begin, "sch") && units_[u + 1].count == 1)
      return Ph::Ii;
    // The prefix anti- keeps its tense i before any consonants (anti|stof, anti|spam).
    if (unit.begin == 3 && Is(0, "anti") && text_.size() > 6 && u + 1 < count_ &&
        units_[u + 1].kind == Unit::Consonant)
      return Ph::Ii;
    // A stressed y before one last consonant is tense, as in its open syllable (acryl, vinyl,
    // dactyl): the Greek y is no lax Dutch i.
    if (stressed && closed && At(unit.begin) == 'y' && unit.end + size_t{1} == text_.size())
      return Ph::Ii;
    return closed ? Ph::I : Ph::Ii;
  }
  case 'e':
    break;
  case static_cast<char>(0xF6):
    return closed ? Ph::Y : Ph::Eu;
  default:
    return closed ? Ph::E : Ph::Ee;
  }
  // The ë of a final -ën, -ër, -ës is a schwa (knieën, bacteriën, Belgiër), as an e there
  // is.
  if (!stressed && last && syllable > 0 && HasDiaeresis(text_[unit.begin])) {
    std::string_view coda = text_.substr(unit.end);
    if (coda.empty() || coda == "n" || coda == "r" || coda == "s" || coda == "rs")
      return Ph::Schwa;
  }
  // The é of a French plural -és is long (cafés, prostitués), as the é of the singular.
  if (unit.accented && text_.substr(unit.end) == "s")
    return Ph::Ee;
  // After a single vowel letter an e is full (duel); after a long vowel a schwa (rijen, tuien).
  if (stressed || unit.accented || (u > 0 && units_[u - 1].letter != 0))
    return closed ? Ph::E : Ph::Ee;
  if (syllable == 0) {
    if (syllables == 1 && !closed && unit.end == text_.size()) // de, te, je
      return Ph::Schwa;
    return closed ? Ph::E : Ph::Ee;
  }
  // An e before another vowel of the morpheme is full: a schwa never stands in hiatus
  // (paleologie, theorie, ideaal). The prefixes be- and ge- before a vowel are morphemes of their
  // own (ge|opend). Before a closed syllable it may end the first part of a compound not split
  // (mode|artikel).
  if (!closed && u + 1 < count_ && units_[u + 1].kind == Unit::Vowel &&
      (At(unit.end) == 'a' || At(unit.end) == 'o') && Plain(unit.end) && !ClosedInside(u + 1))
    return Ph::Ee;
  // ... and so is one before a vowel with a diaeresis (athe:ïst, cafe:ïne, prote:ïne).
  if (!closed && u + 1 < count_ && units_[u + 1].kind == Unit::Vowel &&
      HasDiaeresis(text_[unit.end]))
    return Ph::Ee;
  std::string_view rest = text_.substr(unit.end);
  if (!closed && u > 0 && rest == "den" && At(unit.begin - 1) == 'h') // -heden: he:.d@
    return Ph::Ee;
  // After the stress, an open e after an obstruent and a liquid, with a syllable after it,
  // begins a stem of its own (oer|kreten, braad|sleden, wandel|dreven, bruik|lenen): the schwa
  // of a suffix follows one consonant. Before the stress it is a schwa (secretarie, plezier).
  if (afterStress && !closed && !last && u >= 3 && units_[u - 1].single && units_[u - 2].single) {
    Ph first = units_[u - 2].phonemes[0], second = units_[u - 1].phonemes[0];
    bool obstruent = IsObstruent(first) || first == Ph::S;
    if (obstruent && (second == Ph::L || second == Ph::R))
      return Ph::Ee;
  }
  // After the stress, an open e before one obstruent and a last schwa syllable is a stem's
  // vowel too (peze|weven, zij|wegen, mega|steden, spaar|wezen): a suffix's e before -en, -e,
  // -er is said after l, n, r or m (wandelen, tekenen, kinderen, ademen).
  if (afterStress && !closed && syllable + 2 == syllables && u + 2 < count_ &&
      units_[u + 1].single && IsObstruent(units_[u + 1].phonemes[0]) &&
      units_[u + 2].kind == Unit::Vowel && units_[u + 2].letter == 'e') {
    std::string_view coda = text_.substr(units_[u + 2].end);
    if (coda.empty() || coda == "n" || coda == "r" || coda == "s" || coda == "ns" || coda == "rs")
      return Ph::Ee;
  }
  // An open e before an obstruent and a liquid is full: a suffix's schwa stands before one
  // consonant (symme:trie, integrator, secre:taris).
  if (!closed && !last && BeforeObstruentLiquid(u))
    return Ph::Ee;
  // ... and so is one before a consonant and an i in hiatus, a learned word's (imperiaal,
  // ingrediënt, jeremiade): a suffix's schwa has no full vowel in the syllable after it.
  if (!closed && u + 3 < count_ && units_[u + 1].kind == Unit::Consonant &&
      units_[u + 1].count == 1 && units_[u + 2].letter == 'i' && units_[u + 3].kind == Unit::Vowel)
    return Ph::Ee;
  if (!closed)
    return Ph::Schwa;
  // The -etje of a diminutive after a doubled consonant or ng (trommetje, ringetje),
  // not the e of a stem before -tje (pamfletje).
  bool diminutive = rest == "tje" || rest == "tjes" || rest == "pje" || rest == "pjes";
  if (diminutive && u > 0 && (units_[u - 1].closes || units_[u - 1].phonemes[0] == Ph::Ng))
    return Ph::Schwa;
  if (last)
    return SchwaCoda(u) ? Ph::Schwa : Ph::E;
  // Just before the stressed -eer of a Latin verb or its -atie a closed e is full (presenteren,
  // reserveren, fermenteer, presentatie); elsewhere inside the word a schwa before n, l, r
  // (volgende, wandelde, zaterdag, and the first part of a compound not split: venster|gaten,
  // order|formulier).
  if (beforeLatinVerb)
    return Ph::E;
  char coda = At(units_[u].end);
  return coda == 'n' || coda == 'l' || coda == 'r' ? Ph::Schwa : Ph::E;
}

int Morpheme::Spell(bool wordEnd, std::string_view stressSpelling, int knownStress,
                    std::vector<Phone> &out) {
  size_t nuclei[MaxUnits];
  int syllables = 0;
  for (size_t u = 0; u < count_; ++u)
    if (units_[u].kind == Unit::Vowel)
      nuclei[syllables++] = u;

  size_t begin = out.size();
  if (syllables == 0) { // no vowel: the consonants with a schwa after the first
    for (size_t u = 0; u < count_; ++u) {
      for (uint8_t k = 0; k < units_[u].count; ++k)
        out.push_back({units_[u].phonemes[k], Stress::None, false});
      if (u == 0)
        out.push_back({Ph::Schwa, Stress::None, false});
    }
    MarkSyllables(out, begin, out.size());
    return -1;
  }

  // Which vowel a stressed ending puts the stress on.
  int stressedSyllable = -1;
  StressedEnding ending = FindStressedEnding(stressSpelling.empty() ? text_ : stressSpelling);
  verbT_ = stressSpelling.size() + 1 == text_.size() && text_.back() == 't' &&
           text_.substr(0, stressSpelling.size()) == stressSpelling;
  if (ending.position >= 0) {
    for (int s = 0; s < syllables; ++s) {
      const Unit &unit = units_[nuclei[s]];
      if (ending.beforeEnding ? unit.begin < static_cast<size_t>(ending.position)
                              : unit.end > static_cast<size_t>(ending.position)) {
        stressedSyllable = s;
        if (!ending.beforeEnding)
          break;
      }
    }
  }

  if (ending.position < 0 && knownStress >= 0 && knownStress < syllables)
    stressedSyllable = knownStress;

  std::string_view fromEnding =
      ending.position >= 0 ? text_.substr(static_cast<size_t>(ending.position)) : "";
  // ... and the nouns in -atie made of them (presentatie, concentratie)
  bool latinVerb = fromEnding.substr(0, 3) == "eer" || fromEnding.substr(0, 4) == "eren" ||
                   (ending.beforeEnding && fromEnding.substr(0, 3) == "tie" &&
                    ending.position > 0 && At(static_cast<size_t>(ending.position) - 1) == 'a');
  // The ng before a Latin verb's -eer is n and g, both said (distingeren, fungeren, prolongeren),
  // after a of French verbs in -anger n and zh (rangeren, arrangeren)
  if (latinVerb && fromEnding[0] == 'e' && ending.position >= 3 &&
      Is(static_cast<size_t>(ending.position) - 2, "ng"))
    for (size_t u = 0; u < count_; ++u)
      if (units_[u].begin == ending.position - 2 && units_[u].phonemes[0] == Ph::Ng &&
          units_[u].count == 1) {
        units_[u].phonemes[1] = At(units_[u].begin - 1) == 'a' ? Ph::Zh : Ph::Gh;
        units_[u].count = 2;
      }
  // So is an ng between vowels just before the stressed ending of a learned word (tangent): a
  // Dutch ng ends a stressed syllable or stands before a schwa, but for the -in of koningin.
  if (stressedSyllable > 0 && ending.position >= 0) {
    size_t n = nuclei[stressedSyllable];
    Unit &before = units_[n - 1];
    if (n >= 2 && before.kind == Unit::Consonant && before.phonemes[0] == Ph::Ng &&
        before.count == 1 && units_[n - 2].kind == Unit::Vowel &&
        (At(units_[n].begin) != 'i' || fromEnding.substr(0, 4) == "itis")) { // (laryngitis)
      before.phonemes[1] = Ph::Gh;
      before.count = 2;
    }
  }
  SyllableShape shapes[MaxUnits];
  for (int s = 0; s < syllables; ++s) {
    size_t u = nuclei[s];
    bool closed = Closed(u);
    // Just before a stressed ending a closed e is full as before a Latin verb's (reservist,
    // persoon, serpentine), but for the prefix ver- of a word not split and the place name
    // before -dammer (Amsterdammer).
    bool beforeEnding = s + 1 == stressedSyllable &&
                        (latinVerb || (ending.position >= 0 && !(s == 0 && Is(0, "ver")) &&
                                       fromEnding.substr(0, 6) != "dammer"));
    shapes[s].vowel =
        VowelOf(u, s, syllables, closed, s == stressedSyllable, beforeEnding, s > stressedSyllable);
    // So is the e of a Latin -en- before t, s or c, anywhere before a stressed ending
    // (percentuele, intentioneel, excentriek), and of -er- before a consonant (observatrice,
    // adverbiaal, universiteit, moderniseren; not the open hy|per-, su|per-, nor inter-): a Dutch
    // schwa there ends a compound's member or a suffix, which the spelling shows by a syllable of
    // its own.
    size_t coda = units_[u].end;
    if (shapes[s].vowel == Ph::Schwa && closed && s > 0 && s < stressedSyllable &&
        ending.position >= 0 && units_[u].letter == 'e' && shapes[s - 1].codaConsonants >= 1 &&
        ((Is(coda, "n") && std::string_view("tsc").find(At(coda + 1)) != std::string_view::npos) ||
         (Is(coda, "r") && !VowelAt(coda + 1) && At(coda + 1) != 'r' &&
          (Closed(nuclei[s - 1]) || LatinErAfterOpenSyllable(units_[u].begin)) && !Is(0, "inter") &&
          fromEnding.substr(0, 6) != "dammer")))
      shapes[s].vowel = Ph::E;
    // An open e after a closed syllable, before a stressed learned ending, is a learned stem's full
    // e: (expe:diteur, imple:menteren, torpe:dist); after an open syllable it may be reduced
    // (te:l@foon, fe:d@raal).
    if (shapes[s].vowel == Ph::Schwa && !closed && s > 0 && s < stressedSyllable &&
        ending.position >= 0 && units_[u].letter == 'e' && Closed(nuclei[s - 1]) &&
        !KeepsSchwaBeforeEnding(u, s + 1 == stressedSyllable, units_[nuclei[stressedSyllable]],
                                fromEnding))
      shapes[s].vowel = Ph::Ee;
    // A Latin verb's ou is French (souperen, rouleren, tourneren), and so is an ou before any
    // stressed ending but the Dutch oud, out, ouw (rigoureus, routine, souverein).
    char afterOu = At(units_[u].begin + 2);
    bool frenchOu =
        latinVerb || (ending.position >= 0 && afterOu != 'd' && afterOu != 't' && afterOu != 'w');
    if (frenchOu && s < stressedSyllable && shapes[s].vowel == Ph::Au && Is(units_[u].begin, "ou"))
      shapes[s].vowel = Ph::Uu;
    for (size_t k = u + 1; k < count_ && units_[k].kind == Unit::Consonant; ++k)
      shapes[s].codaConsonants += units_[k].count;
    shapes[s].oneLetter = units_[u].letter != 0;
    shapes[s].beforeW = u + 1 < count_ && units_[u + 1].kind == Unit::Consonant &&
                        units_[u + 1].phonemes[0] == Ph::W;
  }
  if (stressedSyllable < 0)
    stressedSyllable = DefaultStressedSyllable(shapes, syllables);

  // The final -en of a word loses its n.
  size_t lastUnit = count_;
  if (DropFinalN && wordEnd && syllables > 1 && shapes[syllables - 1].vowel == Ph::Schwa &&
      nuclei[syllables - 1] + 2 == count_ && Is(units_[count_ - 1].begin, "n") &&
      units_[count_ - 1].end == text_.size() && units_[count_ - 1].single &&
      units_[nuclei[syllables - 1]].letter == 'e')
    lastUnit = count_ - 1;

  int s = 0;
  size_t suffixL = 0; // the l of a suffix -lijk after a consonant, which begins its syllable
  for (size_t u = 0; u < lastUnit; ++u) {
    if (units_[u].kind == Unit::Vowel) {
      out.push_back({shapes[s++].vowel, Stress::None, false});
      continue;
    }
    if (u > 0 && units_[u - 1].kind == Unit::Consonant && s > 0 && s < syllables &&
        shapes[s].vowel == Ph::Schwa && Is(units_[u].begin, "lijk"))
      suffixL = out.size();
    for (uint8_t k = 0; k < units_[u].count; ++k)
      out.push_back({units_[u].phonemes[k], Stress::None, false});
  }
  MarkSyllables(out, begin, out.size());
  // (zeg|lijk zEx.l@k, draag|lijk: the consonant before it ends the syllable before)
  if (suffixL > begin) {
    for (size_t k = suffixL - 1; k > begin && !IsVowel(out[k].phoneme); --k)
      out[k].syllableStart = false;
    out[suffixL].syllableStart = true;
  }
  return stressedSyllable;
}

} // namespace

int SpellMorpheme(std::string_view letters, bool wordEnd, std::vector<Phone> &out,
                  std::string_view stressSpelling, int stressedSyllable) {
  if (letters.size() > MaxMorphemeLetters)
    letters = letters.substr(0, MaxMorphemeLetters);
  if (stressSpelling.size() > MaxMorphemeLetters)
    stressSpelling = stressSpelling.substr(0, MaxMorphemeLetters);
  Morpheme morpheme(letters);
  return morpheme.Spell(wordEnd, stressSpelling, stressedSyllable, out);
}

} // namespace vocanto
