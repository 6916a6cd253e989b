#include "app/SpeakThread.h"

#include "app/Main.h"
#include "engine/VOcantoAPI.h"

std::atomic<int32_t> SpeakThread::Live_{0};

namespace {

// Start comes back when the run is over: nobody counted and no worker left
// that could still take the lock. Main thread.
void UpdateStartButton() {
  Form1->StartButton->SetEnabled(ActiveSpeakers.load() == 0 && SpeakThread::LiveWorkers() == 0);
}

} // namespace

SpeakThread::SpeakThread(TMemo *Pane, const std::string &VoiceName,
                         const std::string &OutputFileName)
    : TThread(true) {
  SetFreeOnTerminate(true);
  SetPriority(THREAD_PRIORITY_BELOW_NORMAL);
  this->Pane = Pane;
  this->VoiceName = VoiceName;
  this->OutputFileName = OutputFileName;
  ++Live_;
  Resume();
}

SpeakThread::~SpeakThread() {
  // The worker's last act: from here on it touches neither the lock nor the
  // engine, so the last one out brings Start back, and from then on the
  // window can close.
  if (--Live_ == 0)
    TThread::Queue(UpdateStartButton);
}

void SpeakThread::Execute() {
  Speech S;
  TLock Lock(*SpeakLock);
  ++ActiveSpeakers;
  try {
    if (StartSpeech(S)) {
      Lock.Release();
      while (!Terminated()) {
        Lock.Acquire();
        const bool Delivered = SpeakNextBlock(S);
        Lock.Release();
        if (!Delivered)
          break;
      }
      Lock.Acquire();
    }
  } catch (...) {
    // An output-file error ends the worker without a word; the lock is still
    // held, and what the worker took is given back below.
  }
  FinishSpeech(S);
}

bool SpeakThread::StartSpeech(Speech &S) {
  S.Voice = vocantoCreateVoice ? vocantoCreateVoice(VoiceName.c_str()) : 0;
  if (!S.Voice)
    return false;
  S.Channel = vocantoCreateChannel ? vocantoCreateChannel(S.Voice, 0, 0) : 0;
  if (!S.Channel)
    return false;
  S.Text = Pane->Text();
  if (vocantoSetInputText)
    vocantoSetInputText(S.Channel, S.Text.c_str());
  S.Output.Rewrite(OutputFileName, 2);
  return true;
}

bool SpeakThread::SpeakNextBlock(Speech &S) {
  uint32_t Ignored = 0, BlockSize = 0, SelStart = 0, SelLength = 0;
  const int16_t *Block = nullptr;
  if (!vocantoGetPhone || !vocanto::IsTrue(vocantoGetPhone(S.Channel, &Ignored, &BlockSize, &Block,
                                                           &SelStart, &SelLength)))
    return false;
  S.Output.BlockWrite(Block, BlockSize);
  if (SelLength != 0) {
    TMemo *const Target = Pane;
    TThread::Synchronize([Target, SelStart, SelLength] { Target->Select(SelStart, SelLength); });
  }
  return true;
}

void SpeakThread::FinishSpeech(Speech &S) {
  if (S.Output.IsOpen()) {
    try {
      S.Output.Close();
    } catch (...) {
      // A failed close loses nothing more: the worker ends either way.
    }
  }
  if (S.Channel && vocantoDeleteChannel)
    vocantoDeleteChannel(S.Channel);
  if (S.Voice && vocantoDeleteVoice)
    vocantoDeleteVoice(S.Voice);
  --ActiveSpeakers;
  // Start stays disabled: this worker still holds the lock. The last worker
  // to be gone enables it (see the destructor).
}
