/*
 * Turns configuration text into an EngineConfig and answers lookups on the result.
 * ParseEngineConfig cuts the text into lines and drops blank ones and comments; ParseLine then
 * chooses by the first word what to do with the rest. The parsing helpers work on views into the
 * caller's text, and names are copied only when stored. A number that does not parse leaves its
 * setting as it was. Repeated scalar directives replace the earlier value, while refusals, delays
 * and close requests accumulate.
 */
#include "EngineConfig.h"

#include <cstdlib>

namespace testengine {
namespace {

constexpr std::string_view kBlanks = " \t";

struct Split {
  std::string_view head;
  std::string_view rest; // after the one blank that ends the head
};

// Exactly one blank is used up, so "a  b" with two blanks gives the head "a" and the rest " b". A
// name in the rest keeps its inner and trailing blanks.
Split SplitFirst(std::string_view text) {
  size_t end = text.find_first_of(kBlanks);
  if (end == std::string_view::npos)
    return {text, {}};
  return {text.substr(0, end), text.substr(end + 1)};
}

// Whole-token integers, decimal or 0x-hex, optionally negative. Anything from -2^31 to 2^32 - 1
// is accepted and kept as its low 32 bits, so `count -1` and `count 4294967295` say the same.
std::optional<uint32_t> ParseWord(std::string_view token) {
  if (token.empty())
    return std::nullopt;
  std::string digits(token);
  char *end = nullptr;
  // strtoll needs a terminated string, hence the copy. On overflow it returns its own limit, which
  // the range check refuses; a token without digits leaves end at its start, which is not the NUL.
  long long value = std::strtoll(digits.c_str(), &end, 0);
  if (*end != '\0' || value < -2147483648LL || value > 4294967295LL)
    return std::nullopt;
  return static_cast<uint32_t>(value);
}

std::optional<std::string> OptionalName(std::string_view rest) {
  if (rest.empty())
    return std::nullopt;
  return std::string(rest);
}

// "400:3:5" becomes size 400, start 3, length 5. A further colon ends up in the length token and
// makes it invalid.
std::optional<BlockPlan> ParseBlock(std::string_view token) {
  size_t first = token.find(':');
  size_t second = first == std::string_view::npos ? first : token.find(':', first + 1);
  if (second == std::string_view::npos)
    return std::nullopt;
  auto size = ParseWord(token.substr(0, first));
  auto start = ParseWord(token.substr(first + 1, second - first - 1));
  auto length = ParseWord(token.substr(second + 1));
  if (!size || !start || !length)
    return std::nullopt;
  return BlockPlan{*size, *start, *length};
}

// `<name>;<blocks>` or, for a name without blanks, `<name> <blocks>`.
void ParseBlocks(std::string_view rest, EngineConfig &config) {
  std::string_view name, list;
  // The semicolon form allows blanks in the name: "Anna B;400:0:4" names "Anna B", where the blank
  // form would end the name at "Anna".
  size_t semicolon = rest.find(';');
  if (semicolon != std::string_view::npos) {
    name = rest.substr(0, semicolon);
    list = rest.substr(semicolon + 1);
  } else {
    Split split = SplitFirst(rest);
    name = split.head;
    list = split.rest;
  }
  std::vector<BlockPlan> blocks;
  while (!list.empty()) {
    size_t begin = list.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos)
      break;
    list.remove_prefix(begin);
    Split split = SplitFirst(list);
    auto block = ParseBlock(split.head);
    // One bad block discards the whole line, so an earlier list for the same name stays in force.
    if (!block)
      return;
    blocks.push_back(*block);
    list = split.rest;
  }
  config.blocks[std::string(name)] = std::move(blocks);
}

std::vector<std::string> ParseVoices(std::string_view rest) {
  std::vector<std::string> voices;
  if (rest.empty())
    return voices;
  for (;;) {
    size_t semicolon = rest.find(';');
    // Empty names count: "A;;B" gives three voices, the second with an empty name, and a closing
    // semicolon adds one more. This keeps the later voice numbers in step with the positions in
    // the list.
    voices.emplace_back(rest.substr(0, semicolon));
    if (semicolon == std::string_view::npos)
      return voices;
    rest.remove_prefix(semicolon + 1);
  }
}

void ParseLine(std::string_view line, EngineConfig &config) {
  auto [directive, rest] = SplitFirst(line);
  if (directive == "init") {
    if (auto value = ParseWord(rest))
      config.initializeResult = static_cast<int32_t>(*value);
  } else if (directive == "voices") {
    config.voices = ParseVoices(rest);
  } else if (directive == "count") {
    if (auto value = ParseWord(rest))
      config.voiceCount = *value;
  } else if (directive == "namelen") {
    Split split = SplitFirst(rest);
    auto voice = ParseWord(split.head);
    auto length = ParseWord(split.rest);
    if (voice && length)
      config.nameLength[*voice] = static_cast<int32_t>(*length);
  } else if (directive == "nonul") {
    if (auto voice = ParseWord(rest))
      config.nameWithoutNul.insert(*voice);
  } else if (directive == "refusevoice") {
    config.refusedVoices.insert(std::string(rest));
  } else if (directive == "refusechannel") {
    config.refusedChannels.insert(std::string(rest));
  } else if (directive == "blocks") {
    ParseBlocks(rest, config);
  } else if (directive == "delay") {
    Split function = SplitFirst(rest);
    // "delay vocantoGetPhone 200 Anna" splits into function, milliseconds and voice name. The name
    // comes last so that it may contain blanks.
    Split ms = SplitFirst(function.rest);
    if (auto milliseconds = ParseWord(ms.head))
      config.delays.push_back({std::string(function.head), OptionalName(ms.rest), *milliseconds});
  } else if (directive == "closeat") {
    Split function = SplitFirst(rest);
    config.closeRequests.push_back({std::string(function.head), OptionalName(function.rest)});
  } else if (directive == "log") {
    if (auto value = ParseWord(rest))
      config.logCalls = *value != 0;
  }
}

} // namespace

bool CallRule::Matches(std::string_view calledFunction, const std::string *callVoice) const {
  if (calledFunction != function)
    return false;
  // A rule without a voice name fits every call of its function; one with a name does not fit a
  // call that concerns no voice.
  return !voiceName || (callVoice && *callVoice == *voiceName);
}

uint32_t EngineConfig::VoiceCount() const {
  // The count may disagree with the names: with four voices and "count 6" this returns 6, while
  // VoiceByNumber(5) is null.
  return voiceCount ? *voiceCount : static_cast<uint32_t>(voices.size());
}

const std::string *EngineConfig::VoiceByNumber(uint32_t number) const {
  if (number == 0 || number > voices.size())
    return nullptr;
  return &voices[number - 1];
}

EngineConfig ParseEngineConfig(std::string_view text) {
  EngineConfig config;
  while (!text.empty()) {
    size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    // The last line may lack a newline; the whole remainder is then consumed, which ends the loop.
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    size_t begin = line.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos || line[begin] == '#')
      continue;
    ParseLine(line.substr(begin), config);
  }
  return config;
}

} // namespace testengine
