#include "vocanto/core/pronunciation/Compounds.h"

#include "vocanto/core/pronunciation/CompoundStems.h"
#include "vocanto/core/pronunciation/SpellingRules.h"
#include "vocanto/core/pronunciation/Stress.h"
#include "vocanto/core/pronunciation/WordList.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace vocanto {

namespace {

// Particles of separable verbs: they may stand before a part that is not in the lexicon
// (op|vallen, uit|geven), though they are short.
constexpr std::string_view Particles[] = {
    "aan", "af", "uit", "op", "door", "mee", "toe", "voor", "over", "onder", "weg", "samen",
    "achter", "neer", "mis", "om", "on", "open", "voort", "los", "tegen",
    // omme, the form of om before a noun (omme|keer, omme|zijde)
    "omme",
    // adverbs of two particles (bijeen|komen, vooruit|gang, uiteen|zetten)
    "bijeen", "aaneen", "uiteen", "opeen", "ineen", "dooreen", "vooruit", "vooraf", "achterover",
    "achteraf", "overeen", "achterna", "omver", "heen", "vaneen", "achteruit", "nabij",
    // particles made with te- (terug|komen, tegemoet|treden)
    "terug", "tegemoet", "teweeg", "teniet", "teloor",
    // words that stand before a verb as a particle does (bezig|houden, opper|vlak, voorbij|gaan)
    "bezig", "opper", "voorbij", "tentoon"};
// Nouns of the sky and of fame after which -ster is the noun ster, a member with its own vowel
// (zee|ster, film|ster, geluk|s|ster), not the suffix of werkster, zangster.
constexpr std::string_view StarNouns[] = {"zee",   "film",    "pop",    "rock",  "soap",
                                          "pool",  "noord",   "kerst",  "dwerg", "morgen",
                                          "avond", "ochtend", "dubbel", "geluk"};

// Short stems that may stand before a prefix (in|ge|lijmd, na|ge|reden).
constexpr std::string_view BeforePrefix[] = {"in", "na", "bij", "om", "on", "toe", "mee"};

// Linking letters between two parts, and endings after the last one (-elijkheid too, so that
// stoff|elijkheid is one part, not stof|felijk|heid).
constexpr std::string_view Linkers[] = {"",     "s",    "en", "e",  "jes",
                                        "tjes", "pjes", "je", "tje"}; // broodjes|zaak
constexpr std::string_view FinalTails[] = {
    "",        "e",     "en",     "s",       "er",       "ers",       "je",        "jes",
    "tje",     "tjes",  "etje",   "etjes",   "pje",      "pjes",      "t",         "te",
    "ten",     "de",    "den",    "d",       "ing",      "ingen",     "heid",      "st",
    "ste",     "ig",    "ige",    "lijk",    "lijke",    "elijk",     "elijke",    "isch",
    "ische",   "es",    "ster",   "sters",   "tjie",     "erij",      "erijen",    "ens",
    "end",     "ende",  "enden",  "igst",    "igste",    "iger",      "lijker",    "lijkst",
    "lijkste", "heden", "igheid", "igheden", "lijkheid", "lijkheden", "elijkheid", "elijkheden",
    "erig",    "erige", "eriger", "erigheid"}; // bezitt|erig|heid
// ... and the other forms of -elijk (weten|schapp|elijker, maand|elijks)
constexpr std::string_view ElijkTails[] = {"elijker", "elijkere", "elijks",
                                           "elijkse", "elijkst",  "elijkste"};

// ... and the agent's -er and -ster before a diminutive (versterk|ertje, schrijf|stertje).
constexpr std::string_view AgentDiminutives[] = {"ertje", "ertjes", "stertje", "stertjes"};

// The endings of a verb's stem in -el (waggel|de, troggel|en).
constexpr std::string_view VerbInflections[] = {"",   "d",   "de",   "den", "t",
                                                "en", "end", "ende", "ing", "ingen"};

struct Prefix {
  std::string_view spelling;
  Phoneme phonemes[3];
  uint8_t count;
};
constexpr Prefix Prefixes[] = {{"be", {Phoneme::B, Phoneme::Schwa}, 2},
                               {"ge", {Phoneme::Gh, Phoneme::Schwa}, 2},
                               {"te", {Phoneme::T, Phoneme::Schwa}, 2},
                               {"ver", {Phoneme::V, Phoneme::Schwa, Phoneme::R}, 3},
                               {"ont", {Phoneme::O, Phoneme::N, Phoneme::T}, 3},
                               {"her", {Phoneme::H, Phoneme::E, Phoneme::R}, 3},
                               {"er", {Phoneme::E, Phoneme::R}, 2}};

bool IsVowelAt(std::string_view s, size_t i) { return i < s.size() && IsVowelLetter(s[i]); }

// The number of letters before the first vowel letter from `from` on, counted from `from`.
size_t ConsonantsBefore(std::string_view s, size_t from = 0) {
  size_t v = from;
  while (v < s.size() && !IsVowelLetter(s[v]))
    ++v;
  return v - from;
}

} // namespace

int VowelGroups(std::string_view s) {
  int groups = 0;
  for (size_t i = 0; i < s.size(); ++i)
    if (IsVowelLetter(s[i]) && (i == 0 || !IsVowelLetter(s[i - 1]) || HasDiaeresis(s[i])))
      ++groups;
  return groups;
}

namespace {

// A form of a stem as it appears in a word: the stem itself, or its spelling before a vowel
// (koop -> kop|en, huis -> huiz|en, bak -> bakk|er), which must be followed by one.
struct Form {
  std::string spelling;
  bool beforeVowel;
  std::string base; // the stem of a form before a vowel (kop -> koop)
};

class StemTable {
public:
  StemTable() {
    for (size_t i = 0; i < CompoundStemCount; ++i)
      AddWithVariants(CompoundStems[i]);
    for (std::string_view particle : Particles) // as they are: a particle has no other form
      forms_.push_back({std::string(particle), false, {}});
    std::sort(forms_.begin(), forms_.end(), [](const Form &a, const Form &b) {
      return a.spelling != b.spelling ? a.spelling < b.spelling : a.beforeVowel < b.beforeVowel;
    });
    forms_.erase(std::unique(forms_.begin(), forms_.end(),
                             [](const Form &a, const Form &b) { return a.spelling == b.spelling; }),
                 forms_.end());
    for (size_t i = 0; i < forms_.size(); ++i) {
      int key = Key(forms_[i].spelling);
      if (key < 0)
        continue;
      if (forms_[i].spelling.size() > longest_[key])
        longest_[key] = static_cast<uint8_t>(forms_[i].spelling.size());
      if (end_[key] == 0)
        begin_[key] = static_cast<uint16_t>(i);
      end_[key] = static_cast<uint16_t>(i + 1);
    }
  }

  // The length of the longest form that begins with the first two letters of text (0: none), so
  // most places in a word need no search.
  size_t Longest(std::string_view text) const {
    int key = Key(text);
    return key < 0 ? 0 : longest_[key];
  }

  // The form spelled so, or null: searched among the forms of its first two letters only.
  const Form *Find(std::string_view spelling) const {
    int key = Key(spelling);
    if (key < 0)
      return nullptr;
    auto first = forms_.begin() + begin_[key], last = forms_.begin() + end_[key];
    auto it = std::lower_bound(first, last, spelling,
                               [](const Form &f, std::string_view s) { return f.spelling < s; });
    return it != last && it->spelling == spelling ? &*it : nullptr;
  }

private:
  static int Key(std::string_view text) {
    if (text.size() < 2 || text[0] < 'a' || text[0] > 'z' || text[1] < 'a' || text[1] > 'z')
      return -1;
    return (text[0] - 'a') * 26 + (text[1] - 'a');
  }

  void AddWithVariants(std::string_view stem) {
    forms_.push_back({std::string(stem), false, {}});
    size_t n = stem.size();
    if (n < 3 || IsVowelLetter(stem[n - 1]))
      return;
    char last = stem[n - 1];
    bool longBefore = IsVowelLetter(stem[n - 2]) && IsVowelLetter(stem[n - 3]);
    std::string variant(stem);
    if (longBefore && stem[n - 2] == stem[n - 3])
      variant.erase(n - 2, 1); // koop -> kop(en), been -> ben(en)
    else if (!longBefore && IsVowelLetter(stem[n - 2]) && last != 'w' && last != 'j' &&
             last != 'x' && last != 'h')
      variant.push_back(last); // bak -> bakk(er)
    if (last == 'f' && (longBefore || !IsVowelLetter(stem[n - 2])))
      variant.back() = 'v';
    if (last == 's' && (longBefore || !IsVowelLetter(stem[n - 2])))
      variant.back() = 'z';
    if (variant != stem)
      forms_.push_back({variant, true, std::string(stem)});
  }

