#include "vocanto/core/pronunciation/Stress.h"

#include "vocanto/core/pronunciation/Compounds.h"
#include "vocanto/core/pronunciation/SpellingRules.h"
#include "vocanto/core/pronunciation/Syllables.h"
#include "vocanto/core/pronunciation/WordList.h"

namespace vocanto {

namespace {

struct Ending {
  std::string_view spelling;
  bool beforeEnding; // the stress falls on the vowel before the ending (natie), not in it
  bool inflects;     // may be followed by an inflection (-e, -en, -s, -t, -de ...)
};

// Endings that draw the stress to themselves, or to the syllable just before them.
constexpr Ending Endings[] = {
    {"teit", false, true},
    {"eer", false, true},
    {"ier", false, true},
    {"aal", false, true},
    {"eel", false, true},
    {"ief", false, true},
    {"iev", false, true},
    {"iek", false, true},
    {"ist", false, true},
    {"ect", false, true},
    {"ellen", false, false},
    {"elletje", false, false},
    {"elletjes", false, false},
    {"iest", false, true},
    {"isme", false, true},
    {"ant", false, true},
    {"ent", false, true},
    {"aat", false, true},
    {"eur", false, true},
    {"ein", false, true},
    {"ette", false, true},
    {"ade", false, true},
    {"ine", false, true},
    {"age", false, false},
    {"ages", false, false},
    {"eau", false, true},
    {"ait", false, true}, // the French -ait, E: (forfait, portrait)
    // the French -aise, E:z@ (malaise, bordelaise, polonaise)
    {"aise", false, false},
    {"aises", false, false},
    {"ij", false, true},
    {"in", false, false},
    {"innen", false, false},
    {"es", false, false},
    {"essen", false, false},
    {"esse", false, false},
    {"uur", false, true},
    {"ure", false, true},
    {"tie", true, true},
    {"sie", true, true},
    {"cie", true, true}, // provincie, specie
    {"isch", true, true},
    {"ium", true, true},
    {"ie", true, false},
    {"ier", true, false},
    {"ica", true, true},
    {"ide", false, true},
    {"ale", false, true},
    {"abel", false, true},
    {"ibel", false, true},
    {"ate", false, true},
    {"ote", false, true},
    {"ode", false, true},
    {"ose", false, true},
    {"oon", false, true},
    {"one", false, true},
    {"ees", false, true},
    {"ese", false, true},
    {"ijn", false, true},
    {"aan", false, true}, // only after i: see AfterLearnedStem
    {"ane", false, true},
    {"eem", false, true},
    {"iet", false, true},
    {"oor", false, true},
    {"air", false, true},
    {"een", false, false},
    {"eus", false, true},
    {"euz", false, true},
    {"oen", false, true},
    {"trice", false, true},
    {"ool", false, true},
    {"ete", false, true},
    {"ee", false, false},
    {"eum", false, false},
    {"eums", false, false},
    {"oir", false, true},
    {"aaf", false, true},
    {"ijt", false, true},
    {"oom", false, true},
    {"iel", false, true},
    {"yt", false, true},
    {"oot", false, true},
    {"ella", false, false},
    {"etta", false, false},
    // the French -que after a, i, o, an, al, its e silent (plaque, clique, epoque, petanque)
    {"aque", false, false},
    {"aques", false, false},
    {"ique", false, false},
    {"iques", false, false},
    {"oque", false, false},
    {"oques", false, false},
    {"anque", false, false},
    {"alque", false, false},
    {"alques", false, false},
    {"ule", false, true}, // citroen, actrice, parool, discrete,
                          // corvee, tapijt, atoom, fossiel,
                          // elektrolyt, piloot, mozzarella,
                          // operetta, formule
    // The Latin -icus and its plural -ici on the syllable before them (politicus, academici),
    // the Italian superlative on its own i (pianissimo), the French -ice on its i (novice),
    // the -dammer of a place in -dam (Amsterdammer).
    {"icus", true, false},
    {"ici", true, false},
    {"icum", true, false},
    {"issimo", false, false},
    {"issimum", false, false},
    // The Latin -aris on its a (notaris, mandataris), also in its plural.
    {"aris", false, false},
    {"arissen", false, false},
    {"ice", false, true},
    {"dammer", false, true},
    // Latin agent nouns in -ator on its a (emulator, moderator, operator); only the plural -s
    // keeps it there: -atoren moves it on (see LearnedPluralO).
    {"ator", false, true},
    // ... and those in -ctor and -ssor on the closed syllable before it (inspector, compressor);
    // their plural -oren moves it on too.
    {"ctor", true, true},
    {"ssor", true, true},
    // The French -et of learned nouns after an open syllable (klarinet, raket, omelet); see
    // OpenBeforeEt.
    {"et", false, true},
    // -meter after a learned combining form in -o on its e (thermometer, barometer); the units
    // kilo- and hecto- keep their own stress (see the check below).
    {"meter", false, true},
    // Endings that are learned after the stems AfterLearnedStem names: the Greek -loog and
    // -agoog (psycholoog, epiloog, demagoog), -oniem (synoniem), -aar of antiquaar and exemplaar,
    // -form after i (uniform, multiform), -act (exact, compact, intact), and the -aan of -iaan
    // (Indiaan, Victoriaans).
    {"oog", false, true},
    {"iem", false, true},
    {"aar", false, true},
    {"form", false, true},
    {"act", false, true},
    // the Greek -scoop and -troop, also spelled for an ending (microscopen, misantrope)
    {"scoop", false, true},
    {"soof", false, true}, // filosoof, theosoof
    {"troop", false, true},
    {"scope", false, false},
    {"scopen", false, false},
    {"trope", false, false},
    {"tropen", false, false},
    // ... and after o the Greek -toop and -type (isotoop, biotopen, prototype, genotypes)
    {"toop", false, true},
    {"tope", false, false},
    {"topen", false, false},
    {"type", false, false},
    {"types", false, false},
    // -ia of Latin and Greek nouns on the syllable before it (utopia, begonia, tilapia).
    {"ia", true, false},
    // the Greek -iater and theater on their a (psychiater, pediater)
    {"ater", false, true},
    // the Latin -uut (absoluut, attribuut) and -eet after a cluster (concreet, compleet; see
    // the onsets below)
    {"uut", false, true},
    {"ute", false, true},
    {"eet", false, true},
    // the French -ude on its u (attitude, platitude, prelude), the woman's -grafe of -graaf
    // (geografe, fotografes) and the Greek -yl of chemistry (acryl, vinyl, methyl)
    {"ude", false, true},
    {"afe", false, true},
    {"yl", false, true},
    // the Latin -ikel and -akel after a syllable of their own (partikel, ventrikel, tentakel,
    // obstakel; a Dutch schakel, takel has no vowel before them) and the French -llon
    // (medaillon, carillon)
    {"ikel", false, true},
    {"akel", false, true},
    {"llon", false, true},
    // ... and the French -gnon and -ljon (champignon, compagnon, bataljon, postiljon)
    {"gnon", false, true},
    {"ljon", false, true},
    // ... and the vowel before the French -gne (cologne, bourgogne, consigne)
    {"gne", true, false},
    {"gnes", true, false},
    // the -tet of ensembles (kwartet, sextet, octet) and the Greek and Latin -ander after an
    // open syllable (salamander, koriander, meander; see AfterLearnedStem)
    {"tet", false, true},
    {"ander", false, true},
    // the Latin -ula on the syllable before it (campanula, tarantula, formula)
    {"ula", true, false},
    // the Greek -dox (paradox, orthodox)
    {"dox", false, true},
    // the French -esk after an open syllable (grotesk, pittoresk, cabaretesk; not a member desk)
    {"esk", false, true},
    // the Latin gerundive -end- and the Italian -ento on their e (promovendi, referendum,
    // agenda, divertimento), whose closed e the rules would otherwise reduce
    {"enda", false, false},
    {"endi", false, false},
    {"endum", false, false},
    {"endus", false, false},
    {"ento", false, false},
    // -ameter after a consonant on its a (parameter, pentameter, hexameter; not dia|meter)
    {"ameter", false, true},
    // the Greek -itis of inflammations on its i (bronchitis, artritis, gastritis)
    {"itis", false, false},
    // the French -elle on its e, also in the plural (chanterelle, ritournelle)
    {"elle", false, true},
    // the Latin -upt on its u (abrupt, corrupter)
    {"upt", false, true},
    // the Greek -oma of tumours and the like on its o (aroma, carcinoma, glaucoma; see
    // AfterLearnedStem)
    {"oma", false, false}};

// Whether an ending that is learned only after some stems may follow `before` (the word up to
// the ending); the same endings after other stems are Dutch words or members (rentmeester|
// oog, kunstenaar, platform, vooraan).
bool AfterLearnedStem(std::string_view ending, std::string_view before) {
  if (ending == "oog") // (not a member loog after a consonant: natron|loog)
    return EndsWithAfter(before, "ol") || EndsWithAfter(before, "il") ||
           EndsWithAfter(before, "al") || EndsWithAfter(before, "ag");
  if (ending == "iem") // synoniem, acroniem; not a member riem (roei|riem)
    return EndsWithAfter(before, "on");
  if (ending == "aar")
    return EndsWithAfter(before, "qu") || EndsWithAfter(before, "empl");
  if (ending == "form")
    return before.back() == 'i';
  if (ending == "aan") // and the -kaan of Amerikaan, Mexicaan (and their -aanse)
    return before.back() == 'i' || before.back() == 'k' || before.back() == 'c';
  if (ending == "act")
    return before.back() == 'x' || (before.size() >= 2 && !IsVowelLetter(before.back()) &&
                                    !IsVowelLetter(before[before.size() - 2]));
  if (ending == "toop" || ending == "tope" || ending == "topen" || ending == "type" ||
      ending == "types") // not a member type after a word (mensen|type)
    return before.back() == 'o';
  if (ending == "uut" || ending == "ute") { // after at most two syllables: no thriller|debuut
    return VowelGroups(before) <= 2;
  }
  if (ending == "eet") // after n, m or s and an obstruent with r or l: not kreet after a word
    return before.size() >= 4 && (before.back() == 'r' || before.back() == 'l') &&
           std::string_view("nms").find(before[before.size() - 3]) != std::string_view::npos;
  if (ending == "ater") { // not water, kater, later
    if (before.back() == 'i' || EndsWithAfter(before, "the"))
      return true;
    // ... but the comparative of an adjective in -aat after a stem of two syllables or more and
    // one consonant (delicater, obstinater, desperater, adequater); not regen|water, huis|kater
    size_t n = before.size();
    return VowelGroups(before) >= 2 && n >= 3 &&
           ((std::string_view("cnrmtv").find(before[n - 1]) != std::string_view::npos &&
             IsVowelLetter(before[n - 2])) ||
            EndsWithAfter(before, "qu"));
  }
  if (ending == "ander") { // not the -landers of places (Nederlanders, Engelanders)
    size_t n = before.size();
    if (IsVowelLetter(before.back()))
      return n >= 2 && !IsVowelLetter(before[n - 2]);
    return n >= 3 && IsVowelLetter(before[n - 2]) && before[n - 2] != 'e' &&
           !IsVowelLetter(before[n - 3]);
  }
  if (ending == "oma") // after r, l, n, c or f: not a member oma (groot|oma)
    return std::string_view("rlncf").find(before.back()) != std::string_view::npos;
  if (ending == "ameter")
    return !IsVowelLetter(before.back());
  if (ending == "esk")
    return before.size() >= 3 && IsVowelLetter(before[before.size() - 2]) &&
           !IsVowelLetter(before.back());
  if (ending == "ikel") // not the member artikel of a compound not split (sport|artikel)
    return !EndsWithAfter(before, "art") || before == "part";
  if (ending == "afe") // not a Dutch word in -afe (giraffe has its ff)
    return EndsWithAfter(before, "gr");
  if (ending == "ia") // not the Italian -eria (pizzeria) on its i
    return !IsVowelLetter(before.back()) && !EndsWithAfter(before, "er");
  return true;
}

// The plurals of the learned nouns in -oom, -oog, -aaf, -oof and -or: the stress moves onto the
// long vowel of the plural (atoom atomen; bioloog biologen; motor motoren, doctor doctoren). Only
// after t or s, as those nouns have it: Dutch -omen and -oren (komen, verloren) follow others.
bool LearnedPluralO(std::string_view before, std::string_view ending) {
  // ... and of -oloog, -agoog (biologen, pedagogen), not a Dutch -ogen (bedrogen, amandel|ogen)
  // ... and of -graaf, -soof (fotografen, filosofen)
  if (ending == "ogen" || ending == "oge" || ending == "oges") // and the woman's -loge
    return EndsWithAfter(before, "ol") || EndsWithAfter(before, "ag");
  if (ending == "emen") // ... and of -eem after bl and st (emblemen, systemen)
    return EndsWithAfter(before, "bl") || EndsWithAfter(before, "st");
  if (ending == "olen") // ... and of -ool after mb, st, id, i (symbolen, pistolen, violen)
    return EndsWithAfter(before, "mb") || EndsWithAfter(before, "st") ||
           EndsWithAfter(before, "id") || before.back() == 'i';
  if (ending == "afen" || ending == "ofen")
    return EndsWithAfter(before, ending == "afen" ? "gr" : "s");
  if (ending != "omen" && ending != "oren")
    return false;
  // (an s after s, n or a vowel: professoren, censoren, revisoren; not the linking s of
  // ezels|oren; and the comparatives in -ior: senioren, junioren)
  char last = before.back(), beforeLast = before.size() >= 2 ? before[before.size() - 2] : 'x';
  // ... and of -onoom (astronomen, economen; not the participle ge|nomen)
  if (ending == "omen" && last == 'n' && before.size() >= 4 && beforeLast == 'o')
    return true;
  if (ending == "oren" && last == 'i' && before.size() >= 3 && !IsVowelLetter(beforeLast))
    return true;
  return last == 't' || (last == 's' && (beforeLast == 's' || beforeLast == 'n' ||
                                         IsVowelLetter(beforeLast) || ending == "omen"));
}

// Whether `before` ends in an open syllable and the onset of -et: one vowel letter after a
// consonant, then one consonant or an obstruent and r or l (ra.ket, ta.blet). A closed syllable
// before it is left alone: it is as often a compound's joint (vang|net, haar|net).
bool OpenBeforeEt(std::string_view before) {
  size_t n = before.size();
  if (n < 3 || IsVowelLetter(before[n - 1]) || before[n - 1] == 'j')
    return false;
  size_t vowel = n - 2;
  if (!IsVowelLetter(before[vowel]) && n >= 4 && (before[n - 1] == 'r' || before[n - 1] == 'l') &&
      std::string_view("bcdfgkpt").find(before[n - 2]) != std::string_view::npos)
    vowel = n - 3;
  if (!IsVowelLetter(before[vowel]) || before[vowel] == 'y')
    return false;
  // (the French ou, oe is one open vowel too: boeket, taboeret, roulet)
  if (vowel >= 2 && (before.substr(vowel - 1, 2) == "oe" || before.substr(vowel - 1, 2) == "ou"))
    return vowel == 1 || !IsVowelLetter(before[vowel - 2]);
  return vowel == 0 || !IsVowelLetter(before[vowel - 1]);
}

// What may follow a stressed ending: the inflections and diminutives, the comparative's -der
// after r (populairder) and the agent's (parkeerder, parkeerders, parkeerdertje, serveerster), and
// the unstressed suffix -eling (artistiekeling).
constexpr std::string_view Inflections[] =
    {
        "",    "s",    "e",   "en",   "n",     "es",      "er",  "ere", "st",
        "ste", "t",    "te",  "ten",  "d",     "de",      "den", "je",  "jes",
        "tje", "tjes", "der", "dere", "eling", "elingen", "se", // only after -aan: Amerikaanse
        "ders", "dertje", "dertjes", "ster", "sters"};

bool HasVowel(std::string_view s) {
  for (char c : s)
    if (IsVowelLetter(c))
      return true;
  return false;
}

// Two vowel letters that spell one Dutch vowel: aa ee oo uu ie oe eu ui ei au.
bool IsDutchVowelPair(char first, char second) {
  static constexpr std::string_view pairs[] = {"aa", "ee", "oo", "uu", "ie",
                                               "oe", "eu", "ui", "ei", "au"};
  const char pair[2] = {BaseLetter(first), BaseLetter(second)};
  return IsOneOf(std::string_view(pair, 2), pairs);
}

// The Latin verbs in -eren are stressed on that e (studeren, organiseren); the Dutch ones in
// -eren after a cluster or a long vowel are not (kinderen, veranderen, luisteren). `marked` is
// the word with its diaeresis marks, letter for letter.
int LatinVerbStress(std::string_view word, std::string_view marked) {
  static constexpr std::string_view forms[] = {"eren",    "erend", "erende",
                                               "erenden", "ering", "eringen"}; // regering
  for (std::string_view form : forms) {
    if (!EndsWith(word, form))
      continue;
    std::string_view stem = word.substr(0, word.size() - form.size());
    // -ueren after a consonant: a Latin verb (situeren, evalueren)
    if (stem.size() >= 3 && stem.back() == 'u' && !IsVowelLetter(stem[stem.size() - 2]) &&
        HasVowel(stem.substr(0, stem.size() - 1)))
      return static_cast<int>(stem.size());
    // -iëren after a stem in i: the diaeresis shows the joint (variëren, financiëren)
    if (stem.size() >= 3 && stem.back() == 'i' && HasDiaeresis(marked[stem.size()]))
      return HasVowel(stem.substr(0, stem.size() - 1)) ? static_cast<int>(stem.size()) : -1;
    // The y of French verbs (tutoyeren, royeren, essayeren) and ooi after a syllable
    // (octrooieren, konvooieren): no Dutch verb in -eren has them.
    bool ooi = EndsWith(stem, "ooi") && HasVowel(stem.substr(0, stem.size() - 3)); // not schooieren
    if (stem.size() >= 3 && (EndsWith(stem, "ay") || EndsWith(stem, "oy") || ooi))
      return static_cast<int>(stem.size());
    if (stem.size() < 3 || IsVowelLetter(stem.back()))
      return -1;
    char c1 = stem[stem.size() - 1], c2 = stem[stem.size() - 2];
    int at = static_cast<int>(stem.size());
    // French and Latin verbs of one syllable whose shape is a Dutch one's (stofferen, not
    // slacht|offeren): nd (funderen, blonderen), nt, nk (hanteren, monteren, flankeren, mankeren),
    // a doubled consonant (stofferen, flatteren, watteren, blokkeren, frapperen), a French oe
    // (groeperen) or a closed e (creperen, cremeren, negeren), mp (kamperen)
    static constexpr std::string_view latinStems[] = {
        "fund",  "blind", "blond", "sond",  "rend",  "tend",   "spend", "scand",  "hant",
        "chant", "tent",  "flank", "frank", "mank",  "chauff", "coiff", "schoff", "stoff",
        "flatt", "matt",  "watt",  "fiatt", "frapp", "somm",   "tarr",  "blokk",  "groep",
        "crep",  "crem",  "kamp",  "spond", "bruin", "pauz",   "fraud", "sauv",   "restaur"};
    for (std::string_view latin : latinStems)
      if (EndsWith(stem, latin))
        return at;
    if (stem == "neg" || stem == "mont") // (not op|monteren, of monter)
      return at;
    // One consonant after a vowel: a single vowel letter; an e only after a syllable before it
    // (opereren, tolereren; not leveren, peperen). Dutch verbs made of a word in -er look alike
    // (vergaderen, vermageren, hameren, versoberen, wateren, schateren).
    // So do those of a doubled consonant inside a compound not split (slacht|offeren,
    // zuig|lammeren, dicht|timmeren), those of ng (slingeren, jongeren; not fungeren) and
    // vorderen (of voort, as verder of ver), mokeren and belommeren (of moker, lommer), and the
    // plural volkeren.
    static constexpr std::string_view dutchStems[] = {
        "gad",  "mag",  "ham",   "sob",   "wat",  "schat", "lout",    "schoud",
        "off",  "lamm", "timm",  "sputt", "hebb", "rubb",  "klabett", "sling",
        "hong", "ving", "zwang", "jong",  "vord", "mok",   "lomm",    "volk"};
    for (std::string_view dutch : dutchStems)
      if (EndsWith(stem, dutch))
        return -1;
    // And Dutch words in -er made into verbs (tover, klater, baker, daver, lazer, joker), the nd
    // of denderen, veranderen, the st of lasteren, knisteren, clusteren, the pants of pantseren.
    static constexpr std::string_view dutchWordsInEr[] = {
        "tov",  "klat", "snat",  "bak",   "blak", "dav",   "laz",    "hap",    "jok",  "sjach",
        "dend", "last", "knist", "clust", "mast", "pants", "verand", "kaland", "meand"};
    for (std::string_view dutch : dutchWordsInEr)
      if (EndsWith(stem, dutch))
        return -1;
    if (stem == "erg") // ergeren, of erger
      return -1;
    // A French oe before n or r (fatsoeneren, rantsoeneren, harpoeneren, hoereren,
    // tamboereren): no Dutch verb in -eren has it.
    if ((c1 == 'n' || c1 == 'r') && c2 == 'e' && stem.size() >= 3 && stem[stem.size() - 3] == 'o')
      return at;
    if (IsVowelLetter(c2)) {
      // A Dutch long vowel or diphthong before it is Dutch (weigeren, piekeren, huiveren); the
      // French ou and ai (souperen, entraineren) and two vowels of two syllables (functioneren)
      // are not.
      bool digraph = stem.size() >= 3 && IsDutchVowelPair(stem[stem.size() - 3], c2);
      bool e = BaseLetter(c2) == 'e';
      // (but the Latin regeren and sederen, of rego and sedo)
      bool latinStem = stem == "reg" || stem == "sed";
      return !digraph && (!e || latinStem || HasVowel(stem.substr(0, stem.size() - 2))) ? at : -1;
    }
    // Doubled consonants are Dutch (timmeren, kletteren), but ss and ll Latin (passeren,
    // installeren).
    if (c2 == 'j' && stem.size() >= 3 && stem[stem.size() - 3] == 'i') // mijmeren
      return -1;
    // nd and ld are Dutch (veranderen, schilderen), rd Latin (torderen, bombarderen).
    // (but after a syllable before the doubling's vowel: Dutch verbs of that kind are made of a
    // stem of one syllable, klapperen, timmeren; programmeren, concurreren are Latin)
    bool doubledAfterSyllable =
        c1 == c2 && stem.size() >= 4 && IsVowelLetter(stem[stem.size() - 3]) &&
        HasVowel(stem.substr(0, stem.size() - 3)) && !IsVowelLetter(stem[stem.size() - 4]);
    // (but end is Latin, and and after a syllable: amenderen, suspenderen, commanderen,
    // garanderen; not veranderen, kalanderen, meanderen, nor the plural beenderen)
    bool latinNd = c1 == 'd' && c2 == 'n' && stem.size() >= 4 &&
                   ((stem[stem.size() - 3] == 'e' && !IsVowelLetter(stem[stem.size() - 4])) ||
                    (stem[stem.size() - 3] == 'a' && HasVowel(stem.substr(0, stem.size() - 3))));
    if ((c1 == c2 && c1 != 's' && c1 != 'l' && !doubledAfterSyllable) ||
        (c1 == 'd' && (c2 == 'n' || c2 == 'l') && !latinNd))
      return -1;
    // cht is Dutch (verslechteren, ontnuchteren)
    if (c1 == 't' && c2 == 'h' && stem.size() >= 3 && stem[stem.size() - 3] == 'c')
      return -1;
    // nt, nk and mp after a stem of one syllable are Dutch (slenteren, flonkeren, temperen),
    // after more Latin (presenteren, commenteren, corrumperen).
    if (((c2 == 'n' && (c1 == 't' || c1 == 'k')) || (c2 == 'm' && c1 == 'p')) && stem.size() >= 3 &&
        IsVowelLetter(stem[stem.size() - 3]) && !HasVowel(stem.substr(0, stem.size() - 3)))
      return -1;
    // st after a long vowel or a consonant is Dutch (luisteren, koesteren, hamsteren), after a
    // short one Latin (protesteren, investeren).
    if (c1 == 't' && c2 == 's' && stem.size() >= 4 &&
        (!IsVowelLetter(stem[stem.size() - 3]) || IsVowelLetter(stem[stem.size() - 4])))
      return -1;
    return HasVowel(stem) ? at : -1;
  }
  return -1;
}

// The position of the short vowel in a word shaped (C)V.(C)V.CVCC+schwa ending: one or two open
// syllables of one vowel letter, one consonant, the short vowel and a doubled consonant; -1 for
// any other shape. Left out, as Dutch words or compounds show them: a vowel of two letters
// (zee|zakken), an e in the syllable before (fase|nummer, wagen|assen), a cluster before the
// short vowel (stop|lappen), -issen and -ussen of the unstressed Latin -is and -us (salarissen,
// virussen), and -er (hop|akker).
int DoubledBeforeSchwa(std::string_view word) {
  static constexpr std::string_view tails[] = {"e", "en", "es", "etje", "etjes"};
  for (std::string_view tail : tails) {
    if (!EndsWith(word, tail) || word.size() < tail.size() + 5)
      continue;
    size_t end = word.size() - tail.size(); // after the doubled consonant
    char c = word[end - 1];
    if (IsVowelLetter(c) || word[end - 2] != c || c == 'j' || c == 'w')
      continue;
    size_t vowel = end - 3;
    char v = word[vowel];
    // An i right before the short vowel is a syllable of its own (spi.on.nen, pi.on.nen), and
    // the short vowel then has no onset.
    bool hiatus = word[vowel - 1] == 'i' && v != 'e' && !IsVowelLetter(word[vowel - 2]);
    // An obstruent and r or l may begin it after an open syllable (mo.no.gram.men,
    // e.pi.gram.men), but for the unit kilo-, stressed of its own (kilo|grammen), and tl, dl,
    // which begin no Dutch syllable (zat|lappen).
    bool cluster = !hiatus && vowel >= 4 && (word[vowel - 1] == 'r' || word[vowel - 1] == 'l') &&
                   std::string_view("bcdfgkpt").find(word[vowel - 2]) != std::string_view::npos &&
                   word.substr(vowel - 2, 2) != "tl" && word.substr(vowel - 2, 2) != "dl" &&
                   IsVowelLetter(word[vowel - 3]) && word.substr(0, 4) != "kilo";
    size_t onsetEnd = hiatus ? vowel + 1 : cluster ? vowel - 1 : vowel;
    if (!IsVowelLetter(v) || (!hiatus && !cluster &&
                              (IsVowelLetter(word[vowel - 1]) || !IsVowelLetter(word[vowel - 2]))))
      return -1;
    if (c == 's' && (v == 'i' || v == 'u'))
      return -1;
    // The syllables before: each an onset (or none) and one vowel letter.
    size_t i = 0;
    int open = 0;
    char lastVowel = '\0';
    while (i + 1 < onsetEnd) {
      size_t onsetBegin = i;
      while (i + 1 < onsetEnd && !IsVowelLetter(word[i]))
        ++i;
      if (i + 1 >= onsetEnd || (IsVowelLetter(word[i + 1]) && i + 1 != vowel))
        return -1; // no syllable before the short vowel's onset, or a vowel of two letters
      // An onset of two consonants: an obstruent and r or l (ci.tro.nel.le, fre.gat.ten), and
      // s and a plosive at the start of a word with i in hiatus (spi.on.nen; not ski|passen).
      size_t onset = i - onsetBegin;
      bool cluster = onset == 2 && (word[i - 1] == 'r' || word[i - 1] == 'l') &&
                     std::string_view("bcdfgkpt").find(word[i - 2]) != std::string_view::npos &&
                     word.substr(i - 2, 2) != "tl" && word.substr(i - 2, 2) != "dl";
      cluster = cluster || (hiatus && onset == 2 && onsetBegin == 0 && word[0] == 's' &&
                            std::string_view("ptk").find(word[1]) != std::string_view::npos);
      if (onset > 2 || (onset == 2 && !cluster))
        return -1;
      lastVowel = word[i];
      ++open;
      ++i;
    }
    if (open < 1 || open > 2 || (open == 2 && lastVowel == 'e'))
      return -1;
    return static_cast<int>(vowel);
  }
  return -1;
}

// The stressed ending of a morpheme as it stands, with no suffix taken off.
StressedEnding FindEnding(std::string_view spelling) {
  // Matched on the letters without their marks (efficiënt, Italië).
  char letters[MaxMorphemeLetters];
  size_t size = spelling.size() < MaxMorphemeLetters ? spelling.size() : MaxMorphemeLetters;
  bool diaeresisIe = size >= 2 && HasDiaeresis(spelling[size - 1]) && spelling[size - 2] == 'i';
  // ... and its plural -iën (bacteriën, academiën)
  bool diaeresisIen = size >= 3 && spelling[size - 1] == 'n' && HasDiaeresis(spelling[size - 2]) &&
                      spelling[size - 3] == 'i';
  bool diaeresisIer = size >= 3 && HasDiaeresis(spelling[size - 2]) && spelling[size - 3] == 'i';
  // ... and its plural -iërs (Belgiërs, vegetariërs, terriërs)
  bool diaeresisIers = size >= 4 && spelling[size - 1] == 's' && HasDiaeresis(spelling[size - 3]) &&
                       spelling[size - 4] == 'i';
  diaeresisIer = diaeresisIer || diaeresisIers;
  for (size_t i = 0; i < size; ++i)
    letters[i] = BaseLetter(spelling[i]);
  std::string_view morpheme(letters, size);

  StressedEnding best;
  size_t bestLength = 0;
  int latin = LatinVerbStress(morpheme, spelling.substr(0, size));
  if (latin >= 0) {
    best.position = latin;
    bestLength = morpheme.size() - static_cast<size_t>(latin);
  }
  for (std::string_view inflection : Inflections) {
    if (!EndsWith(morpheme, inflection))
      continue;
    const std::string_view stem = morpheme.substr(0, morpheme.size() - inflection.size());
    for (const Ending &ending : Endings) {
      // The cheap tests first: most endings are not at the end of the word at all.
      size_t length = ending.spelling.size() + inflection.size();
      if (length <= bestLength || length >= morpheme.size() || !EndsWith(stem, ending.spelling))
        continue;
      bool plural = ending.spelling == "ie" && ending.beforeEnding && inflection == "n";
      bool pluralIer = ending.spelling == "ier" && ending.beforeEnding && inflection == "s";
      if (!ending.inflects && !inflection.empty() && !(plural && diaeresisIen) &&
          !(pluralIer && diaeresisIers))
        continue;
      // A lone n or d follows a vowel (-aden, -tied), and d the -eer of a participle too
      // (geïnvesteerd, gediftongeerd); -ij only its plural (partijen, not tijd).
      char endingLast = ending.spelling.back();
      // the adjectives in -aanse, -einse, -ijnse (Amerikaanse, puriteinse, Florentijnse)
      if (inflection == "se" && ending.spelling != "aan" && ending.spelling != "ein" &&
          ending.spelling != "ijn")
        continue;
      if ((ending.spelling == "ator" || ending.spelling == "ctor" || ending.spelling == "ssor") &&
          !inflection.empty() && inflection != "s")
        continue;
      if (ending.spelling == "et" &&
          !(inflection.empty() || inflection == "s" || inflection == "je" || inflection == "jes"))
        continue;
      // The agent's -ster follows the stressed -eer, -uur of a verb (serveerster, borduurster).
      if (inflection.substr(0, 4) == "ster" && ending.spelling != "eer" && ending.spelling != "uur")
        continue;
      // The comparative's -der follows an r (populairder, bizarder).
      if (inflection.size() >= 3 && inflection.substr(0, 3) == "der" && endingLast != 'r')
        continue;
      if ((inflection == "n" || inflection == "d") && !IsVowelLetter(endingLast) &&
          !(inflection == "d" &&
            (ending.spelling == "eer" || ending.spelling == "ier" || ending.spelling == "uur")))
        continue;
      // -tie, -sie and -cie take no inflection of t or d but a diminutive (parasie|ten is -iet;
      // natie|tje).
      if (ending.beforeEnding && ending.spelling.size() == 3 && ending.spelling.substr(1) == "ie" &&
          (inflection == "t" || inflection == "te" || inflection == "ten" || inflection == "d" ||
           inflection == "de" || inflection == "den"))
        continue;
      if (ending.spelling == "ij" && !inflection.empty() && inflection != "en" &&
          inflection != "s" && inflection != "tje" && inflection != "tjes")
        continue;
      // -ië, -iër (Italië, Belgiër) only with the diaeresis: plain -ie is handled below.
      if (ending.spelling == "ie" && !(plural ? diaeresisIen : diaeresisIe))
        continue;
      if (ending.spelling == "ier" && ending.beforeEnding != diaeresisIer)
        continue;
      // An ending's final e takes no inflection that begins with an e: telefoneer is no -one
      // (but -tieën is -tie and its plural).
      if (endingLast == 'e' && !inflection.empty() && inflection[0] == 'e' &&
          !HasDiaeresis(spelling[size - inflection.size()]))
        continue;
      std::string_view before = morpheme.substr(0, morpheme.size() - length);
      // (skiër is the agent of ski, stressed on its own i: water|skiër)
      if (!HasVowel(before) || (ending.spelling == "ier" && ending.beforeEnding &&
                                EndsWith(before, "sk")))
        continue;
      // An ending that begins with a vowel follows a consonant (not mooier), or an i or u
      // after one (officieel, individueel), or an e before a and o (areaal, meteoor).
      // A diaeresis shows the joint of its own (heroïne, egoïst).
      char last = before.back();
      bool marked = HasDiaeresis(spelling[before.size()]);
      if (ending.spelling == "oen" && HasDiaeresis(spelling[before.size() + 1]))
        continue; // kano|ën, judo|ën: no -oen
      if (ending.spelling == "ein" && HasDiaeresis(spelling[before.size() + 1]))
        continue; // cafe|ïne: the -ine below, no -ein
      if (ending.spelling == "ier" && latin >= 0 && HasDiaeresis(spelling[before.size() + 1]))
        continue; // vari|ëren: no -ier
      if (ending.spelling == "iel" && HasDiaeresis(spelling[before.size() + 1]))
        continue; // materi|ële: the -eel below, no -iel
      // A silent e of a loan's ending takes no t: klarinet is no -ine.
      if (inflection == "t" && endingLast == 'e' && ending.spelling.size() >= 3 &&
          !IsVowelLetter(ending.spelling[ending.spelling.size() - 2]))
        continue;
      if (ending.spelling == "et" && !OpenBeforeEt(before))
        continue;
      // The -entje of a Dutch noun in -en and its diminutive (horen|tje, kieken|tje, kluwen|tje,
      // rokken|tje), not a learned -ent's (agent|je, talent|je, moment|je): no learned -ent
      // follows r, k, w or a doubled consonant.
      if (ending.spelling == "ent" && (inflection == "je" || inflection == "jes") &&
          before.size() >= 2 &&
          (last == 'r' || last == 'k' || last == 'w' || last == before[before.size() - 2]))
        continue;
      if (!AfterLearnedStem(ending.spelling, before))
        continue;
      if (ending.spelling == "meter" &&
          (last != 'o' || EndsWith(before, "kilo") || EndsWith(before, "hecto")))
        continue;
      if (ending.spelling == "ete" && IsVowelLetter(last) && !marked)
        continue; // schieten: no -ete

      // (the -eer of a French verb after y, and of octrooieer, konvooieer after ooi:
      // tutoyeer, essayeer)
      bool frenchEer = ending.spelling == "eer" &&
                       (last == 'y' || (EndsWith(before, "ooi") && before.size() >= 5));
      if (!ending.beforeEnding && IsVowelLetter(ending.spelling[0]) && IsVowelLetter(last) &&
          !marked && !frenchEer &&
          !((last == 'i' || last == 'u' ||
             (last == 'e' && (ending.spelling[0] == 'a' || ending.spelling[0] == 'o'))) &&
            before.size() >= 2 && !IsVowelLetter(before[before.size() - 2])) &&
          // (and -ist, -isme after the y of an English word: hobbyist, essayist, lobbyisme)
          !(last == 'y' && (ending.spelling == "ist" || ending.spelling == "isme")))
        continue;
      // ... and at most two consonants (not lak|straat, machts|sfeer), but for the -eer of a
      // verb after an obstruent and r or l (registreer, concentreer, chambreer).
      // So does the French -aire (exemplaire, questionnaire).
      // So do the -eus of an adjective, the -ine of a noun and the -aal of an adjective after a
      // consonant other than s (desastreus, doctrine, centraal, spectraal; not zonne|straal),
      // and -iek, -ikel, -ator, -isme (excentriek, elektriek, ventrikel, illustrator,
      // egocentrisme).
      bool adjectiveAal = (ending.spelling == "aal" || ending.spelling == "ale") &&
                          before.size() >= 3 && before[before.size() - 3] != 's';
      // (and -eet, -ete after n, m, s: concreet, complete, discreet)
      adjectiveAal =
          adjectiveAal ||
          ((ending.spelling == "eet" || ending.spelling == "ete") && before.size() >= 3 &&
           std::string_view("nms").find(before[before.size() - 3]) != std::string_view::npos);
      bool verbOnset =
          (ending.spelling == "eer" || ending.spelling == "air" || ending.spelling == "eus" ||
           ending.spelling == "euz" || ending.spelling == "ine" || ending.spelling == "iek" ||
           ending.spelling == "ikel" || ending.spelling == "ator" || ending.spelling == "isme" ||
           adjectiveAal) &&
          (last == 'r' || last == 'l') && before.size() >= 2 &&
          std::string_view("bcdfgkpt").find(before[before.size() - 2]) != std::string_view::npos;
      // (ch, th, ph and the ddh of boeddh- are one consonant: monarchaal, boeddhist)
      bool digraph =
          before.size() >= 2 && last == 'h' &&
          (std::string_view("ctp").find(before[before.size() - 2]) != std::string_view::npos ||
           EndsWith(before, "ddh"));
      // (and -ief and -eer after pt, ct: presumptief, consumptief, tempteer, puncteer)
      bool ptIef =
          (ending.spelling == "ief" || ending.spelling == "iev" || ending.spelling == "eer") &&
          last == 't' && before.size() >= 2 &&
          (before[before.size() - 2] == 'p' || before[before.size() - 2] == 'c');
      // (-itis after any cluster: urethritis, bronchitis)
      bool itis = ending.spelling == "itis";
      if (!ending.beforeEnding && IsVowelLetter(ending.spelling[0]) && before.size() >= 3 &&
          !verbOnset && !digraph && !ptIef && !itis && !IsVowelLetter(last) &&
          !IsVowelLetter(before[before.size() - 2]) && !IsVowelLetter(before[before.size() - 3]))
        continue;
      // -es is the feminine ending after s or r (prinses, lerares), not a plural (consoles).
      // prinses, proces, lerares, meesteres, adres
      char beforeLast = before.size() >= 2 ? before[before.size() - 2] : '\0';
      // (and -nes, -nesse before its plural: diaconessen, baronesse)
      bool feminine =
          (last == 's' && !IsVowelLetter(beforeLast)) || last == 'c' ||
          (last == 'n' && (ending.spelling == "essen" || ending.spelling == "esse")) ||
          (last == 'r' && (beforeLast == 'a' || beforeLast == 'e' || beforeLast == 'd'));
      // (-ese is the learned ending of genese, prothese: after any consonant)
      if (ending.spelling[0] == 'e' && ending.spelling[1] == 's' && ending.spelling != "ese" &&
          ending.spelling != "esk" && !feminine)
        continue;
      best.position = static_cast<int>(before.size());
      best.beforeEnding = ending.beforeEnding;
      bestLength = length;
      // The plural -tie�n, -sie�n is that of a stressed -tie, -sie (democratie�n, fantasie�n,
      // dynastie�n, profetie�n); the unstressed -tie makes -ties (naties).
      if (ending.beforeEnding && ending.spelling.size() == 3 && ending.spelling.substr(1) == "ie" &&
          inflection == "en" && HasDiaeresis(spelling[size - inflection.size()])) {
        best.position = static_cast<int>(before.size()) + 1;
        best.beforeEnding = false;
      }
    }
  }
  if (bestLength == 0 && size >= 6)
    for (std::string_view ending :
         {std::string_view("omen"), std::string_view("oren"), std::string_view("ogen"),
          std::string_view("oge"), std::string_view("oges"), std::string_view("emen"),
          std::string_view("olen"), std::string_view("afen"), std::string_view("ofen")})
      if (EndsWith(morpheme, ending)) {
        std::string_view before = morpheme.substr(0, size - ending.size());
        if (LearnedPluralO(before, ending) && HasVowel(before)) {
          best.position = static_cast<int>(before.size());
          bestLength = ending.size();
        }
      }
  // The inflected -geen of a learned adjective, spelled with one e (homogene, pathogene); not
  // the participle of a verb in -ogen after its prefix (be|drogene, ge|zogen).
  if (bestLength == 0 && size >= 7)
    for (std::string_view ending : {std::string_view("ogene"), std::string_view("ogener")})
      if (EndsWith(morpheme, ending) && HasVowel(morpheme.substr(0, size - ending.size()))) {
        best.position = static_cast<int>(size - ending.size() + 1);
        bestLength = ending.size() - 1;
      }
  // The Greek -cratie after o or u is stressed on its ie (bureaucratie, technocratie,
  // aristocratie), unlike the Latin -atie of consecratie.
  if (size >= 9 && EndsWith(morpheme, "cratie") &&
      (morpheme[size - 7] == 'o' || morpheme[size - 7] == 'u')) {
    best.position = static_cast<int>(size - 2);
    best.beforeEnding = false;
    bestLength = 6;
  }
  // A Latin noun in -us follows the Latin rule: the stress on a heavy penult (hibiscus,
  // eucalyptus), else on the antepenult (catalogus, sarcofagus); not -bus (pendel|bus). Its
  // plural in -ussen keeps it there (eucalyptussen, catalogussen).
  const size_t usSize = EndsWith(morpheme, "us") ? size
                        : EndsWith(morpheme, "ussen") && !EndsWith(morpheme, "stussen")
                            ? size - 3 // (not the Dutch tussen: bewegings|tussen|doortje)
                            : 0;
  if (bestLength == 0 && usSize >= 6 && !IsVowelLetter(morpheme[usSize - 3]) &&
      morpheme[usSize - 3] != 'b') {
    size_t groups[MaxMorphemeLetters];
    size_t count = 0;
    for (size_t i = 0; i < usSize; ++i)
      if (IsVowelLetter(morpheme[i]) && (i == 0 || !IsVowelLetter(morpheme[i - 1])))
        groups[count++] = i;
    if (count >= 3) {
      size_t penult = groups[count - 2], last = groups[count - 1];
      // (a vowel of two letters is as heavy: thesaurus, dinosaurus; an obstruent and a liquid
      // begin the last syllable: cy.clus)
      bool onset = last - penult == 3 && (morpheme[last - 1] == 'r' || morpheme[last - 1] == 'l') &&
                   std::string_view("bcdfgkpt").find(morpheme[last - 2]) != std::string_view::npos;
      bool closed = last - penult >= 3 && !onset;
      if (closed || count >= 4) {
        best.position = static_cast<int>(closed ? penult : groups[count - 3]);
        bestLength = size - static_cast<size_t>(best.position);
      }
    }
  }
  // A learned word of open syllables before a short vowel and a doubled consonant, then a
  // schwa syllable, is stressed on that short vowel (barokke, giraffe, kolommen, kapotte): the
  // doubling shows the stressed closed syllable of the stem (barok, kolom).
  if (bestLength == 0) {
    int at = DoubledBeforeSchwa(morpheme);
    if (at >= 0) {
      best.position = at;
      bestLength = size - static_cast<size_t>(at);
    }
  }
  // A final -a after a doubled consonant and a syllable before it is stressed on the short vowel
  // before the doubling, as -ella and -etta are (alkanna, vanilla, hosanna, terracotta).
  if (bestLength == 0 && size >= 6) {
    size_t end = morpheme.back() == 's' ? size - 1 : size;
    char c = morpheme[end - 2];
    if (morpheme[end - 1] == 'a' && morpheme[end - 3] == c && !IsVowelLetter(c) && c != 'j' &&
        c != 'w' && IsVowelLetter(morpheme[end - 4]) && !IsVowelLetter(morpheme[end - 5]) &&
        HasVowel(morpheme.substr(0, end - 5))) {
      best.position = static_cast<int>(end - 4);
      bestLength = size - (end - 4);
    }
  }
  // A final é, -és, -ée or -ées of French words (café, resumé, prostitués, entrée):
  // stressed, whatever ending the letters before it make (exposé, décolleté).
  if (size >= 3) {
    auto acute = [&](size_t k) { return static_cast<unsigned char>(spelling[k]) == 0xE9; };
    size_t at = size;
    if (acute(size - 1))
      at = size - 1;
    else if ((morpheme.back() == 's' || morpheme.back() == 'e') && acute(size - 2))
      at = size - 2;
    else if (size >= 4 && EndsWith(morpheme, "es") && acute(size - 3))
      at = size - 3;
    if (at < size && HasVowel(morpheme.substr(0, at))) {
      best.position = static_cast<int>(at);
      bestLength = size - at;
    }
  }
  // A French è before the last consonant and a final -e or -es (misère, bohème, crèches,
  // chimères): stressed.
  if (size >= 4) {
    size_t end = EndsWith(morpheme, "es") ? size - 2 : EndsWith(morpheme, "e") ? size - 1 : 0;
    size_t consonants = EndsWith(morpheme.substr(0, end), "ch") ? 2 : 1;
    if (end > consonants + 1 && !IsVowelLetter(morpheme[end - 1])) {
      size_t at = end - consonants - 1;
      if (static_cast<unsigned char>(spelling[at]) == 0xE8 && HasVowel(morpheme.substr(0, at))) {
        best.position = static_cast<int>(at);
        bestLength = size - at;
      }
    }
  }
  // The -eel of an adjective spelled with one e before its ending (culturele, actuele,
  // traditionele, hormonele, criminele, sentimentele): after -on, -in, -ur, -rm, -ment and a u
  // after a consonant.
  if (bestLength == 0) {
    static constexpr std::string_view forms[] = {"ele", "elen", "eler", "elere", "elst", "elste"};
    for (std::string_view form : forms) {
      if (!EndsWith(morpheme, form) || morpheme.size() < form.size() + 3)
        continue;
      std::string_view before = morpheme.substr(0, morpheme.size() - form.size());
      // (and after i with its e marked: materiële, commerciële)
      bool adjective = EndsWith(before, "on") || EndsWith(before, "in") || EndsWith(before, "ur") ||
                       EndsWith(before, "rm") || EndsWith(before, "ment") || // sentimentele
                       (before.back() == 'u' && !IsVowelLetter(before[before.size() - 2])) ||
                       (before.back() == 'i' && HasDiaeresis(spelling[before.size()]));
      if (adjective && HasVowel(before.substr(0, before.size() - 1))) {
        best.position = static_cast<int>(before.size());
        bestLength = morpheme.size() - before.size();
      }
      break;
    }
  }
  // -ie after a consonant (industrie, energie), not after l (familie) nor a doubled one
  // (koffie), and -tie/-sie are handled above.
  if (bestLength == 0) {
    static constexpr std::string_view ie[] = {"ie", "ieen", "ies", "ietje", "ietjes"};
    for (std::string_view end : ie) {
      if (!EndsWith(morpheme, end) || morpheme.size() < end.size() + 2)
        continue;
      std::string_view before = morpheme.substr(0, morpheme.size() - end.size());
      char c1 = before.back(), c2 = before[before.size() - 2];
      // (but -ilie on the i before it: domicilie, like familie; not the Greek -filie, on its
      // ie: pedofilie)
      if (c1 == 'l' && c2 == 'i' && before.size() >= 4 &&
          !IsVowelLetter(before[before.size() - 3]) &&
          HasVowel(before.substr(0, before.size() - 3))) {
        bool greek = before[before.size() - 3] == 'f';
        best.position = static_cast<int>(before.size()) - (greek ? 0 : 2);
        break;
      }
      if (IsVowelLetter(c1) || c1 == 'l' || c1 == c2 || !HasVowel(before))
        continue;
      best.position = static_cast<int>(before.size());
      // The Latin -orie after t, s or m keeps the stress of -oria on its o (historie, memorie,
      // victorie); the Greek one after g or e takes it (categorie, theorie), and so calorie.
      if (c1 == 'r' && c2 == 'o' && before.size() >= 4 &&
          std::string_view("tsm").find(before[before.size() - 3]) != std::string_view::npos)
        best.position = static_cast<int>(before.size()) - 2;
      break;
    }
  }
  return best;
}

// Suffixes that leave the stress where it was (venijn|igst, kasteel|tje, abusiev|elijk).
// (and the degrees of -ig and -lijk: persoonlijker, natuurlijkste)
constexpr std::string_view NeutralSuffixes[] = {
    "igste",    "igst",    "igere",  "ige",   "iger",    "ig",     "heid",    "elijkste", "elijkst",
    "elijkere", "elijker", "elijke", "elijk", "lijkste", "lijkst", "lijkere", "lijker",   "lijke",
    "lijk",     "tjes",    "tje",    "ingen", "ing",     "baar",   "bare"};

} // namespace

StressedEnding FindStressedEnding(std::string_view spelling) {
  StressedEnding found = FindEnding(spelling);
  if (found.position >= 0)
    return found;
  for (std::string_view suffix : NeutralSuffixes)
    if (EndsWith(spelling, suffix) && spelling.size() > suffix.size() + 2) {
      found = FindEnding(spelling.substr(0, spelling.size() - suffix.size()));
      if (found.position >= 0)
        return found;
    }
  // The feminine -ster of a noun in -ier keeps its stress (kassierster, portierster); other
  // bases of -ster are Dutch verbs and compounds (wel|doen|ster).
  for (std::string_view suffix : {std::string_view("sters"), std::string_view("ster")})
    if (EndsWith(spelling, suffix) &&
        EndsWith(spelling.substr(0, spelling.size() - suffix.size()), "ier")) {
      found = FindEnding(spelling.substr(0, spelling.size() - suffix.size()));
      if (found.position >= 0)
        return found;
    }
  return found;
}

int DefaultStressedSyllable(const SyllableShape *syllables, int count) {
  // A learned word of three full syllables or more that ends in an open one is stressed on a
  // closed penult, within the last three syllables (commando, propaganda, doctorandi). No
  // schwa and no diphthong: those show a Dutch word, or a compound not split (groei|tempo).
  bool learned = count >= 3;
  for (int s = 0; s < count && learned; ++s) {
    Phoneme v = syllables[s].vowel;
    learned = v != Phoneme::Schwa && v != Phoneme::Ei && v != Phoneme::Ui && v != Phoneme::Au;
  }
  if (learned && syllables[count - 1].codaConsonants == 0 &&
      syllables[count - 2].codaConsonants >= 2)
    return count - 2;
  // Two syllables, schwas after them aside, the first open with a long vowel of one letter, the
  // last a long vowel or diphthong before a consonant: the superheavy last one takes the stress
  // (katoen, papier, konijn, rumoer|de). A word of three (ooievaar) keeps it on the first, and
  // so does the u before w (zenuw, weduwe), no long vowel but a diphthong's first half.
  int full = count;
  if (full > 0 && syllables[full - 1].vowel == Phoneme::Schwa)
    --full;
  auto longVowel = [](Phoneme v) {
    return v == Phoneme::Aa || v == Phoneme::Ee || v == Phoneme::Oo || v == Phoneme::Ii ||
           v == Phoneme::Yy;
  };
  if (full == 2 && syllables[0].oneLetter && longVowel(syllables[0].vowel) &&
      syllables[0].codaConsonants >= 1 && // (no hiatus: boiler)
      syllables[1].codaConsonants >= 1 && !syllables[1].beforeW &&
      (longVowel(syllables[1].vowel) || syllables[1].vowel == Phoneme::Uu ||
       syllables[1].vowel == Phoneme::Eu || syllables[1].vowel == Phoneme::Ei ||
       syllables[1].vowel == Phoneme::Ui || syllables[1].vowel == Phoneme::Au))
    return 1;
  int first = -1;
  for (int s = 0; s < count; ++s)
    if (syllables[s].vowel != Phoneme::Schwa) {
      first = s;
      break;
    }
  return first;
}

void MarkSyllableStress(std::vector<Phone> &phones, size_t begin, size_t end, int syllable,
                        Stress stress) {
  size_t at = SyllableBegin(phones, begin, end, syllable);
  for (size_t i = at; i < end; ++i) {
    if (i > at && phones[i].syllableStart)
      break;
    phones[i].stress = stress;
  }
}

} // namespace vocanto
