// Our engine, VOCANTO.DLL, loaded into the test or benchmark process itself: its calls bound by
// name, and the voice names read as the program reads them.
#pragma once

#include "engine/VOcantoCalls.h"

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

// The engine the build made (its path as Windows sees it), or the one named by the environment
// variable ORVANE_E2E_VOCANTO_DLL when that is set: a harness can be tried on another engine.
std::string VocantoDllPath();

class VocantoLibrary : public vocanto::Calls {
public:
  // Loads and binds; vocantoInitialize is called, vocantoClose when the owner goes. Throws when
  // the library cannot be loaded, lacks a call the program makes or refuses to start.
  explicit VocantoLibrary(const std::string &dllPath = VocantoDllPath());
  ~VocantoLibrary();
  VocantoLibrary(const VocantoLibrary &) = delete;
  VocantoLibrary &operator=(const VocantoLibrary &) = delete;

  // Voice 1 to n as the program reads it: capacity 100, the text up to the returned length or the
  // first NUL.
  std::string VoiceName(uint32_t voice) const;
  // The voices the program gives panes 1 to 4 (voice (k mod count) + 1).
  std::vector<std::string> PaneVoices() const;

private:
  HMODULE module_ = nullptr;
};

// One voice with one channel on a text, given back when the owner goes.
class VocantoChannel {
public:
  VocantoChannel(const VocantoLibrary &engine, const std::string &voiceName);
  ~VocantoChannel();
  VocantoChannel(const VocantoChannel &) = delete;
  VocantoChannel &operator=(const VocantoChannel &) = delete;

  // The text must stay alive while the channel speaks it.
  void SetText(const std::string &text) const {
    engine_.vocantoSetInputText(channel_, text.c_str());
  }

  struct Block {
    const int16_t *samples = nullptr;
    uint32_t size = 0;
    uint32_t start = 0;
    uint32_t length = 0; // nonzero on a word's first block
  };
  // The next block; false when the text is done.
  bool Next(Block &block) const;

private:
  const VocantoLibrary &engine_;
  vocanto::Handle voice_ = 0;
  vocanto::Handle channel_ = 0;
};

} // namespace e2e
