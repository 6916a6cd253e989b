/*
 * Builds a log line field by field in memory, then appends it to the file in one call. LogLine's
 * methods return the line itself so that calls can be chained, and the named fields all end in
 * Raw.
 */
#include "CallLog.h"

namespace testengine {
namespace {

void AppendHexByte(std::string &out, uint8_t byte) {
  static const char kDigits[] = "0123456789ABCDEF";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0xF];
}

} // namespace

LogLine &LogLine::Field(std::string_view value) {
  text_ += '\t';
  text_ += value;
  return *this;
}

LogLine &LogLine::Raw(std::string_view name, std::string_view value) {
  text_ += '\t';
  text_ += name;
  text_ += '=';
  text_ += value;
  return *this;
}

LogLine &LogLine::Number(std::string_view name, int64_t value) {
  return Raw(name, std::to_string(value));
}

LogLine &LogLine::Hex(std::string_view name, uint8_t value) {
  std::string digits;
  AppendHexByte(digits, value);
  return Raw(name, digits);
}

LogLine &LogLine::Text(std::string_view name, const char *text) {
  if (!text)
    return Raw(name, "NULL");
  std::string quoted = "\"";
  for (const char *p = text; *p; ++p) {
    // Unsigned, so that bytes from 0x80 up compare as above 0x7E and are escaped.
    auto byte = static_cast<uint8_t>(*p);
    if (byte < 0x20 || byte > 0x7E || byte == '"' || byte == '\\') {
      quoted += "\\x";
      AppendHexByte(quoted, byte);
    } else {
      quoted += *p;
    }
  }
  quoted += '"';
  return Raw(name, quoted);
}

// Append access alone puts each write at the end of the file, and OPEN_ALWAYS keeps lines already
// there.
CallLog::CallLog(const std::wstring &path)
    : file_(CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)) {}

void CallLog::Write(const LogLine &line) {
  if (!file_.Valid())
    return;
  // The newline is joined on before the lock, so line and ending go out together.
  std::string text = line.Str() + '\n';
  ScopedLock lock(writing_);
  DWORD written = 0;
  WriteFile(file_.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

} // namespace testengine