  std::vector<Form> forms_;
  uint8_t longest_[26 * 26] = {};
  uint16_t begin_[26 * 26] = {}, end_[26 * 26] = {}; // the forms of each first two letters
};

const StemTable &Table() {
  static const StemTable table;
  return table;
}

bool StandsBeforePrefix(std::string_view s) { return IsOneOf(s, BeforePrefix); }

bool IsParticle(std::string_view s) { return IsOneOf(s, Particles); }

// Whether text begins with a particle of two letters or more that more letters follow, a
// consonant first: a part of its own after a short stem (dag|af|sluiting, bus|on|geluk).
bool ParticleBeforeMore(std::string_view text) {
  for (std::string_view particle : Particles)
    if (particle.size() >= 2 && text.size() > particle.size() + 2 &&
        text.substr(0, particle.size()) == particle && !IsVowelLetter(text[particle.size()]))
      return true;
  return false;
}

// Whether a part the stems lack that begins with a vowel looks like a Dutch stem after a
// particle: four letters or more, not beginning as an unstressed syllable er, el, em, en, ig
// does (uit|erlijk is uiterlijk, over|ig overig, om|elet omelet), and no ending of a learned
// word (op|eratie, op|inie).
bool VowelStem(std::string_view rest) {
  if (rest.size() < 4)
    return false;
  static constexpr std::string_view weak[] = {"er", "el", "em", "en", "ig"};
  for (std::string_view w : weak)
    if (rest.substr(0, 2) == w)
      return false;
  return FindStressedEnding(rest).position < 0;
}

// Whether a part the stems lack that begins with a vowel is a member of its own after a known
// stem of four letters or more (markt|onderzoek, huis|interieur): six letters or more and two
// syllables besides a diminutive, its first syllable closed or long, not an unstressed syllable
// or a suffix that begins with a vowel (huis|elijk, kunst|enaar, kaart|ing).
bool VowelMember(std::string_view rest) {
  if (rest.size() < 6 || VowelGroups(rest) < 2)
    return false;
  // (eer too: figur|eren is a Latin verb)
  static constexpr std::string_view starts[] = {"er", "el", "em", "en", "ig", "ing", "aar", "ist",
                                                "is", "ier", "ief", "es", "ij", "ui", "eer", "aal",
                                                "eel", "eur", "ant", "atie", "aat",
                                                // two vowels in hiatus, a learned word's
                                                // (tent|ionele is intentionele)
                                                "io", "ia", "ea", "eo", "ua", "uo"};
  for (std::string_view s : starts)
    if (rest.substr(0, s.size()) == s)
      return false;
  // nor a verb in -eren (harp|oeneerd is harpoeneerd)
  static constexpr std::string_view verbEnds[] = {"eer",    "eert", "eerd",  "eerde",
                                                  "eerden", "eren", "erend", "erende"};
  for (std::string_view e : verbEnds)
    if (rest.size() > e.size() && rest.substr(rest.size() - e.size()) == e)
      return false;
  // nor one syllable before a diminutive: the end of one word (park|ietjes is parkiet|je|s)
  static constexpr std::string_view diminutives[] = {"tjes", "tje", "jes",   "je",
                                                     "pjes", "pje", "etjes", "etje"};
  for (std::string_view d : diminutives)
    if (rest.size() > d.size() && rest.substr(rest.size() - d.size()) == d &&
        VowelGroups(rest.substr(0, rest.size() - d.size())) < 2)
      return false;
  size_t v = 1;
  while (v < rest.size() && IsVowelLetter(rest[v]))
    ++v;
  return v > 1 ? v < rest.size() : ConsonantsBefore(rest, 1) >= 2;
}

// Whether a word's rest is a Greek ending that follows an o (auto|nomie, mono|toon,
// disco|theek): the end of one learned word, no member.
bool GreekEnding(std::string_view rest) {
  static constexpr std::string_view endings[] = {
      "noom",     "nomen",    "nomie",     "nomisch", "nomische", "graaf",    "grafen",
      "grafie",   "grafisch", "grafische", "loog",    "logen",    "logie",    "logisch",
      "logische", "foon",     "fonen",     "fonie",   "scoop",    "scopen",   "scopie",
      "soof",     "sofen",    "sofie",     "naut",    "nauten",   "theek",    "theken",
      "toon",     "tonen",    "tonie",     "fiel",    "fielen",   "foob",     "foben",
      "cratie",   "craat",    "craten",    "sfeer",   "sferen",   "sferisch", "sferische"};
  return IsOneOf(rest, endings);
}

// Whether a part the stems lack is only an o and a learned word's Greek ending, with the
// consonants before them: the end of one word (gast|ronoom is gastronoom, sten|ograaf
// stenograaf), no member.
bool GreekEndingAfterO(std::string_view rest) {
  size_t o = ConsonantsBefore(rest);
  if (o >= rest.size() || rest[o] != 'o')
    return false;
  return GreekEnding(rest.substr(o + 1));
}

// Whether a word's rest after another part is the stressed ending of a Latin verb in -eren or
// -ieren, one consonant or two and an inflection (rente|niert is rentenieren, regen|e|reerden
// regenereren): no member of its own.
bool LatinVerbRest(std::string_view rest) {
  size_t v = ConsonantsBefore(rest);
  if (v == 0 || v > 2 || v + 3 > rest.size())
    return false;
  std::string_view vowel = rest.substr(v, 3);
  if (vowel != "eer" && vowel != "ier")
    return false;
  static constexpr std::string_view inflections[] = {"t", "d", "de", "den", "te", "ten"};
  return IsOneOf(rest.substr(v + 3), inflections);
}

// Whether the consonants before the first vowel may begin a syllable: br, str, sch, kn, ...
bool BeginsWithOnset(std::string_view rest) {
  const size_t v = ConsonantsBefore(rest);
  if (v <= 1)
    return v < rest.size();
  if (v > 4)
    return false;
  static constexpr std::string_view onsets[] = {"bl",  "br",  "dr",   "dw",  "fl", "fr",  "gl",
                                                "gr",  "kl",  "kn",   "kr",  "kw", "pl",  "pr",
                                                "sc",  "sch", "schr", "sl",  "sm", "sn",  "sp",
                                                "spr", "spl", "st",   "str", "sk", "skr", "tr",
                                                "tw",  "vl",  "vr",   "wr",  "zw", "ch",  "ph",
                                                "th",  "chr", "sh",   "ps",  "ts", "tj",  "sj",
                                                "gn",  "qu",  "squ",  "scr", "sw", "dj",  "pj",
                                                "fj",  "kj",  "bj",   "wh",  "rh", "cl",  "cr",
                                                "thr", "sf"}; // the Greek sf of sfeer (ether|sfeer)
  return IsOneOf(rest.substr(0, v), onsets);
}

// Whether a word ends as a participle or its inflected form does: in d or t, and -de, -te, -den,
// -ten.
bool ParticipleEnd(std::string_view rest) {
  std::string_view end = rest;
  for (std::string_view inflection : {"e", "en"})
    if (end.size() > inflection.size() + 1 &&
        end.substr(end.size() - inflection.size()) == inflection) {
      end.remove_suffix(inflection.size());
      break;
    }
  return end.back() == 'd' || end.back() == 't';
}

// Whether a word ends in a learned stressed ending of an adjective, a noun or a verb (-aal, -iel,
// -iteit, -atie, -iseren, -isant, inflected or in the plural) after one syllable or more: no
// Dutch stem, so no prefix before it (verbaliseren, verificatie).
bool LearnedAfterVer(std::string_view rest) {
  static constexpr std::string_view endings[] = {
      "aal",   "ale",   "alen",   "iel",    "iele",    "ielen",    "iteit",  "iteiten", "atie",
      "aties", "iseer", "iseert", "iseerd", "iseerde", "iseerden", "iseren", "isant",   "isanten"};
  // A Dutch stem and a compound's member before the ending (ver|koop|zaal, ver|bindings|kanaal,
  // ver|pakkings|materiaal) show a vowel of two letters or more syllables than a learned stem has.
  static constexpr std::string_view dutchVowels[] = {"aa", "ee", "oo", "uu", "oe", "ui",
                                                     "ij", "ei", "ou", "au", "eu"};
  for (std::string_view end : endings)
    if (EndsWithAfter(rest, end)) {
      std::string_view stem = rest.substr(0, rest.size() - end.size());
      int groups = VowelGroups(stem);
      for (size_t k = 0; k + 1 < stem.size(); ++k)
        if (IsOneOf(stem.substr(k, 2), dutchVowels))
          groups = 0;
      return groups >= 1 && groups <= 2;
    }
  return false;
}

// Whether what follows a prefix may be a stem of its own: it begins with a valid onset or a
// vowel, and is not just an e syllable (beter, geven, bezem are no be- or ge- words).
// A stem of the lexicon after the prefix needs none of the checks on its e (be|weging).
bool CanFollowPrefix(std::string_view prefix, std::string_view rest, bool knownStem = false) {
  if (rest.size() < 3 || VowelGroups(rest) == 0)
    return false;
  // er before a particle: the adverb er|onder, er|toe, also before an adverb of a particle or
  // tegen and one more (er|tegen|aan, er|door|heen, er|om|heen)
  if (prefix == "er" && rest[0] != 'k' && rest[0] != 'v') {
    if (IsParticle(rest) || rest == "tegen")
      return true;
    static constexpr std::string_view seconds[] = {"aan", "heen", "in", "op", "uit", "af", "langs"};
    for (std::string_view s : seconds)
      if (rest.size() > s.size() && rest.substr(rest.size() - s.size()) == s) {
        std::string_view first = rest.substr(0, rest.size() - s.size());
        return first == "tegen" || (IsParticle(first) && first != "on");
      }
    return false;
  }
  // herrie; but her|rijzen, her|roepen, her|riep
  if (prefix == "her" && rest.substr(0, 3) == "rie" && (rest.size() == 3 || rest[3] != 'p'))
    return false;
  // An adjective in -isch and a noun in -ese are learned words, never made with be- or ge-
  // (genotypisch, genese): Dutch spells the s of its own participles z (genezen)
  if (prefix == "be" || prefix == "ge") {
    static constexpr std::string_view learnedEnds[] = {"isch", "ische", "ese", "eses"};
    for (std::string_view end : learnedEnds)
      if (rest.size() > end.size() && rest.substr(rest.size() - end.size()) == end)
        return false;
  }
  // ver- is a prefix before a Dutch stem only: before a learned word of two syllables or more it
  // is the word's own first syllable (verticaal, versatiel, verbositeit, verbaliseren), not the
  // ver- of ver|taal, ver|talen
  if (prefix == "ver" && LearnedAfterVer(rest))
    return false;
  // be- and ver- before ge- and a stem (be|ge|leiden, ver|ge|lijking, ver|ge|zellen); not
  // the e syllable of be|ger|ig
  if ((prefix == "be" || prefix == "ver") && rest.substr(0, 2) == "ge" && rest.size() >= 6 &&
      rest.substr(2, 3) != "rig" && CanFollowPrefix("ge", rest.substr(2)))
    return true;
  // her- before another prefix (her|be|bossing, her|ver|deling) or open (her|open|en)
  static constexpr std::string_view second[] = {"be", "ge", "ver"};
  if (prefix == "her" && rest.substr(0, 4) == "open")
    return true;
  if (prefix == "her")
    for (std::string_view p : second)
      if (rest.substr(0, p.size()) == p && CanFollowPrefix(p, rest.substr(p.size())))
        return true;
  // te- before one syllable only if that is a stem (te|kort, te|recht; not testers), and not
  // before a plain e after l (telegram, telex; te|leur|stellen has eu)
  if (prefix == "te" && !knownStem && VowelGroups(rest) < 2)
    return false;
  if (prefix == "te" && rest[0] == 'l' && rest[1] == 'e' && !IsVowelAt(rest, 2))
    return false;
  const size_t v = ConsonantsBefore(rest);
  // ge before o and a consonant is the learned geo- (geologie, geofysica), unless what follows
  // ends as a participle does (ge|opereerd, ge|opende, ge|ordend)
  if (prefix == "ge" && rest[0] == 'o' && !IsVowelAt(rest, 1) && !ParticipleEnd(rest))
    return false;
  if (v == 0) { // a vowel: where a diaeresis, a long vowel or a closed syllable shows the joint
    // ... but an e and an e, i or u make one vowel (teenbotje, teisteren, beukerij); ge|ijkt
    // and ge|uit are spelled so.
    char second = rest.size() > 1 ? rest[1] : '\0';
    if (prefix.back() == 'e' &&
        ((rest[0] == 'e' && !HasDiaeresis(rest[0])) || (rest[0] == 'i' && second != 'j') ||
         (rest[0] == 'u' && second != 'i')))
      return false;
    // ver|over|d, ver|onder|stellen: a particle of its own after the prefix
    if (prefix == "ver" && (rest.substr(0, 4) == "over" || rest.substr(0, 5) == "onder"))
      return true;
    const size_t consonants = 1 + ConsonantsBefore(rest, 1);
    // (also a stem of one closed syllable alone: ver|acht, ver|arm|d; not the suffix of
    // achter|ver|ing)
    bool closedFirst =
        consonants >= 3 &&
        (consonants < rest.size() || (consonants == rest.size() && rest.substr(0, 2) != "in"));
    // oe, ou, au, ui make no vowel with the prefix's letters, so they need no diaeresis
    // (ge|oefend, ver|ouderd, ge|uit).
    bool digraph = rest.size() > 1 && (rest[0] == 'o' || rest[0] == 'a') &&
                   (rest[1] == 'e' || rest[1] == 'u') && !(rest[0] == 'a' && rest[1] == 'e');
    digraph = digraph || (rest[0] == 'u' && second == 'i');
    // ... nor does ij (be|ijver|en, ge|ijkt, ge|ijzeld)
    digraph = digraph || (rest[0] == 'i' && second == 'j');
    // ... and ei after a prefix's consonant is the stem's diphthong (ver|eist, ont|eigen)
    digraph = digraph || (!IsVowelLetter(prefix.back()) && rest[0] == 'e' && second == 'i');
    // ... nor do a and o after e: a stem of one or two syllables follows (ge|opend, be|amen,
    // ge|acht; the learned geo|logie is longer, and the suffix -achtig no stem: collage|achtig)
    digraph =
        digraph || (prefix.back() == 'e' && (rest[0] == 'a' || rest[0] == 'o') &&
                    rest.size() >= 4 && VowelGroups(rest) <= 2 && rest.substr(0, 6) != "achtig");
    return HasDiaeresis(rest[0]) || (rest.size() > 5 && VowelGroups(rest) >= 3) ||
           (rest.size() > 1 && rest[0] == rest[1]) ||
           ((prefix == "ver" || prefix == "her") && closedFirst) || digraph;
  }
  if (!BeginsWithOnset(rest))
    return false;
  // The participle of a verb in -eren (ge|regisseerd, ge|verifieerde, ge|separeerd); not the
  // past of one that begins with gener- (generaliseerde, genereerden).
  // (of two syllables too: ge|negeerd, ge|crepeerd, ge|brevierd)
  if (prefix == "ge" && rest.size() >= 6 && VowelGroups(rest) >= 2 && rest.substr(0, 3) != "ner") {
    static constexpr std::string_view participles[] = {"eerd", "eerde", "eerden"};
    for (std::string_view end : participles)
      if (rest.size() > end.size() && rest.substr(rest.size() - end.size()) == end)
        return true;
  }
  // An e syllable alone (beter, gevel, bezem) or an e before a full vowel (telefoon,
  // generaal) is no stem after a prefix; an e before a schwa is (vergeten, beneden).
  if (!knownStem && rest[v] == 'e' && !IsVowelAt(rest, v + 1)) {
    size_t w = v + 1;
    while (w < rest.size() && !IsVowelLetter(rest[w]))
      ++w;
    size_t consonants = w - v - 1;
    // ... but a closed e before an obstruent is a stem's (be|dek, be|sef, ge|bed, be|zet)
    if (w == rest.size())
      return consonants >= 2 || (consonants == 1 && std::string_view("bdfgkpt").find(rest.back()) !=
                                                        std::string_view::npos);
    // be|vredigd; the suffix -ing too (ver|veling, be|weging), also before more (be|levings|
    // kaart, ver|velings|angst)
    bool schwaNext = (rest[w] == 'e' && !IsVowelAt(rest, w + 1)) ||
                     (rest[w] == 'i' && w + 1 < rest.size() && rest[w + 1] == 'g') ||
                     rest.substr(w, 3) == "ing";
    if (consonants == 1 && !schwaNext)
      return false;
  }
  return true;
}

// Costs of the ways to cut: fewer and known parts are cheaper; a part not in the lexicon costs
// by its length, so a split pays only when it puts enough letters into known stems.
constexpr int KnownCost = 10;
constexpr int PrefixCost = 2;
constexpr int UnknownCost = 10;
constexpr int UnknownLetterCost = 4;
constexpr int ParticleCost = 2; // op|vallen: a particle before any part
// A linking letter is a little cheaper than an unknown one (volks|menigten, not volk|smenigten);
// an s links after an e only before a consonant it begins no syllable with (lengte|streep).
constexpr int LinkerCost = 3;
constexpr int MinUnknownLetters = 4; // the shortest part the lexicon lacks (3 after a prefix)
// A known stem that begins with a vowel after another part costs a little more, so that of two
// cuts into known stems the one with a consonant at the seam wins (sponsor|geld, not
// spons|orgel|d).
constexpr int VowelSeamCost = 1;

struct Step {
  int cost = -1; // -1: not reachable
  uint8_t from = 0;
  uint8_t coreBegin = 0; // after the part's prefix
  uint8_t coreEnd = 0;   // the known stem's or unknown part's end (before linker or tail)
  bool unknown = false;
  bool particle = false;
  bool knownLong = false;       // a known stem of four letters or more
  bool beforePrefix = false;    // a short stem that may stand before a prefix
  bool linked = false;          // a stem's form before a vowel, or a linking letter after it
  bool spelledForVowel = false; // a stem's form before a vowel with no letters after it (platt)
  std::string_view base;        // the stem of a form before a vowel
};

// A step of `cost` to a part from `from` whose core (after its prefix) runs from coreBegin to
// coreEnd; the flags are set by name where the step is made.
Step StepTo(int cost, size_t from, size_t coreBegin, size_t coreEnd) {
  Step step;
  step.cost = cost;
  step.from = static_cast<uint8_t>(from);
  step.coreBegin = static_cast<uint8_t>(coreBegin);
  step.coreEnd = static_cast<uint8_t>(coreEnd);
  return step;
}

} // namespace

