// The pronunciation rules of compounds and derivations, one table per rule: words that show it,
// said as a careful reader of standard Netherlands Dutch says them.
#include "vocanto/core/pronunciation/Pronouncer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace vocanto;

namespace {

struct Case {
  const char *word;
  const char *expected;
};

// Each word is said as expected; the expectation is itself valid notation with one primary
// stress, so a result equal to it has the shape every result must have.
template <size_t N> void ExpectSaid(const Case (&cases)[N]) {
  Pronouncer pronouncer;
  for (const Case &c : cases) {
    const std::string expected = c.expected;
    EXPECT_TRUE(ParseNotation(expected)) << c.word;
    EXPECT_EQ(std::count(expected.begin(), expected.end(), '\''), 1) << c.word;
    EXPECT_EQ(ToNotation(pronouncer.Pronounce(c.word)), expected) << c.word;
  }
}

} // namespace

// v, z and G lose their voice after a voiceless obstruent, and a voiced obstruent at the end of
// a compound's member is voiceless before them; before b and d a lone one is voiced instead.
TEST(PronunciationRules, VoicingAtSeams) {
  const Case cases[] = {
      {"bloedvat", "'blut.,fAt"},      {"zandzak", "'zAnt.,sAk"},
      {"postzegel", "'pOst.,se:.G@l"}, {"handvat", "'hAnt.,fAt"},
      {"uitgeven", "'9yt.,xe:.v@"},    {"afzien", "'Af.,sin"},
      {"wegvervoer", "'wEx.f@r.,vur"}, {"zakdoek", "'zAg.,duk"}, // regressive before d
      {"zeeziek", "'ze:.,zik"},                                  // after a vowel: voiced
      {"zwemmen", "'zwE.m@"},                                    // an onset zw keeps its voice
  };
  ExpectSaid(cases);
}

// A member that ends in a consonant before a vowel closes its syllable: its vowel stays short
// after a short stem before a particle, and after a particle before a part the stems lack; an
// unstressed syllable or a learned word's ending after the particle's letters is no such part.
TEST(PronunciationRules, VowelLengthAtSeams) {
  const Case cases[] = {
      {"dagopvang", "'dAx.,Op.,fAN"},
      {"busonderhoud", "'bYs.,On.d@r.,hAut"},
      {"zakoverval", "'zAk.,o:.v@r.,vAl"},
      {"uitoefenen", "'9yt.,u.f@.n@"},
      {"opeisen", "'Op.,Ei.s@"},
      {"loslaten", "'lOs.,la:.t@"},
      {"uiterlijk", "'9y.t@r.l@k"},    // no uit|erlijk
      {"operatie", ",o:.p@.'ra:.tsi"}, // no op|eratie
      {"opium", "'o:.pi.Ym"},
  };
  ExpectSaid(cases);
}

// A compound keeps the stress of its first member wherever that member has it, also a member
// the stems lack, found by its stressed syllable before a consonant (kabaal|schopper).
TEST(PronunciationRules, CompoundKeepsFirstMemberStress) {
  const Case cases[] = {
      {"tomatensoep", "to:.'ma:.t@n.,sup"},     {"katoenfabriek", "ka:.'tun.fa:.,brik"},
      {"gitaarles", "Gi.'ta:r.,lEs"},           {"terreurdaad", "tE.'r2:r.,da:t"},
      {"tapijtwinkel", "ta:.'pEit.,wIN.k@l"},   {"atoombom", "a:.'to:m.,bOm"},
      {"kabaalschopper", "ka:.'ba:l.,sxO.p@r"}, {"koraalrif", "ko:.'ra:l.,rIf"},
      {"fossielvondst", "fO.'sil.,vOntst"},     {"fabriekseigenaar", "fa:.'briks.,Ei.G@.na:r"},
      {"conflictgebied", "kOn.'flIkt.x@.,bit"}, {"concernleiding", "kOn.'sErn.,lEi.dIN"},
      {"gevelsteen", "'Ge:.v@l.,ste:n"},        {"bedeling", "b@.'de:.lIN"},
  };
  ExpectSaid(cases);
}

// Members a cut at the wrong place would hide (dame|senkel, vlie|geskader, kled|ij), and
// numerals and middel as first members (zeven|klapper, negen|tje, not ne|gent|je).
TEST(PronunciationRules, MembersNotCutWrongly) {
  const Case cases[] = {
      {"damesenkel", "'da:.m@s.,EN.k@l"},
      {"jeugdelftal", "'j2:xt.,Elf.tAl"},
      {"vliegeskader", "'vlix.,E.ska:.d@r"},
      {"alsemthee", "'Al.s@m.,te:"},
      {"werkkledij", "'wEr.kl@.,dEi"},
      {"stoflap", "'stOf.,lAp"},
      {"theeblaadjes", "'te:.,bla:t.j@s"},
      {"zevenklapper", "'ze:.v@N.,klA.p@r"},
      {"negentje", "'ne:.G@n.tj@"},
      {"middelvinger", "'mI.d@l.,vIN.@r"},
      {"potverdorie", ",pOt.f@r.'do:.ri"}, // an interjection, no ver- before a stem
      {"kookseltje", "'ko:k.s@l.tj@"},     // the diminutive of -sel and -el is no member
      {"prikkeltje", "'prI.k@l.tj@"},
      {"weekindeling", "'we:k.,In.,de:.lIN"}, // in is a member before a stem ...
      {"kerkinrichting", "'kErk.,In.,rIx.tIN"},
      {"boerinnetje", "'bu.rI.n@.tj@"}, // ... not the -in of a woman
  };
  ExpectSaid(cases);
}

// Members the stems list so that no wrong cut hides them: one that begins with s and a
// consonant keeps it (no linking s before trook), rond takes no linking s, and voorgevel has no
// ge-.
TEST(PronunciationRules, MembersOfTheStemTable) {
  const Case cases[] = {
      {"parkeerstrook", "pAr.'ke:r.,stro:k"},
      {"rondslingeren", "'rOnt.,slIN.@.r@"},
      {"voorgevel", "'vo:r.,Ge:.v@l"},
      {"stijlfout", "'stEil.,fAut"},
      {"meubelmaker", "'m2:.b@l.,ma:.k@r"},
      {"pokerspel", "'po:.k@r.,spEl"},
      {"nierziekte", "'nir.,zik.t@"},
      // oog and uur in their plural after a stem of four letters or more
      {"werkuren", "'wErk.,y.r@"},
      {"stormogen", "'stOrm.,o:.G@"},
      // be- before a verbal noun the stems lack, after a short stem
      {"kasbeglazing", "'kAz.b@.,Gla:.,zIN"},
      // the plural -en with a diaeresis after a stem in e
      {"filmidee\xEBn", "'fIlm.i.,de:.@"},
      {"walrusvel", "'wAl.rYs.,fEl"},
      // first members that keep their own stress and vowels (the e: of ge|meen|schap)
      {"wonderkind", "'wOn.d@r.,kInt"},
      {"moslimgemeenschap", "'mO.slIm.G@.,me:n.,sxAp"},
      {"staafmagneet", "'sta:f.mAx.,ne:t"},
      {"amateurclub", "a:.ma:.'t2:r.,klYp"},
      {"vroegrijp", "'vrux.,rEip"},
      {"infoavond", "'In.fo:.,a:.vOnt"},
      {"naderende", "'na:.d@.r@n.d@"}, // a stem in -er keeps its schwa before -en, -ing
      {"veroudering", "v@r.'Au.d@.rIN"},
      // members of the larger stock, each in a compound the splitter cut wrongly or not at all
      // without it: the home and the body, trades and transport, the state and school
      {"meelpap", "'me:l.,pAp"},
      {"navelpiercing", "'na:.v@l.,pir.sIN"},
      {"koppelstang", "'kO.p@l.,stAN"}, // stang, not koppel|s|tang
      {"cilinderinhoud", "'si.lIn.d@r.,In.,hAut"},
      {"wiskundeleraar", "'wIs.,kYn.d@.,le:.ra:r"},
      {"kampeerauto", "kAm.'pe:r.,Au.to:"}, // kampeer whole, not kam|peer
      {"marathonafstand", "'ma:.ra:.tOn.,Af.stAnt"},
      {"bonusaandelen", "'bo:.nYs.,a:n.,de:.l@"},
      {"mouwstrepen", "'mAu.,stre:.p@"},
      {"rijklare", "'rEi.,kla:.r@"},
      {"rijglaarzen", "'rEix.,la:r.z@"},
      {"borrelavond", "'bO.r@l.,a:.vOnt"},
      // a learned member keeps its own stress as a first member
      {"commandotactiek", "kO.'mAn.do:.tAk.,tik"},
      {"monopoliepositie", "mo:.no:.'po:.li.po:.,zi.tsi"},
      {"fosfaatopname", "fOs.'fa:t.,Op.,na:.m@"},
      {"mortierinslagen", "mOr.'tir.,In.,sla:.G@"},
      // a noun in -ing of a be-, ver- or ont- verb as a member keeps its prefix's schwa
      {"jongerenbeweging", "'jON.@.r@n.b@.,we:.GIN"},
      {"verpakkingsafval", "v@r.'pA.kINs.,A.fAl"},
      {"reddingsactie", "'rE.dINs.,Ak.si"},
      {"betekenisleer", "b@.'te:.k@.nIs.,le:r"},
  };
  ExpectSaid(cases);
}

// No member begins at a Greek ending after an o (auto|noom), at a Latin verb's stressed -ier
// (rente|nier|de) or at the suffix -ier after an e (kame|nier), and no particle begins a
// learned noun.
TEST(PronunciationRules, LearnedEndingsAreNoMembers) {
  const Case cases[] = {
      {"autonoom", "o:.to:.'no:m"},
      {"rentenierde", "rEn.t@.'nir.d@"},
      {"kamenier", "ka:.m@.'nir"},
      // af and op before the ending of a learned noun are its first syllable, no particles
      {"affiniteit", "A.fi.ni.'tEit"},
      {"opportunisme", "O.pOr.ty.'nI.sm@"},
  };
  ExpectSaid(cases);
}

// A first member of be- or ver- and a noun in -ing is stressed on the prefix's stem, also with a
// linking s and a member after it.
TEST(PronunciationRules, PrefixAndNounInIngAsFirstMember) {
  const Case cases[] = {
      {"bewegingskracht", "b@.'we:.GINs.,krAxt"},
      {"bedelingskaart", "b@.'de:.lINs.,ka:rt"},
  };
  ExpectSaid(cases);
}

