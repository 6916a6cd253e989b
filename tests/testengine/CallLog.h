// calls.log: one line per engine call, appended with a single write so that a test can read the
// file while the program runs and lines of different threads never mix.
#pragma once

#include "Win32Handles.h"
#include "platform/Handles.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace testengine {

// Tab-separated fields; arguments as name=value.
class LogLine {
public:
  explicit LogLine(std::string_view first) : text_(first) {}

  LogLine &Field(std::string_view value);
  LogLine &Number(std::string_view name, int64_t value);
  LogLine &Hex(std::string_view name, uint8_t value);
  // A text in double quotes with unprintable bytes, '"' and '\' as \xHH; NULL for a null pointer.
  LogLine &Text(std::string_view name, const char *text);
  LogLine &Raw(std::string_view name, std::string_view value);

  const std::string &Str() const { return text_; }

private:
  std::string text_;
};

class CallLog {
public:
  CallLog() = default;
  explicit CallLog(const std::wstring &path);

  void Write(const LogLine &line);

private:
  UniqueHandle file_;
  CriticalSection writing_;
};

} // namespace testengine
