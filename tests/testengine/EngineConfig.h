// What a test asks of the test engine, read from engine.cfg beside the DLL.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace testengine {

// One block that vocantoGetPhone delivers, with the stretch of text it reports.
struct BlockPlan {
  uint32_t size = 0;   // 16-bit samples
  uint32_t start = 0;  // selection start, a 0-based character index
  uint32_t length = 0; // selection length in characters
};

// A rule for every call of one export, or only for the calls that concern a voice of one name.
struct CallRule {
  std::string function;
  std::optional<std::string> voiceName;
  uint32_t milliseconds = 0; // delay rules only

  // callVoice: the name of the voice the call concerns, null when it concerns none.
  bool Matches(std::string_view calledFunction, const std::string *callVoice) const;
};

struct EngineConfig {
  int32_t initializeResult = 1;
  std::vector<std::string> voices{"Anna", "Bram", "Cees", "Daan"};
  std::optional<uint32_t> voiceCount;     // when absent: the number of voices
  std::map<uint32_t, int32_t> nameLength; // by voice number: vocantoGetVoiceName's result
  std::set<uint32_t> nameWithoutNul;      // voice numbers
  std::set<std::string> refusedVoices;
  std::set<std::string> refusedChannels;                // voice names
  std::map<std::string, std::vector<BlockPlan>> blocks; // by voice name
  std::vector<CallRule> delays;
  std::vector<CallRule> closeRequests;
  bool logCalls = true;

  uint32_t VoiceCount() const;
  // Voice numbers start at 1; null when there is no such voice.
  const std::string *VoiceByNumber(uint32_t number) const;
};

// Unknown directives and malformed lines are skipped.
EngineConfig ParseEngineConfig(std::string_view text);

} // namespace testengine