// An adjective in -ig or -(e)lijk made of a compound is stressed on its last member, and so is a
// noun in -erij, -arij (not galerij, a noun that only ends so); a particle or prefix before it is
// not stressed.
TEST(PronunciationRules, DerivationsDrawTheStress) {
  const Case cases[] = {
      {"uitdrukkelijk", ",9y.'drY.k@.l@k"},
      {"opzettelijk", ",Op.'sE.t@.l@k"},
      {"aanvankelijk", ",a:n.'vAN.k@.l@k"},
      {"waarschijnlijk", "wa:r.'sxEin.l@k"},
      {"eenvoudig", ",e:n.'vAu.d@x"},
      {"veelvuldig", ",ve:l.'vYl.d@x"},
      {"eenzijdig", ",e:n.'zEi.d@x"},
      {"nadrukkelijk", ",na:.'drY.k@.l@k"},
      {"inwendig", ",In.'wEn.d@x"},
      {"heroveren", "hEr.'o:.v@.r@"},
      {"aardig", "'a:r.d@x"}, // no member before -ig: the stem's stress
      {"oppermachtig", ",O.p@r.'mAx.t@x"},
      {"kaasmakerij", ",ka:s.ma:.k@.'rEi"},
      {"boekbinderij", ",bug.bIn.d@.'rEi"},
      {"kunstgalerij", "'kYnst.xa:.l@.,rEi"},
      {"kanselarijen", ",kAn.s@.la:.'rEi.@"}, // -arij as -erij
      // a last member that is a noun in -erij of its own keeps the first member's stress
      {"zeevisserij", "'ze:.vI.s@.,rEi"},
      {"dorpsbakkerij", "'dOrps.bA.k@.,rEi"},
      {"krantendrukkerij", "'krAn.t@n.drY.k@.,rEi"},
      // -ig and -lijk with an -s, -er and -e, -heid and -ster after them
      {"eenvoudigs", ",e:n.'vAu.d@xs"},
      {"hoogmoedigheid", ",ho:x.'mu.d@x.hEit"},
      {"eentonigheid", ",e:n.'to:.n@x.,hEit"}, // the adjective cut before its -heid too
      {"vreugdige", "'vr2:G.d@.G@"}, // -ig and its forms are no part after a Dutch syllable
      {"stoffigere", "'stO.f@.G@.r@"},
      {"schattigs", "'sxA.t@xs"}, // iets schattigs
      {"veiligheidsnormen", "'vEi.l@x.hEits.,nOr.m@"},
      {"inschikkelijkheid", ",In.'sxI.k@.l@k.,hEit"},
      {"innerlijkheid", "'I.n@r.l@k.,hEit"},
      {"noodlottigheid", ",no:t.'lO.t@x.,hEit"}, // an -ig compound is cut before -heid as alone
      {"vrijwilligster", ",vrEi.'wI.l@x.st@r"},
      // -kleurig and -vormig after a noun are adjectives of their own, stressed as compounds
      {"zilverkleurig", "'zIl.v@r.,kl2:.r@x"},
      // so are vriendelijk, bestendig, gevoelig and other adjectives of their own after a noun;
      // not after on- or aller-
      {"fietsvriendelijke", "'fits.,frin.d@.l@.k@"},
      {"vorstbestendig", "'vOrst.b@.,stEn.d@x"},
      {"allervriendelijkst", ",A.l@r.'vrin.d@.l@kst"},
      {"keuzemogelijkheden", "'k2:.z@.,mo:.G@.l@k.he:.d@"}, // and the nouns of them
      {"pijngevoeligheid", "'pEin.G@.,vu.l@x.,hEit"},
      {"dijkveiligheid", "'dEik.,fEi.l@x.hEit"},
      {"eindverantwoordelijke", "'Eint.f@r.,Ant.,wo:r.d@.l@.k@"},
      {"veelkleurig", ",ve:l.'kl2:.r@x"}, // after a word of amount: a phrase's
      {"tweeogig", ",twe:.'o:.G@x"},      // a noun of one syllable that begins with a vowel
      {"eenarmig", ",e:n.'Ar.m@x"},
      // a noun of the heart or mind and -ig after a short member the stems lack
      {"dolzinnigheid", ",dOl.'zI.n@x.hEit"},
      {"gulhartigste", ",GYl.'hAr.t@x.st@"},
      // -ig after a known stem in -er is made on the phrase too (vier cijfers, over|ijver|ig)
      {"viercijferige", ",vir.'sEi.f@.r@.G@"},
      {"overijverig", ",o:.v@r.'Ei.v@.r@x"},
      {"aanstellerig", "'a:n.,stE.l@.r@x"}, // but -erig made on a word keeps its stress
      // a numeral of two syllables or more is a member: the adjective is stressed on its noun
      {"dertigvoudige", ",dEr.t@x.'fAu.d@.G@"},
      {"twaalfdelige", ",twa:lv.'de:.l@.G@"},
      {"achtenzeventigjarig", ",Ax.t@n.,se:.v@n.t@x.'ja:.r@x"},
      {"voorwaardelijke", ",vo:r.'wa:r.d@.l@.k@"}, // of a noun made with a particle
      {"afvalligheid", ",A.'fA.l@x.hEit"},
      {"meesterlijk", "'me:.st@r.l@k"},
      {"twintigjarigen", ",twIn.t@x.'ja:.r@.G@"}, // the adjective made a noun
      {"dienstplichtigen", ",dinst.'plIx.t@.G@"},
      {"aankondigen", "'a:N.,kOn.d@.G@"},         // but a particle's verb in -igen keeps its stress
      {"weerdeskundige", "'we:r.dEs.,kYn.d@.G@"}, // and deskundige after a noun is a compound
      {"zeskoppige", ",zEs.'kO.p@.G@"},           // and a numeral of one syllable
      {"achtarmig", ",Axt.'Ar.m@x"},
      // -vaardigheid of a skill is a noun compound; of an adjective in -vaardig, its noun
      {"zangvaardigheid", "'zAN.,va:r.d@x.,hEit"},
      {"slagvaardigheid", ",slAx.'fa:r.d@x.,hEit"},
      // -loosheid after a noun of one syllable is stressed on loos, after more it is not
      {"smaakloosheid", ",sma:k.'lo:s.hEit"},
      {"hulpeloosheid", "'hYl.p@.,lo:s.hEit"},
      // -vormig and -kleurig after a compound of nouns: the compound's stress
      {"kurkentrekkervormig", "'kYr.k@n.,trE.k@r.,vOr.m@x"},
      {"regenboogkleurige", "'re:.G@n.,bo:x.,kl2:.r@.G@"},
      // -matig after the linking s of a noun is a compound's last member
      {"seizoensmatige", "sEi.'zuns.,ma:.t@.G@"},
      // -heid after the t of a participle keeps its h (verstikt|heid, not verstik|theid)
      {"verstiktheid", "v@r.'stIkt.,hEit"},
  };
  ExpectSaid(cases);
}

// A member the stems lack is found before a known stem: one that begins with a consonant Latin
// endings seldom begin with, or a short one (not in -en) after a member that ends as a Dutch word
// does (in a schwa syllable or diphthong, or one closed syllable with a vowel of two letters); and
// after a known stem, one that begins with a vowel and a closed or long syllable. The word keeps
// the first member's stress. A learned word's ending and a suffix stay one word with the stem.
TEST(PronunciationRules, MembersTheStemsLack) {
  const Case cases[] = {
      {"operazaal", "'o:.p@.ra:.,za:l"},
      {"kriebelbaden", "'kri.b@l.,ba:.d@"},
      {"zadelvat", "'za:.d@l.,vAt"},
      {"digitaal", "di.Gi.'ta:l"},
      {"minimaal", "mi.ni.'ma:l"},
      {"mijmeren", "'mEi.m@.r@"},
      {"soepkom", "'sup.,kOm"},
      {"scheerkop", "'sxe:r.,kOp"},
      {"afdruipend", "'Av.,dr9y.p@nt"}, // no member pen
      {"huisinterieur", "'h9ys.In.te:.ri.,2:r"},
      {"marktonderzoek", "'mArkt.,On.d@r.,zuk"},
      {"huiselijk", "'h9y.s@.l@k"},   // a suffix, no member
      {"bandietjes", "bAn.'di.tj@s"}, // nor one syllable and a diminutive
  };
  ExpectSaid(cases);
}

// English and French words common in Dutch, and their Dutch inflections, as Dutch speakers say
// them; inside a compound too.
TEST(PronunciationRules, LoanwordsAsDutchSpeakersSayThem) {
  const Case cases[] = {
      {"chatten", "'tSE.t@"},
      {"manager", "'mE.n@.dZ@r"},
      {"skaten", "'ske:.t@"},
      {"cookies", "'ku.kis"},
      {"updaten", "'Yp.de:.t@"},
      {"downloaden", "'dAun.lo:.d@"},
      {"gedownload", "G@.'dAun.lo:t"},
      {"e-mail", "'i.me:l"},
      {"garage", "Ga:.'ra:.Z@"},
      {"jus", "'Zy"},
      {"bureau", "by.'ro:"},
      {"cookiebeleid", "'ku.ki.b@.,lEit"},
      {"dineren", "di.'ne:.r@"},
      {"ensembles", "An.'sAm.bl@s"},
      // a loan the lexicon has as a member, and with a Dutch ending the stems give it
      {"racefiets", "'re:s.,fits"},
      {"klantenservice", "'klAn.t@n.,sYr.vIs"},
      {"babyvoeding", "'be:.bi.,vu.dIN"},
      {"jazzbands", "'dZEz.,bEnts"},
      {"shagtabak", "'SEk.ta:.,bAk"},
      {"hockeyclub", "'hO.ki.,klYp"},
      {"teampje", "'tim.pj@"},
      {"downloadden", "'dAun.lo:.d@"},
      {"gestreamd", "G@.'strimt"},
      {"podcastje", "'pOt.ka:s.tj@"},
      {"chattende", "'tSE.t@n.d@"}, // the participle's -end, -ende too
      {"lunchend", "'lYn.S@nt"},
      // the French ill after a and ou before a vowel is a j
      {"patrouille", "pa:.'tru.j@"},
      {"detailleren", "de:.tA.'je:.r@"},
      // the cedilla is an s; a final acute e (-e, -es, -ee) is stressed whatever ending precedes it
      {"rempla\347ant", "rEm.pla:.'sAnt"},
      {"d\351collet\351s", "de:.kO.l@.'te:s"},
      {"renomm\351e", "re:.nO.'me:"},
      // English igh, ay and ow, which Dutch spells otherwise
      {"fighters", "'fAj.t@rs"},
      {"daylight", "'de:.lAjt"},
      {"yellow", "'jE.lo:"},
      {"bowlingclub", "'bo:.lIN.,klYp"},
      {"crowdfunder", "'krAut.fYn.d@r"},
      {"sketchen", "'skE.tS@"}, // tch, and the E of a before it
      {"catcher", "'kE.tS@r"},
      {"tweaks", "'twiks"}, // ea before a morpheme's last consonants, not before a syllable
      {"theater", "te:.'a:.t@r"},
      // the French ou before r and before et, er is u; the Dutch ou stays before other letters
      {"amoureus", "a:.mu.'r2:s"},
      {"rigoureuze", "ri.Gu.'r2:.z@"},
      {"tourneeleider", "tur.'ne:.,lEi.d@r"},
      {"jouen", "'jAu.@"},
      // the English wh of an onset is w (whist, the card game)
      {"whisten", "'wI.st@"},
      {"whiskeyfles", "'wI.ski.,flEs"},
      // the French final -ait is a stressed E:, its t silent; aai|t is Dutch
      {"forfait", "fOr.'fE:"},
      {"parfaits", "pAr.'fE:s"},
      {"bezaait", "b@.'za:jt"},
      {"kousen", "'kAu.s@"},
      // the French e grave is a stressed E: before one consonant and a final -e, an i before it a
      // glide; short and unstressed elsewhere
      {"mis\xE8re", "mi.'zE:.r@"},
      {"cal\xE8"
       "ches",
       "ka:.'lE:.S@s"},
      {"jardini\xE8re", "jAr.di.'njE:.r@"},
      {"bedsc\xE8ne", "'bEt.,sE:.n@"},
      {"h\xE8", "'hE"},
      {"man\xE8ge", "ma:.'nE:.Z@"}, // its g before e a zh
      // ai before one consonant and a vowel: the French E: before s (a z) and t, a stressed
      // -aise; the English e: before l, m, d; the mais of maize keeps Aj
      {"punaises", "py.'nE:.z@s"},
      {"raisonneren", "rE:.zO.'ne:.r@"},
      {"traiteur", "trE:.'t2:r"},
      {"mailings", "'me:.lINs"},
      {"claiming", "'kle:.mIN"},
      {"raiders", "'re:.d@rs"},
      {"maisolie", "'mAj.so:.li"},
      // a morpheme's ch before a vowel: French S, English tS, Greek and Hebrew x
      {"chicane", "Si.'ka:.n@"},
      {"charmeren", "SAr.'me:.r@"},
      {"chirurgisch", "Si.'rYr.Gis"},
      {"chutney", "'tSYt.ni"},
      {"chaos", "'xa:.Os"},
      {"chassidisch", "xA.'si.dis"},
      // the French gn before -e, -on, -ac, -ie is nj, and -gne, -gnon, -ljon are stressed; the
      // Latin gn is x and n
      {"consignes", "kOn.'sI.nj@s"},
      {"compagnon", "kOm.pA.'njOn"},
      {"postiljon", "pO.stIl.'jOn"},
      {"benigne", "b@.'nIx.n@"},
      // the English a before ck is E
      {"gehackt", "G@.'hEkt"},
      {"tackelen", "'tE.k@.l@"},
      // an English y after the consonants of a morpheme with no other vowel is Aj; a Greek y i
      {"dry", "'drAj"},
      {"byes", "'bAjs"},
      {"dryade", "'dri.a:.d@"},
      // the French ou before p, l, v, c, g, b, q, ss and a vowel is u; the Dutch ou of hou|vast
      {"poules", "'pu.l@s"},
      {"mousseje", "'mu.s@.j@"},
      {"goulash", "'Gu.lAS"},
      {"houvast", "'hAu.,vAst"},
      // the French qu before -eer and French endings is k, the Latin qu kw
      {"attaqueren", "A.ta:.'ke:.r@"},
      {"plaquette", "pla:.'kE.t@"},
      {"sequeel", "se:.'kwe:l"},
  };
  ExpectSaid(cases);
}

