#include "vocanto/core/pronunciation/Pronouncer.h"
#include "vocanto/core/pronunciation/Lexicon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <vector>

using namespace vocanto;

namespace {

std::string Say(const Pronouncer &pronouncer, const std::string &word) {
  return ToNotation(pronouncer.Pronounce(word));
}

std::string SayByRules(const Pronouncer &pronouncer, const std::string &word) {
  return ToNotation(pronouncer.PronounceByRules(word));
}

// Checks the shape every result must have: syllables begin with their first phone, one vowel
// each at most, stress the same on all phones of a syllable, and one primary syllable (none
// allowed for the engine lexicon's unstressed function words).
void ExpectWellFormed(const std::vector<Phone> &phones, const std::string &context) {
  ASSERT_FALSE(phones.empty()) << context;
  EXPECT_TRUE(phones.front().syllableStart) << context;
  int primaries = 0;
  int vowels = 0;
  for (size_t i = 0; i < phones.size(); ++i) {
    if (phones[i].syllableStart) {
      EXPECT_LE(vowels, 1) << context;
      vowels = 0;
      primaries += phones[i].stress == Stress::Primary ? 1 : 0;
    } else {
      EXPECT_EQ(phones[i].stress, phones[i - 1].stress) << context << " at " << i;
    }
    vowels += IsVowel(phones[i].phoneme) ? 1 : 0;
    EXPECT_NE(phones[i].phoneme, Phoneme::Pause) << context;
  }
  EXPECT_EQ(primaries, LookupLexicon(context) ? primaries : 1)
      << context << ": " << ToNotation(phones);
  EXPECT_LE(primaries, 1) << context;
}

} // namespace

