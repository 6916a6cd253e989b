// Whether a spelling is one of a short fixed list (particles, endings, onsets): the lists are
// small enough that a straight search is the simplest and fast enough.
#pragma once

#include <cstddef>
#include <string_view>

namespace vocanto {

template <size_t N>
constexpr bool IsOneOf(std::string_view spelling, const std::string_view (&list)[N]) {
  for (std::string_view entry : list)
    if (entry == spelling)
      return true;
  return false;
}

} // namespace vocanto