// An adverb of two particles is stressed on the second, and keeps that stress as the first
// member of a verb or noun.
TEST(PronunciationRules, AdverbsOfTwoParticles) {
  const Case cases[] = {
      {"achteraf", "Ax.t@r.'Af"},
      {"vooraf", "vo:r.'Af"},
      {"bijeenkomst", "bEi.'e:N.,kOmst"},
      {"uiteenzetten", "9yt.'e:n.,zE.t@"},
      {"vooruitzicht", "vo:r.'9yt.,sIxt"},
      {"achteroverleunen", "Ax.t@r.'o:.v@r.,l2:.n@"},
      {"dooreenschudden", "do:r.'e:n.,sxY.d@"},
      {"omhooggooien", ",Om.'ho:.,xo:.j@"}, // om|hoog, om|laag as these
      {"omlaagtrekken", ",Om.'la:x.,trE.k@"},
      {"omverduwen", "Om.'vEr.,dy.w@"},       // omver, not om|ver|duwen
      {"terugbetalen", "t@.'rYG.b@.,ta:.l@"}, // the particles made with te- keep their schwa
      {"tegemoettreden", "t@.G@.'mu.,tre:.d@"},
      {"heenreis", "'he:n.,rEis"},
      {"vaneenscheuren", "vAn.'e:n.,sx2:.r@"},
      {"ommezwaai", "'O.m@.,zwa:j"},   // omme, the form of om before a noun
      {"opschrokken", "'Op.,sxrO.k@"}, // no part ends in sch but -isch: no ops|rokken
      {"aanspannen", "'a:n.,spA.n@"},  // nor a first part in a particle and one consonant
      // such an adverb keeps its stress before a verb or a noun made of one, also when it is
      // cut in two (voor|bij, achter|uit, tegen|over)
      {"nabijgelegen", "na:.'bEi.G@.,le:.G@"},
      {"voorbijrijden", "vo:r.'bEi.,rEi.d@"},
      {"achteruitrijden", "Ax.t@r.'9yt.,rEi.d@"},
      {"tegenoverliggende", ",te:.G@n.'o:.v@r.,lI.G@n.d@"},
      {"vooraanstaande", ",vo:r.'a:n.,sta:n.d@"},
      // but voor- of "before" and tegen- of "against" before a noun keep the stress
      {"vooropleidingen", "'vo:r.,Op.,lEi.dIN.@"},
      {"tegenaanvallen", "'te:.G@n.,a:n.,vA.l@"},
      // and onder before a noun of passage in door- is "under", the verb keeps the adverb's
      {"onderdoorrit", "'On.d@r.,do:.,rIt"},
      {"onderdoorgaan", ",On.d@r.'do:r.,Ga:n"},
  };
  ExpectSaid(cases);
}

// A particle before an adverb or adjective makes an adverb stressed on that (door|heen,
// over|eind), and so do er, daar, hier, waar before a preposition (waar|naar, er|tegen); before a
// noun the first keeps the stress of a compound's first member.
TEST(PronunciationRules, AdverbsOfAParticleAndAWord) {
  const Case cases[] = {
      {"doorheen", ",do:r.'he:n"},       {"overeind", ",o:.v@r.'Eint"},
      {"omheen", ",Om.'he:n"},           {"voordeur", "'vo:r.,d2:r"},
      {"overdaad", "'o:.v@r.,da:t"},     {"waarnaar", ",wa:r.'na:r"},
      {"hierachter", ",hir.'Ax.t@r"},    {"ertegen", "Er.'te:.G@"},
      {"tegenover", ",te:.G@n.'o:.v@r"}, {"waarborg", "'wa:r.,bOrx"},
      {"erdoorheen", "Er.,do:r.'he:n"},  {"eromheen", "Er.,Om.'he:n"}, // er before such an adverb
      {"indertijd", ",In.d@r.'tEit"}, // in der, a dative, before its noun
  };
  ExpectSaid(cases);
}

// on- before a noun of one syllable is stressed (onzin, ongeluk), also as a compound's first
// member (onrust|zaaier), and so is the on- of such a noun after a prefix (ver|on|achtzamen);
// before an adjective of more (onzeker), a participle (onbedekt), a derivation (ondankbaar), a
// particle (onafhankelijk), and in a verb made of an adjective in -ig, the stress is on what
// follows.
TEST(PronunciationRules, StressOfOn) {
  const Case cases[] = {
      {"onzin", "'On.,zIn"},
      {"ondank", "'On.,dANk"},
      {"onrust", "'On.,rYst"},
      {"veronachtzamen", "v@r.'On.,Axt.sa:.m@"},
      {"onzeker", ",On.'ze:.k@r"},
      {"onre\xEB"
       "el",
       ",On.re:.'e:l"}, // two syllables: the diaeresis begins one
      {"ondankbaar", ",On.'dANg.,ba:r"},
      {"onrustzaaier", "'On.,rYst.,sa:.j@r"}, // the noun as a compound's first member
      {"onafhankelijk", ",On.,Af.'hAN.k@.l@k"},
      {"onbreekbare", ",On.'bre:g.,ba:.r@"},
      {"verontreiniging", "v@r.,On.'trEi.n@.GIN"},  // a verb of on|rein|ig: the adjective's
      {"ondiepste", ",On.'dip.st@"},                // a superlative is an adjective's
      {"onbelangrijkste", ",On.b@.'lAN.,rEik.st@"}, // a prefix and -rijk: an adjective
      {"onbegrijpbaar", ",On.b@.'GrEi.,ba:r"},      // be|grijp, no cut before rijp
      {"oningewijd", ",On.'In.G@.,wEit"},           // a particle between on- and ge-
      {"oneenvoudig", ",On.,e:n.'vAu.d@x"},         // an adjective of a number or particle after it
      {"onvolledig", ",On.,vO.'le:.d@x"},
  };
  ExpectSaid(cases);
}

// bezig, opper and voorbij stand before a member as a particle does, with no prefix of their
// own: the word keeps their stress.
TEST(PronunciationRules, FirstMembersLikeParticles) {
  const Case cases[] = {
      {"bezighouden", "'be:.z@x.,hAu.d@"},
      {"opperhoofd", "'O.p@r.,ho:ft"},
      {"opperbevel", "'O.p@r.b@.,vEl"},
      {"voorbijrijden", "vo:r.'bEi.,rEi.d@"},
  };
  ExpectSaid(cases);
}

// A word's last -ken is the -en of a stem in k, no member ken: the stem before it keeps its
// vowel and the ending is a schwa. The stem ken before more is one.
TEST(PronunciationRules, NoFalseMemberKen) {
  const Case cases[] = {
      {"boomvalken", "'bo:m.,vAl.k@"}, {"bezinken", "b@.'zIN.k@"},  {"bestrijken", "b@.'strEi.k@"},
      {"verduiken", "v@r.'d9y.k@"},    {"herkennen", "hEr.'kE.n@"}, {"kenmerk", "'kEn.,mErk"},
      {"ontken", "Ont.'kEn"}, // but ik ontken, misken: the stem after a prefix or particle
      {"misken", ",mIs.'kEn"},
  };
  ExpectSaid(cases);
}

// A particle before a last part of one closed syllable of three letters is cut there: the
// particle keeps its closed syllable (ik op|ruk, af|lek, tegen|bod). Not before an e and n, r, l,
// which may be a schwa (toeren), nor after on- (onzer).
TEST(PronunciationRules, ParticleBeforeAShortLastPart) {
  const Case cases[] = {
      {"opruk", "'Op.,rYk"}, {"aflek", "'Af.,lEk"}, {"tegenbod", "'te:.G@n.,bOt"},
      {"toeren", "'tu.r@"},  {"onzer", "'On.z@r"},  {"opzij", "Op.'sEi"},
  };
  ExpectSaid(cases);
}