// One or two words per spelling rule, said by the rules alone.
TEST(Pronouncer, SpellingRules) {
  struct Case {
    const char *word;
    const char *expected;
  } cases[] = {
      // vowel length from open and closed syllables; an obstruent and r open a stressed one
      {"maken", "'ma:.k@"},
      {"makken", "'mA.k@"},
      {"maan", "'ma:n"},
      {"zebra", "'ze:.bra:"},
      // digraphs and trigraphs
      {"huis", "'h9ys"},
      {"koud", "'kAut"},
      {"neus", "'n2:s"},
      {"boek", "'buk"},
      {"fraai", "'fra:j"},
      {"groei", "'Gruj"},
      {"kieuw", "'kiw"},
      {"leeuw", "'le:w"},
      {"ruw", "'ryw"},
      {"trumeau", "try.'mo:"},
      {"mais", "'mAjs"}, // ai of loans, before n as in English
      {"trainer", "'tre:.n@r"},
      {"na\xEF"
       "ef",
       "na:.'if"},
      // consonants: ch, sch, -isch, ng, nk, c, x, -tie
      {"lachen", "'lA.x@"},
      {"school", "'sxo:l"},
      {"logisch", "'lo:.Gis"},
      {"dringen", "'drIN.@"},
      {"schenken", "'sxEN.k@"},
      {"cider", "'si.d@r"},
      {"luxe", "'lYk.s@"},
      {"gratie", "'Gra:.tsi"},
      {"actie", "'Ak.si"},
      {"justitiabel", "jY.sti.tsi.'a:.b@l"}, // ti before a vowel as in -tie
      {"officieel", "O.fi.'Se:l"},           // ci before a vowel after a vowel or n, not -cier
      {"provinciale", "pro:.vIn.'Sa:.l@"},
      {"officier", "O.fi.'sir"},
      {"functioneel", "fYNk.So:.'ne:l"}, // -tion- in a longer word: one sound, the i silent
      {"positioneren", "po:.zi.So:.'ne:.r@"},
      {"ambitieus", "Am.bi.'S2:s"},
      {"professioneel", "pro:.fE.So:.'ne:l"}, // and si before on, oe after a consonant
      {"pensioenen", "pEn.'Su.n@"},           // -oen is stressed ...
      {"kano\xEBn", "'ka:.no:.@"},            // ... not -oën
      {"vrijage", "vrEi.'a:.Z@"},
      // loans: -eum, the English -ey and a final sh, the French oi before r, the ti of -tiënt
      {"lyceum", "li.'se:.Ym"},
      {"hockey", "'hO.ki"},
      {"rush", "'rYS"},
      {"gepusht", "G@.'pYSt"},
      {"accessoire", "Ak.sE.'swa:.r@"},
      {"boiler", "'bo:.i.l@r"},
      {"pati\xEBnt", "pa:.'SEnt"},
      {"evacu\xE9s", "e:.va:.ky.'e:s"}, // a final é or -és stressed and long, not wél
      {"w\xE9l", "'wEl"},
      // final devoicing, within a word and at its end
      {"hond", "'hOnt"},
      {"krabt", "'krApt"},
      // schwa suffixes: -en (its n dropped), -e, -el, -er, -lijk, -ig
      {"wandelen", "'wAn.d@.l@"},
      {"oerkreten", "'ur.kre:.t@"},      // after the stress an e after kr, dr, sl is a stem's
      {"secretarie", "se:.kr@.ta:.'ri"}, // ... before it a schwa
      // ... but a learned e after a closed syllable, before a stressed ending, is full
      {"expeditie", "Ek.spe:.'di.tsi"},
      {"extremist", "Ek.stre:.'mIst"},
      {"implementatie", "Im.ple:.mEn.'ta:.tsi"},
      {"torpedeer", "tOr.pe:.'de:r"},
      {"pesterij", "pE.st@.'rEi"}, // ... not before Dutch -erij, French -ement, -erie, -elier, -ein
      {"departement", "de:.pAr.t@.'mEnt"},
      {"infanterie", "In.fAn.t@.'ri"},
      {"tempelier", "tEm.p@.'lir"},
      {"porselein", "pOr.s@.'lEin"},
      {"willekeurig", "wI.l@.'k2:.r@x"}, // ... nor in -eurig, con-, com-, inter- before a vowel,
      {"temperament", "tEm.p@.ra:.'mEnt"}, // ... nor before r or after a doubled consonant
      {"hakketeren", "hA.k@.'te:.r@"},
      // a Latin -er- before a consonant is full after an open syllable too
      {"moderniseren", "mo:.dEr.ni.'ze:.r@"},
      {"diversiteit", "di.vEr.si.'tEit"},
      {"vergaderlocatie", "v@r.Ga:.d@r.lo:.'ka:.tsi"}, // ... not a Dutch member's -er
      {"competitie", "kOm.p@.'ti.tsi"},
      {"interactie", "In.t@.'rAk.si"},
      {"terrorismebestrijding", "tE.ro:.'rI.sm@.b@.,strEi.dIN"},
      // ... and so is an e before one obstruent and a last -en, -e, -er, not before l, n, r, m
      {"pezerepen", "'pe:.z@.re:.p@"},
      {"vlierwezen", "'vlir.,we:.z@"},
      {"pezeweven", "'pe:.z@.,we:.v@"}, // ... and a known stem's (weef, spaar, kweek)
      {"spaarwezen", "'spa:r.,we:.z@"},
      {"thuiskwekers", "'t9ys.,kwe:.k@rs"},
      {"tekenen", "'te:.k@.n@"},
      {"ademen", "'a:.d@.m@"},
      {"bacteri\xEBn", "bAk.'te:.ri.@"}, // -iën: a schwa, the stress before -ie kept
      {"proletari\xEBrs", "pro:.l@.'ta:.ri.@rs"}, // ... and in the plural -iërs
      {"dalmati\xEBrs", "dAl.'ma:.ti.@rs"},
      {"waterski\xEBr", "'wa:.t@r.ski.@r"}, // the agent of ski is no -iër
      {"trali\xEBn", "'tra:.li.@"},
      {"kinderen", "'kIn.d@.r@"},
      {"schildert", "'sxIl.d@rt"}, // the -ert, -emt of a verb in -eren, -emen
      {"ademt", "'a:.d@mt"},
      {"vriendelijk", "'vrin.d@.l@k"},
      {"stoffelijkheid", "'stO.f@.l@k.hEit"}, // -elijkheid after a stem: its ending, no part
      {"misselijkheid", "'mI.s@.l@k.hEit"},
      {"rustig", "'rY.st@x"},
      {"dringendst", "'drIN.@ntst"}, // a superlative's -st after a schwa syllable keeps it
      {"bitterst", "'bI.t@rst"},
      {"beschadigd", "b@.'sxa:.d@xt"},
      // unstressed prefixes, and words that only look like them
      {"gezond", "G@.'zOnt"},
      {"verleden", "v@r.'le:.d@"},
      {"bedekt", "b@.'dEkt"},
      {"beter", "'be:.t@r"},
      {"verveling", "v@r.'ve:.lIN"}, // an e before -ing
      {"geoefend", "G@.'u.f@nt"},    // oe after the prefix needs no diaeresis
      {"geuit", "G@.'9yt"},          // ... nor ui; but e, i, u make one vowel with its e
      {"verkering", "v@r.'ke:.rIN"}, // a stem spelled for a vowel keeps its prefix
      {"jachtgeweren", "'jAxt.x@.,we:.r@"},
      {"geijkte", "G@.'Eik.t@"}, // ... nor ij
      {"beijzeld", "b@.'Ei.z@lt"},
      {"geordend", "G@.'Or.d@nt"}, // ... and a, o make none
      {"beogen", "b@.'o:.G@"},
      {"geacht", "G@.'Axt"},
      {"garageachtig", "Ga:.'ra:.Z@.,Ax.t@x"}, // but -achtig is no stem after ge
      {"beukerij", "b2:.k@.'rEi"},
      {"teenbotje", "'te:n.,bO.tj@"},
      {"testers", "'tE.st@rs"}, // te- before one syllable only if it is a stem (tekort)
      {"bedek", "b@.'dEk"},     // a closed e before an obstruent after a prefix is a stem's
      {"gebed", "G@.'bEt"},
      {"onethisch", ",On.'e:.tis"}, // on- before a vowel and a part the stems lack
      {"veroverd", "v@r.'o:.v@rt"},
      {"herordend", "hEr.'Or.d@nt"}, // her- before a closed syllable, not before an open e
      {"heren", "'he:.r@"},
      {"herverkiezing", "hEr.v@r.'ki.zIN"}, // a second prefix after her-
      {"herbeplanting", "hEr.b@.'plAn.tIN"},
      {"hergebruiken", "hEr.G@.'br9y.k@"},
      {"herbergbezoek", "'hEr.bErG.b@.,zuk"}, // herberg is a stem of its own
      {"berekenden", "b@.'re:.k@n.d@"},
      // stressed endings
      {"prinses", "prIn.'sEs"},
      {"vriendin", "vrin.'dIn"},
      {"bakkerij", "bA.k@.'rEi"},
      {"studeren", "sty.'de:.r@"},
      {"opereren", "o:.p@.'re:.r@"}, // -eren after e: Latin after a syllable only
      {"leveren", "'le:.v@.r@"},
      {"vergadering", "v@r.'Ga:.d@.rIN"},  // a Dutch verb of a word in -er
      {"protesteren", "pro:.tE.'ste:.r@"}, // -steren Latin after a short vowel only
      {"fluisteren", "'fl9y.st@.r@"},
      {"hamsteren", "'hAm.st@.r@"},
      {"teisteren", "'tEi.st@.r@"}, // no te- before an i: ei
      // a Dutch vowel pair before -eren is Dutch, two vowels of two syllables, ou and ai Latin;
      // the ou of a Latin verb French; rd Latin, nd and ld Dutch
      {"weigeren", "'wEi.G@.r@"},
      {"mijmeren", "'mEi.m@.r@"},
      {"functioneren", "fYNk.So:.'ne:.r@"},
      {"souperen", "su.'pe:.r@"},
      {"entraineren", "En.tre:.'ne:.r@"},
      {"louteren", "'lAu.t@.r@"},
      {"torderen", "tOr.'de:.r@"},
      {"vorderingen", "'vOr.d@.rIN.@"}, // vorderen is Dutch, of voort
      // ng before a Latin verb's -eer is n and g (French -anger n and zh); before a Dutch -eren n
      {"prolongeerde", "pro:.lON.'Ge:r.d@"},
      {"arrangeerde", "A.rAN.'Ze:r.d@"}, // the French -anger
      {"slingerende", "'slIN.@.r@n.d@"},
      // -eling is one word's suffix, its e a schwa, also after a stressed ending
      {"fanatiekelingen", "fa:.na:.'ti.k@.lIN.@"},
      {"vreemdelingen", "'vre:m.d@.lIN.@"},
      {"schilderen", "'sxIl.d@.r@"},
      {"juweel", "jy.'we:l"},
      {"telefoneer", "te:.l@.fo:.'ne:r"}, // no -one before an inflection of an e
      {"registreer", "re:.GI.'stre:r"},   // -eer after an obstruent and r
      {"actrices", "Ak.'tri.s@s"},
      {"fotograaf", "fo:.to:.'Gra:f"}, // -aaf; foto|graaf is no compound
      {"fotografie", "fo:.to:.Gra:.'fi"},
      {"parool", "pa:.'ro:l"}, // -ool, -ee, -ete (not after a vowel: schieten)
      {"corvee", "kOr.'ve:"},
      {"atleten", "At.'le:.t@"},
      {"schieten", "'sxi.t@"},
      {"culturele", "kYl.ty.'re:.l@"}, // -eel spelled with one e: after -ion, -ur, -u
      {"actuele", "Ak.ty.'e:.l@"},
      {"traditionele", "tra:.di.So:.'ne:.l@"},
      {"edele", "'e:.d@.l@"},
      {"rivier", "ri.'vir"},
      {"petitie", "pe:.'ti.tsi"},
      {"hero\xEFne", "he:.ro:.'i.n@"}, // the diaeresis marks the ending's vowel
      {"project", "pro:.'jEkt"},
      {"effecten", "E.'fEk.t@"},
      {"rebellen", "re:.'bE.l@"}, // -ellen: the stressed -el of a loan
      // participles in -eerd: stressed there, their ge- a prefix even before e; the closed e
      // just before -eer full; a past of a verb in gener- has no ge-
      {"gereserveerd", "G@.re:.zEr.'ve:rt"},
      {"geregisseerd", "G@.re:.GI.'se:rt"},
      {"presenteren", "pre:.zEn.'te:.r@"},
      {"presentatie", "pre:.zEn.'ta:.tsi"},
      {"generaliseerde", "Ge:.n@.ra:.li.'ze:r.d@"},
      // compounds: each part keeps its vowels and stress; voicing before b and d
      {"ziekenhuis", "'zi.k@n.,h9ys"},
      {"boekenkast", "'bu.k@N.,kAst"},
      {"zakdoek", "'zAg.,duk"},
      {"werkdag", "'wErg.,dAx"},
      {"opvallen", "'Op.,fA.l@"}, // v devoiced after p
      {"uitstel", "'9yt.,stEl"},  // a particle takes no linking s
      {"afspraak", "'Af.,spra:k"},
      {"voorstelling", "'vo:r.,stE.lIN"},
      {"omstreken", "'Om.,stre:.k@"},
      {"openblijft", "'o:.p@n.,blEift"},
      {"opgetrokken", "'Op.x@.,trO.k@"}, // particle, ge-, stem: not op|get|rokken
      {"ingestreken", "'In.G@.,stre:.k@"},
      {"hanengevecht", "'ha:.n@n.G@.,vExt"}, // a linked stem, ge- and a part the stems lack
      {"paasverhalen", "'pa:s.f@r.,ha:.l@"}, // paas|verhalen: the first member's stress
      {"migratiedebat", "mi.'Gra:.tsi.,de:.bAt"},
      // a noun in -tie before another part, not before the inflection of -tiek, -tief
      {"productieketen", "pro:.'dYk.si.,ke:.t@"},
      {"instructieles", "In.'strYk.si.,lEs"},
      {"kritieken", "kri.'ti.k@"},
      {"positievere", "po:.zi.'ti.v@.r@"},
      {"actieruimte", "'Ak.si.,r9ym.t@"},
      {"armetierigheid", "Ar.m@.'ti.r@x.,hEit"},
      {"artiesten", "Ar.'ti.st@"},          // -iest, not -tie
      {"teken", "'te:.k@"},                 // te- is no prefix before a stem's ken
      {"telexkosten", "'te:.lEks.,kO.st@"}, // nor before a plain e after l
      {"teleurstellend", "t@.'l2:r.,stE.l@nt"},
      {"decimaalteken", "de:.si.'ma:l.,te:.k@"},
      {"waslijsten", "'wAs.,lEi.st@"},
      // a short first stem keeps its closed syllable before a last part in r or l that the
      // stems lack (no da:.klEi); a longer stem or a loan that begins so stays whole
      {"daklei", "'dAk.,lEi"},
      {"toplui", "'tOp.,l9y"},
      {"deklatten", "'dEk.,lA.t@"},
      {"weblogs", "'wEp.,lOxs"},
      {"natronzout", "'na:.trOn.,zAut"},
      {"matroos", "ma:.'tro:s"},
      {"patrijzen", "pa:.'trEi.z@"},
      {"putranden", "'pYt.,rAn.d@"}, // and before a known stem and -en after a part it lacks
      {"loglijnen", "'lOx.,lEi.n@"},
      {"capriolen", "ka:.pri.'o:.l@"},
      // of two cuts of the same cost, a known first stem wins over a short part the stems lack
      {"kerkrat", "'kErk.,rAt"},
      {"mengras", "'mEN.,rAs"},
      {"gelijkwording", "G@.'lEik.,wOr.dIN"}, // no kw onset across the seam
      {"meisjeshoofd", "'mEi.sj@s.,ho:ft"},   // a linking s before h, no English sh
      {"coffeeshops", "kO.'fe:.,SOps"},
      {"verstoptheid", "v@r.'stOpt.,hEit"}, // the t of the participle before -heid, no th
      {"striktheid", "'strIkt.,hEit"},
      {"slaafsheid", "'sla:fs.,hEit"}, // nor the s of an adjective in s, no sh
      {"slavenschepen", "'sla:.v@n.,sxe:.p@"},
      {"plantensap", "'plAn.t@n.,sAp"},
      {"katerstede", "'ka:.t@r.,ste:.d@"},
      // a stem of a long vowel's doubled letters after a long stem or a particle, not after a
      // short stem or a linking letter
      {"halfuurtje", "'hAlf.,yr.tj@"},
      {"hangoortjes", "'hAN.,o:r.tj@s"},
      {"natuur", "na:.'tyr"},
      {"statuur", "sta:.'tyr"},
      {"testritjes", "'tEst.,rI.tj@s"},
      // a known stem made with a prefix keeps it unstressed; verder has none
      {"beroepsleven", "b@.'rups.,le:.v@"},
      {"calciumverlies", "'kAl.si.Ym.v@r.,lis"},
      {"verder", "'vEr.d@r"},
      // a known stem keeps its stress before a diminutive, not a stressed ending made with it
      {"morgentje", "'mOr.G@n.tj@"},
      {"torentjes", "'to:.r@n.tj@s"},
      {"hotelletje", "ho:.'tE.l@.tj@"},
      {"tekent", "'te:.k@nt"}, // ... and before a verb's -t: no stressed -ent (student stays)
      {"student", "sty.'dEnt"},
      // ... and no learned -ent after r, k, w or a doubled consonant (horen|tje, kieken|tje)
      {"kluwentje", "'kly.w@n.tj@"},
      {"rokkentje", "'rO.k@n.tj@"},
      {"agentje", "a:.'GEn.tj@"},
      {"talentjes", "ta:.'lEn.tj@s"},
      // ... and its stress before an inflection where it is spelled for its vowel (systeem)
      {"telsystemen", "'tEl.sI.,ste:.m@"},
      {"kantorengebouw", "kAn.'to:.r@n.G@.,bAu"},
      // a closed syllable of three letters the stems lack begins a compound, but not before a
      // stem with an ending of a vowel (bun|gelde, wor|stelende)
      {"lakstraat", "'lAk.,stra:t"},
      {"blokletters", "'blOk.,lE.t@rs"},
      {"blokschrift", "'blOk.,sxrIft"},
      {"koerspatroon", "'kurs.pa:.,tro:n"},
      {"vetranden", "'vEt.,rAn.d@"},
      {"dierenraadsels", "'di.r@n.,ra:t.s@ls"},
      {"stoeltjeslift", "'stul.tj@s.,lIft"}, // a diminutive's plural before another part
      {"broodjesketen", "'bro:t.j@s.,ke:.t@"},
      {"bidprentjes", "'bIt.,prEn.tj@s"},
      {"minteken", "'mIn.,te:.k@"},
      {"heigrond", "'hEi.,GrOnt"},
      {"bungelde", "'bYN.@l.d@"},
      {"worstelende", "'wOr.st@.l@n.d@"},
      // compound adjectives in -ig on their last stem, on- on the stem after it; an ending
      // keeps its stress before a neutral suffix but not after three consonants
      {"hoogwaardig", ",ho:x.'wa:r.d@x"},
      {"slakachtig", "'slAk.,Ax.t@x"},
      {"bruinogige", ",br9yn.'o:.G@.G@"}, // made on a phrase (bruine ogen): oog spelled og
      {"grootorig", ",Gro:t.'o:.r@x"},
      {"vliegtuig", "'vlix.,t9yx"},    // no -ig after a vowel
      {"dromerige", "'dro:.m@.r@.G@"}, // a consonant and -ige is no part (drom|e|rige)
      {"onbedekt", ",On.b@.'dEkt"},
      {"ontevredenen", ",On.t@.'vre:.d@.n@"}, // te- after on-, not ont|e...
      {"onterecht", ",On.t@.'rExt"},
      {"venijnigst", "ve:.'nEi.n@xst"},
      {"fatsoenlijkste", "fA.'tsun.l@k.st@"}, // the superlative of -lijk leaves it too
      {"avontuurlijkst", "a:.vOn.'tyr.l@kst"},
      {"akstraat", "'Ak.stra:t"}, // no stressed -aat after three consonants
      // short stems a compound ends in or begins with (deur|bel, kap|be|weging); her- inside a
      // compound only between known stems (stads|her|stel, not kerk|her|der)
      {"deurbel", "'d2:r.,bEl"},
      {"kapbeweging", "'kA.b@.,we:.GIN"},
      {"stadsherstel", "'stAts.hEr.,stEl"},
      {"kerkherder", "'kErk.,hEr.d@r"},
      {"kindertehuizen", "'kIn.d@r.t@.,h9y.z@"}, // and te- (not after a linking s)
      {"randstedeling", "'rAnt.,ste:.d@.,lIN"},
      // after a first part in ei, ij, ui the stems' stressed endings are stems (hei|paal);
      // after any other part the lexicon lacks they are the ending of one word (digitaal)
      {"heipaaltjes", "'hEi.,pa:l.tj@s"},
      {"rijwielen", "'rEi.,wi.l@"},
      {"digitaal", "di.Gi.'ta:l"},
      {"pessimisten", "pE.si.'mI.st@"}, // the -ist of one word, not a stem mist
      {"ochtendmist", "'Ox.t@nt.,mIst"},
      // ... and so after one in -el, -er, -em, not -en (mentaal), nor before the doubled
      // consonant of a Latin verb (denivelleerde)
      {"kriebeldiertje", "'kri.b@l.,dir.tj@"},
      {"mentaal", "mEn.'ta:l"},
      {"sportevenement", "'spOrt.e:.v@.n@.,mEnt"},
      {"tempelterrein", "'tEm.p@l.tE.,rEin"},
      {"denivelleerde", "de:.ni.vE.'le:r.d@"},
      {"schoppenheer", "'sxO.p@n.,he:r"}, // -en after a doubled consonant
      {"startlokaal", "'stArt.lo:.,ka:l"},
      {"kleurcodering", "'kl2:r.ko:.,de:.rIN"}, // -ering, no code|ring
      {"flatteert", "flA.'te:rt"},              // -eer after a doubled consonant, no flat|teert
      {"volleren", "vO.'le:.r@"},               // nor one of a known stem: no vol|leren
      {"ambtsbelofte", "'Ampts.b@.,lOf.t@"},
      {"liefdesbegrip", "'liv.d@z.b@.,GrIp"},  // an s after an e links before sb
      {"lengtestreep", "'lEN.t@.,stre:p"},     // not before st
      {"voortbeweging", "'vo:rd.b@.,we:.GIN"}, // the particle voort, a stem with a prefix
      {"geologisch", "Ge:.o:.'lo:.Gis"},       // geo-, no ge- before o but in a participle
      {"geopereerd", "G@.o:.p@.'re:rt"},
      {"bliksemaanval", "'blIk.s@m.,a:n.,vAl"},
      // a known stem in -er, -el keeps its schwa before an ending of a schwa, no Latin verb's
      // stressed -eren; the -es of a feminine stays stressed
      {"ankeren", "'AN.k@.r@"},
      {"filterend", "'fIl.t@.r@nt"},
      {"kalvervlees", "'kAl.v@r.,vle:s"},
      {"zangeres", "zAN.@.'rEs"},
      // a voiced fricative twice at a seam is one, voiceless; a verb in -elen has no seam there
      {"berggeit", "'bEr.,xEit"},
      {"weggooien", "'wE.,xo:.j@"},
      {"aangewaggeld", "'a:n.G@.,wA.G@lt"},
      {"omstrengelde", ",Om.'strEN.@l.d@"}, // nor the ng of one
      // a part the stems lack ends in a coda of its own and leaves the next part its onset
      {"aangrijpende", "'a:n.,GrEi.p@n.d@"},
      {"aanzwollen", "'a:n.,zwO.l@"},
      // ... and is no last schwa syllable of a derivation after a stem (aan|rende is a verb's)
      {"aanhangsels", "'a:n.,hAN.s@ls"},
      {"zeevaarders", "'ze:.va:r.d@rs"},
      {"bedaardere", "b@.'da:r.d@.r@"},
      {"aanrende", "'a:n.,rEn.d@"},
      {"controlerend", "kOn.tro:.'le:.r@nt"}, // nor -erend of a Latin verb after a stem
      {"exporterend", "Ek.spOr.'te:.r@nt"},
      {"ru\xEFneterrein", "ry.'i.n@.tE.,rEin"}, // a stem with a diaeresis
      // a long stem that begins with a vowel after a short one; be- and an onset are no stem
      {"visolie", "'vIs.,o:.li"},
      {"belemmering", "b@.'lE.m@.rIN"},
      // hier, daar, waar, weer and a particle: an adverb stressed on the particle
      {"hieraan", ",hir.'a:n"},
      {"hieruit", ",hir.'9yt"},
      // ... and before an adverb of place, or of two particles, on its last part
      {"waarbinnen", ",wa:r.'bI.n@"},
      {"hierbeneden", ",hir.b@.'ne:.d@"},
      {"waaroverheen", ",wa:r.,o:.v@r.'he:n"},
      {"daartegenover", ",da:r.,te:.G@n.'o:.v@r"},
      // her- after the ge- of a participle is the prefix, before a vowel too
      {"geherorganiseerd", "G@.hEr.Or.Ga:.ni.'ze:rt"},
      {"geherwaardeerde", "G@.hEr.wa:r.'de:r.d@"},
      // vol- before the vowel of eindigen keeps its short o and leaves the stress to the verb
      {"voleindigde", ",vOl.'Ein.d@G.d@"},
      // native and learned members of compounds, each said as a morpheme of its own
      {"hazelhoen", "'ha:.z@l.,hun"},
      {"mondspleet", "'mOnt.,sple:t"},
      {"knaldemper", "'knAl.,dEm.p@r"},
      {"waspoeder", "'wAs.,pu.d@r"},
      {"toverstaf", "'to:.v@r.,stAf"},
      {"kansarmoede", "'kAns.,Ar.mu.d@"},
      {"landengte", "'lAnt.,EN.t@"},
      {"gasexplosie", "'GAs.Ek.,splo:.zi"},
      {"zeeaquarium", "'ze:.a:.,kwa:.ri.Ym"},
      {"huwelijksaanzoek", "'hy.w@.l@ks.,a:n.,zuk"}, // huwelijks as a first member only
      // ... and no member where a learned word only looks like one
      {"feliciteren", "fe:.li.si.'te:.r@"}, // no citer
      {"oorspronkelijk", ",o:r.'sprON.k@.l@k"},
      {"dramatisch", "dra:.'ma:.tis"},
      {"consultatie", "kOn.sYl.'ta:.tsi"},
      {"architectuur", "Ar.xi.tEk.'tyr"},
      {"zonet", "zo:.'nEt"},
      {"gehandicaptenzorg", "G@.'hAn.di.kAp.t@n.,zOrx"},
  };
  Pronouncer pronouncer;
  for (const Case &c : cases) {
    EXPECT_EQ(SayByRules(pronouncer, c.word), c.expected) << c.word;
  }
}

