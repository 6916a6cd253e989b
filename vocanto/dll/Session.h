// The engine between vocantoInitialize and vocantoClose: the per-user data, the live voices and
// channels, and the threads that speak aloud and to files. Any thread may call it at any time.
// Each channel has a lock of its own, held for the whole call (synthesis included), so calls on
// different channels run in parallel; what they share has short locks of its own: the handle
// maps, and the per-user data (read when a text starts, changed with its file written).
#pragma once

#include "vocanto/core/Channel.h"
#include "vocanto/core/UserData.h"
#include "vocanto/dll/AloudSpeaker.h"
#include "vocanto/dll/FileSpeaker.h"
#include "vocanto/dll/SharedLock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace vocanto::dll {

// Voice and channel handles: one counter, so no handle is given twice and a voice's handle is
// never a channel's. Not locked: the session counts under its handle lock.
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

  // Reads the per-user data: false when the folder cannot be made or a file is damaged. Before
  // any other call, on one thread.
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

  Preferences Prefs() const;
  // Changes the preferences and writes them: false (nothing changed) when they cannot be
  // written. One change at a time, so changes made at once on two threads both count.
  bool ChangePreferences(const std::function<void(Preferences &)> &change);

  // Adds, replaces or (empty transcription) removes a word, and writes the lexicon.
  bool ChangeWord(const std::string &word, const std::string &transcription);
  // The lexicon as it is now; a later change replaces it and leaves this one as it is.
  std::shared_ptr<const UserLexicon> Lexicon() const;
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
  // Shared by the map and the calls in progress on it, so a channel deleted meanwhile goes only
  // when the last of them is done.
  struct ChannelSlot {
    std::mutex lock; // held for every call on the channel
    ChannelState state;
  };

  // Runs work(state) under the channel's lock: false for an unknown channel.
  template <typename Work> bool OnChannel(uint32_t channel, Work work);
  const VoiceSpec *FindVoice(uint32_t voice) const;
  // The order of a text spoken with the channel's settings (the text itself not filled in).
  std::unique_ptr<SpeechOrder> OrderFor(const ChannelState &state) const;
  std::string PreferencesPath() const { return folder_ + "\\Preferences.txt"; }
  std::string LexiconPath() const { return folder_ + "\\Lexicon.txt"; }

  const std::string folder_;

  // The per-user data and what new channels start with; the lock is also held while a change is
  // written, so the files are written one at a time and in the order of the changes.
  mutable std::mutex userDataLock_;
  Preferences preferences_;
  // Replaced, never changed, by an edit: channels keep reading the one they started with.
  std::shared_ptr<const UserLexicon> lexicon_;
  Tuning newChannelTuning_;

  // The handles: taken exclusively to create or delete, shared to find.
  mutable SharedLock handlesLock_;
  HandleCounter &handles_;
  std::map<uint32_t, const VoiceSpec *> voices_;
  std::map<uint32_t, std::shared_ptr<ChannelSlot>> channels_;
  // Last, so their threads are stopped before anything they were given from here goes.
  AloudSpeaker speaker_;
  FileSpeaker fileSpeaker_;
};

// Sound settings as the library's calls give them (percent) to the engine's factors.
SoundOptions SoundFromPercent(int32_t tempo, int32_t volume, int32_t balance);

} // namespace vocanto::dll
