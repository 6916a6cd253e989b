// The words said for what is written short: abbreviations (bijv., d.w.z., dhr.) and units after
// a number (km, m, u).
#pragma once

#include "vocanto/core/Options.h"

#include <cstddef>
#include <string_view>

namespace vocanto {

enum class AbbreviationKind : uint8_t {
  Plain,     // read anywhere; a final dot may end the sentence
  Leading,   // stands before what it goes with (dhr., bijv., nr.): its dot never ends a sentence
  Unit,      // a unit read anywhere (km, kg)
  NumberUnit // a unit read only after a number (m, g, l, u, min)
};

struct Abbreviation {
  std::string_view written; // as written, with its dots; dotted ones match in any case
  std::string_view spoken;  // the words said, separated by spaces
  AbbreviationKind kind;
  std::string_view spokenAfterOne = {}; // after the number 1, when it differs ("minuut")
  bool smallLettersOnly = false;        // a dotted one that in capitals is another (B.V.)
};

// The longest abbreviation written at the start of `text`, or null. Units after a number are
// looked for only when `afterNumber`. A match that does not end in a dot must not run on into
// a letter or digit ("m" does not match "meter").
const Abbreviation *MatchAbbreviation(std::string_view text, bool afterNumber);

} // namespace vocanto
