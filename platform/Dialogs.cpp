#include "platform/Dialogs.h"

#include "platform/Application.h"

void ShowMessage(const std::string &text) {
  // No owner: the box is centred on the screen; task-modal: the program's
  // windows take no input until it is dismissed.
  MessageBoxA(nullptr, text.c_str(), Application->Title().c_str(),
              MB_OK | MB_TASKMODAL | MB_SETFOREGROUND);
}
