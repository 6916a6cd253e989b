// VOCANTO.DLL loaded into the test process with all 42 calls bound by name from the export list,
// and the small helpers the tests share: reading a channel's speech, an initialised engine.
#pragma once

#include "engine/VOcantoCalls.h"

#include "TestFolder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace dlltest {

// The built library's path as Windows sees it.
std::string VocantoDllPath();

class LoadedVocanto : public vocanto::Calls {
public:
  // Loads the library (FreeLibrary when the owner goes); a call it lacks stays null.
  LoadedVocanto();
  ~LoadedVocanto();
  LoadedVocanto(const LoadedVocanto &) = delete;
  LoadedVocanto &operator=(const LoadedVocanto &) = delete;

  HMODULE Module() const { return module_; }

private:
  HMODULE module_ = nullptr;
};

// What a channel said for its text: every sample and the stretches reported, in order.
struct Speech {
  std::vector<int16_t> audio;
  struct Word {
    uint32_t position, length;
    bool operator==(const Word &o) const { return position == o.position && length == o.length; }
  };
  std::vector<Word> words;
  size_t blocks = 0;
  bool operator==(const Speech &o) const { return audio == o.audio && words == o.words; }
};

// Reads the channel's blocks to the end (or maxBlocks of them).
Speech ReadSpeech(const LoadedVocanto &engine, vocanto::Handle channel, size_t maxBlocks = 1000000);

// One voice with one channel on it, deleted when the owner goes.
struct VoiceChannel {
  VoiceChannel(const LoadedVocanto &engine, const char *voiceName);
  ~VoiceChannel();
  VoiceChannel(const VoiceChannel &) = delete;
  VoiceChannel &operator=(const VoiceChannel &) = delete;

  const LoadedVocanto &engine;
  vocanto::Handle voice = 0;
  vocanto::Handle channel = 0;
};

std::string ReadFileBytes(const std::string &path);

// A test with the library loaded and initialised on a folder of its own, closed at the end.
class ReadyEngine : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(engine.Module(), nullptr) << VocantoDllPath();
    ASSERT_TRUE(vocanto::IsTrue(engine.vocantoInitializeFrom(folder.Path().c_str())));
  }
  void TearDown() override { engine.vocantoClose(); }

  e2e::TestFolder folder;
  LoadedVocanto engine;
};

} // namespace dlltest