// A verb its particle does not separate from is stressed on its stem, in its forms and
// derivations; the separable one (with ge- between) and a bare noun keep the particle's stress.
TEST(PronunciationRules, InseparableVerbs) {
  const Case cases[] = {
      {"ondernemen", ",On.d@r.'ne:.m@"},
      {"onderneming", ",On.d@r.'ne:.mIN"},
      {"overvallen", ",o:.v@r.'vA.l@"},
      {"omschrijving", ",Om.'sxrEi.vIN"},
      {"misleid", ",mIs.'lEit"},
      {"achtervolgen", ",Ax.t@r.'vOl.G@"},
      {"overval", "'o:.v@r.,vAl"},
      {"ondergedoken", "'On.d@r.G@.,do:.k@"},
      {"misdaden", "'mIz.,da:.d@"},
      {"overijlde", ",o:.v@r.'Eil.d@"},
      {"weergalmde", ",we:r.'GAlm.d@"},
      // the stem's f, s voiced and its long vowel spelled with one letter before a vowel
      {"overdrijven", ",o:.v@r.'drEi.v@"},
      {"overstroming", ",o:.v@r.'stro:.mIN"},
      {"overwinnaars", ",o:.v@r.'wI.na:rs"},
      {"onderschrijving", ",On.d@r.'sxrEi.vIN"},
      {"onderlijf", "'On.d@r.,lEif"},               // a noun: no verb of onder
      {"onderhoud", "'On.d@r.,hAut"},               // the noun, not a form of onderhouden
      {"veronderstelling", "v@r.,On.d@r.'stE.lIN"}, // after a prefix too
      {"onaanvaardbaar", ",On.,a:n.'va:rd.,ba:r"},  // and after on-
      {"aanbidder", ",a:n.'bI.d@r"},
      {"overwoog", ",o:.v@r.'wo:x"}, // a bare past is the verb's
      {"onderbrak", ",On.d@r.'brAk"},
      {"voorspiegeling", "'vo:r.,spi.G@.lIN"}, // separable: hij spiegelde het voor
      {"ondertitelde", ",On.d@r.'ti.t@l.d@"},
      {"overdekte", ",o:.v@r.'dEk.t@"},
      {"omkranst", ",Om.'krAnst"},
      {"doorweekt", ",do:r.'we:kt"},
      {"mishandelen", ",mIs.'hAn.d@.l@"},
      {"weerleggen", ",we:r.'lE.G@"}, // weer- as these particles
      {"weerspiegeling", ",we:r.'spi.G@.lIN"},
      {"mispakt", ",mIs.'pAkt"},
      {"overspannenheid", ",o:.v@r.'spA.n@n.,hEit"}, // the participle's derivation
      {"onvoorziene", ",On.,vo:r.'zi.n@"},
      {"omwonenden", ",Om.'wo:.n@n.d@"},
      {"overbevolkt", ",o:.v@r.b@.'vOlkt"}, // over- and onder- before be- as well
      {"onderbetaald", ",On.d@r.b@.'ta:lt"},
      {"overbezorgd", "'o:.v@r.b@.,zOrxt"}, // but the over- of "too" before an adjective
      // a noun of such a verb keeps its stress as a first member; a bare stem is the separable
      // verb's
      {"ondervragingsteam", ",On.d@r.'vra:.GINs.,tim"},
      {"omschrijvingsfout", ",Om.'sxrEi.vINs.,fAut"},
      {"overlaadkraan", "'o:.v@r.,la:t.,kra:n"},
      // om- of "around" before what surrounds or wraps, also in a bare stem and before -sel
      {"omsluierd", ",Om.'sl9y.@rt"},
      {"omhulsel", ",Om.'hYl.s@l"},
      {"omring", ",Om.'rIN"},
      {"omwallingen", ",Om.'wA.lIN.@"},
      // verbs whose participle has no ge-: over- of "too much", door- of "all through"
      {"overvoerd", ",o:.v@r.'vurt"},
      {"doortintelde", ",do:r.'tIn.t@l.d@"},
      {"weerkaatsing", ",we:r.'ka:.tsIN"},
      {"omstreden", ",Om.'stre:.d@"},
      {"ondernemender", ",On.d@r.'ne:.m@n.d@r"}, // the participle made an adjective
      // vol- of vol|brengen, vol|komen cut off even where the stems lack the rest; not the
      // adjective vol (vol|gieten, vol|maan, vollere)
      {"volbrengt", ",vOl.'brENt"},
      {"volprezen", ",vOl.'pre:.z@"},
      {"volgieten", "'vOl.,Gi.t@"},
      {"vollere", "'vO.l@.r@"},
  };
  ExpectSaid(cases);
}

// A stressed vowel before an obstruent and a liquid is long (the pair opens the next syllable),
// but not before s and l.
TEST(PronunciationRules, VowelLengthBeforeSAndL) {
  const Case cases[] = {
      {"oslo", "'O.slo:"},
      {"moslim", "'mO.slIm"},
      {"zebra", "'ze:.bra:"},
      {"afrika", "'a:.fri.ka:"},
  };
  ExpectSaid(cases);
}

// The suffix -lijk begins its own syllable: the consonant before it closes the stem's syllable,
// so a single vowel letter there is short and a voiced obstruent voiceless (zeg|lijk).
TEST(PronunciationRules, SuffixLijkAfterAConsonant) {
  const Case cases[] = {
      {"ontegenzeglijk", ",On.,te:.G@n.'zEx.l@k"},
      {"verdraaglijk", "v@r.'dra:x.l@k"},
      {"vergeeflijk", "v@r.'Ge:f.l@k"},
  };
  ExpectSaid(cases);
}

// The e of -elijk is the suffix's schwa, in every form: a consonant and -elijk is no part of its
// own (maand|elijks, not maan|delijks), and the stem before it keeps the stress.
TEST(PronunciationRules, SuffixElijkIsNoPart) {
  const Case cases[] = {
      {"maandelijkse", "'ma:n.d@.l@k.s@"},
      {"sterfelijkheid", "'stEr.f@.l@k.,hEit"},
      {"nadrukkelijkst", ",na:.'drY.k@.l@kst"},
      {"eerbiedwaardelijker", ",e:r.,bit.'wa:r.d@.l@.k@r"},
  };
  ExpectSaid(cases);
}

// A verb made of an adjective in -elijk keeps the suffix's schwa in its -t, -te, -ten (not the
// noun lijk); the stem lijk of gelijk stays full before a member that begins with t.
TEST(PronunciationRules, SuffixLijkInVerbForms) {
  const Case cases[] = {
      {"verzakelijkt", "v@r.'za:.k@.l@kt"},
      {"vermenselijkten", "v@r.'mEn.s@.l@k.t@"},
      {"gelijktijdig", "G@.,lEik.'tEi.d@x"},
      {"bemoeilijkte", "b@.'muj.l@k.t@"}, // after another vowel too
      {"vrolijkten", "'vro:.l@k.t@"},
      {"billijkheid", "'bI.l@k.,hEit"}, // and -lijk after -el, its l written twice
      {"middellijke", "'mI.d@.l@.k@"},
  };
  ExpectSaid(cases);
}

// The ch of a French verb before its stressed -eer is S; a Dutch ch before er stays x.
TEST(PronunciationRules, FrenchChBeforeEer) {
  const Case cases[] = {
      {"detacheren", "de:.ta:.'Se:.r@"},
      {"attacheert", "A.ta:.'Se:rt"},
      {"lachers", "'lA.x@rs"},
  };
  ExpectSaid(cases);
}

