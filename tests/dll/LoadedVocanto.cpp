/*
 * Brings the speech DLL into the test process and turns its raw handles and block-by-block output
 * into owned objects and plain values. A LoadedVocanto has to outlive each VoiceChannel made on
 * it, because the channel's destructor calls through that reference.
 */
#include "LoadedVocanto.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace dlltest {

std::string VocantoDllPath() {
  std::string path = VOCANTO_TEST_DLL;
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

LoadedVocanto::LoadedVocanto() : module_(LoadLibraryA(VocantoDllPath().c_str())) {
  if (module_)
    BindFrom(module_);
}

LoadedVocanto::~LoadedVocanto() {
  if (module_)
    FreeLibrary(module_);
}

Speech ReadSpeech(const LoadedVocanto &engine, vocanto::Handle channel, size_t maxBlocks) {
  Speech speech;
  uint32_t number = 0, size = 0, position = 0, length = 0;
  const int16_t *block = nullptr;
  while (speech.blocks < maxBlocks && vocanto::IsTrue(engine.vocantoGetPhone(
                                          channel, &number, &size, &block, &position, &length))) {
    // The size counts samples, not bytes, and a block is appended before the next call replaces
    // the pointer.
    speech.audio.insert(speech.audio.end(), block, block + size);
    // A block of length 0 adds audio but no word.
    if (length != 0)
      speech.words.push_back({position, length});
    ++speech.blocks;
  }
  return speech;
}

VoiceChannel::VoiceChannel(const LoadedVocanto &e, const char *voiceName)
    : engine(e), voice(e.vocantoCreateVoice(voiceName)),
      channel(voice ? e.vocantoCreateChannel(voice, 0, 0) : 0) {}

VoiceChannel::~VoiceChannel() {
  // The channel goes first, while the voice it was made on still exists.
  if (channel)
    engine.vocantoDeleteChannel(channel);
  if (voice)
    engine.vocantoDeleteVoice(voice);
}

std::string ReadFileBytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace dlltest
