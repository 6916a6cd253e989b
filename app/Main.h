// The main window: four text panes, the voice under each, and Start.
#pragma once

#include "platform/Forms.h"
#include "platform/SyncObjs.h"

#include <atomic>
#include <cstdint>
#include <memory>

class TForm1 : public TForm {
public:
  TForm1();

  TMemo *Memo1 = nullptr;
  TLabel *Label1 = nullptr;
  TMemo *Memo2 = nullptr;
  TLabel *Label2 = nullptr;
  TMemo *Memo3 = nullptr;
  TLabel *Label3 = nullptr;
  TMemo *Memo4 = nullptr;
  TLabel *Label4 = nullptr;
  TButton *StartButton = nullptr;

  void FormCreate(TObject *Sender);
  void FormCloseQuery(TObject *Sender, bool &CanClose);
  void FormClose(TObject *Sender, TCloseAction &Action);
  void StartButtonClick(TObject *Sender);
};

extern TForm1 *Form1;
// Taken by every speech worker for each of its steps; lives from the end of
// FormCreate to FormClose.
extern std::unique_ptr<TCriticalSection> SpeakLock;
// Workers that have counted themselves in and not yet out.
extern std::atomic<int32_t> ActiveSpeakers;
