/*
 * Checks the Dutch words made from integers, written numbers and amounts of money. The helpers
 * gather the words in a NumberWords list and join them as UTF-8, so that the tables can hold
 * ordinary Dutch. Written text takes two steps: it is parsed into a WrittenNumber, which is then
 * read under a NumberReading or as an amount. The tables mostly pair shapes that look alike but
 * must be read differently.
 */
#include "vocanto/core/text/Numbers.h"

#include "tests/vocanto/support/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

using namespace vocanto;
using checks::Utf8;

namespace {

// Only separate entries get a space between them, so the tables also fix where one word ends and
// the next begins: 1234 must come as a single entry, 2500000 as three.
std::string Joined(const NumberWords &words) {
  std::string out;
  for (const NumberWord &word : words)
    out += (out.empty() ? "" : " ") + Utf8(word.spelling);
  return out;
}

std::string Cardinal(uint64_t n) {
  NumberWords words;
  AppendCardinal(n, words);
  return Joined(words);
}

std::string Ordinal(uint64_t n) {
  NumberWords words;
  AppendOrdinal(n, words);
  return Joined(words);
}

std::string Year(uint64_t n) {
  NumberWords words;
  AppendYear(n, words);
  return Joined(words);
}

// A written number read as words; "" when it does not parse.
std::string Written(const char *text, NumberReading how = {}) {
  // Parsing judges the shape alone; the options in how matter only once there is a number to read.
  WrittenNumber number;
  if (!ParseWrittenNumber(text, number))
    return "";
  NumberWords words;
  ReadNumber(number, how, words);
  return Joined(words);
}

std::string Money(const char *text) {
  WrittenNumber number;
  NumberWords words;
  // ReadMoney runs only on a number that parsed. Both refusals give the same answer here, but a
  // date such as 22-12-2026 does parse, as the table of written shapes shows, so it is ReadMoney
  // that turns it down.
  if (!ParseWrittenNumber(text, number) || !ReadMoney(number, "euro", "cent", words))
    return "no amount";
  return Joined(words);
}

} // namespace

