/*
 * Turns preferences and lexicon entries into checksummed text and back. Both serializers build
 * plain lines and hand them to Frame; both parsers get those lines from Unframe, which refuses the
 * whole input on a mismatch, and then check each entry. Results are collected in a local object
 * and assigned last, so a refused input leaves the caller's data as it was. The parsed lines are
 * views into the input bytes, which must outlive them.
 */
#include "vocanto/core/UserData.h"

#include <array>
#include <cstdio>
#include <optional>

namespace vocanto {
namespace {

// Unframe compares the first line with these texts in full, so changing one makes files already
// written under it unreadable.
const char PreferencesKind[] = "Vocanto preferences 1";
const char LexiconKind[] = "Vocanto user lexicon 1";
const char LineEnd[] = "\r\n";

bool HasControlBytes(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20)
      return true;
  return false;
}

// kind, the lines, and the closing line "end <count> <crc32 of all before it>".
std::string Frame(std::string_view kind, const std::vector<std::string> &lines) {
  std::string bytes(kind);
  bytes += LineEnd;
  for (const std::string &line : lines)
    bytes += line + LineEnd;
  char closing[40];
  // The longest result fits: 4 characters for "end ", 20 digits, a space, 8 hex digits and the
  // terminator make 34 bytes.
  std::snprintf(closing, sizeof closing, "end %zu %08x", lines.size(),
                static_cast<unsigned>(Crc32(bytes)));
  return bytes + closing + LineEnd;
}

// Accepts an optional minus and 1 to 9 digits; a plus sign, a space or a lone minus gives nothing.
std::optional<int32_t> ParseNumber(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative)
    text.remove_prefix(1);
  // Nine digits reach at most 999999999, so value cannot overflow int32_t.
  if (text.empty() || text.size() > 9)
    return std::nullopt;
  int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9')
      return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

// The entry lines of an intact file of that kind; nothing when it is damaged.
std::optional<std::vector<std::string_view>> Unframe(std::string_view bytes,
                                                     std::string_view kind) {
  const std::string_view end(LineEnd);
  if (bytes.size() < end.size() || bytes.substr(bytes.size() - end.size()) != end)
    return std::nullopt;
  const std::string_view withoutLast = bytes.substr(0, bytes.size() - end.size());
  const size_t lastStart = withoutLast.rfind(end);
  if (lastStart == std::string_view::npos)
    return std::nullopt;
  // The body keeps its last line end, because Frame computes the checksum after adding it.
  const std::string_view body = bytes.substr(0, lastStart + end.size());
  const std::string_view closing = withoutLast.substr(lastStart + end.size());

  std::vector<std::string_view> lines;
  // The body ends in a line end, so find succeeds in every round. An empty line gives an empty
  // view and still counts as an entry.
  for (size_t at = 0; at < body.size();) {
    const size_t next = body.find(end, at);
    lines.push_back(body.substr(at, next - at));
    at = next + end.size();
  }
  if (lines.empty() || lines.front() != kind)
    return std::nullopt;
  // Frame's count leaves out the kind line, so it must go before lines.size() is compared.
  lines.erase(lines.begin());
  // A CR or LF that is not part of a CR LF pair is refused here, even if the checksum matches.
  for (std::string_view line : lines)
    if (line.find_first_of("\r\n") != std::string_view::npos)
      return std::nullopt;

  char expected[40];
  std::snprintf(expected, sizeof expected, "end %zu %08x", lines.size(),
                static_cast<unsigned>(Crc32(body)));
  if (closing != expected)
    return std::nullopt;
  return lines;
}

// The range check comes before the cast, so a number above last never becomes a Mode.
template <typename Mode> std::optional<Mode> ParseMode(std::string_view text, int32_t last) {
  const std::optional<int32_t> value = ParseNumber(text);
  if (!value || *value < 0 || *value > last)
    return std::nullopt;
  return static_cast<Mode>(*value);
}

std::optional<int32_t> ParseInRange(std::string_view text, int32_t low, int32_t high) {
  const std::optional<int32_t> value = ParseNumber(text);
  if (!value || *value < low || *value > high)
    return std::nullopt;
  return value;
}

} // namespace

bool Preferences::operator==(const Preferences &other) const {
  return voiceName == other.voiceName && tempo == other.tempo && volume == other.volume &&
         balance == other.balance && reading.reading == other.reading.reading &&
         reading.spellOut == other.reading.spellOut &&
         reading.punctuation == other.reading.punctuation;
}

