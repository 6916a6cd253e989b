// A fixed list of words, sorted once, for the text analysis' many "is it one of these" questions
// (function words, cue words, acronyms, clusters): a binary search, as every word asks.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace vocanto {

using SortedWords = std::vector<std::string_view>;

inline SortedWords Sorted(std::initializer_list<std::string_view> words) {
  SortedWords list(words);
  std::sort(list.begin(), list.end());
  return list;
}

inline bool InList(const SortedWords &list, std::string_view word) {
  return std::binary_search(list.begin(), list.end(), word);
}

} // namespace vocanto
