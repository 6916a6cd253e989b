/*
 * Turns a Windows error code into text: the system allocates the message, which is copied and
 * freed, and an unknown code such as 99999 becomes "System error 99999".
 */
#include "platform/Exceptions.h"

#include "platform/TextRules.h"

#include <windows.h>

std::string SystemErrorMessage(unsigned long errorCode) {
  char *buffer = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, errorCode, 0, reinterpret_cast<char *>(&buffer), 0, nullptr);
  std::string message;
  if (length && buffer)
    message.assign(buffer, length);
  else
    message = "System error " + std::to_string(errorCode);
  if (buffer)
    LocalFree(buffer);
  return TextRules::TrimSystemMessage(message);
}