// A compound's part that the engine's lexicon has is said as there (loanwords, with a plural -s),
// its stress kept; a word the lexicon says with its n dropped or devoiced is not, before more.
TEST(Pronouncer, CompoundPartsFromTheLexicon) {
  struct Case {
    const char *word;
    const char *expected;
  } cases[] = {
      {"milieuteams", "mi.'lj2:.,tims"},
      {"postroutes", "'pOst.,ru.t@s"},
      {"hotelschip", "ho:.'tEl.,sxIp"},
      {"kruidcake", "'kr9yt.,ke:k"},
      {"binnenkamer", "'bI.n@N.,ka:.m@r"}, // binnen alone: 'bI.n@
      {"eenheid", "'e:n.hEit"},            // een alone: @n
      {"citroenkruid", "si.'truN.,kr9yt"}, // its -en a full vowel, kept before more
      {"modelbouw", "mo:.'dEl.,bAu"},
      {"beiaardconcert", "'bEi.a:rt.kOn.,sErt"}, // a stressed -ert: no schwa
      {"premieplichtig", ",pre:.mi.'plIx.t@x"},  // premie on its first syllable, not -ie
      // a stem it stresses late keeps that stress before an inflection and a plural -s
      {"orkesten", "Or.'kE.st@"},
      {"kamerorkesten", "'ka:.m@r.Or.,kE.st@"},
      {"experts", "Eks.'pErts"},
      {"werfreserve", "'wErf.r@.,zEr.v@"},
      {"pensionprijzen", "pEn.'SOn.,prEi.z@"},
      {"concertorgel", "kOn.'sErt.,Or.G@l"},
      {"paneldebat", "'pa:.n@l.de:.,bAt"},
      // learned and loan stems of the table with their own stress or vowels as first members
      {"kabinetscrisis", "ka:.bi.'nEts.,kri.zIs"},
      {"oceaanstomer", "o:.se:.'ja:n.,sto:.m@r"},
      {"valutahandel", "va:.'ly.ta:.,hAn.d@l"},
      {"orgaanbank", "Or.'Ga:n.,bANk"},
      {"productlijn", "pro:.'dYkt.,lEin"},
      {"gymnastiekzaal", "GIm.nAs.'tik.,sa:l"},
      {"volleybaltoernooi", "'vO.li.bAl.tur.,no:j"},
      {"aspergesoep", "As.'pEr.Z@.,sup"},
      {"bordeelbezoek", "bOr.'de:l.b@.,zuk"},
      {"seniorenkaart", "se:.ni.'o:.r@N.,ka:rt"}, // a plural in -oren stressed on its o
      {"opiniepeiling", "o:.'pi.ni.,pEi.lIN"},
      {"dispuuthuis", "dIs.'pyt.,h9ys"},
      {"symptoombestrijding", "sImp.'to:m.b@.,strEi.dIN"},
      {"totaalbedrag", "to:.'ta:l.b@.,drAx"},
      {"tabaksplant", "ta:.'bAks.,plAnt"},
      {"informatiepunt", "In.fOr.'ma:.tsi.,pYnt"},
      {"sportsucces", "'spOrt.sYk.,sEs"},
      {"crisisberaad", "'kri.zIz.b@.,ra:t"},
      {"natuurgebied", "na:.'tyr.G@.,bit"},
      {"chocoladepasta", "So:.ko:.'la:.d@.,pAs.ta:"}, // its last e a schwa, as alone
      // ... and as second members, the compound stressed on its first
      {"bloemarrangement", "'blum.A.rAn.Z@.,mEnt"},
      {"productcategorie", "pro:.'dYkt.ka:.t@.Go:.,ri"},
      {"vliegtuigfragment", "'vlix.,t9yx.frAx.,mEnt"},
      // members of more syllables the table has, in front or behind, with their own vowels
      {"klappertanden", "'klA.p@r.,tAn.d@"},
      {"straatbende", "'stra:d.,bEn.d@"},
      {"spaaroptie", "'spa:r.,Op.si"},
      {"skischoen", "'ski.,sxun"},
      {"doorzenden", "'do:r.,zEn.d@"},
      {"hamlappen", "'hAm.,lA.p@"},
      {"pekelharing", "'pe:.k@l.,ha:.rIN"},
      {"knipperlicht", "'knI.p@r.,lIxt"},
      {"dekstoel", "'dEk.,stul"},
      // ster a member after a noun of the sky or of fame, the suffix -ster after a verb's stem
      {"ochtendster", "'Ox.t@nt.,stEr"},
      {"dwergsterren", "'dwErx.,stE.r@"},
      {"werkster", "'wErk.st@r"},
      {"schoonmaakster", "'sxo:n.,ma:k.st@r"},
      {"sterveling", "'stEr.v@.lIN"}, // the verb sterven, no ster
      {"geluksvogel", "G@.'lYks.,fo:.G@l"},
      {"bejaardenhuis", "b@.'ja:r.d@n.,h9ys"},
      {"hefboom", "'hEv.,bo:m"},
      {"celkern", "'sEl.,kErn"},
      {"klemtoon", "'klEm.,to:n"},
      {"kiemkracht", "'kim.,krAxt"},
      {"volkerenmoord", "'vOl.k@.r@n.,mo:rt"}, // the -eren plural of volk, its e a schwa
      {"roofwants", "'ro:f.,wAnts"},
      {"tentoonstellingen", "tEn.'to:n.,stE.lIN.@"}, // tentoon a particle stressed on toon
      {"elitetroepen", "e:.'li.t@.,tru.p@"},
      {"brandletsel", "'brAnt.,lE.ts@l"},
      // arm, ijs and eik after a long stem are members; no part begins inside an sch
      {"suikerarm", "'s9y.k@r.,Arm"},
      {"roomijs", "'ro:m.,Eis"},
      {"doodschrok", "'do:t.,sxrOk"},
      // -erig an ending, its e a schwa; after a part the stems lack, no member begins with two
      // vowels in hiatus nor is reus (the learned -eus); fijn a first member before be-
      {"plakkerigheid", "'plA.k@.r@x.hEit"},
      {"intentioneel", "In.tEn.So:.'ne:l"},
      {"fijnbesneden", "'fEin.b@.,sne:.d@"},
      {"gastronomie", "GA.stro:.no:.'mi"}, // an o and a Greek ending: no member after gast
      // ... also where the rules say its last obstruent or it has a silent one
      {"dialoogvenster", "di.ja:.'lo:x.,fEn.st@r"}, // the member as the lexicon says it
      {"kolomkop", "ko:.'lOm.,kOp"},
      {"recordpoging", "r@.'kO:r.,po:.GIN"},
      {"kijkplezier", "'kEik.pl@.,zir"}, // a lexicon stem as a second member too
      // a stem before a Dutch ending: a vowel makes its last consonant an onset, voiced as
      // spelled; the -en of a member before another keeps its n
      {"streamde", "'strim.d@"},
      {"bodyboarden", "'bO.di.,bo:r.d@"},
      {"planetenbaan", "pla:.'ne:.t@n.,ba:n"},
      {"motorsector", "'mo:.tOr.,sEk.tOr"},
      // a stem spelled for an ending's vowel takes that ending, no member after it; ei after
      // ver- is the stem's; -selen is the -sel of one word; -dammer no member after a place
      {"plattelanders", "'plA.t@.,lAn.d@rs"},
      {"vereisten", "v@r.'Ei.st@"},
      {"spinselen", "'spIn.s@.l@"},
      {"edammer", "e:.'dA.m@r"},
      {"inkomensgrens", "'IN.ko:.m@ns.,xrEns"},
      // mede as a first member; a member that doubles the consonant after a long vowel (no Latin
      // verb's -leer); piraat a member of its own
      {"medebestuurder", "'me:.d@.b@.,styr.d@r"},
      {"medeondertekenaar", "'me:.d@.,On.d@r.,te:.k@.na:r"},
      {"taalleer", "'ta:.,le:r"},
      {"zendpiratenschip", "'zEnt.pi.,ra:.t@n.,sxIp"},
      // aarts- a stressed first member, also before a stem stressed late; miljoen, miljard and
      // evolutie members with their own stress (no linking e before a vowel); middeleeuw
      // stressed on eeuw
      {"aartshertog", "'a:rts.,hEr.tOx"},
      {"aartsrivaal", "'a:rts.ri.,va:l"},
      {"miljoenenstad", "mIl.'ju.n@n.,stAt"},
      {"miljardenverlies", "mIl.'jAr.d@n.v@r.,lis"},
      {"taalevolutie", "'ta:l.e:.vo:.,ly.tsi"},
      {"middeleeuwse", ",mI.d@l.'e:w.s@"},
      // learned words whose stress the spelling does not show, as first members
      {"apostelwerk", "a:.'pOs.t@l.,wErk"},
      {"secretariegebouw", "se:.kr@.ta:.'ri.G@.,bAu"},
      // English and French loans keep their sounds as members and under Dutch endings: ch as
      // tS, ai as e:, ea as i, ou as u, g before e as Z; band of music is English
      {"chartermaatschappij", "'tSAr.t@r.ma:t.sxA.,pEi"},
      {"railvervoer", "'re:l.v@r.,vur"},
      {"freakte", "'frik.t@"},
      {"cashte", "'kES.t@"},
      {"retourvlucht", "r@.'tur.,vlYxt"},
      {"passagierslijst", "pA.sa:.'Zirs.,lEist"},
      {"aspergesoep", "As.'pEr.Z@.,sup"},
      {"aidsvirus", "'e:ts.,fi.rYs"},
      {"skileraar", "'ski.,le:.ra:r"},
      {"opticiensketen", "Op.ti.'SEns.,ke:.t@"}, // the French -cien of trades
      {"logeerbed", "lo:.'Ze:r.,bEt"},
      {"garderobekast", "GAr.d@.'rO:.b@.,kAst"},
      {"inchecken", "'In.,tSE.k@"},
      {"ingetypt", "'In.G@.,tipt"}, // the y of typen an i also where its syllable is closed
      {"fanfareorkest", "fAn.'fa:.r@.Or.,kEst"},
      {"schooldrumband", "'sxo:l.,drYm.bEnt"},
      {"coverbanden", "'kY.v@r.,bAn.d@"}, // the covers of tyres: Dutch band, plural -en
      // a member whose entry ends in a devoiced obstruent keeps its loan's vowel, its end
      // voiced before b and d as any member's
      {"speedfreak", "'spit.,frik"},
      {"speedduiker", "'spi.,d9y.k@r"},
      // forms of a loan stem the splitter leaves whole: its plural -s, -nde after a silent e,
      // the diminutive of a stem in an accented -e, -en after its doubled consonant
      {"salons", "sa:.'lOns"},
      {"jargons", "ZAr.'GOns"},
      {"racende", "'re:.s@n.d@"},
      {"shakende", "'Se:.k@n.d@"},
      {"cafeetjes", "ka:.'fe:.tj@s"},
      {"silhouetten", "si.lu.'wE.t@"},
      // the English ay and ow before an ending's vowel, with a glide
      {"sprayen", "'spre:.j@"},
      {"playen", "'ple:.j@"},
      {"toasten", "'to:.st@"},
      // French and English loans as members: -age and loge with Z, producer with its dju
      {"drainagesysteem", "drE:.'na:.Z@.sis.,te:m"},
      {"lekkagemelding", "lE.'ka:.Z@.,mEl.dIN"},
      {"operaloge", "'o:.p@.ra:.,lO:.Z@"},
      {"filmproducers", "'fIlm.pro:.,dju.s@rs"},
      {"privacybeleid", "'prAj.v@.si.b@.,lEit"},
      {"bejaardenhome", "b@.'ja:r.d@n.,ho:m"}, // home said as a last part, not ho:.m@
      {"psychologe", "psi.xo:.'lo:.G@"},       // the -loge of a learned noun is no member
      {"heldensage", "'hEl.d@n.,sa:.Z@"},
      {"corsages", "kOr.'sa:.Z@s"}, // the -age of a French word, no member sage
      // English loan stems as members: a few of three letters (job, gym, fan) too, while the
      // Dutch be|gin and stad keep the rules' reading
      {"jobkrant", "'dZOp.,krAnt"},
      {"gymtas", "'ZIm.,tAs"},
      {"fanshop", "'fEn.,SOp"},
      {"beginletters", "b@.'GIn.,lE.t@rs"},
      {"binnenstad", "'bI.n@n.,stAt"},
      {"leaseauto", "'lis.,Au.to:"},
      {"clearingbank", "'kli.rIN.,bANk"},
      {"masterplan", "'ma:.st@r.,plAn"},
      {"spreadsheets", "'sprEt.,Sits"},
      {"overheadkosten", "'o:.v@r.,hEt.,kO.st@"},
      {"dossierkast", "dO.'Sje:.,kAst"},
      {"vakantiebungalows", "va:.'kAn.tsi.,bYN.Ga:.lo:s"},
      {"rayonchef", "ra:.'jOn.,SEf"}, // a French member stressed on its -on
      {"schoolbataljon", "'sxo:l.ba:.tAl.,jOn"},
      {"champagnekurk", "SAm.'pA.nj@.,kYrk"},
      {"snookertafel", "'snu.k@r.,ta:.f@l"}, // the English oo as u
      {"fotoshoots", "'fo:.to:.,Suts"},
      {"provinciaal", "pro:.vIn.'Sa:l"}, // no member proof in a prov-
      {"regenjack", "'re:.G@n.,dZEk"},   // the English j as dZ
      {"jetstreams", "'dZEt.,strims"},
      {"waterreservoirs", "'wa:.t@.re:.zEr.,vwa:rs"}, // the French -voir, v and w in its onset
      {"diskdrives", "'dIsk.,drAjfs"},
      {"flyeracties", "'flAj.@r.,Ak.sis"},
      {"klantendatabase", "'klAn.t@n.,de:.ta:.be:s"}, // the English a before a silent e
      {"testcases", "'tEst.,ke:.s@s"},
      {"coulissetafel", "ku.'li.s@.,ta:.f@l"}, // a French member keeps its late stress
      {"sciencefictionfilm", "'sAj.@ns.,fIk.S@n.,fIlm"}, // the English -tion
      // learned members whose stress the rules miss keep the lexicon's in a compound
      {"bataljonscommandant", "ba:.tAl.'jOns.kO.mAn.,dAnt"},
      {"evangelielezing", "e:.vAN.'Ge:.li.,le:.zIN"},
      {"commentaarmachine", "kO.mEn.'ta:r.ma:.,Si.n@"},
      {"plantagearbeider", "plAn.'ta:.Z@.,Ar.bEi.d@r"},
      {"bungalowdorp", "'bYN.Ga:.lo:.,dOrp"}, // the g after the ng of a loan
      // English and French loans keep their sounds as members (the pool of a stock pul, of
      // the earth po:l; the tense i of piste, the z of cursus, the tju of tune)
      {"crawlslag", "'krO:l.,slAx"},
      {"dancefeest", "'dEns.,fe:st"},
      {"uitfaden", "'9yt.,fe:.d@"},
      {"ijshockeyers", "'Eis.,hO.ki.j@rs"},
      {"zandpiste", "'zAnt.,pis.t@"},
      {"zangcursus", "'zAN.,kYr.zYs"},
      {"eindtune", "'Ein.,tjun"},
      {"voetbalpool", "'vud.bAl.,pul"},
      {"zuidpool", "'z9yt.,po:l"},
      {"eisencahier", "'Ei.s@N.ka:.,je:"}, // no ca|hier
      {"gestyled", "G@.'stAjlt"},          // the English y of style
      {"peignoirtje", "pEnj.'wa:r.tj@"},   // a diminutive -tje after a stem in r, l, n
      {"exemplaartjes", "Ek.sEm.'pla:r.tj@s"},
      {"bioscoopkaartje", "bi.Os.'ko:p.,ka:r.tj@"}, // the short o of bi.Os
      {"komkommersoep", "kOm.'kO.m@r.,sup"},        // stressed on its second syllable
      {"tornooiploeg", "tOr.'no:j.,plux"},
      {"gepredikte", "G@.'pre:.d@k.t@"},         // the schwa of predik
      {"haatpredikers", "'ha:t.,pre:.d@.k@rs"}, // prediker a member of its own
      {"bulterri\353rs", "'bYl.,tE.ri.@rs"},     // and terrier, stressed on its first
      {"eetplezier", "'e:t.pl@.,zir"}, // plezier a member after a short stem too
      {"rijplezier", "'rEi.pl@.,zir"},
      {"schaatspiste", "'sxa:ts.,pis.t@"}, // the noun piste, not the -iste of harpiste
      // derivations stressed after their prefix keep it as members, under a first member's
      {"wijndeskundigen", "'wEin.dEs.,kYn.d@.G@"},
      {"ondeskundigheid", ",On.dEs.'kYn.d@x.,hEit"},
      {"vorstbestendige", "'vOrst.b@.,stEn.d@.G@"},
      // a noun of a verb of an inseparable particle keeps its stress as a first member
      {"omgevingskaart", ",Om.'Ge:.vINs.,ka:rt"},
      {"overlegtafel", "o:.v@r.'lEx.,ta:.f@l"},
      {"overtuigingswerk", ",o:.v@r.'t9y.GINs.,wErk"}, // one the stems lack, in -ings
      {"onderdrukkingsbeleid", ",On.d@r.'drY.kINz.b@.,lEit"},
      // the numeral zes as a member, short before a consonant (zes|ritten|kaart)
      {"zesrittenkaart", "'zEs.,rI.t@N.,ka:rt"},
      {"parachutespringer", "pa:.ra:.'Sy.t@.,sprIN.@r"},
      {"kadasterkaart", "ka:.'dAs.t@r.,ka:rt"},
      {"rabarbertaart", "ra:.'bAr.b@r.,ta:rt"},
      {"speculaaspop", "spe:.ky.'la:s.,pOp"},
      {"motelkamer", "mo:.'tEl.,ka:.m@r"},
      {"flamencozanger", "fla:.'mEN.ko:.,zAN.@r"},
  };
  Pronouncer pronouncer;
  for (const Case &c : cases)
    EXPECT_EQ(Say(pronouncer, c.word), c.expected) << c.word;
}

