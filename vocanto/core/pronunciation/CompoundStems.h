// The stems the compound splitter knows: frequent Dutch words that make compounds.
#pragma once

#include <cstddef>
#include <string_view>

namespace vocanto {

extern const std::string_view CompoundStems[];
extern const size_t CompoundStemCount;

} // namespace vocanto
