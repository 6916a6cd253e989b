// Whether a spelling is one of a short fixed list (particles, endings, onsets): the lists are
// small enough that a straight search is the simplest and fast enough. And whether it ends in
// an ending.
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

// Compared from the back: most tries fail on the last letter, with no call to memcmp.
constexpr bool EndsWith(std::string_view s, std::string_view end) {
  if (s.size() < end.size())
    return false;
  for (size_t k = 1; k <= end.size(); ++k)
    if (s[s.size() - k] != end[end.size() - k])
      return false;
  return true;
}

// ... with at least one letter before it: a stem's end, not the whole stem.
constexpr bool EndsWithAfter(std::string_view s, std::string_view end) {
  return s.size() > end.size() && EndsWith(s, end);
}

} // namespace vocanto