TEST(Pronouncer, EveryResultIsWellFormed) {
  const char *words[] = {"maken",        "ziekenhuis", "onaangebroken",
                         "universiteit", "beter",      "ge\xEFnteresseerd",
                         "zee\xEBn",     "auto's",     "hoog-water",
                         "pst",          "x",          "\xE9\xE9ndagsvlieg",
                         "kinderen",     "de",         "a"};
  Pronouncer pronouncer;
  for (const char *word : words)
    ExpectWellFormed(pronouncer.Pronounce(word), word);
}

// Any bytes give a bounded result without a crash; letters always give something to say.
TEST(Pronouncer, AnyInputIsBounded) {
  Pronouncer pronouncer;
  EXPECT_TRUE(pronouncer.Pronounce("").empty());
  EXPECT_TRUE(pronouncer.Pronounce("123 ?!").empty());
  EXPECT_EQ(Say(pronouncer, "pst"), "pe:.Es.'te:"); // no vowel: the letters' names
  // a short word that no Dutch word could begin so: an abbreviation, by its letters' names
  EXPECT_EQ(Say(pronouncer, "hbo"), "ha:.be:.'o:");
  EXPECT_EQ(Say(pronouncer, "pda"), "pe:.de:.'a:");
  EXPECT_EQ(Say(pronouncer, "pneu"), "'pn2:"); // pn, nj and sf may begin a word
  EXPECT_EQ(Say(pronouncer, "njet"), "'njEt");
  ExpectWellFormed(pronouncer.Pronounce("'s"), "'s");
  for (const char *letter : {"\xDF", "\xFE", "\xF0", "\xE6"}) // ß þ ð æ: letters all the same
    ExpectWellFormed(pronouncer.Pronounce(letter), letter);

  std::string huge(10000, 'a');
  for (size_t i = 0; i < huge.size(); i += 3)
    huge[i] = "bkstrgn"[i % 7];
  std::vector<Phone> phones = pronouncer.Pronounce(huge);
  ExpectWellFormed(phones, "10,000 letters");
  EXPECT_LE(phones.size(), 2 * Pronouncer::MaxWordLetters);

  std::string everyByte;
  for (int b = 1; b < 256; ++b)
    everyByte += static_cast<char>(b);
  ExpectWellFormed(pronouncer.Pronounce(everyByte), "every byte");
  std::string consonants(500, 'k');
  ExpectWellFormed(pronouncer.Pronounce(consonants), "500 k");
}