bool InseparableVerb(std::string_view particle, std::string_view rest) {
  struct Verbs {
    std::string_view particle;
    std::initializer_list<std::string_view> stems;
  };
  // The verbs' stems in their spellings before the endings (breek, brak, brok|en); a last f or s
  // stands for the v or z before a vowel too (schrijf, schrijv|en).
  static const Verbs verbs[] = {
      {"onder", {"breek",  "brak",  "brok",  "handel", "ken",     "neem",    "nam",    "nom",
                 "scheid", "schat", "steun", "streep", "schrijf", "schreef", "schrev", "teken",
                 "werp",   "worp",  "wijs",  "wees",   "wez",     "zoek",    "zocht",  "vind",
                 "vond",   "vraag", "druk",  "mijn",   "richt",   "strep",   "nem",    "brek",
                 "houd",   "hield", "bouw",  "vang",   "ving",    "graaf",   "groef",  "stel",
                 "tunnel", "titel", "schep", "voed",   "koel",    "schik"}},
      {"over", {"leef",   "lijd",   "leed",  "led",   "tuig",   "weeg",    "woog",   "wog",
                "win",    "won",    "zie",   "zag",   "tref",   "trof",    "treed",  "trad",
                "tred",   "brug",   "drijf", "dreef", "heers",  "handig",  "weldig", "schrijd",
                "peins",  "rompel", "val",   "schat", "stroom", "spoel",   "nacht",  "hoor",
                "lap",    "stelp",  "troef", "denk",  "dacht",  "vleugel", "winter", "schaduw",
                "koepel", "bluf",   "laad",  "stem",  "span",   "dek",     "donder", "meester",
                "woeker", "reed",   "leg",   "kap",   "bied",   "bood",    "rijd",   "ijl"}},
      {"om",
       {"arm", "helz", "hels", "ring", "singel", "zeil", "vat", "cirkel", "lijst", "boord", "hein",
        "schrijf", "schreef", "schrev", "sluit", "sloot", "slot", "geef", "gaf", "gav", "strengel",
        "vadem", "krans", "klem", "zoom", "span", "muur", "woon",
        // what om- surrounds or wraps (om|hul|sel, om|wal|ling, om|floerst, om|kader|d,
        // om|zwachtel|en), and the noun om|wenteling
        "hul", "wal", "floers", "kader", "zwachtel", "wikkel", "sluier", "lijn", "rand", "stuw",
        "vlecht", "vlocht", "straal", "schans", "grens", "wind", "wond", "gord", "wolk", "spin",
        "spon", "weef", "dijk", "wentel"}},
      {"door", {"grond", "kruis", "zie",   "zag",    "sta",    "stond", "drenk", "weef",
                "boor",  "klief", "spek",  "vlecht", "zoek",   "zocht", "dacht", "wrocht",
                "drong", "week",  "kneed", "zeef",   "schouw", "staa",  "leef",  "waad"}},
      {"mis",
       {"bruik", "leid", "draag", "droeg", "luk", "vorm",   "gun",  "prijs", "zeg",  "zei",
        "deel",  "kend", "ken",   "baar",  "pak", "handel", "haag", "reken", "duid", "raad"}},
      {"achter", {"haal", "hal", "volg"}},
      {"weer",
       {"leg", "houd", "hield", "spreek", "sprak", "sta", "staa", "stond", "spiegel", "galm",
        "klink", "klonk"}},
      {"aan", {"vaard", "bid", "schouw"}},
      {"voor", {"spel", "zie", "zag"}},
      {"vol",
       {"breng", "bracht", "doe", "deed", "dan", "hard", "maak", "mak", "tooi", "trek", "trok",
        "voer", "sta", "stond", "groei", "leer", "staa", "was"}},
  };
  // More of them, each a verb whose participle has no ge- (over|prikkeld, over|boekt of
  // overbooking, door|ader|d, door|tintel|d, mis|plaatst, weer|kaatst, om|ne|veld, voor|voeld).
  static const Verbs moreVerbs[] = {
      {"over",
       {"lommer", "prikkel", "schouw", "schreeuw", "boek", "voer", "voed", "train", "welf", "stijg",
        "steeg", "haast", "kluis"}},
      {"door",
       {"ader", "desem", "tintel", "vlijm", "voel", "vorst", "warm", "woeker", "woel", "bloed",
        "snijd", "wortel"}},
      {"mis", {"plaats", "teken", "trouw", "noeg"}},
      {"weer", {"kaats"}},
      {"om",
       {"nevel", "pantser", "rank", "raster", "snoer", "tuin", "zwerm", "knel", "paal", "prang",
        "vaam", "kaad", "slinger", "zweef", "gracht", "stred"}},
      {"voor", {"voel"}},
      {"onder", {"schrijd"}},
      {"vol",
       {"doen", "ding", "dong", "draag", "droeg", "drag", "eind", "kom", "kwam", "prez", "strek",
        "machtig", "eindig"}},
  };
  // Endings of a verb's forms and their derivations (a bare stem may be a noun: 'overval).
  static constexpr std::string_view endings[] = {
      "en",    "t",    "d",        "de",     "den",   "te",  "ten",   "end",  "ende",
      "enden", "ene",  "enen",     "enheid", "ne",    "ing", "ingen", "baar", "bare",
      "er",    "ers",  "e",        "lijk",   "lijke", "aar", "aars",  "ares", "ster",
      "sters", "heid", "baarheid", "n",      "sel",   "sels"};
  // ... and of the present participle made an adjective (over|tuig|ender, onder|neem|endst)
  static constexpr std::string_view participleEndings[] = {"ender", "endere", "endst", "endste",
                                                           "endheid"};
  // Whether rest is the stem spelled so, then an ending; a form before a vowel needs one.
  auto formWithEnding = [&](std::string_view form, bool beforeVowel) {
    if (rest.substr(0, form.size()) != form)
      return false;
    std::string_view tail = rest.substr(form.size());
    // a doubled last consonant before the ending belongs to the stem (winn|en, tref|fen)
    if (!tail.empty() && tail[0] == form.back() && !IsVowelLetter(tail[0]))
      tail.remove_prefix(1);
    if (beforeVowel && (tail.empty() || !IsVowelLetter(tail[0])))
      return false;
    // a bare stem in a vowel, d or t is a form of the verb too (ik overzie, misleid, omvat), but
    // the nouns 'onderscheid, 'onderhoud; so is a bare past in any letter (onderbrak, overwoog),
    // and a bare stem that makes no noun with its particle (ik mispak, overstem)
    static constexpr std::string_view nouns[] = {"scheid", "houd"};
    static constexpr std::string_view verbsOnly[] = {"pak",  "stem",  "tunnel", "donder", "meester",
                                                     "klem", "krans", "drenk",  "hoor",   "ken"};
    static constexpr std::string_view pasts[] = {"brak",  "nam",   "schreef", "wees",  "woog",
                                                 "won",   "trof",  "dreef",   "droeg", "gaf",
                                                 "sloot", "groef", "ving",    "leed"};
    char last = form.back();
    // (om- and vol- make no noun of a bare verb stem: ik om|ring, om|hein, vol|breng)
    return IsOneOf(tail, endings) || IsOneOf(tail, participleEndings) ||
           (tail.empty() && (particle == "om" || particle == "vol")) ||
           (tail.empty() && (IsVowelLetter(last) || last == 'd' || last == 't') &&
            !IsOneOf(form, nouns)) ||
           (tail.empty() && (IsOneOf(form, pasts) || IsOneOf(form, verbsOnly)));
  };
  auto inTable = [&](const auto &table) {
    for (const Verbs &v : table) {
      if (v.particle != particle)
        continue;
      for (std::string_view stem : v.stems) {
        if (formWithEnding(stem, false))
          return true;
        // before a vowel: f and s voiced (overdrijv|end), a long vowel spelled with one letter
        // (overstrom|ing)
        std::string form(stem);
        size_t n = form.size();
        if (form[n - 1] == 'f' || form[n - 1] == 's')
          form[n - 1] = form[n - 1] == 'f' ? 'v' : 'z';
        if (n >= 4 && form[n - 2] == form[n - 3] && IsVowelLetter(form[n - 2]) &&
            !IsVowelLetter(form[n - 1]) && !IsVowelLetter(form[n - 4]))
          form.erase(n - 2, 1);
        if (form != stem && formWithEnding(form, true))
          return true;
      }
    }
    return false;
  };
  return inTable(verbs) || inTable(moreVerbs);
}

bool IsSeparableParticle(std::string_view part) { return IsParticle(part); }

bool IsCompoundStem(std::string_view spelling) {
  const Form *form = Table().Find(spelling);
  return form && !form->beforeVowel;
}

size_t PrefixPhonemes(std::string_view prefix, Phoneme (&out)[3]) {
  for (const Prefix &p : Prefixes)
    if (p.spelling == prefix) {
      for (uint8_t k = 0; k < p.count; ++k)
        out[k] = p.phonemes[k];
      return p.count;
    }
  return 0;
}

// No part begins inside a grapheme: c|h, i|j, q|u.
bool CanCutBefore(std::string_view word, size_t i) {
  if (i == 0 || i >= word.size())
    return true;
  char a = word[i - 1], b = word[i];
  // (nor before the t of a participle or adjective in -t and -heid: bedrukt|heid, strikt|heid,
  // not bedruk|theid with a th of learned words)
  const std::string_view rest = word.substr(i);
  if ((rest == "theid" || rest == "theden") && !IsVowelLetter(a))
    return false;
  return !((a == 'c' && b == 'h') || (a == 'i' && b == 'j') || (a == 'q' && b == 'u'));
}

// Whether a cut at i would split a consonant doubled after a short vowel from the schwa
// syllable of a suffix or inflection that follows it (stopp|er|tje, gapp|ers, schapp|elijk,
// krabb|elde, blokk|ering, lekk|erst): Dutch spells the consonant twice only inside a word
// there, so no member begins at its second letter (not gap|pers, schap|pelijk, blok|kering).
// A g is left alone, as gg is seldom so doubled and dag|geld, brug|geld are compounds;
// afterKnownStem tells that a stem of the table ends at i.
bool SplitsDoubledBeforeSchwa(std::string_view word, size_t i, bool afterKnownStem) {
  if (i < 3 || i + 3 > word.size())
    return false;
  char c = word[i];
  if (word[i - 1] != c || std::string_view("bdfklmnprst").find(c) == std::string_view::npos ||
      !IsVowelLetter(word[i - 2]) || IsVowelLetter(word[i - 3]) || word[i + 1] != 'e')
    return false;
  // (an r after the schwa of -er is a member's: woeker|rente, zomer|regen)
  if (c == 'r' && word[i - 2] == 'e')
    return false;
  char liquid = word[i + 2];
  if (liquid != 'l' && liquid != 'r' && liquid != 'n')
    return false;
  // after the schwa syllable: the word's end, the vowel of a suffix or inflection (-elijk,
  // -erij, -eling, -erig, -eren, -elaar; not the ie of serie, periode), d, t or s and the end or
  // an e (-elde, -elt, -ers, -erst), or a diminutive (-ertje)
  std::string_view after = word.substr(i + 3);
  static constexpr std::string_view vowels[] = {"ij", "ing", "ig", "ik", "aar"};
  static constexpr std::string_view inflections[] = {"e", "en", "end", "ende", "enden", "ens"};
  if (after.empty() || IsOneOf(after, inflections))
    return true;
  for (std::string_view v : vowels)
    if (after.substr(0, v.size()) == v)
      return true;
  if (after.substr(0, 3) == "tje")
    return true;
  // (-ent after a known stem is the noun tent: patat|tent; but commit|tent is committent)
  if ((after[0] != 'd' && after[0] != 't' && after[0] != 's') ||
      (liquid == 'n' && after[0] == 't' && afterKnownStem))
    return false;
  std::string_view more = after.substr(1);
  if (after[0] == 's' && !more.empty() && more[0] == 't') // the superlative -erst(e)
    more.remove_prefix(1);
  return more.empty() || more == "e" || more == "en";
}

// Whether a part the stems lack may end where it is cut off: not in a consonant that ends no
// Dutch syllable (v, z; b after a consonant) or in an onset of an obstruent and r, l, n, w, j,
// which belongs to the next part (arm|breuk, not armb|reuk; aan|zwollen, not aanz|wollen).
bool PlausibleCoda(std::string_view part) {
  size_t n = part.size();
  if (n < 2 || IsVowelLetter(part[n - 1]))
    return true;
  char last = part[n - 1], before = part[n - 2];
  if (last == 'v' || last == 'z')
    return false;
  // sch ends a word only in -isch: te|rug|sch|rokken is terug|schrokken
  if (n >= 4 && part.substr(n - 3) == "sch" && part[n - 4] != 'i')
    return false;
  if (IsVowelLetter(before))
    return true;
  if (last == 'b')
    return false;
  bool sonorant = last == 'r' || last == 'l' || last == 'n' || last == 'w' || last == 'j';
  bool obstruent = std::string_view("bdfgkpstvz").find(before) != std::string_view::npos;
  return !(sonorant && obstruent);
}

// Whether a part the stems lack is a particle or a known stem and an obstruent that makes an
// onset with the r or l after it (aang|rijp is aan|grijp, raadp|leegt raad|pleegt): that
// obstruent is the next part's.
bool StealsOnset(std::string_view part, std::string_view fromLast) {
  size_t n = part.size();
  if (n < 3 || fromLast.size() < 3 || (fromLast[1] != 'r' && fromLast[1] != 'l') ||
      std::string_view("bdfgkptv").find(part[n - 1]) == std::string_view::npos ||
      !BeginsWithOnset(fromLast))
    return false;
  std::string_view rest = part.substr(0, n - 1);
  const Form *form = Table().Find(rest);
  return IsOneOf(rest, Particles) || (form && !form->beforeVowel);
}

// An unknown part that begins with a prefix is split there (ge|fleurde), not left whole.
bool BeginsWithPrefix(std::string_view rest) {
  static constexpr std::string_view common[] = {"be", "ge", "ver", "ont"};
  for (std::string_view p : common)
    if (rest.substr(0, p.size()) == p && CanFollowPrefix(p, rest.substr(p.size())))
      return true;
  // her- before another prefix (her|be|bossing, her|ver|kaveling)
  return rest.substr(0, 3) == "her" && BeginsWithPrefix(rest.substr(3));
}

// An unknown part that begins with a particle and ge- is a participle cut there
// (op|ge|trokken, in|ge|streken), not op|get|rokken.
bool BeginsWithParticiple(std::string_view rest) {
  auto before = [&](std::string_view particle) {
    return rest.size() > particle.size() + 2 && rest.substr(0, particle.size()) == particle &&
           rest.substr(particle.size(), 2) == "ge" &&
           CanFollowPrefix("ge", rest.substr(particle.size() + 2));
  };
  for (std::string_view p : Particles)
    if (before(p))
      return true;
  for (std::string_view p : BeforePrefix)
    if (before(p))
      return true;
  return false;
}

