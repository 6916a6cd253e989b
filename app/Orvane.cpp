// The program's entry: bring the application up, create the main window and
// handle messages until the application ends. The command line is not read.
#include "app/Main.h"
#include "platform/Application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  Application->Initialize();
  Application->CreateForm(Form1);
  return Application->Run();
}