// Random strings of letters, marks, apostrophes and hyphens: well-formed whenever a letter is in
// them (the sanitizers watch the rest).
TEST(Pronouncer, RandomSpellingsAreWellFormed) {
  static const char alphabet[] = "aeiouyaeioubcdfghjklmnpqrstvwxz'-\xE9\xEB\xEF\xF6\xFC\xE7\xE0";
  Pronouncer pronouncer;
  uint32_t state = 12345;
  auto next = [&state] { return (state = state * 1103515245u + 12345u) >> 16; };
  for (int i = 0; i < 3000; ++i) {
    std::string word;
    for (uint32_t n = next() % 30; n > 0; --n)
      word += alphabet[next() % (sizeof alphabet - 1)];
    std::vector<Phone> phones = pronouncer.Pronounce(word);
    if (word.find_first_not_of("'-") != std::string::npos)
      ExpectWellFormed(phones, word);
    else
      EXPECT_TRUE(phones.empty()) << word;
  }
}

TEST(Pronouncer, AssimilatesAcrossWordJoints) {
  Pronouncer pronouncer;
  Phrase phrase;
  for (const char *spelling : {"ik", "ben", "het", "vuur"}) {
    Word word;
    word.spelling = spelling;
    phrase.words.push_back(word);
  }
  pronouncer.Pronounce(phrase);
  EXPECT_EQ(phrase.words[0].phones.back().phoneme, Phoneme::G);  // ik ben: voiced before b
  EXPECT_EQ(phrase.words[3].phones.front().phoneme, Phoneme::F); // het vuur: voiceless after t
  EXPECT_EQ(phrase.words[2].phones.back().phoneme, Phoneme::T);
}

