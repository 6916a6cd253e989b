// One owner per kind of Windows handle.
#pragma once

#include <windows.h>

#include <utility>

// A kernel handle closed with CloseHandle; INVALID_HANDLE_VALUE and null both mean none.
class UniqueHandle {
public:
  UniqueHandle() = default;
  explicit UniqueHandle(HANDLE handle) : Handle_(handle) {}
  UniqueHandle(UniqueHandle &&other) noexcept : Handle_(std::exchange(other.Handle_, nullptr)) {}
  UniqueHandle &operator=(UniqueHandle &&other) noexcept {
    if (this != &other) {
      Reset();
      Handle_ = std::exchange(other.Handle_, nullptr);
    }
    return *this;
  }
  UniqueHandle(const UniqueHandle &) = delete;
  UniqueHandle &operator=(const UniqueHandle &) = delete;
  ~UniqueHandle() { Reset(); }

  HANDLE Get() const { return Handle_; }
  bool Valid() const { return Handle_ != nullptr && Handle_ != INVALID_HANDLE_VALUE; }
  // Closes the handle; false when CloseHandle failed.
  bool Reset() {
    bool ok = true;
    if (Valid())
      ok = CloseHandle(Handle_) != 0;
    Handle_ = nullptr;
    return ok;
  }

private:
  HANDLE Handle_ = nullptr;
};

// An open registry key.
class UniqueKey {
public:
  UniqueKey() = default;
  UniqueKey(const UniqueKey &) = delete;
  UniqueKey &operator=(const UniqueKey &) = delete;
  ~UniqueKey() { Reset(); }

  HKEY Get() const { return Key_; }
  HKEY *Receive() {
    Reset();
    return &Key_;
  }
  void Reset() {
    if (Key_)
      RegCloseKey(Key_);
    Key_ = nullptr;
  }

private:
  HKEY Key_ = nullptr;
};

// A GDI object (font, brush) deleted with DeleteObject.
template <class T> class UniqueGdiObject {
public:
  UniqueGdiObject() = default;
  explicit UniqueGdiObject(T object) : Object_(object) {}
  UniqueGdiObject(const UniqueGdiObject &) = delete;
  UniqueGdiObject &operator=(const UniqueGdiObject &) = delete;
  UniqueGdiObject &operator=(UniqueGdiObject &&other) noexcept {
    std::swap(Object_, other.Object_);
    return *this;
  }
  ~UniqueGdiObject() {
    if (Object_)
      DeleteObject(Object_);
  }
  T Get() const { return Object_; }

private:
  T Object_ = nullptr;
};

// A device context got with GetDC, released with ReleaseDC.
class WindowDC {
public:
  explicit WindowDC(HWND window) : Window_(window), DC_(GetDC(window)) {}
  WindowDC(const WindowDC &) = delete;
  WindowDC &operator=(const WindowDC &) = delete;
  ~WindowDC() {
    if (DC_)
      ReleaseDC(Window_, DC_);
  }
  HDC Get() const { return DC_; }

private:
  HWND Window_;
  HDC DC_;
};

// Selects a GDI object into a DC for the scope.
class SelectedObject {
public:
  SelectedObject(HDC dc, HGDIOBJ object) : DC_(dc), Old_(SelectObject(dc, object)) {}
  SelectedObject(const SelectedObject &) = delete;
  SelectedObject &operator=(const SelectedObject &) = delete;
  ~SelectedObject() { SelectObject(DC_, Old_); }

private:
  HDC DC_;
  HGDIOBJ Old_;
};