bool StorableVoiceName(std::string_view name) {
  return name.size() <= MaxVoiceNameLength && !HasControlBytes(name);
}

bool StorableWord(std::string_view word) {
  return !word.empty() && word.size() <= 100 && !HasControlBytes(word);
}

uint32_t Crc32(std::string_view bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      // Runs the eight bit steps for one byte value ahead of time, so the loop over the input
      // needs one lookup per byte.
      for (int k = 0; k < 8; ++k)
        c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (char c : bytes)
    crc = table[(crc ^ static_cast<unsigned char>(c)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// The voice name must pass StorableVoiceName; otherwise ParsePreferences refuses the result.
std::string SerializePreferences(const Preferences &p) {
  return Frame(PreferencesKind,
               {"voice=" + p.voiceName, "tempo=" + std::to_string(p.tempo),
                "volume=" + std::to_string(p.volume), "balance=" + std::to_string(p.balance),
                "reading=" + std::to_string(static_cast<int>(p.reading.reading)),
                "spellout=" + std::to_string(static_cast<int>(p.reading.spellOut)),
                "punctuation=" + std::to_string(static_cast<int>(p.reading.punctuation))});
}

bool ParsePreferences(std::string_view bytes, Preferences &preferences) {
  const auto lines = Unframe(bytes, PreferencesKind);
  if (!lines)
    return false;
  // Every setting exactly once, and nothing else.
  static const std::array<std::string_view, 7> keys = {
      "voice", "tempo", "volume", "balance", "reading", "spellout", "punctuation"};
  std::map<std::string_view, std::string_view> values;
  for (std::string_view line : *lines) {
    // Splits at the first =, so a voice name may hold one itself: voice=a=b gives a=b. emplace
    // fails on a repeated key.
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos ||
        !values.emplace(line.substr(0, equals), line.substr(equals + 1)).second)
      return false;
  }
  // Seven distinct keys that include all seven expected ones leave no room for an unknown one.
  if (values.size() != keys.size())
    return false;
  for (std::string_view key : keys)
    if (!values.count(key))
      return false;
  auto value = [&](std::string_view key) { return values.at(key); };

  Preferences read;
  read.voiceName = std::string(value("voice"));
  const auto tempo = ParseInRange(value("tempo"), MinTempoPercent, MaxTempoPercent);
  const auto volume = ParseInRange(value("volume"), MinVolumePercent, MaxVolumePercent);
  const auto balance = ParseInRange(value("balance"), MinBalancePercent, MaxBalancePercent);
  // 2 is the highest mode number accepted here and in the next two lines; a higher one makes the
  // file unreadable until the limit is raised.
  const auto reading = ParseMode<ReadingMode>(value("reading"), 2);
  const auto spellOut = ParseMode<SpellOutMode>(value("spellout"), 2);
  const auto punctuation = ParseMode<PunctuationMode>(value("punctuation"), 2);
  if (!StorableVoiceName(read.voiceName) || !tempo || !volume || !balance || !reading ||
      !spellOut || !punctuation)
    return false;
  read.tempo = *tempo;
  read.volume = *volume;
  read.balance = *balance;
  read.reading = {*reading, *spellOut, *punctuation};
  preferences = read;
  return true;
}

// The map's sorted order makes equal entries give equal bytes. An empty lexicon gives only the
// kind and closing lines, which ParseLexicon accepts.
std::string SerializeLexicon(const LexiconEntries &entries) {
  std::vector<std::string> lines;
  lines.reserve(entries.size());
  for (const auto &[word, transcription] : entries)
    lines.push_back(word + "\t" + transcription);
  return Frame(LexiconKind, lines);
}

bool ParseLexicon(std::string_view bytes, LexiconEntries &entries) {
  const auto lines = Unframe(bytes, LexiconKind);
  if (!lines)
    return false;
  LexiconEntries read;
  for (std::string_view line : *lines) {
    // The first tab ends the word; a second one falls in the transcription, where HasControlBytes
    // refuses it. A repeated word fails in emplace.
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
      return false;
    const std::string_view word = line.substr(0, tab);
    const std::string_view transcription = line.substr(tab + 1);
    if (!StorableWord(word) || transcription.empty() || HasControlBytes(transcription) ||
        !read.emplace(word, transcription).second)
      return false;
  }
  entries = std::move(read);
  return true;
}

} // namespace vocanto