TEST(Notation, RoundTripsAndDerivesSyllables) {
  for (const char *text : {"'ma:.k@n", "'zi.k@n.,h9ys", "G@.'zOnt", "'sxo:l", "by.'ro:"}) {
    auto phones = ParseNotation(text);
    ASSERT_TRUE(phones) << text;
    EXPECT_EQ(ToNotation(*phones), text);
  }
  // Without dots, one syllable per vowel and the longest valid onset: ek.stra, not e.kstra.
  struct Case {
    const char *text;
    const char *expected;
  } derived[] = {{"'ma:k@n", "'ma:.k@n"},
                 {"'Ekstra:", "'Ek.stra:"},
                 {"'zik@n,h9ys", "'zi.k@n.,h9ys"},
                 {"b@'dEkt", "b@.'dEkt"}};
  for (const Case &c : derived) {
    auto phones = ParseNotation(c.text);
    ASSERT_TRUE(phones) << c.text;
    EXPECT_EQ(ToNotation(*phones), c.expected);
  }
}

TEST(Notation, RefusesWhatIsNoNotation) {
  for (const char *text : {"", "Q", "'", "ma:'", "''ma:", "st", "ma: k@n", ".ma:", "ma:..k@n",
                           "m'a:", "ma:k.@n.", "_", "'ma:,.k@n"})
    EXPECT_FALSE(ParseNotation(text)) << text;
}

