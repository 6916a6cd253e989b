/*
 * Holds the single application object and runs the main thread's message loop, which Terminate
 * ends by posting a quit message. Errors that HandleEvent catches end in ShowException's modal
 * box, captioned with the title that Initialize set.
 */
#include "platform/Application.h"

#include "platform/TextRules.h"
#include "platform/Threads.h"

namespace {
TApplication TheApplication;
}

TApplication *const Application = &TheApplication;

void TApplication::Initialize() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  Title_ = TextRules::TitleFromExecutablePath(std::string(path, length));
  TThread::AttachMainThread();
}

int TApplication::Run() {
  if (MainForm_)
    MainForm_->Show();
  MSG message;
  int status;
  while ((status = GetMessageA(&message, nullptr, 0, 0)) > 0) {
    // Tab and the arrow keys move between the main form's controls.
    if (MainForm_ && MainForm_->Handle() && IsDialogMessageA(MainForm_->Handle(), &message))
      continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  // GetMessageA gives 0 for the quit message, whose wParam is Terminate's exit code, and -1 on
  // failure, which becomes exit status 1.
  return status == 0 ? static_cast<int>(message.wParam) : 1;
}

void TApplication::Terminate(int exitCode) {
  Terminated_ = true;
  PostQuitMessage(exitCode);
}

void TApplication::ShowException(const std::exception &error) {
  const std::string text = TextRules::WithClosingFullStop(error.what());
  MessageBoxA(nullptr, text.c_str(), Title_.c_str(),
              MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
}
