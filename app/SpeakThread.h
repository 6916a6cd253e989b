// A speech worker: speaks one pane's text with one voice, writing the audio
// to its own raw file and selecting in the pane the stretch being spoken.
// Every engine call, file operation and window operation happens while the
// worker holds SpeakLock.
#pragma once

#include "engine/VOcantoExports.h"
#include "platform/Files.h"
#include "platform/Forms.h"
#include "platform/SyncObjs.h"
#include "platform/Threads.h"

#include <atomic>
#include <cstdint>
#include <string>

class SpeakThread : public TThread {
public:
  // Starts the worker; it destroys itself when done. Main thread.
  SpeakThread(TMemo *Pane, const std::string &VoiceName, const std::string &OutputFileName);
  ~SpeakThread() override;

  // Worker threads constructed and not yet ended, whether or not they are
  // counted in ActiveSpeakers. Zero means nothing will take SpeakLock or call
  // the engine any more.
  static int32_t LiveWorkers() { return Live_.load(); }

protected:
  void Execute() override;

private:
  struct Speech {
    vocanto::Handle Voice = 0;
    vocanto::Handle Channel = 0;
    std::string Text; // handed to the engine; lives until the channel is deleted
    TUntypedFile Output;
  };

  bool StartSpeech(Speech &S);
  bool SpeakNextBlock(Speech &S);
  void FinishSpeech(Speech &S);

  TMemo *Pane;
  std::string VoiceName;
  std::string OutputFileName;

  static std::atomic<int32_t> Live_;
};
