#include "vocanto/dll/Session.h"

#include "vocanto/core/pronunciation/Pronouncer.h"
#include "vocanto/core/synthesis/Voices.h"
#include "vocanto/core/text/Windows1252.h"
#include "vocanto/dll/UserFolder.h"

#include <cstring>

namespace vocanto::dll {

SoundOptions SoundFromPercent(int32_t tempo, int32_t volume, int32_t balance) {
  SoundOptions sound;
  sound.tempo = tempo / 100.0f;
  sound.volume = volume / 100.0f;
  sound.balance = balance / 100.0f;
  return sound;
}

Session::Session(std::string folder, HandleCounter &handles)
    : folder_(std::move(folder)), handles_(handles),
      lexicon_(std::make_shared<const UserLexicon>()) {}

bool Session::Load() {
  if (folder_.empty() || !EnsureFolder(folder_))
    return false;
  std::string bytes;
  Preferences preferences;
  switch (ReadWholeFile(PreferencesPath(), bytes)) {
  case FileRead::Missing:
    break;
  case FileRead::Read:
    if (!ParsePreferences(bytes, preferences))
      return false;
    break;
  case FileRead::Failed:
    return false;
  }
  auto lexicon = std::make_shared<UserLexicon>();
  switch (ReadWholeFile(LexiconPath(), bytes)) {
  case FileRead::Missing:
    break;
  case FileRead::Read: {
    LexiconEntries entries;
    if (!ParseLexicon(bytes, entries))
      return false;
    for (const auto &[word, transcription] : entries)
      if (!lexicon->Add(word, transcription))
        return false; // not notation this engine reads: as damaged as a wrong checksum
    break;
  }
  case FileRead::Failed:
    return false;
  }
  preferences_ = preferences;
  lexicon_ = std::move(lexicon);
  return true;
}

uint32_t Session::CreateVoice(const char *name) {
  // An empty name asks for the user's preferred voice (the first voice until one is set).
  if (name && !*name)
    name = preferences_.voiceName.empty() ? Voices().front().name : preferences_.voiceName.c_str();
  const VoiceSpec *voice = name ? FindVoice(name) : nullptr;
  if (!voice || voices_.size() >= MaxVoices)
    return 0;
  const uint32_t handle = handles_.Next();
  voices_.emplace(handle, voice);
  return handle;
}

void Session::DeleteVoice(uint32_t voice) { voices_.erase(voice); }

uint32_t Session::CreateChannel(uint32_t voice) {
  const auto found = voices_.find(voice);
  if (found == voices_.end() || channels_.size() >= MaxChannels)
    return 0;
  ChannelState state;
  state.voice = *found->second;
  state.sound = SoundFromPercent(preferences_.tempo, preferences_.volume, preferences_.balance);
  state.tuning = newChannelTuning_;
  const uint32_t handle = handles_.Next();
  channels_.emplace(handle, std::move(state));
  return handle;
}

void Session::DeleteChannel(uint32_t channel) { channels_.erase(channel); }

Session::ChannelState *Session::FindChannel(uint32_t channel) {
  const auto found = channels_.find(channel);
  return found == channels_.end() ? nullptr : &found->second;
}

std::unique_ptr<SpeechOrder> Session::OrderFor(const ChannelState &state) const {
  auto order = std::make_unique<SpeechOrder>();
  order->voice = state.voice;
  order->settings.reading = preferences_.reading;
  order->settings.sound = state.sound;
  order->settings.tuning = state.tuning;
  order->lexicon = lexicon_;
  return order;
}

bool Session::SetInputText(uint32_t channel, const char *text) {
  ChannelState *state = FindChannel(channel);
  if (!state)
    return false;
  // A new channel for every text: it takes the settings as they are now.
  state->speaking.reset();
  state->order = OrderFor(*state);
  ChannelSettings settings = state->order->settings;
  settings.lexicon = state->order->lexicon.get();
  state->speaking = std::make_unique<Channel>(state->voice, settings);
  const char *read = text ? text : "";
  state->speaking->SetText(read, std::strlen(read));
  state->blockNumber = 0;
  return true;
}

bool Session::NextBlock(uint32_t channel, Block &block, uint32_t &number) {
  ChannelState *state = FindChannel(channel);
  if (!state || !state->speaking || !state->speaking->NextBlock(block))
    return false;
  number = state->blockNumber++;
  return true;
}

bool Session::SetVoice(uint32_t channel, uint32_t voice) {
  ChannelState *state = FindChannel(channel);
  const auto found = voices_.find(voice);
  if (!state || found == voices_.end())
    return false;
  state->voice = *found->second;
  return true;
}

bool Session::SetTempo(uint32_t channel, int32_t percent) {
  ChannelState *state = FindChannel(channel);
  if (!state || percent < MinTempoPercent || percent > MaxTempoPercent)
    return false;
  state->sound.tempo = percent / 100.0f;
  return true;
}

bool Session::SetVolume(uint32_t channel, int32_t percent) {
  ChannelState *state = FindChannel(channel);
  if (!state || percent < MinVolumePercent || percent > MaxVolumePercent)
    return false;
  state->sound.volume = percent / 100.0f;
  return true;
}

bool Session::SetBalance(uint32_t channel, int32_t percent) {
  ChannelState *state = FindChannel(channel);
  if (!state || percent < MinBalancePercent || percent > MaxBalancePercent)
    return false;
  state->sound.balance = percent / 100.0f;
  return true;
}

bool Session::SetTuning(uint32_t channel, const Tuning &tuning) {
  if (channel == 0) {
    newChannelTuning_ = tuning;
    return true;
  }
  ChannelState *state = FindChannel(channel);
  if (!state)
    return false;
  state->tuning = tuning;
  return true;
}

bool Session::Speak(uint32_t channel, const char *text) {
  const ChannelState *state = FindChannel(channel);
  if (!state || !text)
    return false;
  std::unique_ptr<SpeechOrder> order = OrderFor(*state);
  order->text = text;
  return speaker_.Start(std::move(*order));
}

bool Session::SpeakToFile(uint32_t channel, const char *text, const char *path, HANDLE finished) {
  const ChannelState *state = FindChannel(channel);
  if (!state || !text || !path || !*path)
    return false;
  std::unique_ptr<SpeechOrder> order = OrderFor(*state);
  order->text = text;
  return fileSpeaker_.Start(std::move(*order), path, finished);
}

bool Session::ChangePreferences(const Preferences &changed) {
  if (!ReplaceFile(PreferencesPath(), SerializePreferences(changed)))
    return false;
  preferences_ = changed;
  return true;
}

bool Session::ChangeWord(const std::string &word, const std::string &transcription) {
  if (!StorableWord(word))
    return false;
  auto changed = std::make_shared<UserLexicon>(*lexicon_);
  const bool done =
      transcription.empty() ? changed->Remove(word) : changed->Add(word, transcription);
  if (!done || !ReplaceFile(LexiconPath(), SerializeLexicon(changed->Entries())))
    return false;
  lexicon_ = std::move(changed);
  return true;
}

std::string Session::Lookup(const std::string &word) const {
  std::string spelling = word;
  for (char &c : spelling)
    c = static_cast<char>(ToLower(static_cast<unsigned char>(c)));
  return ToNotation(Pronouncer(lexicon_.get()).Pronounce(spelling));
}

} // namespace vocanto::dll
