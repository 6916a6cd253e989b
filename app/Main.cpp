#include "app/Main.h"

#include "app/SpeakThread.h"
#include "app/VoiceNames.h"
#include "engine/VOcantoAPI.h"
#include "platform/Application.h"

TForm1 *Form1 = nullptr;
std::unique_ptr<TCriticalSection> SpeakLock;
std::atomic<int32_t> ActiveSpeakers{0};

static_assert(std::atomic<int32_t>::is_always_lock_free, "the count is read and written whole");

TForm1::TForm1() : TForm("TFORM1") {
  BindControl("Memo1", Memo1);
  BindControl("Label1", Label1);
  BindControl("Memo2", Memo2);
  BindControl("Label2", Label2);
  BindControl("Memo3", Memo3);
  BindControl("Label3", Label3);
  BindControl("Memo4", Memo4);
  BindControl("Label4", Label4);
  BindControl("StartButton", StartButton);
  BindHandler("FormCreate", NotifyEvent([this](TObject *s) { FormCreate(s); }));
  BindHandler("FormCloseQuery",
              CloseQueryEvent([this](TObject *s, bool &c) { FormCloseQuery(s, c); }));
  BindHandler("FormClose", CloseEvent([this](TObject *s, TCloseAction &a) { FormClose(s, a); }));
  BindHandler("StartButtonClick", NotifyEvent([this](TObject *s) { StartButtonClick(s); }));
}

void TForm1::FormCreate(TObject *) {
  // Start comes on only once everything below has succeeded: after an error
  // there is no lock and maybe no engine for a run.
  StartButton->SetEnabled(false);

  Memo1->LoadFromFile("Memo1.txt");
  Memo2->LoadFromFile("Memo2.txt");
  Memo3->LoadFromFile("Memo3.txt");
  Memo4->LoadFromFile("Memo4.txt");

  if (!StartEngine()) {
    Application->Terminate(1);
    return;
  }

  const uint32_t Count = vocantoGetVoiceCount ? vocantoGetVoiceCount() : 0;
  TLabel *const Labels[] = {Label1, Label2, Label3, Label4};
  VoiceNames::Buffer Buffer;
  for (uint32_t k = 0; k < 4; ++k) {
    if (Count == 0) {
      // No voice to name, and nothing to divide by.
      Labels[k]->SetCaption("");
      continue;
    }
    Buffer.Chars[VoiceNames::Capacity] = '\0';
    const int32_t Length = vocantoGetVoiceName
                               ? vocantoGetVoiceName(VoiceNames::VoiceNumber(k, Count),
                                                     Buffer.Chars, VoiceNames::Capacity)
                               : 0;
    Labels[k]->SetCaption(VoiceNames::CaptionFromBuffer(Buffer, Length));
  }

  SpeakLock = std::make_unique<TCriticalSection>();
  StartButton->SetEnabled(Count != 0);
}

void TForm1::FormCloseQuery(TObject *, bool &CanClose) {
  // A worker that has not counted itself in yet, or has already counted
  // itself out, still uses the lock and the engine: wait for those too.
  CanClose = ActiveSpeakers.load() == 0 && SpeakThread::LiveWorkers() == 0;
}

void TForm1::FormClose(TObject *, TCloseAction &) {
  SpeakLock.reset();
  StopEngine();
}

void TForm1::StartButtonClick(TObject *) {
  StartButton->SetEnabled(false);
  ActiveSpeakers = 0;
  struct PaneRun {
    TMemo *Pane;
    TLabel *Voice;
    const char *OutputFileName;
  };
  const PaneRun Runs[] = {{Memo1, Label1, "Memo1.raw"},
                          {Memo2, Label2, "Memo2.raw"},
                          {Memo3, Label3, "Memo3.raw"},
                          {Memo4, Label4, "Memo4.raw"}};
  for (const PaneRun &Run : Runs)
    new SpeakThread(Run.Pane, Run.Voice->Caption(), Run.OutputFileName); // frees itself
}