// Stressed endings of learned words and loans: -yt, -oot, -ella, -etta, an ending after ch (one
// consonant), -ie before a diminutive.
TEST(PronunciationRules, StressedEndingsOfLearnedWords) {
  const Case cases[] = {
      {"piloten", "pi.'lo:.t@"},
      {"mozzarella", "mO.za:.'rE.la:"},
      {"operetta", "o:.p@.'rE.ta:"},
      {"industrietje", "In.dY.'stri.tj@"},
      {"monarchaal", "mo:.nAr.'xa:l"},
      {"bloot", "'blo:t"},
      {"kabouter", "ka:.'bAu.t@r"},
      {"module", "mo:.'dy.l@"},
      // -itis on its i, also after a cluster; -elle on its e; the feminine -ster of a noun in
      // -ier keeps its stress, of a Dutch compound it does not
      {"artritis", "Ar.'tri.tIs"},
      {"hepatitis", "he:.pa:.'ti.tIs"},
      {"laryngitis", "la:.rIN.'Gi.tIs"}, // its ng before the ending n and g, both said
      {"corrupte", "kO.'rYp.t@"}, // the Latin -upt
      {"carcinoma", "kAr.si.'no:.ma:"}, // the Greek -oma; not a member oma
      {"glaucoma", "GlAu.'ko:.ma:"},
      {"oma", "'o:.ma:"},
      {"ritournelle", "ri.tur.'nE.l@"},
      {"portierster", "pOr.'tir.st@r"},
      {"winkelierster", "wIN.k@.'lir.st@r"},
      {"weldoenster", "'wEl.dun.st@r"},
      // the degrees of -lijk leave a stressed ending's stress where it was
      {"natuurlijkste", "na:.'tyr.l@k.st@"},
      {"natuurlijker", "na:.'tyr.l@.k@r"},
      // the comparative of an adjective in -aat keeps its stress; a member water does not
      {"delicater", "de:.li.'ka:.t@r"},
      {"desperater", "dE.sp@.'ra:.t@r"},
      {"regenwater", "'re:.G@n.,wa:.t@r"},
      // -icus, -ici on the syllable before them, -issimo and -ice on their i
      {"politicus", "po:.'li.ti.kYs"},
      {"academici", "a:.ka:.'de:.mi.si"},
      {"pianissimo", "pi.a:.'nI.si.mo:"},
      {"novice", "no:.'vi.s@"},
      // the plurals of -oom and -or on their o, after t or s; not a Dutch -omen, nor the stem
      // toren after a Dutch word or the linking s of one
      {"chromosomen", "xro:.mo:.'zo:.m@"},
      {"atomen", "a:.'to:.m@"},
      {"doctoren", "dOk.'to:.r@"},
      {"senatoren", "se:.na:.'to:.r@"},
      {"professoren", "pro:.fE.'so:.r@"},
      {"bloemen", "'blu.m@"},
      {"kerktoren", "'kErk.,to:.r@"},
      {"abdijtoren", "Ab.'dEi.,to:.r@"},
      {"ezelsoren", "'e:.z@l.,so:.r@"},
      // ... and so the plurals of -oloog, -agoog, -soof
      {"biologen", "bi.o:.'lo:.G@"},
      {"pedagogen", "pe:.da:.'Go:.G@"},
      {"filosofen", "fi.lo:.'zo:.f@"},
      // the inflected -geen of a learned adjective, not a participle in -ogen; the -air(e)
      // after an obstruent and l or r
      {"pathogene", "pa:.to:.'Ge:.n@"},
      {"bedrogene", "b@.'dro:.G@.n@"},
      {"contraire", "kOn.'trE:.r@"},
      {"exemplair", "Ek.sEm.'plE:r"},
      // a Latin verb in -eren of a doubled consonant after a syllable, not a Dutch one of a
      // stem of one syllable
      {"tamponneren", "tAm.pO.'ne:.r@"},
      {"galopperen", "Ga:.lO.'pe:.r@"},
      {"concurreren", "kON.kY.'re:.r@"},
      {"timmeren", "'tI.m@.r@"},
      {"slingeren", "'slIN.@.r@"},
      {"passerende", "pA.'se:.r@n.d@"}, // no linking e before it: no pass|e|rende
      {"jongerenraad", "'jON.@.r@n.,ra:t"},
      {"vari\xEBren", "va:.ri.'e:.r@"}, // -iëren: the diaeresis shows the joint
      {"alli\xEBren", "A.li.'e:.r@"},
      {"notari\xEBle", "no:.ta:.ri.'e:.l@"}, // and -iële is -ieel
      {"rituelen", "ri.ty.'e:.l@"},
      {"rouwrituelen", "'rAu.ri.ty.,e:.l@"},
      // -ator on its a, but for the plural -atoren; -ese after any consonant, and -ist after a
      // first part the stems lack with a closed e before it full
      {"animator", "a:.ni.'ma:.tOr"},
      {"vibrators", "vi.'bra:.tOrs"},
      {"curatoren", "ky.ra:.'to:.r@"},
      {"synthese", "sIn.'te:.z@"},
      {"anamnese", "a:.nAm.'ne:.z@"},
      {"reservisten", "re:.zEr.'vI.st@"},
      // an e before a or o in hiatus is full, and a learned ending may follow it
      {"areaal", "a:.re:.'a:l"},
      {"meteoor", "me:.te:.'o:r"},
      // the -et of a learned noun after an open syllable, not a member net after a closed one;
      // the -air of an adjective keeps the stress before the comparative's -der
      {"bajonet", "ba:.jo:.'nEt"},
      {"amulet", "a:.my.'lEt"},
      {"pipet", "pi.'pEt"},
      {"sleepnet", "'sle:p.,nEt"},
      {"solitairder", "so:.li.'tE:r.d@r"},
      {"militairdere", "mi.li.'tE:r.d@.r@"},
      // -meter after a learned form in -o on its e, but not after the unit hecto-; -iet after
      // an open syllable, no member biet (but for suiker|bieten)
      {"hygrometer", "hi.Gro:.'me:.t@r"},
      {"hectometer", "'hEk.to:.me:.t@r"},
      {"cherubieten", "xe:.ry.'bi.t@"},
      {"suikerbieten", "'s9y.k@r.,bi.t@"},
      // endings learned only after some stems: -loog and -agoog, -form after i, -act after two
      // consonants or x, -aan after i; not platform, nor the Dutch -aar of kunstenaar
      {"demagoog", "de:.ma:.'Go:x"},
      {"multiforme", "mYl.ti.'fOr.m@"},
      {"platformen", "'plAt.,fOr.m@"},
      {"compacte", "kOm.'pAk.t@"},
      {"intact", "In.'tAkt"},
      {"indianen", "In.di.'a:.n@"},
      {"kunstenaar", "'kYn.st@.,na:r"},
      // -ia on the syllable before it; the Latin -orie after t, s, m on its o, the Greek one
      // on its ie; the plural of -ior on its o
      {"utopia", "y.'to:.pi.a:"},
      {"magnolia", "mAx.'no:.li.a:"},
      {"memorie", "me:.'mo:.ri"},
      {"categorie", ",ka:.t@.Go:.'ri"},
      {"junioren", "jy.ni.'o:.r@"},
      // a verb of a Dutch noun in -er is no Latin verb in -eren
      {"mokerde", "'mo:.k@r.d@"},
      // the Greek -scoop and -troop, also before an ending; -ine after an obstruent and r
      {"telescopen", "te:.l@.'sko:.p@"},
      {"misantrope", "mi.zAn.'tro:.p@"},
      {"doctrine", "dOk.'tri.n@"},
      {"spectrale", "spEk.'tra:.l@"}, // and -aal after a consonant other than s
      {"concrete", "kON.'kre:.t@"},   // ... and -eet, -ete after n, m or s
      {"compleet", "kOm.'ple:t"},
      // -uut after at most two syllables; -kaan and its -aanse; -ele after rm
      {"attribuut", "A.tri.'byt"},
      {"mexicaanse", "mEk.si.'ka:n.s@"},
      {"informele", "In.fOr.'me:.l@"},
      // the plural -olen of -ool after mb, st, id, i; -soof; not the Dutch plural scholen
      {"pistolen", "pI.'sto:.l@"},
      {"theosoof", "te:.o:.'zo:f"},
      {"scholen", "'sxo:.l@"},
      // -cie as -tie; -ice before a plural; -ilie on its i, the Greek -filie on its ie;
      // -nteren after one syllable Dutch, after more Latin
      {"provincie", "pro:.'vIn.si"},
      {"novicen", "no:.'vi.s@"},
      {"domicilie", "do:.mi.'si.li"},
      {"hemofilie", "he:.mo:.fi.'li"},
      {"slenteren", "'slEn.t@.r@"},
      {"presenteren", "pre:.zEn.'te:.r@"},
      // -aris on its a, -ctor and -ssor on the syllable before them, -ueren on its e
      {"notarissen", "no:.'ta:.rI.s@"},
      {"inspectors", "In.'spEk.tOrs"},
      {"compressor", "kOm.'prE.sOr"},
      {"evalueren", "e:.va:.ly.'e:.r@"},
      // no -sie before a -ten: the -iet of marmosiet; ng and g both said before a stressed
      // ending, but for the -in of koningin
      {"marmosieten", "mAr.mo:.'zi.t@"},
      {"contingent", "kOn.tIN.'GEnt"},
      {"koningin", "ko:.nIN.'In"},
      // a Latin -us on a heavy penult, else on the antepenult; the Greek -iater on its a
      {"sarcofagus", "sAr.'ko:.fa:.GYs"},
      {"hibiscus", "hi.'bI.skYs"},
      {"dinosaurus", "di.no:.'zAu.rYs"},
      {"pediater", "pe:.di.'a:.t@r"},
      // the plural -ussen of a Latin -us keeps its stress
      {"prospectussen", "prO.'spEk.tY.s@"},
      {"catalogussen", "ka:.'ta:.lo:.GY.s@"},
      // the plural -tieën, -sieën of a stressed -tie, -sie on its ie; -ties unstressed
      {"dynastie\353n", "di.nA.'sti.@"},
      {"fantasie\353n", "fAn.ta:.'zi.@"},
      {"naties", "'na:.tsis"},
      // -et after the French ou, oe of an open syllable
      {"toupet", "tu.'pEt"},
      {"boeket", "bu.'kEt"},
      // the Greek -cratie on its ie, the Latin -atie of consecratie on its a
      {"technocratie", "tEx.no:.kra:.'tsi"},
      {"consecratie", "kOn.se:.'kra:.tsi"},
      // -ist and -isme after an English y, -isme after an obstruent and r
      {"hobbyist", "hO.bi.'Ist"},
      {"egocentrisme", "e:.Go:.sEn.'trI.sm@"},
      // -loog after il, -oniem, the plural -emen of -eem after bl, the -eel of -onele, -inele;
      // not a member loog after a consonant
      {"epiloog", "e:.pi.'lo:x"},
      {"synoniemen", "si.no:.'ni.m@"},
      {"emblemen", "Em.'ble:.m@"},
      {"hormonele", "hOr.mo:.'ne:.l@"},
      {"natronloog", "'na:.trOn.lo:x"},
      // an e before a vowel with a diaeresis is full, and e|ï is no -ein
      {"prote\xEFne", "pro:.te:.'i.n@"},
      {"athe\xEFsme", "a:.te:.'I.sm@"},
      // -toop and -type after o, not a member type after a word
      {"isotopen", "i.zo:.'to:.p@"},
      {"prototype", "pro:.to:.'ti.p@"},
      {"bloedtype", "'blu.,ti.p@"},
      // -ude, the woman's -grafe, the Greek -yl with its tense y; not the Dutch oude
      {"solitude", "so:.li.'ty.d@"},
      {"fotografe", "fo:.to:.'Gra:.f@"},
      {"methyl", "me:.'til"},
      {"oude", "'Au.d@"},
      // -ikel and -akel after a syllable, not a Dutch schakel nor a member artikel
      {"tentakels", "tEn.'ta:.k@ls"},
      {"ventrikel", "vEn.'tri.k@l"},
      {"schakel", "'sxa:.k@l"},
      {"sportartikel", "'spOrt.Ar.,ti.k@l"},
      // -iek after an obstruent and r; the plural -onomen, not the participle -genomen
      {"elektriek", "e:.lEk.'trik"},
      {"agronomen", "a:.Gro:.'no:.m@"},
      {"aangenomen", "'a:n.G@.,no:.m@"},
      // a final -a after a doubled consonant and a syllable; not after the first syllable
      {"vanilla", "va:.'nI.la:"},
      {"pizza", "'pi.tsa:"},
      // the -ele of -mentele, not a Dutch verb in -telen
      {"instrumentele", "In.stry.mEn.'te:.l@"},
      {"kantelen", "'kAn.t@.l@"},
      // the Latin regeren, unlike the Dutch leveren
      {"regeren", "r@.'Ge:.r@"},
      {"leveren", "'le:.v@.r@"},
      // -ander after an open syllable, not the -landers of places; -tet and its plural; the
      // Latin -ula on the syllable before it; -dox; -einse, -ijnse as -aanse
      {"salamander", "sa:.la:.'mAn.d@r"},
      {"nederlanders", "'ne:.d@r.,lAn.d@rs"},
      {"sextet", "sEk.'stEt"},
      {"kwartetten", "kwAr.'tE.t@"},
      {"tarantula", "ta:.'rAn.ty.la:"},
      {"formula", "'fOr.my.la:"},
      {"orthodoxe", "Or.to:.'dOk.s@"},
      {"florentijnse", "flo:.rEn.'tEin.s@"},
      // -esk after an open syllable, not a member desk; -ief after pt; -ator after tr; the
      // woman's -loge, -goge; -nessen; -ander after kal, not the -landers of Zeeland
      {"pittoreske", "pI.to:.'rE.sk@"},
      {"helpdesk", "'hElb.,dEsk"},
      {"consumptieve", "kOn.sYmp.'ti.v@"},
      {"administrators", "At.mi.nI.'stra:.tOrs"},
      {"pedagoge", "pe:.da:.'Go:.G@"},
      {"baronessen", "ba:.ro:.'nE.s@"},
      {"zeelanders", "'ze:.,lAn.d@rs"},
      // the gerundive -end- and -ento with their full e; a word of two syllables as ever
      {"referendum", "re:.f@.'rEn.dYm"},
      {"memento", "me:.'mEn.to:"},
      {"lento", "'lEn.to:"},
      // -ameter after a consonant on its a
      {"hexameter", "hEk.'sa:.me:.t@r"},
  };
  ExpectSaid(cases);
}