// Stems that, after a part the lexicon lacks, are more likely a stressed ending of one word
// (reclameer, vegetaal, materieel). A stem that begins with b, d, g, h, v, w or z is none: Latin
// endings seldom begin so (cinema|zaal, kabinets|beraad; but digi|taal, mini|maal).
bool StressedEndingStem(std::string_view stem) {
  const size_t v = ConsonantsBefore(stem);
  if (v == 0 || v > 2 || std::string_view("bdghvwz").find(stem[0]) != std::string_view::npos)
    return false;
  static constexpr std::string_view endings[] = {"eer", "aal", "eel", "ier", "iek",
                                                 "eur", "aat", "et",  "ist"};
  return IsOneOf(stem.substr(v), endings);
}

// Whether the stem toren after a part the lexicon lacks is the plural -oren of a learned noun
// in -tor: after c or a vowel a, i, u, as those nouns have it (doc|toren, senat|oren,
// audi|toren), not after a Dutch word (abdij|toren, brand|toren, radio|toren).
bool LearnedPluralInTor(std::string_view before, std::string_view stem) {
  if (stem != "toren" || before.empty())
    return false;
  char last = before.back();
  return last == 'c' || last == 'a' || last == 'i' || last == 'u';
}

// Whether a part ends in ei, ij or ui (hei, rij, lui): such a Dutch word's next part is a stem of
// its own, not the stressed ending of a learned word (hei|paal; digi|taal, toupeer are one word).
bool EndsWithDiphthong(std::string_view part) {
  if (part.size() < 2)
    return false;
  std::string_view end = part.substr(part.size() - 2);
  return end == "ei" || end == "ij" || end == "ui";
}

// Whether a part is one closed syllable with a Dutch vowel of two letters (veeg, hoek, zuur):
// a Dutch word, not the first half of a learned one.
bool DutchSyllable(std::string_view part) {
  static constexpr std::string_view vowels[] = {"aa", "ee", "oo", "uu", "oe", "ie",
                                                "eu", "ui", "ei", "ij", "ou", "au"};
  if (part.size() < 4 || VowelGroups(part) != 1 || IsVowelLetter(part.back()))
    return false;
  for (size_t k = 0; k + 1 < part.size(); ++k)
    if (IsOneOf(part.substr(k, 2), vowels))
      return true;
  return false;
}

// Whether a part of two syllables or more ends in a schwa syllable -el, -er, -em after a
// consonant (kriebel, bliksem): a Dutch word too, before a stem (kriebel|dier); -en only after a
// doubled consonant (schoppen|heer), as it ends the first half of learned words (men|taal).
bool EndsWithSchwaSyllable(std::string_view part) {
  if (part.size() < 5 || VowelGroups(part) < 2)
    return false;
  size_t n = part.size();
  char last = part.back();
  if (part[n - 2] != 'e' || IsVowelLetter(part[n - 3]))
    return false;
  return last == 'l' || last == 'r' || last == 'm' || (last == 'n' && part[n - 3] == part[n - 4]);
}

// Whether a part's last consonants are one, or two in s, t or d, as a closed Dutch syllable ends
// before another member (schijn, aard, kruis; not krijgsm, tienp): the j of ij is the vowel's.
bool DutchCoda(std::string_view part) {
  size_t coda = 0;
  while (coda < part.size() && !IsVowelLetter(part[part.size() - 1 - coda]))
    ++coda;
  if (coda > 0 && coda < part.size() && part.substr(part.size() - coda - 1, 2) == "ij")
    --coda;
  return coda <= 1 ||
         (coda == 2 && std::string_view("std").find(part.back()) != std::string_view::npos);
}

// Whether a piece of two syllables or more ends in a linking s or a schwa syllable -el, -er: the
// end of a member whatever follows, so a vowel-initial stem of four letters with no ending of a
// vowel may follow it (abortus|arts, kermis|ader; not palis|ader|en, veralgem|eend|en).
bool LinkedPiece(std::string_view piece) {
  return (piece.size() >= 5 && piece.back() == 's' && VowelGroups(piece) >= 2) ||
         (EndsWithSchwaSyllable(piece) && piece.back() != 'm');
}

// Whether a piece the stems lack ends as a Dutch member does before a known stem that begins
// with a vowel: in a schwa syllable (knipsel|album, cover|album), in -ing, in a linking s after
// two syllables or more (verrassings|actie, gegevens|opslag), or as one closed syllable of a long
// vowel and a Dutch coda (schraap|ijzer, aard|oppervlak; not krijgsm|akkers, tienp|onders). Not in
// h, w, j, c (aandeel|houders, meer|waarde), nor as a learned prefix (inter|actie, super|avond are
// one word).
bool EndsAsMemberBeforeVowel(std::string_view piece) {
  static constexpr std::string_view learnedPrefixes[] = {"inter", "super", "hyper"};
  if (piece.empty() || std::string_view("hwjc").find(piece.back()) != std::string_view::npos ||
      IsOneOf(piece, learnedPrefixes))
    return false;
  // (a plural's -en after a consonant too: leden|organisatie, jongeren|activiteiten)
  size_t n = piece.size();
  bool plural = n >= 5 && piece.substr(n - 2) == "en" && !IsVowelLetter(piece[n - 3]) &&
                VowelGroups(piece) >= 2;
  return (piece.back() == 's' && VowelGroups(piece) >= 2) || EndsWithSchwaSyllable(piece) ||
         plural || (DutchSyllable(piece) && DutchCoda(piece)) ||
         (n > 4 && piece.substr(n - 3) == "ing");
}

// Whether a last part the stems lack of three letters may be a member after a known stem of
// four letters or more: one closed syllable of a short full vowel (melk|pap, rijst|pap), not
// a suffix or learned ending (rijk|dom, geheim|nis, makelaar|dij, programma|tor) nor the -ig of an
// adjective (veer|tig is veertig).
bool ShortLastMember(std::string_view part) {
  static constexpr std::string_view suffixes[] = {"dom", "nis", "sel", "rik",
                                                  "kin", "tor", "ris", "dij"};
  return part.size() == 3 && !IsVowelLetter(part[0]) &&
         std::string_view("aiou").find(part[1]) != std::string_view::npos &&
         !IsVowelLetter(part[2]) && part.substr(1) != "ig" && !IsOneOf(part, suffixes);
}

// Whether a stem of the table longer than three letters begins the word: its first member then
// (paprika|atje, natrium|chloride), not the short stem in it (pap, nat).
bool LongerFirstStem(std::string_view word) {
  for (size_t k = 4; k < word.size() && k <= Table().Longest(word); ++k)
    if (Table().Find(word.substr(0, k)))
      return true;
  return false;
}

// Whether text begins with a particle or a stem of the table of four letters or more as it is
// spelled alone, with more letters after it: a member that may follow another (aan|vraag,
// artikel, onder|zoek).
bool VowelMemberAt(std::string_view text) {
  for (size_t k = 2; k < text.size() && k <= Table().Longest(text); ++k) {
    const Form *form = Table().Find(text.substr(0, k));
    if (form && !form->beforeVowel && (k >= 4 || IsParticle(form->spelling)))
      return true;
  }
  return false;
}

// What may follow the stem of a word in -iek, -ief, -iel, -ier (kritieke, actiever, armetierig,
// artistiekeling).
bool IsAdjectiveInflection(std::string_view rest) {
  static constexpr std::string_view inflections[] = {
      "",   "e",   "en",    "er", "ere", "ers",    "s",     "st",     "ste",
      "je", "jes", "elijk", "ig", "ige", "igheid", "eling", "elingen"};
  return IsOneOf(rest, inflections);
}

// Suffixes that are no part of their own (vaar|lijker is no compound), and the Greek endings
// of learned words (foto|grafie, bio|logie, tele|foon are one word each).
bool BeginsWithSuffix(std::string_view rest) {
  static constexpr std::string_view suffixes[] = {
      "lijk",  "heid", "baar", "schap", "zaam", "loos",  "grafi", "graaf",
      "grafe", "logi", "loog", "logen", "foni", "scopi", "craat", "crati"};
  for (std::string_view s : suffixes)
    if (rest.substr(0, s.size()) == s)
      return true;
  return false;
}

// A last part that is a consonant and -ig, -ige, -iger ... is the -erig, -elig of the word
// before (drom|e|rige is dromerig|e), and so is one of a consonant and -erig (sla|perig is
// slaperig, plak|kerig plakkerig). After a stem that is no particle, one and a schwa
// syllable is the last syllable of a participle, comparative, past, plural or derivation
// (contract|e|rende is contracterende, knop|tere beknoptere, vaar|ders vaarders, twee|dens
// tweedens, werp|sels werpsels, werp|selen, werp|seltje); after a particle it may be a verb's
// (aan|rende).
bool IsSuffixSyllable(std::string_view rest, bool afterParticle) {
  static constexpr std::string_view suffixes[] = {
      "ig", "ige", "iger", "igere", "igst", "igste", "igs", "igheid", "igheden", "erig", "erige",
      "eriger", "erigheid", "erigheden",
      // the verb's forms (af|ge|vaar|digde)
      "igd", "igde", "igden", "igt", "igen", "iging", "igingen",
      // the agent's diminutive (toe|tertje is toetertje, om|bertje ombertje)
      "ertje", "ertjes",
      // -elijk, whose e is a schwa of the suffix (aantrekkelijk|er, maand|elijks, ge|deelte|lijk)
      "elijk", "elijke", "elijker", "elijkere", "elijks", "elijkse", "elijkst", "elijkste",
      "elijkheid", "elijkheden", "elijkheids"};
  static constexpr std::string_view schwaSyllables[] = {
      "ende", "enden", "end", "ere", "erde", "erden", "er", "ers", "en", "ens", "el", "els", "elen",
      "elend", "elende", "erend", "erende",
      // the diminutive after a schwa syllable (meng|seltje; a stem in -el has -letje: belletje)
      "eltje", "eltjes"};
  if (rest.size() < 3 || IsVowelLetter(rest[0]))
    return false;
  return IsOneOf(rest.substr(1), suffixes) ||
         (!afterParticle && IsOneOf(rest.substr(1), schwaSyllables));
}

// The length of the prefix a known stem begins with (beroep, verlies, geweer), 0 for none.
size_t StemPrefix(std::string_view stem) {
  static constexpr std::string_view prefixes[] = {"be", "ge", "ver", "ont"};
  for (std::string_view p : prefixes)
    if (stem.size() > p.size() + 2 && stem.substr(0, p.size()) == p &&
        CanFollowPrefix(p, stem.substr(p.size())))
      return p.size();
  return 0;
}

// The word as two stems, cut after its first `cut` of `length` letters.
size_t TwoStems(size_t cut, size_t length, Part (&parts)[MaxParts]) {
  const uint8_t at = static_cast<uint8_t>(cut), end = static_cast<uint8_t>(length);
  parts[0] = Part{0, at, PartKind::Stem, at, {}};
  parts[1] = Part{at, end, PartKind::Stem, end, {}};
  return 2;
}

// A word the stems do not split, with no stressed ending of its own, that has a stressed
// syllable of a learned word (a long vowel spelled with two letters and one consonant: -aal,
// -oen, -eur, -ijt ...) after a first syllable and before a consonant onset, is cut there: that
// is the end of a first member, which keeps its stress (kabaal|schopper, terreur|daad,
// tapijt|winkel).
size_t SplitAtStressedSyllable(std::string_view word, Part (&parts)[MaxParts]) {
  static constexpr std::string_view endings[] = {"aal", "eel", "oen", "eur", "oom", "aat", "ier",
                                                 "ijn", "ein", "iek", "iel", "eek", "oot", "uur",
                                                 "oor", "ees", "eem", "ijt", "eer", "ool", "oon"};
  static constexpr std::string_view suffixes[] = {"lijk", "heid", "baar", "zaam", "loos",
                                                  "tje",  "je",   "ster", "schap"};
  size_t n = word.size();
  if (n < 8)
    return 1;
  // A word with a stressed ending of its own is cut so only before a learned word of two
  // syllables or more that has one too (terreur|methode, asiel|kwestie), so that both halves keep
  // their stress and the first takes the compound's; not where the first half is a compound of
  // its own (duik|boot|katholiek), nor before a suffix (destilleer|derij, maat|schappij). A
  // linking s goes with the first half (garnizoens|hospitaal).
  const bool stressedEnd = FindStressedEnding(word).position >= 0;
  static constexpr std::string_view learnedSuffixes[] = {"erij", "arij", "enij", "eres"};
  for (size_t cut = 4; cut + 3 <= n; ++cut) {
    std::string_view first = word.substr(0, cut), rest = word.substr(cut);
    // (an s that makes no onset with what follows, or sh, is a linking s)
    size_t linker = stressedEnd && rest[0] == 's' && !IsVowelAt(rest, 1) &&
                            (rest[1] == 'h' || !BeginsWithOnset(rest))
                        ? 1
                        : 0;
    std::string_view learned = rest.substr(linker);
    Part firstParts[MaxParts];
    if (stressedEnd && (learned.size() < 5 || VowelGroups(learned) < 2 ||
                        FindStressedEnding(learned).position < 0 || IsVowelLetter(learned[0]) ||
                        IsOneOf(learned.substr(1, 4), learnedSuffixes) ||
                        BeginsWithSuffix(learned) || SplitCompound(first, firstParts) > 1 ||
                        learned.substr(1, 2) == "en")) // a plural's (trefwoord|en|catalogus)
      continue;
    if (linker > 0) {
      if (!IsOneOf(first.substr(cut - 3), endings) || !BeginsWithOnset(learned))
        continue;
      return TwoStems(cut + 1, n, parts);
    }
    // (a stem of four letters or more may begin with a vowel: katoen|olie)
    bool knownRest = false;
    for (size_t k = 4; k <= rest.size() && !knownRest; ++k)
      knownRest = Table().Find(rest.substr(0, k)) != nullptr;
    if (!IsOneOf(first.substr(cut - 3), endings) || VowelGroups(first.substr(0, cut - 3)) == 0 ||
        IsVowelLetter(first[cut - 4]) || !BeginsWithOnset(rest) ||
        (IsVowelLetter(rest[0]) && !knownRest) || VowelGroups(rest) == 0)
      continue;
    bool suffix = false;
    for (std::string_view s : suffixes)
      suffix = suffix || rest.substr(0, s.size()) == s;
    // nor a consonant and an inflection's schwa, the last syllable of a word in d or t (wildvreem|
    // den is wildvreemd|en); the agent's -der after a stressed ending is cut (parkeer|der)
    // (nor -ders, -dertje, the agent's with a plural or diminutive: parkeerders is one word
    // with the schwa of -der, which a part ders of its own would lose)
    static constexpr std::string_view schwaEndings[] = {"e", "en"};
    static constexpr std::string_view agentEndings[] = {"ders", "dertje", "dertjes"};
    if (suffix || IsOneOf(rest.substr(1), schwaEndings) || IsOneOf(rest, agentEndings))
      continue;
    return TwoStems(cut, n, parts);
  }
  return 1;
}

