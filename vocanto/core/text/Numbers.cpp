/*
 * Turns numbers as they are written into Dutch words, spelled in Windows-1252 bytes.
 * ParseWrittenNumber cuts the text into digit groups and separators, and ReadNumber tries one
 * reading after another (date, month and year, time, version, integer or decimal, fraction, range)
 * until one accepts, with group by group as the last resort. The order matters, since many forms
 * fit several readings. A reader that returns false has pushed nothing yet, so the next one starts
 * with an untouched list. The groups are views into the parsed text, which must outlive the
 * WrittenNumber.
 */
#include "vocanto/core/text/Numbers.h"

#include "vocanto/core/text/SignNames.h"

#include <algorithm>

namespace vocanto {

namespace {

// The index is the value. The plain "een" is right inside compounds such as eenentwintig; a one
// standing alone gets its accents in BelowMillion or from DigitNames.
const char *const Units[] = {"nul",      "een",     "twee",      "drie",     "vier",
                             "vijf",     "zes",     "zeven",     "acht",     "negen",
                             "tien",     "elf",     "twaalf",    "dertien",  "veertien",
                             "vijftien", "zestien", "zeventien", "achttien", "negentien"};
// Indexed by the tens digit. The first two stay empty because AppendBelowHundred takes values
// below 20 from Units.
const char *const Tens[] = {"",        "",       "twintig",  "dertig",  "veertig",
                            "vijftig", "zestig", "zeventig", "tachtig", "negentig"};
const char *const SmallOrdinals[] = {
    "nulde",      "eerste",     "tweede",    "derde",       "vierde",     "vijfde",     "zesde",
    "zevende",    "achtste",    "negende",   "tiende",      "elfde",      "twaalfde",   "dertiende",
    "veertiende", "vijftiende", "zestiende", "zeventiende", "achttiende", "negentiende"};
// Apart from Units because a digit named by itself is "één"; 0xE9 is é in Windows-1252.
const char *const DigitNames[] = {"nul",  "\xE9\xE9n", "twee",  "drie", "vier",
                                  "vijf", "zes",       "zeven", "acht", "negen"};
const char *const Months[] = {"januari",   "februari", "maart",    "april",
                              "mei",       "juni",     "juli",     "augustus",
                              "september", "oktober",  "november", "december"};

// 1-99 as part of a word: "eenentwintig", "tweeëntwintig" (the trema after twee and drie).
void AppendBelowHundred(unsigned n, std::string &word) {
  // Zero would be written as "nul" here, so callers skip the call when the remainder is 0;
  // otherwise 100 would become "honderdnul".
  if (n < 20) {
    word += Units[n];
    return;
  }
  unsigned unit = n % 10;
  // Dutch puts the unit before the ten: 21 is een + en + twintig. A round ten such as 30 takes
  // neither unit nor joining syllable.
  if (unit != 0) {
    word += Units[unit];
    word += (unit == 2 || unit == 3) ? "\xEB"
                                       "n"
                                     : "en";
  }
  word += Tens[n / 10];
}

// A single hundred has no "een" before it: 100 is "honderd", 234 is "tweehonderdvierendertig".
// Zero appends nothing.
void AppendBelowThousand(unsigned n, std::string &word) {
  unsigned hundreds = n / 100;
  if (hundreds > 1)
    word += Units[hundreds];
  if (hundreds > 0)
    word += "honderd";
  if (n % 100 != 0)
    AppendBelowHundred(n % 100, word);
}

// 1-999 999 as the one word Dutch writes; one alone is "één", not the article "een".
std::string BelowMillion(unsigned n) {
  // Only the exact value 1 takes the accents; 1001 comes out as "duizendeen".
  if (n == 1)
    return "\xE9\xE9n";
  std::string word;
  unsigned thousands = n / 1000;
  // As with the hundreds, one thousand is just "duizend", while 21 000 is "eenentwintigduizend".
  // Zero would give an empty word, so AppendCardinal calls this only for parts above 0.
  if (thousands > 1)
    AppendBelowThousand(thousands, word);
  if (thousands > 0)
    word += "duizend";
  if (n % 1000 != 0)
    AppendBelowThousand(n % 1000, word);
  return word;
}

void Push(NumberWords &out, std::string spelling, bool numeric = true, bool spellOut = false) {
  out.push_back({std::move(spelling), numeric, spellOut});
}

// A name of several words ("dubbele punt") as several non-numeric words.
void PushWords(NumberWords &out, std::string_view words, bool spellOut) {
  while (!words.empty()) {
    size_t space = words.find(' ');
    Push(out, std::string(words.substr(0, space)), false, spellOut);
    // Without a further space the substr above has taken all that was left, so the view is emptied
    // to end the loop. An empty name pushes nothing.
    words = space == std::string_view::npos ? std::string_view() : words.substr(space + 1);
  }
}

// Expects digits only and does not check them. The value would wrap beyond 64 bits, so callers
// first limit the length, to 12 digits at most. An empty view gives 0.
uint64_t ValueOf(std::string_view digits) {
  uint64_t value = 0;
  for (char c : digits)
    value = value * 10 + static_cast<uint64_t>(c - '0');
  return value;
}

// A lone "0" does not count, so it can still be read as the number nul.
bool HasLeadingZero(std::string_view digits) { return digits.size() > 1 && digits[0] == '0'; }

// Takes an unsigned char because 0x96, the en dash, would be negative in a signed char and never
// match.
bool IsSeparator(unsigned char c) {
  return c == '.' || c == ',' || c == ':' || c == '-' || c == '/' || c == 0x96;
}

std::string_view SeparatorName(char separator) {
  const unsigned char sign = static_cast<unsigned char>(separator);
  return sign == '/' ? SignName(sign, PunctuationMode::All) : PunctuationName(sign);
}

// A group of digits as one number, or digit by digit when it cannot be one.
void AppendGroup(std::string_view digits, bool digitByDigit, NumberWords &out) {
  // Twelve digits is the length of LargestCardinal. "007" becomes "nul nul zeven", "12" becomes
  // "twaalf".
  if (digitByDigit || HasLeadingZero(digits) || digits.size() > 12)
    AppendDigits(digits, out);
  else
    AppendCardinal(ValueOf(digits), out);
}

// The digits after a decimal comma: "5" -> vijf, "25" -> vijfentwintig, "05" -> nul vijf.
void AppendDecimals(std::string_view digits, NumberWords &out) {
  // Needs at least one digit, which ParseWrittenNumber ensures for each group. Three or more
  // decimals are named one by one: "125" is "één twee vijf".
  if (digits.size() <= 2 && digits[0] != '0')
    AppendCardinal(ValueOf(digits), out);
  else
    AppendDigits(digits, out);
}

// d-m-yyyy, d/m/yy, d.m.yyyy or yyyy-mm-dd: "tweeëntwintig" "december" "tweeduizendzesentwintig".
bool ReadDate(const WrittenNumber &number, NumberWords &out) {
  // Both separators must be the same. Three groups with colons are left to the time reading.
  if (number.groups.size() != 3 || number.separators[0] != number.separators[1] ||
      number.separators[0] == ':' || number.separators[0] == ',' || number.negative)
    return false;
  std::string_view day = number.groups[0], month = number.groups[1], year = number.groups[2];
  if (day.size() == 4 && year.size() <= 2)
    std::swap(day, year); // 2026-12-22
  if (day.size() > 2 || month.size() > 2 || (year.size() != 2 && year.size() != 4))
    return false;
  // With dots and a short year only a day of two digits makes a date (31.12.99): 4.2.12 and
  // 5.10.96 are versions.
  if (number.separators[0] == '.' && year.size() == 2 && day.size() != 2)
    return false;
  // The sizes were checked above, so these values have at most two digits. Nothing may be pushed
  // before the range test below has passed.
  uint64_t d = ValueOf(day), m = ValueOf(month);
  if (d < 1 || d > 31 || m < 1 || m > 12)
    return false;
  AppendCardinal(d, out);
  Push(out, std::string(MonthName(static_cast<int>(m))), false);
  if (year.size() == 4)
    AppendYear(ValueOf(year), out);
  else
    AppendGroup(year, false, out);
  return true;
}

// A month and its year: 03-2016, 11/2024 "november tweeduizendvierentwintig".
bool ReadMonthOfYear(const WrittenNumber &number, NumberWords &out) {
  if (number.groups.size() != 2 || number.negative ||
      (number.separators[0] != '-' && number.separators[0] != '/'))
    return false;
  std::string_view month = number.groups[0], year = number.groups[1];
  // The narrow limits leave other pairs to the range reading: 10-1500 fails on the year and
  // becomes "tien tot" and a cardinal.
  if (month.size() != 2 || year.size() != 4 || ValueOf(month) < 1 || ValueOf(month) > 12 ||
      ValueOf(year) < 1900 || ValueOf(year) > 2099)
    return false;
  Push(out, std::string(MonthName(static_cast<int>(ValueOf(month)))), false);
  AppendYear(ValueOf(year), out);
  return true;
}

// A fraction below one: 1/2 -> "een half", 3/4 -> "drie kwart", 2/3 -> "twee derde".
bool ReadFraction(const WrittenNumber &number, NumberWords &out) {
  if (number.groups.size() != 2 || number.separators[0] != '/' || number.negative)
    return false;
  std::string_view over = number.groups[0], under = number.groups[1];
  if (HasLeadingZero(over) || HasLeadingZero(under) || over.size() > 2 || under.size() > 3)
    return false;
  uint64_t numerator = ValueOf(over), denominator = ValueOf(under);
  // Zero and anything not below one are refused, so 4/3 falls through to the reading group by
  // group.
  if (numerator == 0 || numerator >= denominator)
    return false;
  // AppendCardinal would give the stressed "één" here.
  if (numerator == 1)
    Push(out, "een"); // een derde, as it is said
  else
    AppendCardinal(numerator, out);
  // Other denominators are ordinals: 2/3 is "twee" "derde". For 3/4 the "drie" already pushed is
  // overwritten, so that the result is a single word.
  if (denominator == 2)
    Push(out, "half");
  else if (denominator == 4 && numerator == 3)
    out.back().spelling = "driekwart"; // one word, as Dutch writes it
  else if (denominator == 4)
    Push(out, "kwart");
  else
    AppendOrdinal(denominator, out);
  return true;
}

// A version with a revision or an epoch, each separator named: 2.2.4-1 "twee punt twee punt
// vier streepje één", 1:2.30-4. Not a range: its dash comes after dotted groups that are no
// thousands (1.000-2.000 is a range).
bool ReadVersion(const WrittenNumber &number, NumberWords &out) {
  const auto &separators = number.separators;
  // Index of the first dash, or separators.size() when there is none; dotsBeforeDash tests for
  // that before it looks at the separator in front.
  const size_t dash = std::find(separators.begin(), separators.end(), '-') - separators.begin();
  const bool epoch = separators.size() >= 2 && separators[0] == ':' && separators[1] == '.';
  const bool dotsBeforeDash = dash < separators.size() && dash > 0 && separators[dash - 1] == '.';
  if (number.negative || !(epoch || dotsBeforeDash))
    return false;
  // Everything before the dash is tried as one integer. For 1.000-2.000 both groups are used up,
  // so it is left to the range reading; for 2.2.4-1 only the first of three is used and it stays a
  // version.
  if (!epoch) {
    WrittenNumber left;
    left.groups.assign(number.groups.begin(), number.groups.begin() + dash + 1);
    left.separators.assign(separators.begin(), separators.begin() + dash);
    uint64_t value = 0;
    size_t used = 0;
    if (left.Integer(value, used) && used == left.groups.size())
      return false;
  }
  for (size_t i = 0; i < number.groups.size(); ++i) {
    if (i > 0)
      PushWords(out, SeparatorName(separators[i - 1]), false);
    AppendGroup(number.groups[i], false, out);
  }
  return true;
}

} // namespace

std::string_view DigitName(char digit) {
  return digit >= '0' && digit <= '9' ? DigitNames[digit - '0'] : "";
}

std::string_view MonthName(int month) { return month >= 1 && month <= 12 ? Months[month - 1] : ""; }

// The match is exact, so the word must already be in lower case. "sept" and "maa" are extra
// abbreviations beside the table.
int MonthNumber(std::string_view word) {
  static const char *const abbreviations[] = {"jan", "feb", "mrt", "apr", "mei", "jun",
                                              "jul", "aug", "sep", "okt", "nov", "dec"};
  for (int month = 1; month <= 12; ++month)
    if (word == Months[month - 1] || word == abbreviations[month - 1])
      return month;
  return word == "sept" ? 9 : word == "maa" ? 3 : 0;
}

std::string_view WeekdayName(std::string_view abbreviation) {
  static const char *const days[][2] = {{"ma", "maandag"},   {"di", "dinsdag"}, {"wo", "woensdag"},
                                        {"do", "donderdag"}, {"vr", "vrijdag"}, {"za", "zaterdag"},
                                        {"zo", "zondag"}};
  for (const auto &day : days)
    if (abbreviation == day[0])
      return day[1];
  return "";
}

void AppendCardinal(uint64_t n, NumberWords &out) {
  if (n == 0) {
    Push(out, "nul");
    return;
  }
  // Beyond twelve digits the billions could exceed what BelowMillion spells, so the digits are
  // named instead.
  if (n > LargestCardinal) {
    AppendDigits(std::to_string(n), out);
    return;
  }
  // Each part that is 0 is left out: 2 000 001 gives "twee" "miljoen" "één".
  unsigned billions = static_cast<unsigned>(n / 1'000'000'000);
  unsigned millions = static_cast<unsigned>(n / 1'000'000 % 1000);
  unsigned rest = static_cast<unsigned>(n % 1'000'000);
  if (billions > 0) {
    Push(out, BelowMillion(billions));
    Push(out, "miljard");
  }
  if (millions > 0) {
    Push(out, BelowMillion(millions));
    Push(out, "miljoen");
  }
  if (rest > 0)
    Push(out, BelowMillion(rest));
}

void AppendOrdinal(uint64_t n, NumberWords &out) {
  // Too large for words: the digits are named and no ordinal ending is added.
  if (n > LargestCardinal) {
    AppendCardinal(n, out);
    return;
  }
  // The last two digits decide the ending. 1 to 19 have forms of their own in SmallOrdinals; 20 to
  // 99 and round hundreds add "ste" to the last word of the cardinal. Zero passes on to "nulde".
  uint64_t lastTwo = n % 100;
  if (lastTwo >= 20 || (lastTwo == 0 && n > 0)) { // twintigste, honderdste, miljoenste
    AppendCardinal(n, out);
    out.back().spelling += "ste";
    return;
  }
  // The cardinal of the part above the last two digits is written first and the small ordinal
  // joined to it: 101 is 100 and 1, "honderd" + "eerste".
  uint64_t head = n - lastTwo;
  if (head == 0) {
    Push(out, SmallOrdinals[lastTwo]);
    return;
  }
  AppendCardinal(head, out);
  if (head % 1'000'000 == 0) // "één miljoen eerste": miljoen stays a word of its own
    Push(out, SmallOrdinals[lastTwo]);
  else
    out.back().spelling += SmallOrdinals[lastTwo]; // honderdeerste, duizendtweede
}

void AppendYear(uint64_t year, NumberWords &out) {
  if (year < 1100 || year > 1999) {
    AppendCardinal(year, out);
    return;
  }
  std::string word;
  // 1984 splits into 19 and 84: "negentien" + "honderd" + "vierentachtig". A round 1900 stops
  // after "honderd".
  AppendBelowHundred(static_cast<unsigned>(year / 100), word);
  word += "honderd";
  if (year % 100 != 0)
    AppendBelowHundred(static_cast<unsigned>(year % 100), word);
  Push(out, std::move(word));
}

// Characters other than digits are skipped. Each word is marked spellOut.
void AppendDigits(std::string_view digits, NumberWords &out) {
  for (char c : digits)
    if (c >= '0' && c <= '9')
      Push(out, std::string(DigitName(c)), true, true);
}

// Stops at the first group that is no thousands group and leaves the rest to the caller: 1.000,50
// gives 1000 with two groups used, 3.5 gives 3 with one. The outputs mean something only when the
// result is true.
bool WrittenNumber::Integer(uint64_t &value, size_t &groupsUsed) const {
  if (groups.empty() || HasLeadingZero(groups[0]) || groups[0].size() > 12)
    return false;
  value = ValueOf(groups[0]);
  groupsUsed = 1;
  size_t digits = groups[0].size();
  // A first group longer than three digits cannot be followed by thousands, so 1234.567 uses one
  // group.
  if (groups[0].size() <= 3) {
    while (groupsUsed < groups.size() && separators[groupsUsed - 1] == '.' &&
           groups[groupsUsed].size() == 3) {
      // A long chain of groups may wrap this value, but the digit count then exceeds 12 and the
      // result is refused.
      value = value * 1000 + ValueOf(groups[groupsUsed]);
      digits += 3;
      ++groupsUsed;
    }
  }
  return digits <= 12;
}

// On success there is exactly one separator fewer than groups and no group is empty; the readers
// index on that basis. On failure the number may be partly filled.
bool ParseWrittenNumber(std::string_view text, WrittenNumber &number) {
  number = WrittenNumber();
  size_t i = 0;
  // Only a hyphen at the very start is a minus sign; the en dash is accepted only between groups.
  if (i < text.size() && text[i] == '-') {
    number.negative = true;
    ++i;
  }
  while (i < text.size()) {
    size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
      ++i;
    // No digits where a group should begin: a separator at the start or two in a row.
    if (i == start)
      return false;
    number.groups.push_back(text.substr(start, i - start));
    if (i == text.size())
      break;
    if (!IsSeparator(static_cast<unsigned char>(text[i])))
      return false;
    number.separators.push_back(text[i]);
    ++i;
    // A separator at the end has no group after it, so the text is refused.
    if (i == text.size())
      return false;
  }
  return !number.groups.empty();
}

// Accepts h.mm as well, for callers that know a time is meant; ReadNumber comes here only when all
// separators are colons, and reads 12.30 as a decimal.
bool ReadTime(const WrittenNumber &number, NumberWords &out) {
  const size_t groups = number.groups.size();
  if (number.negative || groups < 2 || groups > 3 ||
      (number.separators[0] != ':' && number.separators[0] != '.') ||
      (groups == 3 && (number.separators[0] != ':' || number.separators[1] != ':')))
    return false;
  std::string_view hours = number.groups[0], minutes = number.groups[1];
  // Missing seconds count as "00", so the same checks serve both forms and no seconds are spoken.
  std::string_view seconds = groups == 3 ? number.groups[2] : "00";
  if (hours.size() > 2 || minutes.size() != 2 || seconds.size() != 2 || ValueOf(hours) > 24 ||
      ValueOf(minutes) > 59 || ValueOf(seconds) > 59)
    return false;
  AppendCardinal(ValueOf(hours), out);
  Push(out, "uur", false);
  // Full hours leave the minutes out: 12:00 is "twaalf uur".
  if (ValueOf(minutes) > 0)
    AppendCardinal(ValueOf(minutes), out);
  if (ValueOf(seconds) > 0) { // 16:21:42 "zestien uur eenentwintig en tweeënveertig seconden"
    Push(out, "en", false);
    AppendCardinal(ValueOf(seconds), out);
    Push(out, ValueOf(seconds) == 1 ? "seconde" : "seconden", false);
  }
  return true;
}

bool ReadMoney(const WrittenNumber &number, std::string_view currency, std::string_view cent,
               NumberWords &out) {
  uint64_t whole = 0;
  size_t used = 0;
  if (!number.Integer(whole, used))
    return false;
  uint64_t cents = 0;
  // Exactly one group left after the whole amount can be the cents; more than one means this is no
  // amount.
  if (used + 1 == number.groups.size()) {
    std::string_view decimals = number.groups[used];
    char separator = number.separators[used - 1];
    if ((separator != ',' && separator != '.') || decimals.size() > 2)
      return false;
    // A single decimal counts tens of cents: 3,5 is 3 euro and 50 cents.
    cents = ValueOf(decimals) * (decimals.size() == 1 ? 10 : 1);
  } else if (used != number.groups.size()) {
    return false;
  }
  if (number.negative)
    Push(out, "min", false);
  // An amount below one unit drops the whole part: 0,99 is "negenennegentig cent". 0,00 still
  // needs words and becomes "nul" with the currency.
  if (whole > 0 || cents == 0) {
    AppendCardinal(whole, out);
    Push(out, std::string(currency), false);
  }
  if (cents > 0) {
    AppendCardinal(cents, out);
    // After a whole amount the cents are said bare, as in "drie euro vijftig".
    if (whole == 0)
      Push(out, std::string(cent), false);
  }
  return true;
}

void ReadNumber(const WrittenNumber &number, NumberReading how, NumberWords &out) {
  const auto &groups = number.groups;
  const auto &separators = number.separators;
  if (groups.empty())
    return;
  // Comes before all other readings, so that even a date or time is spelled digit by digit.
  if (how.digitByDigit) {
    if (number.negative)
      Push(out, "min", false, true);
    for (size_t i = 0; i < groups.size(); ++i) {
      if (i > 0)
        PushWords(out, SeparatorName(separators[i - 1]), true);
      AppendDigits(groups[i], out);
    }
    return;
  }
  // Dates and months must come before ranges, or 03-2016 would lose its month. A phone number
  // skips all these readings.
  if (!how.phone && (ReadDate(number, out) || ReadMonthOfYear(number, out)))
    return;
  // The test for colons only keeps 9:00-17:00 out; it is split as a range below and each half
  // returns here.
  if (!how.phone && !separators.empty() && separators[0] == ':' &&
      std::all_of(separators.begin(), separators.end(), [](char s) { return s == ':'; }) &&
      ReadTime(number, out))
    return;
  // Must precede the range reading, which would split 2.2.4-1 at its single dash and say "tot".
  if (!how.phone && ReadVersion(number, out))
    return;
  uint64_t value = 0;
  size_t used = 0;
  if (!how.phone && number.Integer(value, used)) {
    const bool whole = used == groups.size();
    const char separator = whole ? 0 : separators[used - 1];
    // A dot is decimal only after an integer of one group: 3.5 qualifies, 1.000.5 does not. A
    // comma may also follow thousands, as in 1.000,5.
    const bool decimal =
        used + 1 == groups.size() && (separator == ',' || (separator == '.' && used == 1));
    if (whole || decimal) {
      if (number.negative)
        Push(out, "min", false);
      // Only four digits written together can be a year; 1.984 has two groups and stays a
      // cardinal.
      if (whole && how.year && groups.size() == 1 && groups[0].size() == 4) {
        AppendYear(value, out);
      } else {
        AppendCardinal(value, out);
        if (decimal) { // 3,5 and 3.5
          Push(out, separator == ',' ? "komma" : "punt", false);
          AppendDecimals(groups[used], out);
        }
      }
      return;
    }
  }
  if (!how.phone && ReadFraction(number, out))
    return;
  // Two numbers of two digits with a leading zero: a range (00-59, 01-12 "één tot twaalf").
  if (!how.phone && groups.size() == 2 && separators[0] == '-' && groups[0].size() <= 2 &&
      groups[1].size() == 2 && !number.negative && ValueOf(groups[0]) < ValueOf(groups[1])) {
    // Read by value here, because a leading zero would otherwise make the whole number a phone
    // number below.
    AppendCardinal(ValueOf(groups[0]), out);
    Push(out, "tot", false);
    AppendCardinal(ValueOf(groups[1]), out);
    return;
  }
  // A leading zero makes it a phone number (06-12345678): digit by digit.
  const bool phone = how.phone || HasLeadingZero(groups[0]);
  // Position of the first hyphen or en dash. The range reading needs exactly one, so the dashes
  // are counted as well.
  size_t dash = 0;
  while (dash < separators.size() && separators[dash] != '-' && separators[dash] != '\x96')
    ++dash;
  size_t dashes = 0;
  for (char separator : separators)
    dashes += separator == '-' || separator == '\x96' ? 1 : 0;
  if (!phone && dashes == 1) {
    // A range: 10-12, 9:00-17:00, 1984-1990 ("tot"); of two plain numbers only when the first
    // is the smaller, else a score (3-1) said without a word between.
    WrittenNumber left, right;
    // The minus sign belongs to the left half, and the dash itself goes to neither. With no dash
    // left in either half, the recursion is one level deep.
    left.negative = number.negative;
    left.groups.assign(groups.begin(), groups.begin() + dash + 1);
    left.separators.assign(separators.begin(), separators.begin() + dash);
    right.groups.assign(groups.begin() + dash + 1, groups.end());
    right.separators.assign(separators.begin() + dash + 1, separators.end());
    const std::string_view from = left.groups[0], to = right.groups[0];
    const bool plain = left.groups.size() == 1 && right.groups.size() == 1;
    // The length tests come before ValueOf so that no value wraps. 3-1 is a score, "drie" "één";
    // 700-300 keeps its "tot" when beforeChrist is set. Halves of several groups, such as times,
    // always get "tot".
    const bool score =
        plain && (number.negative || HasLeadingZero(to) || from.size() > 12 || to.size() > 12 ||
                  (ValueOf(from) >= ValueOf(to) && !how.beforeChrist));
    NumberReading years = how;
    years.year = how.year || (plain && from.size() == 4 && to.size() == 4); // 1990-1995
    ReadNumber(left, years, out);
    if (!score)
      Push(out, "tot", false);
    ReadNumber(right, years, out);
    return;
  }
  // Anything else group by group.
  if (number.negative)
    Push(out, "min", false);
  // One leading zero makes every group go digit by digit: in 06-12345678 the second group is
  // spelled out too. Dots and commas are said, other separators are not: 1.2.3 is "één punt twee
  // punt drie".
  for (size_t i = 0; i < groups.size(); ++i) {
    if (i > 0 && (separators[i - 1] == '.' || separators[i - 1] == ','))
      Push(out, separators[i - 1] == '.' ? "punt" : "komma", false);
    AppendGroup(groups[i], phone, out);
  }
}

} // namespace vocanto
