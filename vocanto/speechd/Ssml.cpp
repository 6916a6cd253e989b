/*
 * Reads SSML into a flat list of segments, each with its text, style, marks and the pause before
 * it. ReadSsml first converts the document to Windows-1252, then ReadMarkup walks through it once:
 * text goes to Segments, and tags change the style, add a pause or set a mark. A stack of open
 * elements remembers the style from before each, so that an end tag can restore it. Any malformed
 * tag or entity gives up the markup as a whole, and the document is then spoken as plain text.
 */
#include "vocanto/speechd/Ssml.h"

#include "vocanto/core/text/FromUtf8.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace vocanto::speechd {

namespace {

struct Style {
  float rate = 1.0f, pitch = 1.0f, volume = 1.0f;
  bool characters = false;
  // Exact comparison of floats is right here: an end tag restores a saved copy, not a recalculated
  // value.
  bool operator==(const Style &o) const {
    return rate == o.rate && pitch == o.pitch && volume == o.volume && characters == o.characters;
  }
};

struct Tag {
  std::string name; // without a namespace prefix
  bool closing = false, selfClosing = false;
  std::vector<std::pair<std::string, std::string>> attributes;

  // The first attribute of that name counts. A missing one looks the same as an empty one, and the
  // view is valid only as long as the tag is.
  std::string_view Attribute(std::string_view key) const {
    for (const auto &[k, v] : attributes)
      if (k == key)
        return v;
    return {};
  }
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// The colon belongs to a name so that ReadTag can read a prefixed name whole and then cut off the
// prefix.
bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' ||
         c == '.';
}

// Each byte after the first carries six bits. U+00E9 takes two: 0xC0 | 3 is C3 and 0x80 | 0x29 is
// A9. Entity has already ruled out surrogates and values above 0x10FFFF.
std::string Utf8(uint32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | cp >> 6);
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | cp >> 12);
    s += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | cp >> 18);
    s += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
    s += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

