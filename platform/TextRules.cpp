/*
 * Stateless string functions: each builds its result from its argument alone, as a new string or
 * as a view into the caller's text. PaneText chains two of them, cutting at the first NUL and then
 * rewriting the line breaks; the others stand alone and can be called in any order.
 */
#include "platform/TextRules.h"

#include <cctype>

namespace TextRules {

std::string UniformLineBreaks(std::string_view text) {
  std::string result;
  result.reserve(text.size() + text.size() / 32);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      result += "\r\n";
      if (i + 1 < text.size() && text[i + 1] == '\n')
        ++i;
    } else if (c == '\n') {
      result += "\r\n";
    } else {
      result += c;
    }
  }
  return result;
}

// Without a NUL, find gives npos and substr keeps the whole text. The result is a view, so the
// caller's characters must outlive it.
std::string_view UpToFirstNul(std::string_view text) { return text.substr(0, text.find('\0')); }

std::string PaneText(std::string_view fileBytes) {
  // Cutting first is the same as cutting after the line breaks are made
  // uniform (a CR before the NUL becomes CR LF either way), and cheaper.
  return UniformLineBreaks(UpToFirstNul(fileBytes));
}

std::string TitleFromExecutablePath(std::string_view path) {
  // A colon separates too, so C:TOOL.EXE gives Tool.
  const size_t slash = path.find_last_of("\\/:");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  name = name.substr(0, name.find('.'));
  std::string title(name);
  for (size_t i = 1; i < title.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(title[i]);
    if (c < 0x80)
      title[i] = static_cast<char>(std::tolower(c));
  }
  return title;
}

std::string WithClosingFullStop(std::string message) {
  // The unsigned comparison puts bytes from 0x80 up above the full stop, so a message ending in an
  // accented letter gets one, while one ending in '!' does not.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
    message += '.';
  return message;
}

std::string TrimSystemMessage(std::string message) {
  while (!message.empty()) {
    const unsigned char c = static_cast<unsigned char>(message.back());
    if (c == '.' || c == ' ' || c < 0x20)
      message.pop_back();
    else
      break;
  }
  return message;
}

} // namespace TextRules
