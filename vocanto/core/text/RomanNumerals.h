// Roman numerals as written in capitals (VIII, XIX, MCMLXXXIV).
#pragma once

#include <cstdint>
#include <string_view>

namespace vocanto {

// The value of a Roman numeral in its usual form (IV, not IIII), 1 to 3999; 0 for letters that
// are none (IIX, VV, MIX is 1009 and so is one).
uint32_t RomanValue(std::string_view capitals);

} // namespace vocanto