// The text of the entity at text[0] == '&' and its length; nothing when it is none we know.
std::optional<std::pair<std::string, size_t>> Entity(std::string_view text) {
  const size_t semicolon = text.find(';');
  // The longest form accepted is far shorter than this, so a semicolon further on belongs to the
  // sentence and not to this '&'.
  if (semicolon == std::string_view::npos || semicolon > 12)
    return std::nullopt;
  const std::string_view name = text.substr(1, semicolon - 1);
  static constexpr std::pair<std::string_view, char> Named[] = {
      {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
  for (const auto &[n, c] : Named)
    if (name == n)
      return std::pair(std::string(1, c), semicolon + 1);
  if (name.size() < 2 || name[0] != '#')
    return std::nullopt;
  const bool hex = name[1] == 'x' || name[1] == 'X';
  const std::string digits(name.substr(hex ? 2 : 1));
  // Seven digits hold the highest code point in decimal (1114111) and keep strtoul far from
  // overflow.
  if (digits.empty() || digits.size() > 7)
    return std::nullopt;
  char *end = nullptr;
  const unsigned long cp = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
  // Refuses trailing characters, as in "&#12a;", and numbers that are no character: zero,
  // surrogates and anything past the end of Unicode.
  if (*end != '\0' || cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return std::nullopt;
  std::string character = Utf8(static_cast<uint32_t>(cp));
  // The text around the entity was converted before parsing, so its character has to be brought to
  // the same encoding.
  ToWindows1252(character);
  return std::pair(character, semicolon + 1);
}

// Character data with its entities replaced; nothing when an '&' starts no entity.
std::optional<std::string> Unescaped(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (text[i] != '&') {
      out += text[i++];
      continue;
    }
    // What an entity yields is not read again: "&amp;lt;" becomes "&lt;" and not "<". A bare '&',
    // as in "R & D", fails and with it the whole markup.
    const auto entity = Entity(text.substr(i));
    if (!entity)
      return std::nullopt;
    out += entity->first;
    i += entity->second;
  }
  return out;
}

// Reads the tag at doc[pos] == '<' up to its '>'. Returns the position after it, or nothing
// for a tag that is not well formed.
std::optional<size_t> ReadTag(std::string_view doc, size_t pos, Tag &tag) {
  size_t i = pos + 1;
  tag = Tag{};
  if (i < doc.size() && doc[i] == '/') {
    tag.closing = true;
    ++i;
  }
  const size_t nameStart = i;
  while (i < doc.size() && IsNameChar(doc[i]))
    ++i;
  if (i == nameStart)
    return std::nullopt;
  std::string_view name = doc.substr(nameStart, i - nameStart);
  // "ssml:break" is treated as "break". Attribute names keep their prefix.
  if (const size_t colon = name.rfind(':'); colon != std::string_view::npos)
    name.remove_prefix(colon + 1);
  tag.name = std::string(name);
  for (;;) {
    while (i < doc.size() && IsSpace(doc[i]))
      ++i;
    if (i >= doc.size())
      return std::nullopt;
    if (doc[i] == '>')
      return i + 1;
    if (doc[i] == '/' && !tag.closing && i + 1 < doc.size() && doc[i + 1] == '>') {
      tag.selfClosing = true;
      return i + 2;
    }
    // An end tag may have spaces after its name but no attributes.
    if (tag.closing)
      return std::nullopt;
    const size_t keyStart = i;
    while (i < doc.size() && IsNameChar(doc[i]))
      ++i;
    if (i == keyStart)
      return std::nullopt;
    const std::string key(doc.substr(keyStart, i - keyStart));
    while (i < doc.size() && IsSpace(doc[i]))
      ++i;
    if (i >= doc.size() || doc[i] != '=')
      return std::nullopt;
    ++i;
    while (i < doc.size() && IsSpace(doc[i]))
      ++i;
    if (i >= doc.size() || (doc[i] != '"' && doc[i] != '\''))
      return std::nullopt;
    const char quote = doc[i++];
    // The search is for the same quote that opened the value, so the other kind of quote and a '>'
    // may stand inside it.
    const size_t close = doc.find(quote, i);
    if (close == std::string_view::npos)
      return std::nullopt;
    const auto value = Unescaped(doc.substr(i, close - i));
    if (!value)
      return std::nullopt;
    tag.attributes.emplace_back(key, *value);
    i = close + 1;
  }
}

// A number at the start of text, and what follows it.
std::optional<std::pair<float, std::string_view>> Number(std::string_view text) {
  const std::string s(text);
  char *end = nullptr;
  // "+50%" gives 50 and leaves "%". strtof also reads words such as "inf" and "nan", which the
  // finite check turns away; an empty text moves `end` nowhere and gives nothing.
  const float value = std::strtof(s.c_str(), &end);
  if (end == s.c_str() || !std::isfinite(value))
    return std::nullopt;
  // The rest is cut from `text` and not from the local copy, which is gone after the return.
  return std::pair(value, text.substr(static_cast<size_t>(end - s.c_str())));
}

struct Level {
  std::string_view name;
  float factor;
};

std::optional<float> Named(std::string_view value, std::initializer_list<Level> levels) {
  for (const Level &l : levels)
    if (value == l.name)
      return l.factor;
  return std::nullopt;
}

// A prosody value as a factor: a level name, a percentage (150%, +50%, -20%), semitones
// (+2st), decibels (-6dB) or a plain multiplier; `levels` gives the names.
std::optional<float> Factor(std::string_view value, std::initializer_list<Level> levels) {
  if (const auto named = Named(value, levels))
    return named;
  const auto number = Number(value);
  if (!number)
    return std::nullopt;
  const auto [n, unit] = *number;
  // The sign tells a change from an absolute value: "+50%" and "150%" are both 1.5, "50%" is 0.5.
  // There is a first character to look at, because Number found something.
  const bool relative = value[0] == '+' || value[0] == '-';
  if (unit == "%")
    return relative ? 1.0f + n / 100.0f : n / 100.0f;
  // Twelve semitones are an octave, so "+2st" is about 1.12.
  if (unit == "st")
    return std::pow(2.0f, n / 12.0f);
  // Decibels of amplitude: "-6dB" is about 0.5.
  if (unit == "dB")
    return std::pow(10.0f, n / 20.0f);
  // A signed number without a unit is refused, as it does not say what it is a change of.
  if (unit.empty() && !relative)
    return n;
  return std::nullopt; // Hz and the like: the voice's own pitch stays
}

uint32_t BreakMs(const Tag &tag) {
  const std::string_view time = tag.Attribute("time");
  // "1.5s" gives 1500 and "20s" is cut to 10000. A negative time, or one without "s" or "ms", is
  // passed over in favour of the strength.
  if (const auto number = Number(time); number && number->first >= 0) {
    const float ms = number->second == "s" ? number->first * 1000 : number->first;
    if (number->second == "s" || number->second == "ms")
      return static_cast<uint32_t>(std::min(ms, 10000.0f));
  }
  const auto strength = Named(tag.Attribute("strength"), {{"none", 0},
                                                          {"x-weak", 100},
                                                          {"weak", 200},
                                                          {"medium", 400},
                                                          {"strong", 700},
                                                          {"x-strong", 1000}});
  // A plain break, with neither a usable time nor a known strength, lasts as long as a medium one.
  return static_cast<uint32_t>(strength.value_or(400));
}

// Gathers text into segments: a new one where the style changes, at a break and at the
// edges of paragraphs and sentences.
class Segments {
public:
  void Text(std::string_view text) {
    const bool blank = std::all_of(text.begin(), text.end(), [](char c) { return IsSpace(c); });
    // Line breaks and indents between elements would otherwise open segments of their own. Within
    // a running segment the space is kept, as it separates words on either side of a mark.
    if (blank && (cut_ || segments_.empty()))
      return; // space between elements
    Current().text.append(text);
  }
  void SetStyle(const Style &style) {
    // An element that changes nothing, such as a rate of "medium", must not break the sentence in
    // two.
    if (style == style_)
      return;
    style_ = style;
    cut_ = true;
  }
  const Style &CurrentStyle() const { return style_; }
  void Cut() { cut_ = true; }
  void Pause(uint32_t ms) {
    cut_ = true;
    // Adds up, so two breaks of 400 ms in a row become one pause of 800 before the next segment.
    pauseMs_ += ms;
  }
  void AddMark(std::string name) {
    // Current comes first: after a break it opens the new segment that carries the pause, so the
    // mark is reached after the silence. The offset is the length of the text so far, which keeps
    // the marks of a segment in order.
    Segment &s = Current();
    s.marks.push_back({static_cast<uint32_t>(s.text.size()), std::move(name)});
  }
  // Moves the segments out, so it is to be called once, at the end. Blank segments stay only when
  // they carry a mark or a pause.
  std::vector<Segment> Take() {
    std::vector<Segment> kept;
    for (Segment &s : segments_) {
      const bool blank =
          std::all_of(s.text.begin(), s.text.end(), [](char c) { return IsSpace(c); });
      if (!blank || !s.marks.empty() || s.pauseMs > 0)
        kept.push_back(std::move(s));
    }
    if (pauseMs_ > 0) { // a break at the very end
      Segment s;
      s.pauseMs = pauseMs_;
      kept.push_back(std::move(s));
    }
    return kept;
  }

private:
  // The segment that text and marks go to now. After a cut it takes on the current style and the
  // pause saved up. The reference holds only until the next call, since the vector may grow.
  Segment &Current() {
    if (cut_ || segments_.empty()) {
      const bool reuse =
          !segments_.empty() && segments_.back().text.empty() && segments_.back().marks.empty();
      if (!reuse)
        segments_.emplace_back();
      Segment &s = segments_.back();
      s.rate = style_.rate;
      s.pitch = style_.pitch;
      s.volume = style_.volume;
      s.characters = style_.characters;
      s.pauseMs += pauseMs_;
      pauseMs_ = 0;
      cut_ = false;
    }
    return segments_.back();
  }

  std::vector<Segment> segments_;
  Style style_;
  bool cut_ = false;
  uint32_t pauseMs_ = 0;
};

// Starts from the style of the enclosing element and multiplies, so "slow" within "slow" is 0.75 *
// 0.75, about 0.56. The clamps keep nested prosody within range, and a value Factor cannot read
// leaves its part of the style as it was.
Style Opened(const Tag &tag, Style style) {
  if (tag.name == "prosody") {
    if (const auto f = Factor(tag.Attribute("rate"), {{"x-slow", 0.5f},
                                                      {"slow", 0.75f},
                                                      {"medium", 1.0f},
                                                      {"fast", 1.5f},
                                                      {"x-fast", 2.0f},
                                                      {"default", 1.0f}}))
      style.rate = std::clamp(style.rate * *f, 0.25f, 4.0f);
    if (const auto f = Factor(tag.Attribute("pitch"), {{"x-low", 0.7f},
                                                       {"low", 0.85f},
                                                       {"medium", 1.0f},
                                                       {"high", 1.15f},
                                                       {"x-high", 1.3f},
                                                       {"default", 1.0f}}))
      style.pitch = std::clamp(style.pitch * *f, 0.5f, 2.0f);
    // Full volume is the ceiling, which is why "loud" and "x-loud" are the same and "+50%" at full
    // volume changes nothing.
    if (const auto f = Factor(tag.Attribute("volume"), {{"silent", 0.0f},
                                                        {"x-soft", 0.25f},
                                                        {"soft", 0.5f},
                                                        {"medium", 0.75f},
                                                        {"loud", 1.0f},
                                                        {"x-loud", 1.0f},
                                                        {"default", 1.0f}}))
      style.volume = std::clamp(style.volume * *f, 0.0f, 1.0f);
  } else if (tag.name == "emphasis") {
    const std::string_view level = tag.Attribute("level");
    if (level == "strong") {
      style.rate *= 0.8f, style.pitch *= 1.12f;
    } else if (level == "reduced") {
      style.rate *= 1.1f, style.pitch *= 0.95f, style.volume *= 0.8f;
    } else if (level != "none") { // moderate, the default
      // Also taken for a level that is not known.
      style.rate *= 0.9f, style.pitch *= 1.06f;
    }
  } else if (tag.name == "say-as") {
    const std::string_view as = tag.Attribute("interpret-as");
    // Elements inside cannot switch this off; it ends when the style from before the say-as is
    // restored.
    if (as == "characters" || as == "spell-out" || as == "letters")
      style.characters = true;
  }
  return style;
}

std::optional<std::vector<Segment>> ReadMarkup(std::string_view doc) {
  struct Open {
    std::string name;
    Style before;
  };
  std::vector<Open> open;
  Segments segments;
  size_t i = 0;
  while (i < doc.size()) {
    const size_t lt = doc.find('<', i);
    const auto text = Unescaped(doc.substr(i, lt == std::string_view::npos ? doc.npos : lt - i));
    if (!text)
      return std::nullopt;
    segments.Text(*text);
    if (lt == std::string_view::npos)
      break;
    const std::string_view rest = doc.substr(lt);
    // Comments, processing instructions and declarations say nothing; CDATA is text as is.
    struct Skipped {
      std::string_view open, close;
    };
    bool skipped = false;
    // The order matters: "<!" also fits the start of a comment and of CDATA, and would end them at
    // their first '>', so it comes last.
    for (const Skipped s : {Skipped{"<!--", "-->"}, Skipped{"<?", "?>"},
                            Skipped{"<![CDATA[", "]]>"}, Skipped{"<!", ">"}}) {
      if (rest.substr(0, s.open.size()) != s.open)
        continue;
      // The search begins after the opening, so that its own characters cannot be taken for the
      // end.
      const size_t end = rest.find(s.close, s.open.size());
      if (end == std::string_view::npos)
        return std::nullopt;
      if (s.open == "<![CDATA[") {
        std::string cdata(rest.substr(s.open.size(), end - s.open.size()));
        segments.Text(cdata);
      }
      i = lt + end + s.close.size();
      skipped = true;
      break;
    }
    if (skipped)
      continue;
    Tag tag;
    const auto after = ReadTag(doc, lt, tag);
    if (!after)
      return std::nullopt;
    i = *after;
    const bool edge =
        tag.name == "p" || tag.name == "s" || tag.name == "paragraph" || tag.name == "sentence";
    if (tag.closing) {
      // Searched from the innermost element outwards. An end tag also closes whatever was left
      // open inside: in <p><prosody rate="slow">...</p> the style returns to what it was before
      // the paragraph.
      const auto match = std::find_if(open.rbegin(), open.rend(),
                                      [&](const Open &o) { return o.name == tag.name; });
      if (match == open.rend())
        continue; // a stray end tag
      segments.SetStyle(match->before);
      // A reverse iterator's base lies one past its element, hence the step first; the matched
      // element goes too. The style has to be restored before this, as `match` points into `open`.
      open.erase(std::next(match).base(), open.end());
      if (edge)
        segments.Cut();
      continue;
    }
    if (tag.name == "mark") {
      segments.AddMark(std::string(tag.Attribute("name")));
    } else if (tag.name == "break") {
      segments.Pause(BreakMs(tag));
    } else if (edge) {
      segments.Cut();
    }
    // A self-closing element has no content to style, and breaks and marks are not kept open, so a
    // later </mark> is just a stray end tag. Unknown elements are kept with the style unchanged,
    // and their text is spoken.
    if (!tag.selfClosing && tag.name != "break" && tag.name != "mark") {
      // The style is saved before it is changed, or the end tag would restore the wrong one.
      open.push_back({tag.name, segments.CurrentStyle()});
      segments.SetStyle(Opened(tag, segments.CurrentStyle()));
    }
  }
  return segments.Take();
}

} // namespace

std::vector<Segment> ReadSsml(std::string_view document) {
  std::string text(document);
  ToWindows1252(text); // markup is ASCII: unchanged by this
  // Well-formed markup with nothing to say gives an empty list, which is a result and does not
  // lead to the plain reading below.
  if (auto segments = ReadMarkup(text))
    return std::move(*segments);
  // Not markup after all: the text as it came.
  std::vector<Segment> plain(1);
  // ReadMarkup only looked at the text, so it is still whole and can be moved.
  plain[0].text = std::move(text);
  // Nothing but white space, or an empty document, gives no segments at all.
  if (std::all_of(plain[0].text.begin(), plain[0].text.end(), IsSpace))
    plain.clear();
  return plain;
}

} // namespace vocanto::speechd