// Verbs in -eren whose shape the rules read the other way: French and Latin verbs of one
// syllable that look Dutch (nd, nt, nk, a doubled consonant, a French oe or y), Dutch verbs of
// a word in -er that look Latin (one consonant after a single vowel, cht, mp), and the plural
// beenderen, which is no -enderen of a Latin verb.
TEST(PronunciationRules, VerbsInErenOfBothKinds) {
  static constexpr Case cases[] = {
      {"hanteren", "hAn.'te:.r@"},
      {"funderingen", "fYn.'de:.rIN.@"},
      {"flankeren", "flAN.'ke:.r@"},
      {"blokkeren", "blO.'ke:.r@"},
      {"groeperen", "Gru.'pe:.r@"},
      {"suspenderen", "sY.spEn.'de:.r@"},
      {"tutoyeren", "ty.to:.'je:.r@"},
      {"octrooieren", "Ok.tro:.'je:.r@"},
      {"rantsoeneren", "rAn.tsu.'ne:.r@"},
      {"toveren", "'to:.v@.r@"},
      {"lasteren", "'lA.st@.r@"},
      {"verslechteren", "v@r.'slEx.t@.r@"},
      {"temperen", "'tEm.p@.r@"},
      {"denderen", "'dEn.d@.r@"},
      {"beenderen", "'be:n.d@.r@"},
      {"schooieren", "'sxo:.j@.r@"},
      // and their finite forms in -eer after y, ooi, pt, ct
      {"tutoyeert", "ty.to:.'je:rt"},
      {"octrooieerde", "Ok.tro:.'je:r.d@"},
      {"gepuncteerd", "G@.pYNk.'te:rt"},
      // the gn of -signeren is nj
      {"resigneren", "re:.zi.'nje:.r@"},
      // a compound of a learned noun in -ering keeps its first member's stress
      {"milieugroepering", "mi.'lj2:.Gru.,pe:.rIN"},
  };
  ExpectSaid(cases);
}

// A learned verb that a cut has broken is one word, stressed on its -eer (auto|matiseren,
// centra|liseerd, af|ficheert, op|poneerde); a particle, a known verb, a Dutch word in -eer and
// a plural keep their cut.
TEST(PronunciationRules, LearnedVerbsNotCut) {
  static constexpr Case cases[] = {
      {"automatiseren", "Au.to:.ma:.ti.'ze:.r@"},
      {"gecentraliseerd", "G@.sEn.tra:.li.'ze:rt"},
      {"temporisering", "tEm.po:.ri.'ze:.rIN"},
      {"milieuadvisering", "mi.'lj2:.At.fi.,ze:.rIN"},
      {"afficheert", "A.fi.'Se:rt"},
      {"opponeerde", "O.po:.'ne:r.d@"},
      // a noun and its doubled consonant before -eren, -ering: a Latin verb of that noun
      {"klasseren", "klA.'se:.r@"},
      {"protocollering", "pro:.to:.kO.'le:.rIN"},
      {"zwakkeren", "'zwA.k@.r@"},
      // an obstruent and the r of -reren are one onset (orkest|reren is orkestreren)
      {"orkestreren", "Or.kE.'stre:.r@"},
      // the stems know waarderen and kamperen, and their compounds
      {"waardering", "wa:r.'de:.rIN"},
      {"kampeerplaats", "kAm.'pe:r.,pla:ts"},
      {"uitprobeert", "'9yt.pro:.,be:rt"},
      {"dagparkeren", "'dAx.pAr.,ke:.r@"},
      {"doodconcurreren", "'do:t.kON.kY.,re:.r@"},
      {"avocadopeer", "'a:.vo:.ka:.do:.,pe:r"},
      {"bankpapieren", "'bANk.pa:.,pi.r@"},
      {"buurtkinderen", "'byrt.,kIn.d@.r@"},
  };
  ExpectSaid(cases);
}

// A known stem that is a learned word's stressed ending after a part ending in a single vowel
// is that ending (desti|natie, lumi|neus, kampe|ment, klokke|nist, prakti|kant, compe|tent);
// a member after a compound of its own or a Dutch noun after a word keeps its cut.
TEST(PronunciationRules, LearnedEndingsAreNoStems) {
  static constexpr Case cases[] = {
      {"destinatie", "dE.sti.'na:.tsi"},
      {"lumineus", "ly.mi.'n2:s"},
      {"kampement", "kAm.p@.'mEnt"},
      {"klokkenist", "klO.k@.'nIst"},
      {"praktikant", "prAk.ti.'kAnt"},
      {"competent", "kOm.p@.'tEnt"},
      {"hallucinatie", "hA.ly.si.'na:.tsi"},
      {"woordcombinatie", "'wo:rt.kOm.bi.,na:.tsi"},
      {"spermadonatie", "'spEr.ma:.do:.,na:.tsi"},
      {"cultuurnatie", "kYl.'tyr.,na:.tsi"},
      {"partytent", "'pa:r.ti.,tEnt"},
      {"zonnetent", "'zO.n@.,tEnt"},
      {"ommekant", "'O.m@.,kAnt"},
  };
  ExpectSaid(cases);
}

// A Latin prefix and a learned noun in -tie, -sie the stems know are one Latin noun stressed
// before its ending, not a compound stressed on the prefix; sub- before a noun of three
// syllables is a productive prefix. So is a Latin verb in -beer, cut before the stem beer.
TEST(PronunciationRules, LatinPrefixAndNounInTie) {
  static constexpr Case cases[] = {
      {"permissie", "pEr.'mI.si"},
      {"commotie", "kO.'mo:.tsi"},
      {"subscripties", "sYp.'skrI.psis"},
      {"dispositie", "dI.spo:.'zi.tsi"},
      {"subcommissie", "'sYp.kO.,mI.si"},
      // the -beer of a Latin or French verb is no bear (absor|beert), but ijs|beer is one
      {"absorbeert", "Ap.sOr.'be:rt"},
      {"plombeerde", "plOm.'be:r.d@"},
      {"poolbeer", "'po:l.,be:r"},
  };
  ExpectSaid(cases);
}

// The diminutive of a stem in t the lexicon has keeps the stem's stress and sounds; twee|tje is
// no diminutive of the loan tweet.
TEST(PronunciationRules, DiminutivesOfKnownStemsInT) {
  static constexpr Case cases[] = {
      {"portretje", "pOr.'trE.tj@"},
      {"receptjes", "r@.'sEp.tj@s"},
      {"filetje", "fi.'lE.tj@"},
      {"tweetje", "'twe:.tj@"},
  };
  ExpectSaid(cases);
}

// Learned spellings before a stressed ending: ti before -iën and -iële as before -ie and -ieel,
// s after theo- a z as between vowels, the e of -en- before t, s, c full after a closed syllable
// (a Dutch schwa there ends a member or a suffix), and the French ou.
TEST(PronunciationRules, LearnedSoundsBeforeAStressedEnding) {
  const Case cases[] = {
      {"nati\xEBn", "'na:.tsi.@"},
      {"potenti\xEBle", "po:.tEn.tsi.'e:.l@"},
      {"theosofie", "te:.o:.zo:.'fi"},
      {"curiositeit", "ky.ri.o:.zi.'tEit"},
      {"virtuositeit", "vIr.ty.o:.zi.'tEit"},
      // the ddh of boeddh- is one d, and one consonant before a stressed ending
      {"boeddha", "'bu.da:"},
      {"boeddhisten", "bu.'dI.st@"},
      // the ch of christ- is k, other Greek ch's x
      {"christendom", "'krI.st@n.dOm"},
      {"chronisch", "'xro:.nis"},
      {"potentieel", "po:.tEn.tsi.'e:l"},
      {"wentelen", "'wEn.t@.l@"},
      {"conservatief", "kOn.sEr.va:.'tif"}, // -er- after a closed syllable, not after inter-
      {"internationaal", ",In.t@r.na:.So:.'na:l"},
      // the French ou before a stressed ending, not the Dutch oud, out, ouw
      {"routine", "ru.'ti.n@"},
      {"boulevard", ",bu.l@.'va:r"},
      {"houtfabriek", "'hAut.fa:.,brik"},
  };
  ExpectSaid(cases);
}

// A learned word of one or two open syllables before a short vowel and a doubled consonant, then
// a schwa, is stressed on that vowel: the doubling shows the stem's stressed closed syllable
// (kolom kolommen). Not the unstressed Latin -is and -us, nor a vowel of two letters (a compound).
TEST(PronunciationRules, DoubledConsonantBeforeASchwaOfALearnedWord) {
  const Case cases[] = {
      {"kolommen", "ko:.'lO.m@"},
      {"karaffe", "ka:.'rA.f@"},
      {"kapotte", "ka:.'pO.t@"},
      {"gazelle", "Ga:.'zE.l@"},
      {"japonnen", "ja:.'pO.n@"},
      {"amsterdammer", "Am.st@r.'dA.m@r"},
      {"salarissen", "sa:.'la:.rI.s@"},
      {"virussen", "'vi.rY.s@"},
      {"emmer", "'E.m@r"},
      {"zeezakken", "'ze:.,zA.k@"},
      {"pionnen", "pi.'O.n@"}, // an i in hiatus is a syllable of its own
      {"skipassen", "'ski.,pA.s@"},
      // an obstruent and r before the short vowel; kilogrammen is the plural of the lexicon's
      // kilogram and keeps its stress
      {"epigrammen", "e:.pi.'GrA.m@"},
      {"kilogrammen", "ki.lo:.'GrA.m@"},
  };
  ExpectSaid(cases);
}

// A consonant doubled after a short vowel before the schwa of a suffix or an inflection is
// inside one word, no seam of two members (klapp|er|tje, not klap|pertje; schapp|elijk,
// flikk|ering, dribb|elden); an r after the schwa of -er is a member's (woeker|rente).
TEST(PronunciationRules, DoubledConsonantBeforeASuffixIsNoSeam) {
  const Case cases[] = {
      {"klappertje", "'klA.p@r.tj@"},
      // (and the agent's -er, -ster before a diminutive after a stem: versterk|ertje)
      {"versterkertje", "v@r.'stEr.k@r.tj@"},
      {"helpstertje", "'hElp.st@r.tj@"},
      // (and -ertje is no piece of its own after a particle: toe|tertje is toetertje)
      {"toetertje", "'tu.t@r.tj@"},
      {"wippertjes", "'wI.p@r.tj@s"},
      {"trappers", "'trA.p@rs"},
      {"schrobbers", "'sxrO.b@rs"},
      {"dribbelden", "'drI.b@l.d@"},
      {"klepperen", "'klE.p@.r@"},
      {"schappelijk", "'sxA.p@.l@k"},
      {"flikkering", "'flI.k@.rIN"},
      {"woekerrente", "'wu.k@.,rEn.t@"},
      {"zomerregen", "'zo:.m@.,re:.G@"},
      // -ent after a piece the stems lack is a learned word's stressed ending (commit|tent
      // is committent)
      {"committent", "kO.mI.'tEnt"},
      {"emittenten", "e:.mI.'tEn.t@"},
  };
  ExpectSaid(cases);
}

