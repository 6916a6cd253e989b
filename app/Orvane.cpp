// The program's entry: bring the application up, create the main window and
// handle messages until the application ends. The command line is not read.
#include "app/Main.h"
#include "platform/Application.h"

#include <exception>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  try {
    Application->Initialize();
    Application->CreateForm(Form1);
    return Application->Run();
  } catch (const std::exception &error) {
    // The window itself could not be made: nothing to run, say why.
    Application->ShowException(error);
    return 1;
  }
}