// An adjective in -ig or -(e)lijk made of a compound the stems do not split, whose first member
// is a particle or a word of number or amount, is cut after that member: the stress of such a
// derivation falls on its last member (een|voudig, veel|vuldig, na|drukkelijk).
size_t SplitDerivation(std::string_view word, Part (&parts)[MaxParts]) {
  static constexpr std::string_view firstMembers[] = {
      "een", "twee", "drie", "vier", "veel", "na",   "mee", "toe",   "voor",   "aan", "op",
      "af",  "uit",  "in",   "door", "om",   "over", "weg", "onder", "achter", "bij", "vol"};
  static constexpr std::string_view adjectives[] = {"ig",     "ige",    "iger",    "igst",
                                                    "igste",  "igheid", "lijk",    "lijke",
                                                    "lijker", "lijkst", "lijkste", "lijkheid"};
  size_t n = word.size();
  size_t suffix = 0;
  for (std::string_view a : adjectives)
    if (n > a.size() && word.substr(n - a.size()) == a)
      suffix = a.size();
  if (suffix == 0)
    return 0;
  for (std::string_view member : firstMembers) {
    size_t cut = member.size();
    if (n < cut + suffix + 2 || word.substr(0, cut) != member)
      continue;
    std::string_view stem = word.substr(cut, n - suffix - cut);
    // (a stem of one syllable may begin with a vowel: twee|og|ig, een|arm|ig; not an
    // unstressed syllable: uiter|lijk)
    static constexpr std::string_view weak[] = {"er", "el", "en", "em"};
    bool vowelStem = IsVowelLetter(word[cut]) && stem.size() >= 2 && VowelGroups(stem) == 1 &&
                     !IsVowelLetter(stem.back()) && !IsOneOf(stem.substr(0, 2), weak);
    if ((IsVowelLetter(word[cut]) && !vowelStem) || !BeginsWithOnset(word.substr(cut)) ||
        VowelGroups(stem) == 0)
      continue;
    return TwoStems(cut, n, parts);
  }
  return 0;
}

// Whether what follows wel is a participle: be-, ge- or ver- and a stem in d or t (bekend,
// gesteld, verdiend), or ge- and a strong one in -en (geboren, geschapen).
bool WelBeforeParticiple(std::string_view rest) {
  static constexpr std::string_view prefixes[] = {"be", "ge", "ver"};
  for (std::string_view p : prefixes)
    if (rest.substr(0, p.size()) == p && CanFollowPrefix(p, rest.substr(p.size())))
      return ParticipleEnd(rest) ||
             (p == "ge" && rest.size() > 5 && rest.substr(rest.size() - 2) == "en");
  return false;
}

// The parts of `rest`, split again, after a first part of `cut` letters; 1 when too many.
size_t PartsAfter(std::string_view word, size_t cut, Part (&parts)[MaxParts]) {
  Part restParts[MaxParts];
  size_t count = SplitCompound(word.substr(cut), restParts);
  if (count + 1 > MaxParts)
    return 1;
  const uint8_t at = static_cast<uint8_t>(cut);
  parts[0] = Part{0, at, PartKind::Stem, at, {}};
  for (size_t k = 0; k < count; ++k) {
    Part part = restParts[k];
    part.begin = static_cast<uint8_t>(part.begin + at);
    part.end = static_cast<uint8_t>(part.end + at);
    part.stemEnd = static_cast<uint8_t>(part.stemEnd + at);
    parts[k + 1] = part;
  }
  return count + 1;
}

// Whether `rest` may be a member of its own after a first one: it begins with a consonant that
// may begin a syllable, has a vowel and begins with no suffix (-lijk, -heid, -schap).
bool MemberAfterSeam(std::string_view rest) {
  return rest.size() >= 3 && !IsVowelLetter(rest[0]) && BeginsWithOnset(rest) &&
         VowelGroups(rest) > 0 && !BeginsWithSuffix(rest);
}

// A word the stems leave whole is cut where a voiceless obstruent stands before v, z or g:
// inside a Dutch morpheme obstruents agree in voice, so such a pair spans the seam of two
// members the stems lack (tarief|verschil, kolf|zak, stap|gewijs). What follows is split again.
size_t SplitAtVoicingSeam(std::string_view word, Part (&parts)[MaxParts]) {
  size_t n = word.size();
  for (size_t cut = 3; cut + 3 <= n; ++cut) {
    char before = word[cut - 1], after = word[cut];
    bool voiceless = before == 'p' || before == 't' || before == 'k' || before == 'f' ||
                     before == 's' || (before == 'h' && word[cut - 2] == 'c');
    if (!voiceless || (after != 'v' && after != 'z' && after != 'g'))
      continue;
    if (VowelGroups(word.substr(0, cut)) > 0 && MemberAfterSeam(word.substr(cut)))
      return PartsAfter(word, cut, parts);
  }
  return 1;
}

// Whether `rest` begins with a consonant and a lone e (zender, delen): the e may be the schwa of
// a suffix (troost|ende, snijd|ende), so it shows no seam.
bool BeginsWithLoneE(std::string_view rest) {
  size_t v = ConsonantsBefore(rest);
  return v + 1 < rest.size() && rest[v] == 'e' && !IsVowelLetter(rest[v + 1]);
}

// Whether a word's first syllable is closed and has a Dutch vowel of two letters, its coda what
// the next onset leaves (oer|schreeuwen, kruis|proeven; not troo|stende): its length, or 0.
size_t ClosedDutchSyllable(std::string_view word) {
  static constexpr std::string_view vowels[] = {"aa", "ee", "oo", "uu", "oe", "ie",
                                                "eu", "ui", "ei", "ij", "ou", "au"};
  size_t v = ConsonantsBefore(word);
  if (v + 2 >= word.size() || !IsOneOf(word.substr(v, 2), vowels) || IsVowelLetter(word[v + 2]))
    return 0;
  size_t after = v + 2, next = after + ConsonantsBefore(word, after);
  if (next >= word.size() || BeginsWithOnset(word.substr(after))) // open: twee|spraken
    return 0;
  for (size_t cut = after + 1; cut < next; ++cut) // the longest onset the rest may begin with
    if (BeginsWithOnset(word.substr(cut)))
      return cut;
  return next - after == 1 ? 0 : next - 1;
}

// A word the stems leave whole is cut after a first part that ends as a Dutch word does and no
// learned one: a plural -en after a doubled consonant (vodden|vent, motten|zak), or one closed
// syllable with a vowel of two letters before a member of two syllables (kruis|proeven). Not
// before a lone e (troost|ende, schokk|ender), nor in a word with a stressed ending (boerderij,
// commentaar).
size_t SplitAfterDutchMember(std::string_view word, Part (&parts)[MaxParts]) {
  if (FindStressedEnding(word).position >= 0)
    return 1;
  size_t syllable = ClosedDutchSyllable(word);
  // (not before a consonant and the -ig of an adjective: baard|ige, not baar|dige)
  if (syllable > 0 && VowelGroups(word.substr(syllable)) >= 2 &&
      !BeginsWithLoneE(word.substr(syllable)) && MemberAfterSeam(word.substr(syllable)) &&
      !IsSuffixSyllable(word.substr(syllable), true))
    return PartsAfter(word, syllable, parts);
  for (size_t cut = 5; cut + 3 <= word.size(); ++cut) {
    std::string_view first = word.substr(0, cut), rest = word.substr(cut);
    bool plural = first.back() == 'n' && EndsWithSchwaSyllable(first);
    // (not before the last syllable of a participle or comparative: schokk|en|der, zitt|en|de)
    bool schwaTail = BeginsWithLoneE(rest) && VowelGroups(rest) == 1 &&
                     std::string_view("rnlsde").find(rest.back()) != std::string_view::npos;
    if (plural && !schwaTail && MemberAfterSeam(rest) && !IsSuffixSyllable(rest, true))
      return PartsAfter(word, cut, parts);
  }
  return 1;
}

// A word the stems leave whole that ends in a learned word with a stressed ending of its own is
// cut after a first part that is one closed syllable with a Dutch vowel of two letters and a
// Dutch coda (blaas|ruptuur, slaag|percentage, wraak|motief, broed|populatie): that part keeps
// the compound's stress. Not where the part's last consonant would make an onset with the
// next (seis|mologie, neut|ralisatie, luis|terapparaat are one word), nor before a doubled
// consonant's second letter (soen|nitisch), a French ou before r (cour|tisane), two vowels in
// hiatus (loem|pia) or a suffix -erij, -arij, -enij, -eres, -eling (boer|derij, troos|teres,
// vreem|deling).
size_t SplitBeforeLearnedMember(std::string_view word, Part (&parts)[MaxParts]) {
  if (FindStressedEnding(word).position < 0)
    return 1;
  static constexpr std::string_view hiatus[] = {"io", "ia", "ea", "eo", "ua", "uo"};
  static constexpr std::string_view suffixes[] = {"erij", "arij", "enij", "eres", "elin"};
  for (size_t cut = 4; cut + 5 <= word.size(); ++cut) {
    std::string_view first = word.substr(0, cut), rest = word.substr(cut);
    if (!DutchSyllable(first) || !DutchCoda(first) || !PlausibleCoda(first))
      continue;
    char last = first.back();
    size_t v = ConsonantsBefore(rest);
    // (but an s after aa or oo ends the syllable, as a learned word spells a long vowel before s
    // and a consonant with one letter: paas|processie, blaas|perforatie; ee may be a word's end
    // before a linking s, zee|s|chuimerij, and tr begins learned words, maastrichtien)
    const bool doubledBeforeS = last == 's' && cut >= 3 && first[cut - 2] == first[cut - 3] &&
                                (first[cut - 2] == 'a' || first[cut - 2] == 'o') &&
                                rest.substr(0, 2) != "tr";
    if (!CanCutBefore(word, cut) || last == 'j' || last == first[cut - 2] || last == rest[0] ||
        first.find("our") != std::string_view::npos ||
        (BeginsWithOnset(word.substr(cut - 1)) && !doubledBeforeS) ||
        IsOneOf(rest.substr(v, 2), hiatus) || IsOneOf(rest.substr(1, 4), suffixes))
      return 1;
    if (MemberAfterSeam(rest) && VowelGroups(rest) >= 2 && FindStressedEnding(rest).position >= 0)
      return PartsAfter(word, cut, parts);
    return 1;
  }
  return 1;
}

// Whether a word ends in -ig or -lijk, inflected or with -heid (bestendige, mogelijkheden).
bool EndsAsAdjectiveInIgOrLijk(std::string_view word) {
  static constexpr std::string_view endings[] = {"ig",     "ige",      "igen",     "iger",
                                                 "igheid", "igheden",  "lijk",     "lijke",
                                                 "lijker", "lijkheid", "lijkheden"};
  for (std::string_view end : endings)
    if (EndsWithAfter(word, end))
      return true;
  return false;
}

// The her- of a participle after its ge- is the unstressed prefix, not a stem nor the start of
// a part the stems lack (ge|her|groepeerd, ge|her|investeerd, as her|investeerd); but not in
// the verbs made of herberg and hersens (ge'herbergd, ge'hersenspoeld).
size_t SplitOffHerAfterGe(std::string_view word, size_t count, Part (&parts)[MaxParts]) {
  if (count < 2 || count + 1 > MaxParts || parts[0].kind != PartKind::Prefix ||
      parts[0].begin != 0 || parts[0].end != 2 || word.substr(0, 5) != "geher" ||
      parts[1].kind != PartKind::Stem || parts[1].begin != 2)
    return count;
  const std::string_view rest = word.substr(5);
  if (rest.substr(0, 4) == "berg" || rest.substr(0, 3) == "sen" || VowelGroups(rest) < 2)
    return count;
  if (parts[1].end == 5) { // the stem her
    parts[1].kind = PartKind::Prefix;
    return count;
  }
  if (!CanFollowPrefix("her", rest))
    return count;
  for (size_t k = count; k-- > 1;)
    parts[k + 1] = parts[k];
  parts[1] = Part{2, 5, PartKind::Prefix, 5, {}};
  parts[2].begin = 5;
  return count + 1;
}

// A first member in -ings that is the noun of a verb of an inseparable particle keeps that
// verb's stress (over|tuigings|kracht, onder|drukkings|middel, om|wentelings|as): the particle
// is cut off as a part of its own, for the stress rules to see the verb.
size_t SplitOffInseparableParticle(std::string_view word, size_t count, Part (&parts)[MaxParts]) {
  static constexpr std::string_view particles[] = {"onder", "over",   "door", "om",
                                                   "mis",   "achter", "vol"};
  if (count < 2 || count + 1 > MaxParts || parts[0].kind != PartKind::Stem)
    return count;
  const std::string_view first = word.substr(0, parts[0].end);
  if (first.size() < 6 || first.substr(first.size() - 4) != "ings")
    return count;
  for (std::string_view particle : particles)
    if (first.size() > particle.size() + 5 && first.substr(0, particle.size()) == particle &&
        InseparableVerb(particle,
                        first.substr(particle.size(), first.size() - particle.size() - 1))) {
      for (size_t k = count; k-- > 1;)
        parts[k + 1] = parts[k];
      const uint8_t at = static_cast<uint8_t>(particle.size());
      parts[1] = Part{at, parts[0].end, PartKind::Stem, parts[0].stemEnd, {}};
      parts[0] = Part{0, at, PartKind::Stem, at, {}};
      return count + 1;
    }
  return count;
}

