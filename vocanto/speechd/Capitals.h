// Capital letters made heard where text is spoken letter by letter: a higher pitch, or the
// word "hoofdletter" before them.
#pragma once

#include "vocanto/speechd/Settings.h"
#include "vocanto/speechd/Ssml.h"

#include <vector>

namespace vocanto::speechd {

constexpr float CapitalPitch = 1.3f; // a capital's pitch against its neighbours'

// The segment (spoken letter by letter) cut at its runs of capitals, which get a higher pitch
// or are preceded by the word "hoofdletter"; its marks go with the pieces they fall in.
std::vector<Segment> SignalCapitals(const Segment &segment, CapitalLetters mode);

} // namespace vocanto::speechd
