// The test engine's state: its configuration, its call log, and the live voices and channels.
// Every export works through one Call, which also records it and detects overlapping calls.
#pragma once

#include "CallLog.h"
#include "EngineConfig.h"
#include "Win32Handles.h"
#include "engine/VOcantoExports.h"
#include "platform/Handles.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testengine {

using vocanto::Handle;

// Whether size bytes from address can be read without a fault: the caller's memory is checked
// before the engine looks at it on its own account.
bool Readable(const void *address, size_t size);

// What vocantoGetPhone hands out.
struct Delivery {
  uint32_t index = 0; // 0-based block number
  const uint16_t *samples = nullptr;
  BlockPlan plan;
};

class Engine {
public:
  // The one engine of this DLL: reads engine.cfg and opens calls.log beside the DLL on first use.
  static Engine &Instance();

  const EngineConfig &Config() const { return config_; }
  void Write(const LogLine &line);

  Handle CreateVoice(const std::string &name);
  std::optional<std::string> VoiceName(Handle voice);
  void DeleteVoice(Handle voice);

  Handle CreateChannel(Handle voice);
  std::optional<std::string> ChannelVoiceName(Handle channel);
  void SetInputText(Handle channel, const char *text);
  // The channel's next block, valid until the next call on the channel; nothing when it has
  // none left or does not exist.
  std::optional<Delivery> NextBlock(Handle channel);
  void DeleteChannel(Handle channel);

private:
  struct Channel {
    std::string voiceName;
    // The caller's text must stay in place and unchanged until the channel is deleted: the
    // pointer is kept and compared with the copy at every later use.
    const char *text = nullptr;
    std::string textCopy;
    std::vector<BlockPlan> blocks;
    uint32_t nextBlock = 0;
    std::vector<uint16_t> samples;
  };

  explicit Engine(const std::wstring &folder);
  // Writes TEXTCHANGED when the caller's text has moved or changed; call with state_ held.
  void CheckText(Handle handle, const Channel &channel);

  EngineConfig config_;
  std::optional<CallLog> log_;
  CriticalSection state_; // held only for bookkeeping, never across a delay
  std::map<Handle, std::string> voices_;
  std::map<Handle, Channel> channels_;
  Handle lastVoice_ = 100000;
  Handle lastChannel_ = 200000;
};

// One export call from entry to return. On entry it notices another thread still inside the
// engine (OVERLAP); its line is written to calls.log when it ends.
class Call {
public:
  explicit Call(const char *function);
  ~Call();
  Call(const Call &) = delete;
  Call &operator=(const Call &) = delete;

  Engine &engine() { return engine_; }
  LogLine &line() { return line_; }

  // Posts the close requests and sleeps the delays that engine.cfg asks for in this function.
  // voiceName: the name of the voice the call concerns, null when none.
  void ApplyRules(const std::string *voiceName);

private:
  const char *function_;
  bool overlap_; // counted before anything else, so that a thread arriving meanwhile is noticed
  Engine &engine_;
  LogLine line_;
};

} // namespace testengine
