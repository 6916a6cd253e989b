/*
 * Loads the engine DLL into this process, starts it, and wraps a voice with its channel in an
 * object that releases both. VocantoLibrary binds the calls and checks them before making the
 * first one; VocantoChannel then works through the library it was given. It keeps only a
 * reference, so the library must outlive its channels.
 */
#include "VocantoLibrary.h"

#include <algorithm>
#include <stdexcept>

namespace e2e {
namespace {

constexpr uint32_t kNameCapacity = 100;
constexpr uint32_t kPanes = 4;

} // namespace

std::string VocantoDllPath() {
  char buffer[MAX_PATH + 1];
  // Returns 0 when the variable is unset and the needed size when the buffer is too small, so an
  // overlong value also falls back to the built-in path.
  DWORD length = GetEnvironmentVariableA("ORVANE_E2E_VOCANTO_DLL", buffer, sizeof buffer);
  std::string path = length > 0 && length < sizeof buffer ? std::string(buffer, length)
                                                          : std::string(ORVANE_E2E_VOCANTO_DLL);
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

VocantoLibrary::VocantoLibrary(const std::string &dllPath) {
  module_ = LoadLibraryA(dllPath.c_str());
  if (!module_)
    throw std::runtime_error("cannot load " + dllPath + " (error " +
                             std::to_string(GetLastError()) + ")");
  // A constructor that throws gets no destructor call, so the module is freed here.
  try {
    BindFrom(module_);
    if (const char *missing = MissingProgramCall())
      throw std::runtime_error(std::string("the engine has no ") + missing);
    if (!vocanto::IsTrue(vocantoInitialize())) {
      vocantoClose = nullptr; // the program does not close an engine that did not start
      throw std::runtime_error("vocantoInitialize reported false");
    }
  } catch (...) {
    FreeLibrary(module_);
    throw;
  }
}

VocantoLibrary::~VocantoLibrary() {
  // The engine's code lies in the module, so it must be closed before the module is freed.
  if (vocantoClose)
    vocantoClose();
  FreeLibrary(module_);
}

std::string VocantoLibrary::VoiceName(uint32_t voice) const {
  char buffer[kNameCapacity + 1] = {};
  const int32_t length = vocantoGetVoiceName(voice, buffer, kNameCapacity);
  // Tested before the cast, which would turn a negative length into a huge one.
  if (length <= 0)
    return {};
  // A returned length of 130 is cut to 100, which keeps the search for the NUL inside the buffer.
  const size_t kept = std::min<size_t>(static_cast<size_t>(length), kNameCapacity);
  return std::string(buffer, std::find(buffer, buffer + kept, '\0'));
}

std::vector<std::string> VocantoLibrary::PaneVoices() const {
  const uint32_t count = vocantoGetVoiceCount();
  std::vector<std::string> names;
  for (uint32_t pane = 0; pane < kPanes && count > 0; ++pane)
    names.push_back(VoiceName(pane % count + 1));
  return names;
}

VocantoChannel::VocantoChannel(const VocantoLibrary &engine, const std::string &voiceName)
    : engine_(engine) {
  voice_ = engine.vocantoCreateVoice(voiceName.c_str());
  if (!voice_)
    throw std::runtime_error("the engine refused the voice " + voiceName);
  channel_ = engine.vocantoCreateChannel(voice_, 0, 0);
  if (!channel_) {
    // The destructor will not run after this throw, so the voice is given back here.
    engine.vocantoDeleteVoice(voice_);
    throw std::runtime_error("the engine refused a channel for " + voiceName);
  }
}

VocantoChannel::~VocantoChannel() {
  engine_.vocantoDeleteChannel(channel_);
  engine_.vocantoDeleteVoice(voice_);
}

bool VocantoChannel::Next(Block &block) const {
  uint32_t ignored = 0;
  return vocanto::IsTrue(engine_.vocantoGetPhone(channel_, &ignored, &block.size, &block.samples,
                                                 &block.start, &block.length));
}

} // namespace e2e
