#include "vocanto/core/text/FromUtf8.h"

#include "vocanto/core/text/Windows1252.h"

#include <algorithm>
#include <cstring>

namespace vocanto {

namespace {

// The code points of Windows-1252's 0x80..0x9F; 0 where the code page has no character.
constexpr uint16_t HighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// U+0100..U+017F, Latin Extended-A, one Windows-1252 byte each ('1' is IJ, '2' ij): the letter
// without its accent, or the accented letter the code page has (ő ö, ű ü, š, ž, œ).
constexpr char LatinExtendedA[] = "AaAaAa"
                                  "CcCcCcCc"
                                  "DdDd"
                                  "EeEeEeEeEe"
                                  "GgGgGgGg"
                                  "HhHh"
                                  "IiIiIiIiIi"
                                  "12"
                                  "JjKkk"
                                  "LlLlLlLlLl"
                                  "NnNnNnnNn"
                                  "OoOo\xD6\xF6\x8C\x9C"
                                  "RrRrRr"
                                  "SsSsSs\x8A\x9A"
                                  "TtTtTt"
                                  "UuUuUuUu\xDC\xFC"
                                  "Uu"
                                  "WwYy\x9F"
                                  "ZzZz\x8E\x9E"
                                  "s";
static_assert(sizeof LatinExtendedA == 128 + 1, "one byte per code point");

// Cyrillic а..я as Dutch writes them in Latin letters (у oe, ш sj, щ sjtsj); the hard and soft
// signs are not said.
const char *const Cyrillic[32] = {"a",  "b",  "v",   "g",  "d",     "e",  "zj", "z",
                                  "i",  "j",  "k",   "l",  "m",     "n",  "o",  "p",
                                  "r",  "s",  "t",   "oe", "f",     "ch", "ts", "tsj",
                                  "sj", "sjtsj", "", "y",  "",      "e",  "joe", "ja"};
// Cyrillic ѐ..џ (U+0450..U+045F): Serbian, Macedonian, Ukrainian, Belarusian letters.
const char *const CyrillicExtra[16] = {"e", "jo", "dj", "g", "je", "dz", "i",  "ji",
                                       "j", "lj", "nj", "tj", "k", "i",  "oe", "dzj"};

// Greek α..ω (U+03B1..U+03C9) in Latin letters, and each letter's Dutch name.
const char *const Greek[25] = {"a", "b", "g", "d",  "e", "z",  "e", "th", "i",
                               "k", "l", "m", "n",  "x", "o",  "p", "r",  "s",
                               "s", "t", "u", "f",  "ch", "ps", "o"};
const char *const GreekNames[25] = {
    "alfa", "b\xE8ta", "gamma", "delta", "epsilon", "z\xE8ta", "\xE8ta", "th\xE8ta", "jota",
    "kappa", "lambda", "mu", "nu", "xi", "omikron", "pi", "rho", "sigma", "sigma", "tau",
    "upsilon", "phi", "chi", "psi", "omega"};

// A combining accent on the letter before it: the letters it may sit on and the letters with it
// that Windows-1252 has, in the same order.
struct Combination {
  uint32_t mark;
  const char *bases;
  const char *combined;
};
constexpr Combination Combinations[] = {
    {0x0300, "aeiouAEIOU", "\xE0\xE8\xEC\xF2\xF9\xC0\xC8\xCC\xD2\xD9"},
    {0x0301, "aeiouyAEIOUY", "\xE1\xE9\xED\xF3\xFA\xFD\xC1\xC9\xCD\xD3\xDA\xDD"},
    {0x0302, "aeiouAEIOU", "\xE2\xEA\xEE\xF4\xFB\xC2\xCA\xCE\xD4\xDB"},
    {0x0303, "anoANO", "\xE3\xF1\xF5\xC3\xD1\xD5"},
    {0x0308, "aeiouyAEIOUY", "\xE4\xEB\xEF\xF6\xFC\xFF\xC4\xCB\xCF\xD6\xDC\x9F"},
    {0x030A, "aA", "\xE5\xC5"},
    {0x030C, "szSZ", "\x9A\x9E\x8A\x8E"},
    {0x0327, "cC", "\xE7\xC7"},
};

// The code point of the strict UTF-8 sequence at text[i] and its length; length 0 for an
// invalid sequence.
uint32_t DecodeAt(std::string_view text, size_t i, size_t &length) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t extra;
  uint32_t cp, min;
  length = 0;
  if (lead < 0x80) {
    length = 1;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  for (size_t k = 1; k <= extra; ++k) {
    if (i + k >= text.size() || (byte(i + k) & 0xC0) != 0x80)
      return 0;
    cp = cp << 6 | (byte(i + k) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  length = extra + 1;
  return cp;
}

bool IsLetterCodePoint(uint32_t cp) {
  return (cp < 0x80 && IsLetter(static_cast<unsigned char>(cp))) ||
         (cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7) || (cp >= 0x370 && cp <= 0x4FF);
}

// The Windows-1252 byte of a code point the code page has, or 0.
unsigned char CodePageByte(uint32_t cp) {
  if ((cp >= 0x01 && cp < 0x80) || (cp >= 0xA0 && cp <= 0xFF))
    return static_cast<unsigned char>(cp);
  for (int i = 0; i < 32; ++i)
    if (HighControls[i] == cp)
      return static_cast<unsigned char>(0x80 + i);
  return 0;
}

// Letters in lower case, with their first letter in capitals, or all in capitals (in a word
// written in capitals, ЩУКИН SJTSJOEKIN).
std::string Cased(const char *letters, bool upper, bool allCapitals) {
  std::string out(letters);
  for (size_t i = 0; i < out.size() && upper && (i == 0 || allCapitals); ++i)
    out[i] = static_cast<char>(out[i] - 'a' + 'A');
  return out;
}

bool IsCapitalCodePoint(uint32_t cp) {
  return (cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) ||
         (cp >= 0x391 && cp <= 0x3A9) || (cp >= 0x400 && cp <= 0x42F);
}

class Converter {
public:
  // With `origin`, each byte written gets the offset of the UTF-8 character it came from there.
  Converter(std::string_view utf8, std::vector<uint32_t> *origin) : utf8_(utf8), origin_(origin) {
    text_.reserve(utf8.size());
    if (origin_)
      origin_->reserve(utf8.size() + 1);
  }

  std::string Run() {
    size_t length;
    for (size_t i = 0; i < utf8_.size(); i += std::max<size_t>(length, 1)) {
      const uint32_t cp = DecodeAt(utf8_, i, length);
      from_ = static_cast<uint32_t>(i);
      if (length == 0)
        Put(static_cast<unsigned char>(utf8_[i])); // no UTF-8: a Windows-1252 byte
      else if (cp == 0)
        Put('\0');
      else
        Convert(cp, i + length);
    }
    if (origin_)
      origin_->push_back(static_cast<uint32_t>(utf8_.size()));
    return std::move(text_);
  }

private:
  void Put(unsigned char byte) {
    text_ += static_cast<char>(byte);
    if (origin_)
      origin_->push_back(from_);
  }
  void Put(const std::string &bytes) {
    for (char c : bytes)
      Put(static_cast<unsigned char>(c));
  }

  bool LetterAfter(size_t next) const {
    if (next >= utf8_.size())
      return false;
    size_t length;
    const uint32_t cp = DecodeAt(utf8_, next, length);
    return length > 0 && IsLetterCodePoint(cp);
  }
  bool CapitalAfter(size_t next) const {
    if (next >= utf8_.size())
      return false;
    size_t length;
    const uint32_t cp = DecodeAt(utf8_, next, length);
    return length > 0 && IsCapitalCodePoint(cp);
  }
  bool CapitalBefore() const {
    return !text_.empty() && IsUpper(static_cast<unsigned char>(text_.back()));
  }
  bool LetterBefore() const {
    return !text_.empty() && IsLetter(static_cast<unsigned char>(text_.back()));
  }

  void Convert(uint32_t cp, size_t next) {
    if (unsigned char byte = CodePageByte(cp); byte != 0 && byte != 0xAD) {
      Put(byte);
    } else if (cp >= 0x100 && cp <= 0x17F) {
      const char c = LatinExtendedA[cp - 0x100];
      Put(c == '1' ? "IJ" : c == '2' ? "ij" : std::string(1, c));
    } else if (cp >= 0x218 && cp <= 0x21B) { // Ș ș Ț ț
      Put(static_cast<unsigned char>("SsTt"[cp - 0x218]));
    } else if (cp >= 0x410 && cp <= 0x44F) {
      Put(Cased(Cyrillic[(cp - 0x410) % 32], cp < 0x430, CapitalBefore() || CapitalAfter(next)));
    } else if ((cp >= 0x400 && cp <= 0x40F) || (cp >= 0x450 && cp <= 0x45F)) {
      Put(Cased(CyrillicExtra[cp % 16], cp < 0x410, CapitalBefore() || CapitalAfter(next)));
    } else if (cp == 0x490 || cp == 0x491) { // Ґ ґ
      Put(cp == 0x490 ? 'G' : 'g');
    } else if (cp == 0x3BC && !LetterBefore() && next < utf8_.size() &&
               IsLetter(static_cast<unsigned char>(utf8_[next]))) {
      Put(0xB5); // μm, μs: the prefix micro, as the micro sign
    } else if ((cp >= 0x391 && cp <= 0x3A9 && cp != 0x3A2) || (cp >= 0x3B1 && cp <= 0x3C9)) {
      const bool upper = cp <= 0x3A9;
      const size_t letter = cp - (upper ? 0x391 : 0x3B1);
      if (LetterBefore() || LetterAfter(next))
        Put(Cased(Greek[letter], upper, CapitalBefore() || CapitalAfter(next))); // in a word
      else
        Put(std::string(GreekNames[letter])); // alone (π, α-deeltjes): its name
    } else if (cp >= 0x3AC && cp <= 0x3CE) {  // Greek letters with an accent
      const char *bases = "aeeiu" /* 3AC-3B0 */;
      const char *more = "iuouo" /* 3CA-3CE */;
      if (cp <= 0x3B0)
        Put(static_cast<unsigned char>(bases[cp - 0x3AC]));
      else if (cp >= 0x3CA)
        Put(static_cast<unsigned char>(more[cp - 0x3CA]));
      else
        Put(' ');
    } else if (cp >= 0x300 && cp <= 0x36F) {
      Combine(cp);
    } else if (cp == 0x2010 || cp == 0x2011 || cp == 0x2212) { // hyphens, the minus sign
      Put('-');
    } else if (cp == 0x2012) {
      Put(0x96);
    } else if (cp == 0x2015) {
      Put(0x97);
    } else if (cp == 0x2032) {
      Put('\'');
    } else if (cp == 0x2033) {
      Put('"');
    } else if (cp == 0x2044 || cp == 0x2215) { // fraction and division slashes
      Put('/');
    } else if (cp == 0x202F) {
      Put(0xA0);
    } else if (cp == 0xAD || cp == 0x200B || cp == 0x200C || cp == 0x200D || cp == 0x2060 ||
               cp == 0xFEFF) {
      // soft hyphen, zero-width characters, byte order mark: nothing to say, nothing to split
    } else {
      Put(' '); // spaces of other widths, other scripts, symbols: a break, never a sign said
    }
  }

  // A combining accent makes the letter before it the accented letter when the code page has
  // it; on any other letter it goes unsaid.
  void Combine(uint32_t mark) {
    if (!LetterBefore())
      return;
    for (const Combination &combination : Combinations) {
      if (combination.mark != mark)
        continue;
      const char *base = std::strchr(combination.bases, text_.back());
      if (base)
        text_.back() = combination.combined[base - combination.bases];
      return;
    }
  }

  std::string_view utf8_;
  std::vector<uint32_t> *origin_;
  std::string text_;
  uint32_t from_ = 0; // the offset of the character being converted
};

} // namespace

Stretch Windows1252Text::ToOriginal(Stretch stretch) const {
  const size_t size = text.size();
  const size_t first = std::min<size_t>(stretch.position, size);
  const size_t end = std::min<size_t>(first + stretch.length, size);
  const uint32_t start = origin[first];
  if (end == first)
    return {start, 0};
  // The last character may have given several bytes (щ sjtsj): its end is where the next
  // character's bytes begin.
  const uint32_t lastCharacter = origin[end - 1];
  size_t next = end;
  while (next < size && origin[next] == lastCharacter)
    ++next;
  return {start, origin[next] - start};
}

bool IsMultiByteUtf8(std::string_view text) {
  bool multiByte = false;
  size_t length;
  for (size_t i = 0; i < text.size(); i += length) {
    DecodeAt(text, i, length);
    if (length == 0)
      return false;
    multiByte = multiByte || length > 1;
  }
  return multiByte;
}

Windows1252Text FromUtf8(std::string_view utf8) {
  Windows1252Text converted;
  converted.text = Converter(utf8, &converted.origin).Run();
  return converted;
}

void ToWindows1252(std::string &text) {
  // Without the offsets back to the UTF-8: four bytes for each byte of text, and a host that
  // converts its whole text in place has no use for them.
  if (IsMultiByteUtf8(text))
    text = Converter(text, nullptr).Run();
}

} // namespace vocanto