// pers is a member after a word (citroen|pers, hooi|pers), but not after a short vowel and m or
// a piece the stems lack in a vowel: there the p is a verb's and -ers its agent (stamp|ers,
// knijp|ers, zuip|ers); the agent's -ders after a stressed ending keeps its schwa.
TEST(PronunciationRules, AgentNounsInErsAreNoCompounds) {
  const Case cases[] = {
      {"stampers", "'stAm.p@rs"},     {"krimpers", "'krIm.p@rs"},
      {"knijpers", "'knEi.p@rs"},     {"zuipers", "'z9y.p@rs"},
      {"citroenpers", "si.'trun.,pErs"}, {"hooipers", "'ho:j.,pErs"},
      {"serveerders", "sEr.'ve:r.d@rs"}, {"kopieerders", "ko:.pi.'e:r.d@rs"},
      // and so do -ster after -eer and -uur, and the participle's d after -uur
      {"serveerster", "sEr.'ve:r.st@r"}, {"gemanicuurd", "G@.ma:.ni.'kyrt"},
  };
  ExpectSaid(cases);
}

// Learned verb stems in -eer that two Dutch stems would hide (kam|peer, waar|deer) keep their
// stress on -eer, alone and as a first member.
TEST(PronunciationRules, LearnedVerbStemsAsFirstMembers) {
  const Case cases[] = {
      {"kamperen", "kAm.'pe:.r@"},
      {"kampeerwagen", "kAm.'pe:r.,wa:.G@"},
      {"waardeer", "wa:r.'de:r"},
      {"borduurwerk", "bOr.'dyr.,wErk"},
      // geleid, so that a member may precede be|ge|leid (route|be|ge|leiding)
      {"routebegeleiding", "'ru.t@.b@.G@.,lEi.dIN"},
      // -oren after a t is the plural of a learned noun in -tor, no member oren
      {"projectoren", "pro:.jEk.'to:.r@"},
      {"transformatoren", "trAns.fOr.ma:.'to:.r@"},
  };
  ExpectSaid(cases);
}

// A known stem that begins with a vowel is a member after a piece the stems lack when that
// piece ends as a Dutch member does: in a schwa syllable or a plural's -en, -ing and a linking s,
// or one closed syllable of a long vowel; so the seam closes the piece's last syllable
// (zuivel|onderneming, not zuive.lon-). Not after a learned prefix (inter|actie is one word).
TEST(PronunciationRules, VowelMembersAfterPiecesTheStemsLack) {
  const Case cases[] = {
      {"zuivelonderneming", "'z9y.v@l.,On.d@r.,ne:.mIN"},
      {"verrassingsactie", "v@.'rA.sINs.,Ak.si"},
      {"gegevensopslag", "G@.'Ge:.v@ns.,Op.slAx"},
      {"schraapijzer", "'sxra:p.,Ei.z@r"},
      {"vloedanker", "'vlut.,AN.k@r"},
      {"ledenavond", "'le:.d@n.,a:.vOnt"},
      // (four letters after a linking s or -el, -er: citrus|olie, takel|auto)
      {"citrusolie", "'si.trYs.,o:.li"},
      {"takelauto", "'ta:.k@l.,Au.to:"},
      {"interactie", "In.t@.'rAk.si"},
      // aardappel is a stem of its own, not aard|appel
      {"aardappelsla", "'a:r.dA.p@l.,sla:"},
  };
  ExpectSaid(cases);
}

// A learned word with a stressed ending after one closed syllable of a Dutch vowel of two
// letters is the second member of a compound stressed on that syllable (wraak|motief); not where
// the syllable's last consonant makes an onset with the next (neutraliteit, seismoloog) or the
// rest is a suffix (boerderij).
TEST(PronunciationRules, DutchSyllableBeforeALearnedMember) {
  const Case cases[] = {
      {"blaasruptuur", "'bla:s.rYp.,tyr"},
      {"broedpopulatie", "'brut.po:.py.,la:.tsi"},
      {"wraakmotief", "'wra:k.mo:.,tif"},
      {"paascommunie", "'pa:s.kO.my.,ni"}, // an s after aa ends the syllable
      {"neutraliteit", "n2:.tra:.li.'tEit"},
      {"seismoloog", "sEi.smo:.'lo:x"},
      {"boerderij", "bur.d@.'rEi"},
  };
  ExpectSaid(cases);
}

// A last member the stems lack may be three letters after a known stem of four or more when it
// is one closed syllable of a short full vowel (meel|pap, cadeau|bon, paal|rij); not a suffix or
// the -ig of a number (rijkdom, makelaardij, veertig).
TEST(PronunciationRules, ShortLastMembers) {
  const Case cases[] = {
      {"meelpap", "'me:l.,pAp"},          {"cadeaubon", "ka:.'do:.,bOn"},
      {"paalrij", "'pa:l.,rEi"},          {"veertig", "'fe:r.t@x"},
      {"makelaardij", "ma:.k@.la:r.'dEi"},
  };
  ExpectSaid(cases);
}

// A first member in -ings, -heids, -teits, -schaps ends there, whatever the stems know of the
// rest (ballings|oord, schenkings|akte, bergings|poging), but not before one schwa syllable
// (indringster).
TEST(PronunciationRules, MembersInASuffixAndALinkingS) {
  const Case cases[] = {
      {"ballingsoord", "'bA.lINs.,o:rt"},
      {"schenkingsakte", "'sxEN.kINs.,Ak.t@"},
      {"bergingspoging", "'bEr.GINs.,po:.GIN"},
      {"indringster", "'In.drIN.st@r"},
  };
  ExpectSaid(cases);
}

// A noun in -tie or -sie the stems lack is a first member also before a known stem or particle
// that begins with a vowel (prestatie|afspraak, defensie|onderzoek), not before the rest of a
// learned ending (ambitieus).
TEST(PronunciationRules, NounsInTieBeforeAVowel) {
  const Case cases[] = {
      {"prestatieafspraak", "prE.'sta:.tsi.,Af.,spra:k"},
      {"defensieonderzoek", "de:.'fEn.si.,On.d@r.,zuk"},
      {"ambitieus", "Am.bi.'S2:s"},
  };
  ExpectSaid(cases);
}

// A learned first member stressed on its last syllable keeps that stress before a learned
// second member with a stressed ending of its own (miniatuur|versie, paniek|reactie), but a
// learned word ending in a suffix is no such compound (maatschappij).
TEST(PronunciationRules, LearnedMembersOnBothSides) {
  const Case cases[] = {
      {"miniatuurversie", "mi.ni.a:.'tyr.,vEr.si"},
      {"nitraatconcentratie", "ni.'tra:t.kOn.sEn.,tra:.tsi"},
      {"maatschappij", "ma:t.sxA.'pEi"},
  };
  ExpectSaid(cases);
}

// Greek spellings that leave the syllable before them open: ch after y (a Dutch ch follows a
// short vowel: lachen), and the onset sf of -sfeer; the Latin -ief with its inflections is the
// stressed ending of one word, no member after a stem.
TEST(PronunciationRules, OpenSyllablesOfGreekSpellings) {
  const Case cases[] = {
      {"psychose", "psi.'xo:.z@"},       {"lachen", "'lA.x@"},
      {"hydrosfeer", "hi.dro:s.'fe:r"},  {"blasfemie", "blAs.f@.'mi"},
      {"sportievere", "spOr.'ti.v@.r@"}, {"creatievere", "kre:.a:.'ti.v@.r@"},
  };
  ExpectSaid(cases);
}

// An obstruent and a liquid begin a syllable: the single vowel before them is long (i, u, y
// tense) also when unstressed, and an e there is full, no suffix's schwa; not the b of the Latin
// prefix ob-.
TEST(PronunciationRules, OpenVowelsBeforeObstruentAndLiquid) {
  const Case cases[] = {
      {"hydroxide", "hi.drOk.'si.d@"},
      {"microfoon", "mi.kro:.'fo:n"},
      {"litrage", "li.'tra:.Z@"},
      {"citroen", "si.'trun"},
      {"matroos", "ma:.'tro:s"},
      {"sacrament", "sa:.kra:.'mEnt"},
      {"geometrie", "Ge:.o:.me:.'tri"},
      {"decreet", "de:.'kre:t"},
      {"obligaat", "O.bli.'Ga:t"},
      {"equator", "e:.'kwa:.tOr"},             // qu is an onset kw
      {"observatoire", "Op.sEr.va:.'twa:.r@"}, // ... and t before the w of a French oi
      {"antistof", "'An.ti.,stOf"},            // the prefix anti- keeps its i before any consonants
      {"fetisjist", "fe:.ti.'SIst"},           // i before sj and a stressed -ist stays tense
      {"horoscopie", "ho:.ro:.sko:.'pi"},      // the sc of -scoop begins a syllable
      {"imperiaal", "Im.pe:.ri.'a:l"},         // an e before a consonant and an i in hiatus is full
      {"congregatie", "kON.Gr@.'Ga:.tsi"},     // ng before r is n and g
  };
  ExpectSaid(cases);
}

// The -ig of a verb in -igen keeps its schwa in the verb's noun in -ing (be|led|ig|ing) and
// in its present participle (ver|ded|ig|end).
TEST(PronunciationRules, SchwaOfIgBeforeIng) {
  const Case cases[] = {
      {"belediging", "b@.'le:.d@.GIN"},       {"vereniging", "v@r.'e:.n@.GIN"},
      {"bevestiging", "b@.'vE.st@.GIN"},      {"verdedigend", "v@r.'de:.d@.G@nt"},
      {"bevredigende", "b@.'vre:.d@.G@n.d@"}, {"zuiging", "'z9y.GIN"}, // no -ig: the stem zuig
  };
  ExpectSaid(cases);
}

// The -ig has its schwa before -heid and a member, and before verklaring, also in a word the
// cuts leave whole.
TEST(PronunciationRules, SchwaOfIgBeforeAMember) {
  const Case cases[] = {
      {"weldadigheidszegel", "'wEl.da:.d@x.,hEit.,se:.G@l"},
      {"zaligverklaring", "'za:.l@x.f@r.,kla:.rIN"},
  };
  ExpectSaid(cases);
}

// -erig is a suffix of its own, with a schwa, not a member: sla|per|ig and plak|kerig are no
// cuts; it is made on a word, so a compound before it keeps its stress.
TEST(PronunciationRules, SuffixErig) {
  const Case cases[] = {
      {"afkerigst", ",Af.'ke:.r@xst"}, // the long e of afkeer before -ig, no -erig
      {"slaperig", "'sla:.p@.r@x"},
      {"plakkerigheid", "'plA.k@.r@x.hEit"},
      {"opschepperig", "'Op.,sxE.p@.r@x"},
  };
  ExpectSaid(cases);
}

// So is -ig with the forms of a verb made on it, after a vowel (be|veilig|d, no vei|lig|d) or
// any consonant (af|ge|vaardig|den); and ont- after ver- is a prefix too.
TEST(PronunciationRules, SuffixIgInVerbsWithPrefixes) {
  const Case cases[] = {
      {"beveiligd", "b@.'vEi.l@xt"},
      {"verheiliging", "v@r.'hEi.l@.GIN"},
      {"afgevaardigden", "'Af.x@.,va:r.d@G.d@"},
      {"verontschuldigen", "v@r.Ont.'sxYl.d@.G@"},
      // ver- before a stem of one closed syllable that begins with a vowel
      {"veracht", "v@r.'Axt"},
      {"verarmd", "v@r.'Armt"},
      // wel before a participle: an adjective stressed on it
      {"welgemoed", ",wEl.G@.'mut"},
      {"welgevormd", ",wEl.G@.'vOrmt"},
      {"welverdiend", ",wEl.v@r.'dint"},    // cut so also where the stems would not
      {"welgeschapen", ",wEl.G@.'sxa:.p@"}, // and before a strong participle
      // be- and ge- after a short stem before the rest of a participle the stems lack
      {"vetbesmeurd", "'vEd.b@.,sm2:rt"},
  };
  ExpectSaid(cases);
}