// A word the stems leave whole is cut after a first member that ends in a suffix and the
// linking s (-ings, -heids, -teits, -schaps): such a member ends there, whatever follows
// (gijzelings|affaire, scholings|budget, veiligheids|risico).
size_t SplitAfterLinkedSuffix(std::string_view word, Part (&parts)[MaxParts]) {
  static constexpr std::string_view suffixes[] = {"ings", "heids", "teits", "schaps"};
  for (size_t cut = 6; cut + 3 <= word.size(); ++cut) {
    std::string_view first = word.substr(0, cut), rest = word.substr(cut);
    for (std::string_view suffix : suffixes) {
      if (!EndsWithAfter(first, suffix) ||
          VowelGroups(first.substr(0, first.size() - suffix.size())) == 0)
        continue;
      // (not before one schwa syllable: indring|ster is indringster; nor before an adjective
      // in -ig or -lijk, whose stress the whole word's rules place: veiligheids|deskundige)
      bool schwaTail = BeginsWithLoneE(rest) && VowelGroups(rest) == 1;
      if (rest.size() >= 4 && VowelGroups(rest) > 0 && BeginsWithOnset(rest) &&
          !BeginsWithSuffix(rest) && !schwaTail && !EndsAsAdjectiveInIgOrLijk(rest))
        return SplitOffInseparableParticle(word, PartsAfter(word, cut, parts), parts);
    }
  }
  return 1;
}

// The split of a word the stems leave whole: a derivation's, a learned first member's, or one
// at a seam of voicing or after a Dutch first member.
size_t SplitWhole(std::string_view word, Part (&parts)[MaxParts]) {
  size_t count = SplitDerivation(word, parts);
  if (count > 0)
    return count;
  count = SplitAtStressedSyllable(word, parts);
  if (count == 1)
    count = SplitAtVoicingSeam(word, parts);
  if (count == 1)
    count = SplitBeforeLearnedMember(word, parts);
  if (count == 1)
    count = SplitAfterLinkedSuffix(word, parts);
  return count > 1 ? count : SplitAfterDutchMember(word, parts);
}

// Whether `rest` is a known stem, as spelled before a vowel too, and an -ig of an adjective or
// its forms (jar|ig, del|ige, arm|ig, hoek|igheid).
bool NounAndIg(std::string_view rest) {
  static constexpr std::string_view endings[] = {"ig",   "ige",   "iger",   "igere",
                                                 "igst", "igste", "igheid", "igen"};
  for (std::string_view end : endings)
    if (rest.size() >= end.size() + 3 && EndsWith(rest, end))
      return Table().Find(rest.substr(0, rest.size() - end.size())) != nullptr;
  return false;
}