TEST(UserLexicon, AddsRefusesFindsAndRemoves) {
  UserLexicon lexicon;
  EXPECT_FALSE(lexicon.Add("", "'ma:.k@n"));
  EXPECT_FALSE(lexicon.Add("vocanto", "vo:'kQn"));
  EXPECT_TRUE(lexicon.Entries().empty());

  ASSERT_TRUE(lexicon.Add("Orvane", "Or.'va:.n@"));
  ASSERT_TRUE(lexicon.Add("\xC9tude", "e:.'tyd")); // É: keys are lower case in Windows-1252
  EXPECT_NE(lexicon.Find("orvane"), nullptr);
  EXPECT_NE(lexicon.Find("ORVANE"), nullptr);
  EXPECT_NE(lexicon.Find("\xE9tude"), nullptr);
  EXPECT_EQ(lexicon.Find("orvan"), nullptr);
  EXPECT_EQ(lexicon.Entries().begin()->first, "orvane");
  EXPECT_EQ(lexicon.Entries().begin()->second, "Or.'va:.n@");

  Pronouncer pronouncer(&lexicon);
  EXPECT_EQ(Say(pronouncer, "orvane"), "Or.'va:.n@");

  // The user's word comes before the engine's lexicon, and that before the rules.
  const std::vector<Phone> *engine = LookupLexicon("de");
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(Say(pronouncer, "de"), ToNotation(*engine));
  ASSERT_TRUE(lexicon.Add("de", "'de:"));
  EXPECT_EQ(Say(pronouncer, "de"), "'de:");
  EXPECT_TRUE(lexicon.Remove("de"));

  ASSERT_TRUE(lexicon.Add("orvane", "'Or.va:n")); // replaces
  EXPECT_EQ(Say(pronouncer, "orvane"), "'Or.va:n");
  EXPECT_TRUE(lexicon.Remove("ORVANE"));
  EXPECT_FALSE(lexicon.Remove("orvane"));
  EXPECT_EQ(lexicon.Find("orvane"), nullptr);
  EXPECT_EQ(lexicon.Entries().size(), 1u);
}
