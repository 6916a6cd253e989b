// The engine between vocantoInitialize and vocantoClose: the per-user data, the live voices and
// channels, and the threads that speak aloud and to files. Not locked itself: the export layer
// makes one call at a time.
#pragma once

#include "vocanto/core/Channel.h"
#include "vocanto/core/UserData.h"
#include "vocanto/dll/AloudSpeaker.h"
#include "vocanto/dll/FileSpeaker.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace vocanto::dll {

// Voice and channel handles: one counter, so no handle is given twice and a voice's handle is
// never a channel's.
class HandleCounter {
public:
  uint32_t Next() { return ++last_ == 0 ? ++last_ : last_; }

private:
  uint32_t last_ = 0;
};

class Session {
public:
  static constexpr size_t MaxVoices = 4;
  static constexpr size_t MaxChannels = 4;

  Session(std::string folder, HandleCounter &handles);

  // Reads the per-user data: false when the folder cannot be made or a file is damaged.
  bool Load();
  const std::string &Folder() const { return folder_; }

  uint32_t CreateVoice(const char *name);
  void DeleteVoice(uint32_t voice);
  uint32_t CreateChannel(uint32_t voice);
  void DeleteChannel(uint32_t channel);

  bool SetInputText(uint32_t channel, const char *text);
  // The channel's next block and its number; false when there is none.
  bool NextBlock(uint32_t channel, Block &block, uint32_t &number);

  bool SetVoice(uint32_t channel, uint32_t voice);
  bool SetTempo(uint32_t channel, int32_t percent);
  bool SetVolume(uint32_t channel, int32_t percent);
  bool SetBalance(uint32_t channel, int32_t percent);
  // Channel 0: the weights of channels created later.
  bool SetTuning(uint32_t channel, const Tuning &tuning);

  bool Speak(uint32_t channel, const char *text);
  AloudSpeaker &Speaker() { return speaker_; }
  bool SpeakToFile(uint32_t channel, const char *text, const char *path, HANDLE finished);
  FileSpeaker &FileWriter() { return fileSpeaker_; }

  const Preferences &Prefs() const { return preferences_; }
  // Writes the changed preferences: false (nothing changed) when they cannot be written.
  bool ChangePreferences(const Preferences &changed);

  // Adds, replaces or (empty transcription) removes a word, and writes the lexicon.
  bool ChangeWord(const std::string &word, const std::string &transcription);
  const LexiconEntries &LexiconWords() const { return lexicon_->Entries(); }
  // The transcription the engine speaks for the word.
  std::string Lookup(const std::string &word) const;

private:
  struct ChannelState {
    VoiceSpec voice{};
    SoundOptions sound;
    Tuning tuning;
    // The channel being spoken and what it reads: its lexicon and settings as they were at its
    // text's start.
    std::unique_ptr<SpeechOrder> order;
    std::unique_ptr<Channel> speaking;
    uint32_t blockNumber = 0;
  };

  ChannelState *FindChannel(uint32_t channel);
  // The order of a text spoken with the channel's settings (the text itself not filled in).
  std::unique_ptr<SpeechOrder> OrderFor(const ChannelState &state) const;
  std::string PreferencesPath() const { return folder_ + "\\Preferences.txt"; }
  std::string LexiconPath() const { return folder_ + "\\Lexicon.txt"; }

  std::string folder_;
  HandleCounter &handles_;
  Preferences preferences_;
  // Replaced, never changed, by an edit: channels keep reading the one they started with.
  std::shared_ptr<const UserLexicon> lexicon_;
  Tuning newChannelTuning_;
  std::map<uint32_t, const VoiceSpec *> voices_;
  std::map<uint32_t, ChannelState> channels_;
  // Last, so their threads are stopped before anything they were given from here goes.
  AloudSpeaker speaker_;
  FileSpeaker fileSpeaker_;
};

// Sound settings as the library's calls give them (percent) to the engine's factors.
SoundOptions SoundFromPercent(int32_t tempo, int32_t volume, int32_t balance);

} // namespace vocanto::dll