// A t before the suffix -heid, -heden is said as t, its h as h: no th.
TEST(PronunciationRules, TBeforeHeid) {
  const Case cases[] = {
      {"zachtheid", "'zAxt.hEit"},
      {"vastheden", "'vAst.he:.d@"},
  };
  ExpectSaid(cases);
}

// her- before a stem in r (her|roepen, her|rijzen) is the prefix; herrie is one word.
TEST(PronunciationRules, PrefixHerBeforeR) {
  const Case cases[] = {
      {"herroepen", "hE.'ru.p@"},
      {"herriep", "hE.'rip"},
      {"herrie", "'hE.ri"},
  };
  ExpectSaid(cases);
}

// ver- is a prefix before a Dutch stem only (ver|talingen), not the first syllable of a learned
// word (verticaliteit); her- is one before open too (her|opende); inter- keeps the stress of a
// noun ('inter|land) and leaves it to a learned adjective, as retro- and infra- do
// (retro|actief), and auto- of "self" leaves it to a learned word (auto|ritair).
TEST(PronunciationRules, PrefixesBeforeLearnedWords) {
  const Case cases[] = {
      {"verticaliteit", "vEr.ti.ka:.li.'tEit"},
      {"vertebrale", "vEr.te:.'bra:.l@"},
      {"vertalingen", "v@r.'ta:.lIN.@"},
      {"verbaliseerden", "vEr.ba:.li.'ze:r.d@"},
      {"verificaties", "ve:.ri.fi.'ka:.tsis"},
      // but a Dutch stem or a member before the learned ending is one (ver|koop|zaal)
      {"verkoopzaal", "v@r.'ko:p.,sa:l"},
      {"verpakkingsmateriaal", "v@r.'pA.kINs.ma:.te:.ri.,a:l"},
      {"genegeerd", "G@.ne:.'Ge:rt"}, // ge- before a learned participle of two syllables too
      // be- and ver- before ge- and a stem, not before the e syllable of begerig
      {"begeleidingen", "b@.G@.'lEi.dIN.@"},
      {"vergezelde", "v@r.G@.'zEl.d@"},
      {"begerige", "b@.'Ge:.r@.G@"},
      {"heropende", "hEr.'o:.p@n.d@"},
      // and regeren has the schwa of an old re-, also as a member
      {"regeerde", "r@.'Ge:r.d@"},
      {"meeregeert", "'me:.r@.,Ge:rt"},
      {"interland", "'In.t@r.,lAnt"},
      {"retroactieve", ",re:.tro:.Ak.'ti.v@"},
      {"infrastructureel", ",In.fra:.strYk.ty.'re:l"},
      {"retrostijl", "'re:.tro:.,stEil"}, // no linking s after its o
      // auto- of "self" before a learned word the stems lack; the auto of "car" before a noun
      {"autoritair", ",Au.to:.ri.'tE:r"},
      {"autobiografie\xEBn", ",Au.to:.bi.o:.Gra:.'fi.@"},
      {"automonteur", "'Au.to:.mOn.,t2:r"},
  };
  ExpectSaid(cases);
}

// wr begins with w (wreed, wrijven), as every w does.
TEST(PronunciationRules, WrBeginsWithW) {
  const Case cases[] = {
      {"wreed", "'wre:t"},
      {"wrijven", "'wrEi.v@"},
      {"wrak", "'wrAk"},
  };
  ExpectSaid(cases);
}

// A voiceless obstruent before v, z or g marks the seam of two members the stems lack: the first
// keeps its stress and its vowels (inside one morpheme obstruents agree in voice).
TEST(PronunciationRules, SeamOfVoicing) {
  const Case cases[] = {
      {"kolfzak", "'kOlf.,sAk"},
      {"grafzerk", "'GrAf.,sErk"},
      {"pestzooi", "'pEst.,so:j"},
      {"stapgewijs", "'stAp.x@.,wEis"},
  };
  ExpectSaid(cases);
}

// A learned word of three full syllables that ends in an open one is stressed on its closed
// penult; before an open penult the first full syllable keeps the stress.
TEST(PronunciationRules, LearnedWordsStressAClosedPenult) {
  const Case cases[] = {
      {"commando", "kO.'mAn.do:"},
      {"propaganda", "pro:.pa:.'GAn.da:"},
      {"embargo", "Em.'bAr.Go:"},
      {"tombola", "'tOm.bo:.la:"},
  };
  ExpectSaid(cases);
}

// A first member the stems lack is found by the shape of a Dutch word: one closed syllable with a
// vowel of two letters (before a long vowel spelled with one letter too: beuk|bom|en, and so
// after a prefix a word of two syllables in -en: be|neden|bur|en), or a plural in -en after a
// doubled consonant, or a short one before the same consonant (tol|lijn|en); it keeps its stress. A
// lone e after it may be a suffix's schwa, so there is no cut before one.
TEST(PronunciationRules, DutchFirstMembersTheStemsLack) {
  const Case cases[] = {
      {"keelholte", "'ke:l.,hOl.t@"},         {"schiervlakte", "'sxir.,vlAk.t@"},
      {"karrenvracht", "'kA.r@n.,vrAxt"},     {"nissenhut", "'nI.s@n.,hYt"},
      {"beukbomen", "'b2:g.,bo:.m@"},         {"tollijnen", "'tO.,lEi.n@"},
      {"benedenburen", "b@.'ne:.d@n.,by.r@"}, // after a prefix, a word of two syllables in -en
      {"schokkender", "'sxO.k@n.d@r"},        {"troostende", "'tro:.st@n.d@"},
  };
  ExpectSaid(cases);
}

// A word of two full syllables, the first open with a long vowel of one letter, the last a long
// vowel or diphthong before a consonant, is stressed on that superheavy last syllable, also
// before an inflection; a word of three keeps the stress on its first.
TEST(PronunciationRules, SuperheavyLastSyllable) {
  const Case cases[] = {
      {"bazuin", "ba:.'z9yn"},      {"bazuinen", "ba:.'z9y.n@"}, {"jaloers", "ja:.'lurs"},
      {"bedelaar", "'be:.d@.la:r"}, {"schaduw", "'sxa:.dyw"}, // uw: no long vowel
  };
  ExpectSaid(cases);
}

// Letters that learned and French words spell otherwise: the z of -euse, the short vowel before
// sj, and no prefix be- or ge- before an adjective in -isch or a noun in -ese.
TEST(PronunciationRules, LearnedSpellings) {
  const Case cases[] = {
      {"controleuse", "kOn.tro:.'l2:.z@"},
      {"vendeuse", "vEn.'d2:.z@"},
      {"pasja", "'pA.Sa:"},
      {"schmink", "'SmINk"}, // the German sch before l, m, n; sch before r stays s + x
      {"schnaps", "'SnAps"},
      {"schrift", "'sxrIft"},
      {"geriatrisch", "Ge:.ri.'a:.tris"},
      {"genese", "Ge:.'ne:.z@"},
      {"beademen", "b@.'a:.d@.m@"}, // be- before a vowel keeps its schwa
  };
  ExpectSaid(cases);
}

// The o with an umlaut of German and Nordic loans, not after a vowel, is 2: when open or before
// h and Y when closed; after a vowel it is a diaeresis and the o stays o:.
TEST(PronunciationRules, UmlautOOfLoans) {
  const Case cases[] = {
      {"f\366hnen", "'f2:.n@"}, {"r\366mertopf", "'r2:.m@r.tOpf"},
      {"l\366ss", "'lYs"},      {"co\366peratie", "ko:.o:.p@.'ra:.tsi"},
      {"\366re", "'2:.r@"},
  };
  ExpectSaid(cases);
}

// band is English after a kind of music or of group and before a group's members or name, Dutch
// for tape, cloth and tyres.
TEST(PronunciationRules, EnglishBandOfMusic) {
  const Case cases[] = {
      {"punkbandje", "'pYNg.,bEnt.j@"},         {"bandnaam", "'bEnt.,na:m"},
      {"jongensband", "'jO.N@nz.,bEnt"},        {"plakband", "'plAg.,bAnt"},
      {"geleidingsband", "G@.'lEi.dINz.,bAnt"}, {"fietsband", "'fits.,bAnt"},
  };
  ExpectSaid(cases);
}

// The English ea of a loan's last syllable is i also before a Dutch ending after k, m, n or s;
// the Latin ea of two vowels stays two (me|ander, laure|aten).
TEST(PronunciationRules, EnglishEaBeforeADutchEnding) {
  const Case cases[] = {
      {"streakers", "'stri.k@rs"},          {"tweaken", "'twi.k@"},
      {"koffiecreamer", "'kO.fi.,kri.m@r"}, {"meander", "me:.'An.d@r"},
      {"laureaten", "lAu.re:.'a:.t@"},
  };
  ExpectSaid(cases);
}

// The French final -que after a, i, o (an, al) closes the stressed last syllable with k, its e
// silent; -ique has the tense i of -iek. Other French qu before -e stays k before a schwa where
// the lexicon says so (chique, the inflected chic).
TEST(PronunciationRules, FrenchFinalQue) {
  const Case cases[] = {
      {"claques", "'klAks"},         {"toque", "'tOk"},
      {"calque", "'kAlk"},           {"brique", "'brik"},
      {"tandplaque", "'tAnt.,plAk"}, {"epoque", "e:.'pOk"},
      {"chique", "'Si.k@"},
  };
  ExpectSaid(cases);
}

// The French j between a vowel and eu is Z (majeur); the Dutch jeugd and jeuk keep their j.
TEST(PronunciationRules, FrenchJBeforeEu) {
  const Case cases[] = {
      {"majeure", "ma:.'Z2:.r@"},
      {"gedejeuneerd", "G@.de:.Z2:.'ne:rt"},
      {"massajeugd", "'mA.sa:.,j2:xt"},
      {"gejeukt", "G@.'j2:kt"},
  };
  ExpectSaid(cases);
}

// oo before one consonant and a Dutch ending at a morpheme's end is the u of an English loan:
// Dutch spells that long o with one letter. Dutch members before the next (woon|erf) and a
// cluster (rooster) keep o:.
TEST(PronunciationRules, EnglishOoBeforeADutchEnding) {
  const Case cases[] = {
      {"crooners", "'kru.n@rs"},       {"groomen", "'Gru.m@"},   {"woonerf", "'wo:.nErf"},
      {"noodenting", "'no:.d@n.,tIN"}, {"rooster", "'ro:.st@r"},
  };
  ExpectSaid(cases);
}