size_t SplitCompound(std::string_view word, Part (&parts)[MaxParts]) {
  size_t n = word.size();
  const uint8_t whole = static_cast<uint8_t>(n > 255 ? 255 : n);
  parts[0] = Part{0, whole, PartKind::Stem, whole, {}};
  if (n < 5 || n > MaxCompoundLetters)
    return 1;
  // wel before a participle (wel|ge|steld, wel|be|kend, wel|ge|boren) is a part of its own
  if (n > 7 && word.substr(0, 3) == "wel" && WelBeforeParticiple(word.substr(3)))
    return PartsAfter(word, 3, parts);
  // so is a numeral of one syllable or two before a noun and -ig, an adjective of a phrase
  // stressed on the noun (zes|jarig, acht|arm|ig, vijf|delig, tien|hoekig)
  static constexpr std::string_view numerals[] = {"twee",  "drie", "vier",  "vijf", "zes",
                                                  "zeven", "acht", "negen", "tien", "elf"};
  for (std::string_view numeral : numerals)
    if (word.substr(0, numeral.size()) == numeral && NounAndIg(word.substr(numeral.size())))
      return PartsAfter(word, numeral.size(), parts);
  // so is vol before a verb it does not separate from (vol|brachte, vol|doening, vol|prezen),
  // where vol is no adjective of a compound (but vol|le, vol|lere are its own inflection)
  if (n > 6 && word.substr(0, 3) == "vol" && word.substr(3, 2) != "le" &&
      InseparableVerb("vol", word.substr(3)))
    return PartsAfter(word, 3, parts);

  // A first part the stems lack may be three letters when they make a closed syllable
  // (bid|prentjes, eet|tentjes; not cyc|loon) or a consonant and a diphthong (hei|grond,
  // lei|band); what follows such a part is a known stem of some length.
  static constexpr std::string_view diphthongs[] = {"ei", "ij", "ui", "au", "ou", "eu"};
  const bool threeLetterFirstPart =
      (!IsVowelLetter(word[2]) && IsVowelLetter(word[1]) && word[1] != 'y') ||
      (IsOneOf(word.substr(1, 2), diphthongs) && !IsVowelLetter(word[0]));

  // best[i][u]: the cheapest cut of word[0, i) into parts, u = whether an unknown part is used.
  Step best[MaxCompoundLetters + 1][2];
  best[0][0].cost = 0;
  const StemTable &table = Table();

  auto relax = [&](size_t to, int u, const Step &step) {
    Step &slot = best[to][u];
    if (slot.cost < 0 || step.cost < slot.cost)
      slot = step;
  };

  for (size_t i = 0; i < n; ++i) {
    for (int u = 0; u < 2; ++u) {
      const Step &here = best[i][u];
      if (here.cost < 0)
        continue;
      bool afterUnknown = i > 0 && here.unknown;
      if (!CanCutBefore(word, i) ||
          SplitsDoubledBeforeSchwa(word, i, i > 0 && !afterUnknown && !here.particle))
        continue;
      for (size_t p = 0; p <= std::size(Prefixes); ++p) {
        size_t a = i;
        int prefixCost = 0;
        bool unknownAfterPrefix = true;
        if (p < std::size(Prefixes)) {
          std::string_view spelling = Prefixes[p].spelling;
          if (word.substr(i, spelling.size()) != spelling)
            continue;
          // er- only at the word's start; her- and te- inside a compound only after a known
          // stem and before one (stads|her|stel, kinder|te|huizen), not in a part the stems
          // lack (kerk|herder); te- after on- before any part (on|te|vreden, not ont|evreden)
          bool herInside = i > 0 && (spelling == "her" || spelling == "te");
          bool teAfterOn = spelling == "te" && here.particle &&
                           word.substr(here.coreBegin, i - here.coreBegin) == "on";
          if (i > 0 && (spelling == "er" || (herInside && afterUnknown) ||
                        (spelling == "te" && here.linked))) // rand|stedeling, not rands|te|deling
            continue;
          a = i + spelling.size();
          prefixCost = PrefixCost;
          if (!CanFollowPrefix(spelling, word.substr(a), true))
            continue;
          unknownAfterPrefix =
              (!herInside || teAfterOn) && CanFollowPrefix(spelling, word.substr(a));
        }
        if (a >= n || (i > 0 && !BeginsWithOnset(word.substr(a))))
          continue;
        // A part after one not in the lexicon must begin with a consonant; after a short known
        // one too (nat|uur is no split of natuur), unless that is a particle (op|eten) or a
        // known stem of four letters or more (gas|oven); a short stem that begins as be-, ge-,
        // te- is those and an onset there (be|lemmerd, not bel|emmerd).
        static constexpr std::string_view schwaPrefixes[] = {"be", "ge", "te"};
        bool vowelAfterShort = IsVowelLetter(word[a]) && a == i && i > 0 &&
                               !(here.knownLong || here.particle) &&
                               word.substr(a, 6) != "achtig" && !ParticleBeforeMore(word.substr(a));
        if (vowelAfterShort && IsOneOf(word.substr(here.coreBegin, 2), schwaPrefixes))
          continue;
        // (but a known stem of five letters or more as it is spelled alone may, after a piece
        // that ends as a Dutch member does: zuivel|onderneming, verrassings|actie)
        const bool vowelAfterUnknown = IsVowelLetter(word[a]) && a == i && i > 0 && afterUnknown &&
                                       word.substr(a, 6) != "achtig";
        if (vowelAfterUnknown &&
            !EndsAsMemberBeforeVowel(word.substr(here.coreBegin, i - here.coreBegin)))
          continue;
        // -ief and its inflections are an adjective's stressed ending, no part (sportievere)
        if (a == i && i > 0 && (word.substr(a, 3) == "ief" || word.substr(a, 3) == "iev"))
          continue;
        // No part begins a learned word's Greek ending after an o (auto|nomie), nor a Latin
        // verb's stressed ending after a part that is no particle (rente|niert).
        if (a == i && i > 0 &&
            ((word[i - 1] == 'o' && GreekEnding(word.substr(a))) ||
             (!here.particle && LatinVerbRest(word.substr(a)))))
          continue;
        // Known stems (with linker or final tail).
        size_t longest = table.Longest(word.substr(a));
        for (size_t b = a + 2; b <= n && b - a <= longest; ++b) {
          const Form *form = table.Find(word.substr(a, b - a));
          if (!form)
            continue;
          // on before der is the particle onder (onder|lijken, not on|derlijken), and before th
          // the prefix ont- (ver|ont|heiligd: th begins no Dutch stem); om before ver is omver
          // (omver|halen, not om|verhalen)
          if (b - a == 2 && (word.substr(a, 5) == "onder" || word.substr(a, 4) == "onth" ||
                             word.substr(a, 5) == "omver"))
            continue;
          bool longStem = b - a >= 4;
          // (four letters will do after a piece that surely ends a member: abortus|arts)
          const bool fourAfterLinked = vowelAfterUnknown && b - a == 4 && !IsVowelAt(word, b) &&
                                       LinkedPiece(word.substr(here.coreBegin, i - here.coreBegin));
          if ((vowelAfterShort && !longStem) ||
              (vowelAfterUnknown && ((b - a < 5 && !fourAfterLinked) || form->beforeVowel ||
                                     (b < n && (word[b] == 'd' || word[b] == 't')))))
            continue;
          // ... and only there a member after another part (not bul|ster, uitblink|ster); sterv
          // is the verb sterven (sterveling)
          if ((form->spelling == "ster" || form->base == "ster") &&
              ((i > 0 &&
                !IsOneOf(word.substr(here.coreBegin, here.coreEnd - here.coreBegin), StarNouns)) ||
               word.substr(b, 1) == "v"))
            continue;
          // A stem that begins with a vowel after another is long (huis|arts, not verf|uil), or
          // a long vowel's doubled letters after a long stem or a particle with no linking
          // letter (half|uur, on|oog; not nat|uur, stat|uur).
          bool longVowel = b - a == 3 && word[a] == word[a + 1] && !here.linked &&
                           (here.knownLong || here.particle);
          // (or a stem of a long vowel spelled for the -ig of an adjective made on a phrase:
          // twee|og|ig of twee ogen, not twee|oog)
          std::string_view igTail = word.substr(b);
          bool phraseAdjective = form->beforeVowel && longStem == false && here.knownLong &&
                                 (igTail == "ig" || igTail == "ige");
          // (and arm, ijs, eik after a long stem: they make many a compound, vet|arm, room|ijs)
          static constexpr std::string_view shortVowelMembers[] = {"arm", "ijs", "eik"};
          bool shortVowelMember =
              here.knownLong && !here.linked && IsOneOf(word.substr(a, b - a), shortVowelMembers);
          // (and oog, oor, uur spelled for their plural -en there: angst|og|en, werk|ur|en)
          // (but -oren after a t is the plural of a learned noun in -tor: project|oren is
          // projectoren, kant|oren kantoren)
          const bool longVowelPlural = here.knownLong && !here.linked && form->beforeVowel &&
                                       form->base.size() == 3 && form->base[0] == form->base[1] &&
                                       word.substr(b) == "en" &&
                                       !(form->base == "oor" && word[a - 1] == 't');
          shortVowelMember = shortVowelMember || longVowelPlural;
          // (and in between on- and ge-: on|in|ge|vuld)
          bool inAfterOn = b - a == 2 && word.substr(a, 2) == "in" && word.substr(b, 2) == "ge" &&
                           word.substr(here.coreBegin, i - here.coreBegin) == "on";
          // (and in before a stem that begins with a consonant: boek|in|deling, kerk|in|richting;
          // not the -ing of boek|ing|en or the -in of boer|in|netje)
          bool inBeforeStem = b - a == 2 && word.substr(a, 2) == "in" && b + 3 < n &&
                              !IsVowelLetter(word[b]) && word[b] != 'g' && word[b] != 'n';
          if (IsVowelLetter(word[a]) && a == i && i > 0 && !longStem && !longVowel &&
              !IsParticle(word.substr(a, b - a)) && !phraseAdjective && !shortVowelMember &&
              !inAfterOn && !inBeforeStem)
            continue;
          // A stem spelled for the vowel of an ending is followed by that ending, not by a stem
          // that begins with a vowel (platte|land|ers, not platt|eland|ers)
          if (IsVowelLetter(word[a]) && a == i && here.spelledForVowel)
            continue;
          // After a part the lexicon lacks that ends as a Dutch word does (in a diphthong or a
          // schwa syllable: zwavel|baden, kriebel|bak), a stem of three letters is one too.
          std::string_view before = word.substr(here.coreBegin, i - here.coreBegin);
          bool dutchBefore =
              afterUnknown &&
              (EndsWithDiphthong(before) || EndsWithSchwaSyllable(before) || DutchSyllable(before));
          // (not a stem in -en, which may be the ending of the word before: uitwierp|en)
          bool enStem = word[b - 2] == 'e' && word[b - 1] == 'n';
          // (a long vowel spelled with one letter before a vowel too, after a schwa syllable
          // or a closed syllable of one last consonant, or after a prefix a word of two in -en:
          // leef|lon|en of loon, be|neden|zal|en, not thuisk|wek|ers, continen|tal|e)
          bool enBefore = here.coreBegin > here.from && before.size() >= 5 &&
                          VowelGroups(before) == 2 && before.substr(before.size() - 2) == "en" &&
                          !IsVowelLetter(before[before.size() - 3]);
          bool shortened = form->beforeVowel && form->base.size() == 4 &&
                           (EndsWithSchwaSyllable(before) || enBefore ||
                            (DutchSyllable(before) && IsVowelLetter(before[before.size() - 2]) &&
                             !EndsWithDiphthong(before)));
          if (afterUnknown && !longStem &&
              !(b - a == 3 && a == i && ((dutchBefore && !form->beforeVowel) || shortened) &&
                !enStem))
            continue;
          // A doubled consonant before -eer, -eren is a Latin verb's (volleren, not vol|leren),
          // but not after a vowel of two letters, which no doubled consonant follows inside a
          // morpheme (moraal|leer); after a part the lexicon lacks, one before the last -el of
          // the word a verb's in -elen (waggeld, not wag|geld; troggelde).
          bool longVowelBefore = i >= 3 && IsVowelLetter(word[i - 2]) && IsVowelLetter(word[i - 3]);
          if (a == i && i > 0 && word[i - 1] == word[a] &&
              ((!longVowelBefore &&
                (word.substr(a + 1, 3) == "eer" || word.substr(a + 1, 3) == "ere")) ||
               (afterUnknown && word.substr(a + 1, 2) == "el" &&
                IsOneOf(word.substr(a + 3), VerbInflections))))
            continue;
          // ... and so is the ng of a short vowel before it (stren|geld is strengeld, men|gelde
          // mengelde)
          if (a == i && afterUnknown && i >= 3 && word[i - 1] == 'n' && word[a] == 'g' &&
              IsVowelLetter(word[i - 2]) && !IsVowelLetter(word[i - 3]) &&
              word.substr(a + 1, 2) == "el" && IsOneOf(word.substr(a + 3), VerbInflections))
            continue;
          // After an unknown part, no stem that is a stressed ending (reclam|eer, veget|aal;
          // -et and -iet only after an open syllable: klari|net, trilo|biet; not kraak|net).
          // (a doubled consonant there is a Latin verb's: model|leer, nivel|leer)
          bool afterDiphthong =
              afterUnknown && (EndsWithDiphthong(before) ||
                               (EndsWithSchwaSyllable(before) && word[i] != before.back()));
          if (afterUnknown && a == i && !afterDiphthong &&
              ((StressedEndingStem(word.substr(a, b - a)) &&
                (word.substr(b - 2, 2) != "et" || IsVowelLetter(before.back()))) ||
               (word.substr(a, b - a).substr(ConsonantsBefore(word.substr(a, b - a))) == "iet" &&
                IsVowelLetter(before.back())) ||
               LearnedPluralInTor(before, word.substr(a, b - a))))
            continue;
          // ... nor the -dammer of one who lives in a place in -dam (Amsterdammer is one word)
          if (afterUnknown && a == i && word.substr(a, 6) == "dammer")
            continue;
          // ... nor loge after an o: the -loge of a learned noun (archeologe, psychologe)
          if (afterUnknown && a == i && word.substr(a, 4) == "loge" && before.back() == 'o')
            continue;
          // ... nor sage after s or a short part: the -age of a French word (corsage, bossage,
          // vernissage; helden|sage)
          if (a == i && word.substr(a, b - a) == "sage" && (before.back() == 's' || i <= 3))
            continue;
          // ... nor producer before an e: the verb produceren (coca|producerend)
          if (word.substr(a, b - a) == "producer" && b < word.size() && word[b] == 'e')
            continue;
          // ... nor nier, which is the suffix -ier there or after an e or n (kamen|ier,
          // tuin|ier, kruiden|ier; but donor|nier, varkens|nier)
          if (a == i && i > 0 && (afterUnknown || word[i - 1] == 'n' || word[i - 1] == 'e') &&
              (form->spelling == "nier" || form->base == "nier"))
            continue;
          // ... nor reus, which is the learned ending -eus there (desastreus, monstreuze)
          if (afterUnknown && a == i && (form->spelling == "reus" || form->base == "reus"))
            continue;
          // ... nor a stem in z after an n but that of -en: nz is inside a morpheme (peinzen,
          // glanzen; not glan|zend|e, but hoeren|zoon)
          if (afterUnknown && a == i && word[a] == 'z' && word[i - 1] == 'n' && word[i - 2] != 'e')
            continue;
          // ... nor pers after a short vowel and m or after a part the lexicon lacks that ends in
          // a vowel: the p there is a verb's and -ers its agent (stamp|ers, demp|ers, knijp|ers,
          // zuip|ers; not hooi|pers, citroen|pers)
          if (a == i && i > 0 && form->spelling == "pers" &&
              ((afterUnknown && (IsVowelLetter(before.back()) || EndsWithDiphthong(before))) ||
               (i >= 3 && word[i - 1] == 'm' && IsVowelLetter(word[i - 2]) &&
                !IsVowelLetter(word[i - 3]))))
            continue;
          bool particle = IsParticle(word.substr(a, b - a));
          // op, af, in: never the last part, but after daar, hier, waar, weer (hier|op, weer|om)
          static constexpr std::string_view pronominal[] = {"daar", "hier", "waar", "weer"};
          bool shortStem =
              b - a < 3 && !(particle && a == i && i > 0 && !afterUnknown &&
                             IsOneOf(word.substr(here.coreBegin, i - here.coreBegin), pronominal));
          auto tryTail = [&](std::string_view tail, bool final) {
            size_t c = b + tail.size();
            if (c > n || (final != (c == n)) || (!tail.empty() && word[b] != tail[0]) ||
                word.substr(b, tail.size()) != tail)
              return;
            if (final && shortStem && !phraseAdjective && !longVowelPlural)
              return;
            // After a part the stems lack, a stem in -is and a t make the stressed -ist of one
            // word (reservist, not reser|vis|t)
            if (final && afterUnknown && a == i && !tail.empty() && tail[0] == 't' &&
                word[b - 1] == 's' && word[b - 2] == 'i')
              return;
            // ... and a long vowel's stem spelled with one e and -ing the suffix -eling of one
            // word (vreemdeling; not vreem|del|ing), but after a schwa syllable (boedel|deling)
            if (final && afterUnknown && a == i && form->beforeVowel &&
                form->base.size() == b - a + 1 && word[b - 2] == 'e' &&
                !EndsWithSchwaSyllable(before) && (tail == "ing" || tail == "ingen"))
              return;
            // After a noun of the sky or of fame, -ster is the noun ster (zee|ster)
            if (final && (tail == "ster" || tail == "sters") && form->base.empty() &&
                IsOneOf(word.substr(a, b - a), StarNouns))
              return;
            // A stem of a consonant and -er before -ig after another part is the suffix -erig
            // (slaperig, not sla|per|ig)
            if (final && i > 0 && a == i && b - a == 3 && word.substr(b - 2, 2) == "er" &&
                tail.substr(0, 2) == "ig")
              return;
            // ... and a consonant and -ig after a vowel the -ig of the word before (be|veilig|
            // ing, ont|heilig|de: no vei|lig|ing, hei|lig|de), and so after a part the stems
            // lack or the same consonant (eng|geest|ig, een|cell|igen: no enggees|tig, cel|ligen)
            if ((final || word.substr(b, 4) == "heid" || word.substr(b, 3) == "hed") && i > 0 &&
                a == i && b - a == 3 && word.substr(a + 1, 2) == "ig" &&
                (IsVowelLetter(word[a - 1]) ||
                 ((afterUnknown || word[a - 1] == word[a]) && tail != "t")) && // (klaar|lig|t)
                !IsVowelLetter(word[a]))
              return;
            // A word's last -ken is the -en of a stem in k (lijk|en, staak|en, valk|en), never the
            // stem ken: no compound ends in it.
            // (but after a prefix or particle alone it is the verb's stem: ik her|ken, ont|ken,
            // mis|ken; beken is also the plural of beek)
            static constexpr std::string_view kenPrefixes[] = {"er",  "her", "ont",
                                                               "ver", "mis", "onder"};
            if (final && tail.empty() && c == n && word.substr(a, b - a) == "ken" &&
                !IsOneOf(word.substr(0, a), kenPrefixes))
              return;
            if (form->beforeVowel && (tail.empty() ? !IsVowelAt(word, b) : !IsVowelLetter(tail[0])))
              return;
            // After a short first part the lexicon lacks, a stem before an ending of a vowel is
            // more likely a suffix of one word (bun|gelde, wor|stelende, een|heid are no
            // compounds).
            // (but a stem of four letters after the same consonant is one: ril|lijn|en)
            bool doubledSeam = longStem && i > 0 && word[i - 1] == word[a];
            // (and a noun of the heart or mind before -ig makes an adjective of a phrase with
            // one: laf|hart|ig, gul|hart|ig, eng|hart|ig, kort|zinn|ig)
            static constexpr std::string_view mindNouns[] = {"hart", "moed", "zinn"};
            bool phraseIg = tail.substr(0, 2) == "ig" && IsOneOf(word.substr(a, b - a), mindNouns);
            // (nor a stem in r or l and a plural's -en after an obstruent that would make an
            // onset with it: the seam keeps the first part's closed syllable, nok|lijn|en, not
            // no:.klijnen; a c begins no Dutch stem, cap|riol|en is capriolen)
            const bool onsetSeam =
                longStem && i == 3 && threeLetterFirstPart && tail == "en" && word[0] != 'c' &&
                (word[a] == 'r' || word[a] == 'l') &&
                std::string_view("bdfgkpt").find(word[i - 1]) != std::string_view::npos;
            if (afterUnknown && i == 3 && !afterDiphthong && !doubledSeam && !phraseIg &&
                !onsetSeam &&
                ((!tail.empty() && IsVowelLetter(tail[0])) || BeginsWithSuffix(word.substr(a))))
              return;
            // A linker must be followed by more; a stem part without one by a consonant or a
            // vowel of a known part (checked there).
            if (c < n && !CanCutBefore(word, c))
              return;
            // ... but before a consonant it begins no syllable with (liefde|s|brief, vrede|s|
            // verdrag; lengte|streep, not lengtes|treep; after o and a too: retro|stijl,
            // infra|structuur)
            // (but the English sh is no onset after a stem's schwa: dames|hoed, meisjes|hart,
            // vredes|handhaver; coffee|shop ends in no schwa)
            const bool schwaBeforeH = c < n && word[c] == 'h' && word[b - 1] == 'e' && b >= 2 &&
                                      !IsVowelLetter(word[b - 2]);
            if (!final && tail == "s" &&
                (word[b - 1] == 'e' || word[b - 1] == 'o' || word[b - 1] == 'a') &&
                (c >= n || IsVowelLetter(word[c]) ||
                 (BeginsWithOnset(word.substr(b)) && !schwaBeforeH)))
              return;
            // A linking e before -eer, -eren is a verb's ending (stress|erend, not stress|e|rend).
            if (!final && tail == "e" &&
                (word.substr(b, 3) == "eer" || word.substr(b, 4) == "eren"))
              return;
            // A particle takes no linking letter (uit|stel, af|spraak, voor|stellen), nor do
            // rond and zelf, which are used as particles (rond|slingeren, zelf|standig).
            static constexpr std::string_view unlinked[] = {"rond", "zelf"};
            if (!final && !tail.empty() &&
                (particle || (b - a == 4 && IsOneOf(word.substr(a, 4), unlinked))))
              return;
            int linkerCost = !final && !tail.empty() ? LinkerCost : 0;
            int seamCost = a > 0 && IsVowelLetter(word[a]) ? VowelSeamCost : 0;
            Step step = StepTo(here.cost + prefixCost + linkerCost + seamCost +
                                   (particle ? ParticleCost : KnownCost),
                               i, a, b);
            step.particle = particle;
            step.knownLong = longStem;
            step.beforePrefix = StandsBeforePrefix(word.substr(a, b - a));
            step.linked = form->beforeVowel || !tail.empty();
            step.spelledForVowel = form->beforeVowel && tail.empty();
            step.base = form->base;
            relax(c, u, step);
          };
          for (std::string_view tail : Linkers)
            tryTail(tail, false);
          for (std::string_view tail : FinalTails)
            tryTail(tail, true);
          for (std::string_view tail : AgentDiminutives)
            tryTail(tail, true);
          for (std::string_view tail : ElijkTails)
            tryTail(tail, true);
          // (and the plural -en with a diaeresis after a stem in e: basis|idee|en, knie|en)
          if (word[b - 1] == 'e')
            tryTail("\xEBn", true);
        }
        // A noun in -tie or -sie that the lexicon lacks, before another part (productie|keten,
        // televisie|serie): such nouns are frequent first parts, and what follows their e is
        // a part of its own unless it makes -tien, -tiest or an inflected -tiek, -tief, -tiel,
        // -tier (kritieken, positievere, essentiele, kwartieren).
        if ((p == std::size(Prefixes) || unknownAfterPrefix) && !vowelAfterShort &&
            !vowelAfterUnknown) {
          for (size_t b = a + 5; b + 3 <= n; ++b) {
            std::string_view ending = word.substr(b - 3, 3);
            if (ending != "tie" && ending != "sie")
              continue;
            char next = word[b];
            // (a vowel only where a known stem of four letters or more or a particle begins:
            // consumptie|artikel, promotie|acties, verificatie|onderzoek; not ambitie|us)
            if ((IsVowelLetter(next) && !VowelMemberAt(word.substr(b))) || next == 'n' ||
                (!IsVowelLetter(next) && !BeginsWithOnset(word.substr(b))) ||
                (ending[0] == 't' && word.substr(b, 2) == "st")) // artiest
              continue;
            if ((next == 'k' || next == 'f' || next == 'v' || next == 'l' || next == 'r') &&
                IsAdjectiveInflection(word.substr(b + 1)))
              continue;
            Step step = StepTo(here.cost + prefixCost + KnownCost + UnknownLetterCost, i, a, b);
            step.knownLong = true;
            relax(b, u, step);
          }
        }
        // One part not in the lexicon, next to known ones of some length.
        if (u == 0 && unknownAfterPrefix && !vowelAfterShort) {
          // (a short stem before be- or ge- and the last part of a participle: zon|be|schenen,
          // pas|ge|boren)
          std::string_view end = word.substr(n - 3);
          bool participle = (p < 2) && !afterUnknown && end != "ste" && end.substr(1) != "st" &&
                            (ParticipleEnd(word.substr(a)) || end.substr(1) == "en");
          // (and be- and ver- before a verbal noun in -ing: dak|be|glazing, bus|ver|binding)
          bool verbalNoun = (p == 0 || p == 3) && !afterUnknown && end == "ing" && n - a >= 6;
          // (and a first stem of one closed syllable of a short vowel before a last part that
          // begins with r or l, which its consonant would make an onset with: dak|riet,
          // nok|lijnen, top|lui, staf|rijm, not da:.kriet)
          const bool shortStemBeforeOnset =
              i == 3 && a == i && here.from == 0 && here.coreBegin == 0 && !here.particle &&
              !here.linked && !afterUnknown && p == std::size(Prefixes) &&
              !IsVowelLetter(word[0]) && IsVowelLetter(word[1]) && word[1] != 'y' &&
              std::string_view("bdfgkpt").find(word[2]) != std::string_view::npos &&
              (word[3] == 'r' || word[3] == 'l') && n - a >= 3 && !LongerFirstStem(word);
          bool leftOk = i == 0 || here.particle || here.knownLong || shortStemBeforeOnset ||
                        (p < std::size(Prefixes) &&
                         (here.beforePrefix || here.linked || participle || verbalNoun));
          // A part the stems lack begins with a consonant, but after on- (on|echt, on|ethisch).
          bool afterOn = here.particle && word.substr(here.coreBegin, i - here.coreBegin) == "on";
          // ... or after a particle that begins the word, before what looks like a Dutch stem
          // (aan|oefenen, op|eisen, uit|ademen; not uit|erlijk, op|eratie)
          bool afterFirstParticle =
              here.particle && here.from == 0 && here.coreBegin == 0 && VowelStem(word.substr(a));
          afterFirstParticle = afterFirstParticle ||
                               (here.knownLong && !afterUnknown && VowelMember(word.substr(a)));
          if (!leftOk || (i > 0 && p == std::size(Prefixes) && IsVowelLetter(word[a]) && !afterOn &&
                          !afterFirstParticle))
            continue;
          if (p == std::size(Prefixes) &&
              (BeginsWithPrefix(word.substr(a)) || BeginsWithParticiple(word.substr(a))))
            continue;
          if (i > 0 && BeginsWithSuffix(word.substr(a)))
            continue;
          // -ring after a stem's e is the -ering of a verb in -eren (code|ring is codering), and
          // a doubled consonant before -eer the stressed ending of a Latin verb (flatteert)
          if (a == i && i > 0 && word[i - 1] == 'e' && word.substr(a, 4) == "ring")
            continue;
          if (a == i && i > 0 && word[i - 1] == word[a] && word.substr(a + 1, 3) == "eer")
            continue;
          if (i > 0 && GreekEndingAfterO(word.substr(a)))
            continue;
          // ... nor with the t of a participle or adjective before -heid, which is no th
          // (volmaakt|heid, strikt|heid; not volmaak|theid, nor after a prefix)
          // (nor with the s of an adjective in s before -heid: slaafs|heid, vers|heid, not
          // ver|sheid)
          if (i > 0 && (word.substr(a) == "theid" || word.substr(a) == "theden" ||
                        word.substr(a) == "sheid" || word.substr(a) == "sheden"))
            continue;
          // No part the stems lack begins with the ch of an sch (dood|schrikt, not doods|chrikt)
          if (a == i && i > 0 && word[i - 1] == 's' && word.substr(a, 2) == "ch")
            continue;
          // A first vowel i before a marked e is a learned word's ending (-iële, -iëren), no
          // member of its own (notariële, not nota|riële)
          if (i > 0 && word.substr(a + ConsonantsBefore(word.substr(a)), 2) == "i\xEB")
            continue;
          // af, op and in that begin the word are a learned word's first syllable before a last
          // part the stems lack that ends as a learned noun does (affirmatie, optimalisering,
          // inflatie), not particles; a verb's -eer or a native -ering after them is cut
          // (af|studeer, op|luistering)
          static constexpr std::string_view learnedStarts[] = {"af", "op", "in"};
          static constexpr std::string_view learnedNounEnds[] = {"tie",  "ties",    "iteit",
                                                                 "isme", "isering", "iseringen"};
          bool learnedAfterParticle = here.particle && here.from == 0 && i == 2 &&
                                      p == std::size(Prefixes) &&
                                      IsOneOf(word.substr(0, 2), learnedStarts);
          if (learnedAfterParticle) {
            learnedAfterParticle = false;
            for (std::string_view e : learnedNounEnds)
              learnedAfterParticle =
                  learnedAfterParticle || (n - a > e.size() + 2 && word.substr(n - e.size()) == e);
          }
          size_t shortest = p < std::size(Prefixes) ? 3 : MinUnknownLetters; // be|ton|wereld
          // (and after a first particle, a last part of one closed syllable of three letters:
          // ik op|rot, op|let, af|lek, tegen|bod; not after on-, onzer, nor an e before n, r, l,
          // which may be a schwa: toe|ren is toeren; nor the adverb opzij)
          const bool schwaLike = n == a + 3 && word[a + 1] == 'e' &&
                                 (word[a + 2] == 'n' || word[a + 2] == 'r' || word[a + 2] == 'l');
          if (shortStemBeforeOnset)
            shortest = 3;
          if (here.particle && here.from == 0 && n == a + 3 && !IsVowelLetter(word[a]) &&
              IsVowelLetter(word[a + 1]) && !IsVowelLetter(word[a + 2]) && !schwaLike &&
              word.substr(0, a) != "on" && word != "opzij")
            shortest = 3;
          bool vowel = false;
          for (size_t b = a + 1; b <= n; ++b) {
            vowel = vowel || IsVowelLetter(word[b - 1]);
            if (b == n && learnedAfterParticle)
              continue;
            const bool shortFirst = a == 0 && b == 3 && threeLetterFirstPart;
            const bool shortLast = b == n && b - a == 3 && ShortLastMember(word.substr(a)) &&
                                   here.knownLong && !here.linked && a == i;
            // (that part is the last, of three syllables at most: the rest of a learned word
            // stays whole, nat|riumchloride is natrium|chloride)
            if (shortStemBeforeOnset && (b < n || VowelGroups(word.substr(a)) > 3))
              continue;
            if ((b < a + shortest && !shortFirst && !shortLast) || !vowel ||
                !CanCutBefore(word, b) ||
                (i > 0 && b == n && IsSuffixSyllable(word.substr(a), here.particle)) ||
                (i > 0 && b < n &&
                 IsSuffixSyllable(word.substr(a, b - a), true)) || // zit|terig|heid
                (b < n && !PlausibleCoda(word.substr(a, b - a))) ||
                (b < n && StealsOnset(word.substr(a, b - a), word.substr(b - 1))))
              continue;
            // A first part of a particle and one consonant is the particle before a part that
            // begins with it (aan|spannend, not aans|pannend)
            if (a == 0 && b < n && b >= 3 && !IsVowelLetter(word[b - 1]) &&
                IsParticle(word.substr(0, b - 1)))
              continue;
            // (a short first part the stems lack costs a little more, so that a known stem
            // with the same cost wins: ring|rot, not rin|grot)
            const int shortFirstCost = shortFirst && b - a < MinUnknownLetters ? 1 : 0;
            Step step = StepTo(here.cost + prefixCost + UnknownCost +
                                   UnknownLetterCost * int(b - a) + shortFirstCost,
                               i, a, b);
            step.unknown = true;
            relax(b, 1, step);
          }
        }
      }
    }
  }

  int u =
      best[n][0].cost >= 0 && (best[n][1].cost < 0 || best[n][0].cost <= best[n][1].cost) ? 0 : 1;
  if (best[n][u].cost < 0)
    return SplitWhole(word, parts);
  // Walk back; then reverse.
  Part reversed[2 * MaxParts];
  size_t count = 0;
  size_t at = n;
  while (at > 0 && count + 3 <= 2 * MaxParts) {
    const Step &step = best[at][u];
    // A known stem made with a prefix keeps it unstressed (be|roep|s|leven, ver|lies|cijfer),
    // and so does a part after her- (her|ver|kiezing, her|be|vestigend).
    bool afterHer = step.coreBegin == step.from + 3 && word.substr(step.from, 3) == "her";
    // ... and ont- after ver- (ver|ont|schuldiging, ver|ont|rusten)
    afterHer = afterHer || (step.coreBegin == step.from + 3 && word.substr(step.from, 3) == "ver" &&
                            word.substr(step.coreBegin, 3) == "ont");
    // ... and ge- after be- and ver- (be|ge|leiding, ver|ge|lijking; not be|ger|ig)
    const bool geAfter =
        word.substr(step.coreBegin, 2) == "ge" && word.substr(step.coreBegin + 2, 3) != "rig";
    afterHer =
        afterHer ||
        (geAfter && ((step.coreBegin == step.from + 3 && word.substr(step.from, 3) == "ver") ||
                     (step.coreBegin == step.from + 2 && word.substr(step.from, 2) == "be")));
    // (a particle has none: bezig|houden)
    // (a stem spelled for a vowel is looked at as it is spelled alone: verker|ing of verkeer)
    const std::string_view core = word.substr(step.coreBegin, step.coreEnd - step.coreBegin);
    const bool sameStart = !step.base.empty() && step.base.substr(0, 3) == core.substr(0, 3);
    size_t prefix = (step.unknown && !afterHer) || step.particle
                        ? 0
                        : StemPrefix(step.spelledForVowel || !sameStart ? core : step.base);
    if (prefix == 0 && sameStart && !step.particle && !(step.unknown && !afterHer))
      prefix = StemPrefix(step.base);
    uint8_t stemBegin = static_cast<uint8_t>(step.coreBegin + prefix);
    // A last part the stems lack may be a derivation of a particle or number (on|vol|ledig,
    // on|na|tuurlijker), cut as a word alone would be.
    // So may one before a last -heid, also the first (in|schikkelijk|heid, bij|komstig|heid),
    // but not a compound with mogelijk, gelijk ('inspraak|mogelijk|heid), nor a particle before
    // a vowel or a schwa syllable (naarstig|heid, 'innerlijk|heid).
    Part derivation[MaxParts];
    const std::string_view after = word.substr(at);
    const std::string_view piece = word.substr(step.from, at - step.from);
    bool beforeHeid = at < n && (after == "heid" || after == "heden") &&
                      piece.find("gelijk") == std::string_view::npos;
    if (beforeHeid && SplitDerivation(piece, derivation) == 2) {
      const std::string_view second = piece.substr(derivation[1].begin);
      beforeHeid = !IsVowelLetter(second[0]) &&
                   !(second.size() > 2 && second[1] == 'e' && !IsVowelLetter(second[2]) &&
                     second.substr(3, 4) == "lijk");
    }
    if ((at == n || beforeHeid) && step.unknown && step.coreBegin == step.from &&
        (step.from > 0 || beforeHeid) && SplitDerivation(piece, derivation) == 2) {
      const uint8_t cut = static_cast<uint8_t>(step.from + derivation[1].begin);
      reversed[count++] =
          Part{cut, static_cast<uint8_t>(at), PartKind::Stem, static_cast<uint8_t>(at), {}};
      reversed[count++] = Part{static_cast<uint8_t>(step.from), cut, PartKind::Stem, cut, {}};
      u = 0;
      at = step.from;
      continue;
    }
    // ... and an adjective in -ig of a compound the stems lack before -heid is cut as it is
    // alone (waan|zinnig|heid, spits|vondig|heid as waan|zinnig), unless it begins with a particle
    // or ends in -erig.
    Part alone[MaxParts];
    // (nor vaardig, gevoelig, whose nouns are members of their own: 'uitdrukkings|vaardigheid)
    const bool igBeforeHeid = piece.size() > 4 && piece.substr(piece.size() - 2) == "ig" &&
                              piece.substr(piece.size() - 4) != "erig" &&
                              piece.find("vaardig") == std::string_view::npos &&
                              piece.find("gevoelig") == std::string_view::npos;
    const size_t aloneCount = at < n && (after == "heid" || after == "heden") && step.unknown &&
                                      step.coreBegin == step.from && igBeforeHeid
                                  ? SplitCompound(piece, alone)
                                  : 0;
    if (aloneCount >= 2 && count + aloneCount + 1 <= 2 * MaxParts &&
        !IsParticle(piece.substr(alone[0].begin, alone[0].end - alone[0].begin)) &&
        !IsVowelLetter(piece[alone[1].begin])) {
      for (size_t k = aloneCount; k-- > 0;) {
        Part part = alone[k];
        part.begin = static_cast<uint8_t>(part.begin + step.from);
        part.end = static_cast<uint8_t>(part.end + step.from);
        part.stemEnd = static_cast<uint8_t>(part.stemEnd + step.from);
        reversed[count++] = part;
      }
      u = 0;
      at = step.from;
      continue;
    }
    reversed[count++] =
        Part{stemBegin, static_cast<uint8_t>(at), PartKind::Stem, step.coreEnd, step.base};
    if (prefix > 0)
      reversed[count++] = Part{step.coreBegin, stemBegin, PartKind::Prefix, stemBegin, {}};
    if (step.coreBegin > step.from)
      reversed[count++] = Part{step.from, step.coreBegin, PartKind::Prefix, step.coreBegin, {}};
    if (step.unknown)
      u = 0;
    at = step.from;
  }
  if (at != 0 || count > MaxParts)
    return 1;
  if (count == 1 && reversed[0].stemEnd == reversed[0].end)
    return SplitWhole(word, parts);
  // A known stem of a particle and a noun before -ig or -(e)lijk makes an adjective stressed on
  // that noun (af|vall|ig of afval, af|stand|elijk, voor|waarde|lijk): cut after the particle;
  // not after mee, een or na, nor before a noun of less than three letters (meester|lijk,
  // nam|elijk, the learned natuur|lijk are no such stems).
  if (count == 1) {
    const size_t derived = SplitDerivation(word, parts);
    const size_t cut = derived > 0 ? parts[1].begin : 0;
    if (derived > 0 && reversed[0].stemEnd >= cut + 3 && word.substr(0, cut) != "mee" &&
        word.substr(0, cut) != "een" && word.substr(0, cut) != "na")
      return derived;
  }
  for (size_t k = 0; k < count; ++k)
    parts[k] = reversed[count - 1 - k];
  count = SplitOffHerAfterGe(word, count, parts);
  return SplitOffInseparableParticle(word, count, parts);
}

} // namespace vocanto
