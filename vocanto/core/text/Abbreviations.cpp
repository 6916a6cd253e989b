/*
 * Finds the abbreviation or unit at the start of a text by comparing it with a fixed table. The
 * table is indexed once, on the first lookup, by the first byte of its entries; after that a
 * lookup walks one short list, drops units that need a number before them, and keeps the longest
 * entry that fits. The result points into the table, so it stays valid for the whole run and
 * nobody frees it. Apart from the number test, the kind of an entry and its spoken forms are only
 * handed on to the caller.
 */
#include "vocanto/core/text/Abbreviations.h"

#include "vocanto/core/text/Windows1252.h"

#include <vector>

namespace vocanto {

namespace {

using K = AbbreviationKind;

// Longer entries first where one starts with another ("km/u" before "km").
const Abbreviation Table[] = {
    {"bijv.", "bijvoorbeeld", K::Leading},
    {"bv.", "bijvoorbeeld", K::Leading},
    {"enz.", "enzovoort", K::Plain},
    {"etc.", "etcetera", K::Plain},
    {"d.w.z.", "dat wil zeggen", K::Leading},
    {"o.a.", "onder andere", K::Leading},
    {"a.u.b.", "alstublieft", K::Plain},
    {"t.o.v.", "ten opzichte van", K::Leading},
    {"m.b.t.", "met betrekking tot", K::Leading},
    {"i.p.v.", "in plaats van", K::Leading},
    {"i.v.m.", "in verband met", K::Leading},
    {"n.a.v.", "naar aanleiding van", K::Leading},
    {"m.u.v.", "met uitzondering van", K::Leading},
    {"z.g.a.n.", "zo goed als nieuw", K::Plain},
    {"o.i.d.", "of iets dergelijks", K::Plain},
    {"e.d.", "en dergelijke", K::Plain},
    {"e.a.", "en andere", K::Plain},
    {"c.q.", "casu quo", K::Plain},
    {"a.s.", "aanstaande", K::Plain},
    {"s.v.p.", "alstublieft", K::Plain},
    {"p.s.", "postscriptum", K::Plain},
    {"o.b.v.", "op basis van", K::Leading},
    {"m.a.w.", "met andere woorden", K::Leading},
    {"m.i.", "mijns inziens", K::Plain},
    {"b.v.", "bijvoorbeeld", K::Leading, {}, true},
    {"i.h.a.", "in het algemeen", K::Plain},
    {"i.t.t.", "in tegenstelling tot", K::Leading},
    {"m.n.", "met name", K::Leading},
    {"o.m.", "onder meer", K::Leading},
    {"t.b.v.", "ten behoeve van", K::Leading},
    {"t.z.t.", "te zijner tijd", K::Plain},
    {"z.o.z.", "zie ommezijde", K::Plain},
    {"a.d.h.v.", "aan de hand van", K::Leading},
    {"a.h.w.", "als het ware", K::Plain},
    {"d.d.", "de dato", K::Leading},
    {"e.e.a.", "een en ander", K::Plain},
    {"i.c.m.", "in combinatie met", K::Leading},
    {"i.o.m.", "in overleg met", K::Leading},
    {"m.b.v.", "met behulp van", K::Leading},
    {"m.m.v.", "met medewerking van", K::Leading},
    {"p.p.", "per persoon", K::Plain},
    {"t.w.", "te weten", K::Leading},
    {"v.w.b.", "voor wat betreft", K::Leading},
    {"w.o.", "waaronder", K::Leading},
    {"z.i.", "zijns inziens", K::Plain},
    {"vs.", "versus", K::Leading},
    {"t.a.v.", "ter attentie van", K::Leading},
    {"z.s.m.", "zo snel mogelijk", K::Plain},
    {"v.chr.", "voor christus", K::Plain},
    {"n.chr.", "na christus", K::Plain},
    {"v. chr.", "voor christus", K::Plain}, // also written with a space
    {"n. chr.", "na christus", K::Plain},
    {"t/m", "tot en met", K::Leading},
    {"ca.", "circa", K::Leading},
    {"jl.", "jongstleden", K::Plain},
    {"resp.", "respectievelijk", K::Plain},
    {"nr.", "nummer", K::Leading},
    {"blz.", "bladzijde", K::Leading},
    {"pag.", "pagina", K::Leading},
    {"tel.", "telefoon", K::Plain},
    {"evt.", "eventueel", K::Plain},
    {"incl.", "inclusief", K::Plain},
    {"excl.", "exclusief", K::Plain},
    {"max.", "maximaal", K::Plain},
    {"ong.", "ongeveer", K::Plain},
    {"zgn.", "zogenaamd", K::Leading},
    {"vnl.", "voornamelijk", K::Plain},
    {"mln.", "miljoen", K::Plain},
    {"mld.", "miljard", K::Plain},
    {"afd.", "afdeling", K::Plain},
    {"art.", "artikel", K::Plain},
    {"hfd.", "hoofdstuk", K::Plain},
    {"fig.", "figuur", K::Plain},
    {"vgl.", "vergelijk", K::Plain},
    {"dhr.", "de heer", K::Leading},
    {"mevr.", "mevrouw", K::Leading},
    {"mw.", "mevrouw", K::Leading},
    {"dr.", "dokter", K::Leading},
    {"prof.", "professor", K::Leading},
    {"mr.", "meester", K::Leading},
    {"ir.", "ingenieur", K::Leading},
    {"ing.", "ingenieur", K::Leading},
    {"drs.", "doctorandus", K::Leading},
    {"st.", "sint", K::Leading},
    {"min.", "minuten", K::NumberUnit, "minuut"},
    {"min.", "minimaal", K::Plain},
    {"sec.", "seconden", K::NumberUnit, "seconde"},
    {"km/u", "kilometer per uur", K::Unit},
    {"km/h", "kilometer per uur", K::Unit},
    {"km\xB2", "vierkante kilometer", K::Unit},
    {"m\xB2", "vierkante meter", K::NumberUnit},
    {"m\xB3", "kubieke meter", K::NumberUnit},
    {"cm\xB2", "vierkante centimeter", K::Unit},
    {"km", "kilometer", K::Unit},
    {"kg", "kilo", K::Unit},
    {"cm", "centimeter", K::Unit},
    {"mm", "millimeter", K::Unit},
    {"ml", "milliliter", K::Unit},
    {"mg", "milligram", K::Unit},
    {"kWh", "kilowattuur", K::Unit},
    {"\xB5m", "micrometer", K::NumberUnit},
    {"\xB5g", "microgram", K::NumberUnit},
    {"\xB5s", "microseconden", K::NumberUnit, "microseconde"},
    {"kB", "kilobyte", K::Unit},
    {"KB", "kilobyte", K::NumberUnit}, // alone, KB is as often a name (KB-12e)
    {"MB", "megabyte", K::Unit},
    {"GB", "gigabyte", K::Unit},
    {"TB", "terabyte", K::Unit},
    {"KiB", "kibibyte", K::Unit},
    {"MiB", "mebibyte", K::Unit},
    {"GiB", "gibibyte", K::Unit},
    {"TiB", "tebibyte", K::Unit},
    {"kbit/s", "kilobit per seconde", K::Unit},
    {"Mbit/s", "megabit per seconde", K::Unit},
    {"Gbit/s", "gigabit per seconde", K::Unit},
    {"Hz", "hertz", K::Unit},
    {"kHz", "kilohertz", K::Unit},
    {"MHz", "megahertz", K::Unit},
    {"GHz", "gigahertz", K::Unit},
    {"kW", "kilowatt", K::Unit},
    {"ms", "milliseconden", K::NumberUnit, "milliseconde"},
    {"W", "watt", K::NumberUnit},
    {"V", "volt", K::NumberUnit},
    {"\xB0"
     "C",
     "graden celsius", K::NumberUnit},
    {"\xB0", "graden", K::NumberUnit},
    {"min", "minuten", K::NumberUnit, "minuut"},
    {"sec", "seconden", K::NumberUnit, "seconde"},
    {"dl", "deciliter", K::NumberUnit},
    {"cl", "centiliter", K::NumberUnit},
    {"ha", "hectare", K::NumberUnit},
    {"m", "meter", K::NumberUnit},
    {"g", "gram", K::NumberUnit},
    {"l", "liter", K::NumberUnit},
    {"L", "liter", K::NumberUnit},
    {"u", "uur", K::NumberUnit},
    {"h", "uur", K::NumberUnit},
    {"s", "seconden", K::NumberUnit, "seconde"},
    {"x", "keer", K::NumberUnit},
};

// Compares one entry with the start of `text`, which may run on far beyond it: "v. chr." has a
// space inside, so one word would not be enough to match it.
bool Matches(const Abbreviation &entry, std::string_view text) {
  std::string_view written = entry.written;
  // This check also keeps the indexing below within `text`.
  if (text.size() < written.size())
    return false;
  // Needs a non-empty `written`, so a new entry may not be an empty string.
  bool dotted = written.back() == '.';
  for (size_t i = 0; i < written.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    unsigned char w = static_cast<unsigned char>(written[i]);
    // Only the text is lowered, so a dotted entry must stand in the table in small letters or it
    // can never match. With "bijv.", "Bijv." fits too; with "b.v.", marked for small letters only,
    // "B.V." fails at its first byte. Undotted units are compared exactly, because case tells "mg"
    // from "MB".
    if (dotted && !entry.smallLettersOnly ? ToLower(c) != w : c != w)
      return false;
  }
  // After a dot anything may follow, even a letter. Without one the next byte decides: "m" fits
  // "m, " but not "mm". That byte exists, since a text of equal length has already been accepted
  // by the test before it.
  return dotted || written.size() == text.size() ||
         !IsLetterOrDigit(static_cast<unsigned char>(text[written.size()]));
}

// The table's entries by the lower case of their first byte, so a word is matched against the
// few that may fit (the analysis asks for every word).
struct ByFirstByte {
  // One list for each byte value, so no first byte can fall outside the array. Both "kB" and "KB"
  // are under 'k'; the exact comparison in Matches separates them.
  std::vector<const Abbreviation *> entries[256];
  ByFirstByte() {
    // Each list keeps the order of the table, which decides between entries of equal length.
    for (const Abbreviation &entry : Table)
      entries[ToLower(static_cast<unsigned char>(entry.written[0]))].push_back(&entry);
  }
};

} // namespace

const Abbreviation *MatchAbbreviation(std::string_view text, bool afterNumber) {
  static const ByFirstByte index;
  // The first byte is read next, and an empty text has none.
  if (text.empty())
    return nullptr;
  const Abbreviation *best = nullptr;
  // Without the cast, a byte such as \xB5 could be negative where char is signed, and would index
  // before the array.
  for (const Abbreviation *entry : index.entries[ToLower(static_cast<unsigned char>(text[0]))]) {
    // Lets one spelling have two readings: "min." after a number is "minuten", elsewhere this
    // entry is passed over and the later "minimaal" is found.
    if (entry->kind == K::NumberUnit && !afterNumber)
      continue;
    // Length wins, not place in the table: for "km/u" both "km" and "km/u" fit, and 4 bytes beat
    // 2. At equal length the earlier entry stays, so after a number "minuten" is kept over
    // "minimaal"; changing > to >= would reverse that. The length is tested first to spare
    // needless comparisons.
    if ((!best || entry->written.size() > best->written.size()) && Matches(*entry, text))
      best = entry;
  }
  return best;
}

} // namespace vocanto
