/*
 * Splits a segment into alternating runs of capitals and other characters, returned in text order.
 * The scan calls the local lambda once per run; it copies the segment, narrows the copy and moves
 * marks over through an index shared by the calls, so runs must be cut from left to right.
 */
#include "vocanto/speechd/Capitals.h"

#include "vocanto/core/text/Windows1252.h"

namespace vocanto::speechd {

std::vector<Segment> SignalCapitals(const Segment &segment, CapitalLetters mode) {
  if (mode == CapitalLetters::None)
    return {segment};
  std::vector<Segment> pieces;
  size_t nextMark = 0;
  const auto cut = [&](size_t from, size_t to, bool capitals) {
    if (capitals && mode == CapitalLetters::Spell) {
      Segment word = segment;
      word.text = "hoofdletter";
      word.characters = false;
      word.marks.clear();
      // The first piece alone keeps the segment's pause, or each cut would repeat it; here the
      // word takes it and its capitals get 0.
      word.pauseMs = pieces.empty() ? segment.pauseMs : 0;
      pieces.push_back(std::move(word));
    }
    Segment piece = segment;
    piece.text = segment.text.substr(from, to - from);
    piece.pauseMs = pieces.empty() ? segment.pauseMs : 0;
    if (capitals && mode == CapitalLetters::Icon)
      piece.pitch *= CapitalPitch;
    piece.marks.clear();
    // Offsets become relative to the piece: in "abCD" a mark at 2 is not below the first run's
    // end, so it lands at 0 in "CD".
    for (; nextMark < segment.marks.size() && segment.marks[nextMark].offset < to; ++nextMark)
      piece.marks.push_back({static_cast<uint32_t>(segment.marks[nextMark].offset - from),
                             segment.marks[nextMark].name});
    pieces.push_back(std::move(piece));
  };
  const std::string &text = segment.text;
  size_t start = 0;
  for (size_t i = 1; i <= text.size(); ++i) {
    const bool capital = IsUpper(static_cast<unsigned char>(text[start]));
    if (i == text.size() || IsUpper(static_cast<unsigned char>(text[i])) != capital) {
      cut(start, i, capital);
      start = i;
    }
  }
  // Empty text has no runs, so the segment goes back whole, marks included.
  if (pieces.empty()) {
    pieces.push_back(segment);
  } else {
    for (; nextMark < segment.marks.size(); ++nextMark) // marks at the very end
      pieces.back().marks.push_back(
          {static_cast<uint32_t>(pieces.back().text.size()), segment.marks[nextMark].name});
  }
  return pieces;
}

} // namespace vocanto::speechd
