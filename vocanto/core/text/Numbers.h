// Dutch number words, and numbers as they are written (1.000.000, 3,5, 12:30, 22-12-2026,
// 06-12345678) read as words. Dutch writes a number below a million as one word
// (duizendtweehonderdvierendertig); miljoen and miljard are words of their own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vocanto {

// One spoken word of a number.
struct NumberWord {
  std::string spelling;
  bool numeric = true;   // a number word, not "komma", "euro" or a month
  bool spellOut = false; // a digit name of a number read digit by digit
};
using NumberWords = std::vector<NumberWord>;

constexpr uint64_t LargestCardinal = 999'999'999'999;

// n in words (n <= LargestCardinal): 1234 -> "duizendtweehonderdvierendertig",
// 2500000 -> "twee" "miljoen" "vijfhonderdduizend". One alone is "één".
void AppendCardinal(uint64_t n, NumberWords &out);
// 1 -> "eerste", 3 -> "derde", 8 -> "achtste", 20 -> "twintigste", 101 -> "honderdeerste".
void AppendOrdinal(uint64_t n, NumberWords &out);
// A year: 1100-1999 by its hundreds (1984 -> "negentienhonderdvierentachtig"), others as cardinals.
void AppendYear(uint64_t year, NumberWords &out);
// Every digit by its name: "0612" -> "nul" "zes" "één" "twee".
void AppendDigits(std::string_view digits, NumberWords &out);

std::string_view DigitName(char digit); // '7' -> "zeven"
std::string_view MonthName(int month);  // 1-12 -> "januari"...; "" otherwise
// The month of a lower-case name or its abbreviation (mei 5, nov 11, mrt 3, sept 9); 0 for none.
int MonthNumber(std::string_view word);
// The day of a lower-case weekday's abbreviation (za "zaterdag", di "dinsdag"); "" for none.
std::string_view WeekdayName(std::string_view abbreviation);

// A number as written: digit groups, each after the first preceded by its separator
// (. , : - / or the en dash 0x96), perhaps after a minus sign.
struct WrittenNumber {
  bool negative = false;
  std::vector<std::string_view> groups;
  std::vector<char> separators; // separators[i] comes before groups[i + 1]

  // groups[0] as an integer, or with '.' thousands separators (1.000.000); false when it is
  // neither or has more than 12 digits. `groupsUsed` tells how many groups it took.
  bool Integer(uint64_t &value, size_t &groupsUsed) const;
};

// Splits text of digits and separators; false if it is no such text.
bool ParseWrittenNumber(std::string_view text, WrittenNumber &number);

struct NumberReading {
  bool year = false;         // a four-digit number 1100-1999 may be read as a year
  bool digitByDigit = false; // every digit by its name, separators named
  bool phone = false;        // a phone number: every digit by its name, separators unsaid
  bool beforeChrist = false; // years before Christ count down: 700-300 v.Chr. is a range
};

// The words for a written number: dates (22-12-2026), times (12:30), integers with thousands
// separators, decimals (3,5 -> "drie komma vijf"), ranges (10-12 -> "tien tot twaalf"),
// digit strings with a leading zero or more than 12 digits one digit at a time.
void ReadNumber(const WrittenNumber &number, NumberReading how, NumberWords &out);
// h.mm or h:mm as a time of day: "twaalf" "uur" "dertig"; false if it is none.
bool ReadTime(const WrittenNumber &number, NumberWords &out);
// An amount of money: "drie" "euro" "vijftig", "negenennegentig" "cent"; false when the number
// is no amount (more than two decimals, a date...).
bool ReadMoney(const WrittenNumber &number, std::string_view currency, std::string_view cent,
               NumberWords &out);

} // namespace vocanto