// Everything below a million is one word, while miljoen and miljard stand apart with their own
// count before them. A separate 1 is written "één", but inside a compound it is "een": 21000001
// gives "eenentwintig miljoen één" and 101 gives "honderdeen". The largest number with a name here
// is 999999999999; one more is read digit by digit.
TEST(Numbers, CardinalsAreWrittenAsDutchWritesThem) {
  const struct {
    uint64_t n;
    const char *words;
  } cases[] = {
      {0, "nul"},
      {1, "één"},
      {7, "zeven"},
      {11, "elf"},
      {13, "dertien"},
      {19, "negentien"},
      {20, "twintig"},
      {21, "eenentwintig"},
      {22, "tweeëntwintig"},
      {33, "drieëndertig"},
      {48, "achtenveertig"},
      {80, "tachtig"},
      {99, "negenennegentig"},
      {100, "honderd"},
      {101, "honderdeen"},
      {110, "honderdtien"},
      {222, "tweehonderdtweeëntwintig"},
      {1000, "duizend"},
      {1001, "duizendeen"},
      {1100, "duizendhonderd"},
      {1234, "duizendtweehonderdvierendertig"},
      {2024, "tweeduizendvierentwintig"},
      {10000, "tienduizend"},
      {999999, "negenhonderdnegenennegentigduizendnegenhonderdnegenennegentig"},
      {1000000, "één miljoen"},
      {2500000, "twee miljoen vijfhonderdduizend"},
      {21000001, "eenentwintig miljoen één"},
      {1000000000, "één miljard"},
      {3040000000, "drie miljard veertig miljoen"},
      {999999999999, "negenhonderdnegenennegentig miljard negenhonderdnegenennegentig miljoen "
                     "negenhonderdnegenennegentigduizendnegenhonderdnegenennegentig"},
      {1000000000000, "één nul nul nul nul nul nul nul nul nul nul nul nul"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Cardinal(c.n), c.words) << c.n;
}

// Only the last part takes the ordinal form: 101 is "honderd" with "eerste", and 2000001 keeps
// "twee miljoen" before "eerste".
TEST(Numbers, OrdinalsAndYears) {
  const struct {
    uint64_t n;
    const char *ordinal;
  } ordinals[] = {{1, "eerste"},
                  {2, "tweede"},
                  {3, "derde"},
                  {8, "achtste"},
                  {12, "twaalfde"},
                  {19, "negentiende"},
                  {20, "twintigste"},
                  {21, "eenentwintigste"},
                  {100, "honderdste"},
                  {101, "honderdeerste"},
                  {1003, "duizendderde"},
                  {1000000, "één miljoenste"},
                  {2000001, "twee miljoen eerste"}};
  for (const auto &c : ordinals)
    EXPECT_EQ(Ordinal(c.n), c.ordinal) << c.n;
  // A year such as 1984 counts in hundreds, 19 and then 84, and 1100 becomes "elfhonderd" where
  // the cardinal is "duizendhonderd". 1066 and 2024 read like the cardinals.
  EXPECT_EQ(Year(1984), "negentienhonderdvierentachtig");
  EXPECT_EQ(Year(1100), "elfhonderd");
  EXPECT_EQ(Year(1900), "negentienhonderd");
  EXPECT_EQ(Year(2024), "tweeduizendvierentwintig");
  EXPECT_EQ(Year(1066), "duizendzesenzestig");
}

// The separators and the values around them pick the reading. Points between groups of three
// digits are silent, but 3.5 says "punt". Decimals read as one number in 12.345,67, yet digit by
// digit in 3,05 and 3,141. A hyphen says "tot" when the second number is higher, as in 10-12, but
// not in 3-1. 32-12-2026 has the shape of a date but no such day, so its numbers are read one
// after the other. A leading zero, as in 06-1234, makes the digits separate.
TEST(Numbers, WrittenNumbersReadByTheirShape) {
  const struct {
    const char *written;
    const char *words;
  } cases[] = {
      {"1.000.000", "één miljoen"},
      {"12.345,67", "twaalfduizenddriehonderdvijfenveertig komma zevenenzestig"},
      {"3,5", "drie komma vijf"},
      {"3,05", "drie komma nul vijf"},
      {"3,141", "drie komma één vier één"},
      {"3.5", "drie punt vijf"},
      {"-5", "min vijf"},
      {"12:30", "twaalf uur dertig"},
      {"9:00", "negen uur"},
      {"22-12-2026", "tweeëntwintig december tweeduizendzesentwintig"},
      {"1/2/1984", "één februari negentienhonderdvierentachtig"},
      {"2026-12-22", "tweeëntwintig december tweeduizendzesentwintig"},
      {"31.12.99", "eenendertig december negenennegentig"},
      {"5.10.96", "vijf punt tien punt zesennegentig"}, // a version, not 5 October
      {"22.12.2026", "tweeëntwintig december tweeduizendzesentwintig"},
      {"16:21:42", "zestien uur eenentwintig en tweeënveertig seconden"},
      {"00:00:00", "nul uur"},
      {"2.2.4-1", "twee punt twee punt vier streepje één"}, // a Debian revision, no range
      {"1:2.30-4", "één dubbele punt twee punt dertig streepje vier"},
      {"1.000-2.000", "duizend tot tweeduizend"},
      {"2024-11-02", "twee november tweeduizendvierentwintig"},
      {"32-12-2026", "tweeëndertig twaalf tweeduizendzesentwintig"},
      {"10-12", "tien tot twaalf"},
      {"3-1", "drie één"},
      {"9:00-17:30", "negen uur tot zeventien uur dertig"},
      {"-5-3", "min vijf drie"},
      {"1-2-3-4", "één twee drie vier"},
      {"0612345678", "nul zes één twee drie vier vijf zes zeven acht"},
      {"06-1234", "nul zes één twee drie vier"},
      {"1234567890123", "één twee drie vier vijf zes zeven acht negen nul één twee drie"},
      {"1.2.3", "één punt twee punt drie"},
      {"1/2", "een half"},
      {"3/4", "driekwart"},
      {"1/4", "een kwart"},
      {"2/3", "twee derde"},
      {"1/100", "een honderdste"},
      {"24/7", "vierentwintig zeven"},
      {"12:345", "twaalf driehonderdvijfenveertig"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Written(c.written), c.words) << c.written;
  // A bare four-digit number is a cardinal unless the first option asks for a year.
  EXPECT_EQ(Written("1984"), "duizendnegenhonderdvierentachtig");
  EXPECT_EQ(Written("1984", {true, false}), "negentienhonderdvierentachtig");
  // A range of two such numbers is read as years even without that option, whereas 1.000-2.000 in
  // the table stays a range of cardinals.
  EXPECT_EQ(Written("1984-1990"), "negentienhonderdvierentachtig tot negentienhonderdnegentig");
  // The second option reads digit by digit and names the colon; the third, below, also separates
  // the digits but leaves the hyphen unsaid.
  EXPECT_EQ(Written("12:30", {false, true}), "één twee dubbele punt drie nul");
  EXPECT_EQ(Written("12-30", {false, false, true}), "één twee drie nul");
  // No words come from an empty text, from two separators in a row, or from a separator with no
  // digit after it.
  EXPECT_EQ(Written(""), "");
  EXPECT_EQ(Written("1..2"), "");
  EXPECT_EQ(Written("12,"), "");
}

// One decimal counts as tens of cents, so 3,5 and 3,50 are both fifty cents; three decimals are no
// amount. A zero part is left out, as in 0,99 and 1.250,00, but 0 alone still says "nul euro". A
// point before two digits works as a comma.
TEST(Numbers, AmountsOfMoney) {
  const struct {
    const char *written;
    const char *words;
  } cases[] = {{"3,50", "drie euro vijftig"},
               {"3,5", "drie euro vijftig"},
               {"5", "vijf euro"},
               {"0,99", "negenennegentig cent"},
               {"0", "nul euro"},
               {"1.250,00", "duizendtweehonderdvijftig euro"},
               {"3.50", "drie euro vijftig"},
               {"-2,25", "min twee euro vijfentwintig"},
               {"3,505", "no amount"},
               {"22-12-2026", "no amount"}};
  for (const auto &c : cases)
    EXPECT_EQ(Money(c.written), c.words) << c.written;
}
