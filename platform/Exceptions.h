// The error type that travels from a failing handler to the error report.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
  explicit Exception(const std::string &message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// Text of a Windows error code as the system words it, without trailing full
// stops, blanks and control characters.
std::string SystemErrorMessage(unsigned long errorCode);
