// Owner of one kernel handle (file, process, thread): closed when the owner goes.
#pragma once

#include <windows.h>

#include <utility>

namespace e2e {

class Win32Handle {
public:
  Win32Handle() = default;
  // Takes both failure values (null and INVALID_HANDLE_VALUE) as "no handle".
  explicit Win32Handle(HANDLE handle)
      : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  ~Win32Handle() { Reset(); }
  Win32Handle(Win32Handle &&other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Win32Handle &operator=(Win32Handle &&other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  Win32Handle(const Win32Handle &) = delete;
  Win32Handle &operator=(const Win32Handle &) = delete;

  HANDLE Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  void Reset() {
    if (handle_)
      CloseHandle(handle_);
    handle_ = nullptr;
  }

private:
  HANDLE handle_ = nullptr;
};

} // namespace e2e
