// A critical section and the scoped holding of it.
#pragma once

#include <windows.h>

class TCriticalSection {
public:
  TCriticalSection() { InitializeCriticalSection(&Section_); }
  TCriticalSection(const TCriticalSection &) = delete;
  TCriticalSection &operator=(const TCriticalSection &) = delete;
  ~TCriticalSection() { DeleteCriticalSection(&Section_); }

  void Acquire() { EnterCriticalSection(&Section_); }
  void Release() { LeaveCriticalSection(&Section_); }

private:
  CRITICAL_SECTION Section_;
};

// Holds a critical section from construction to destruction; in between it
// can be released and taken again.
class TLock {
public:
  explicit TLock(TCriticalSection &section) : Section_(section) { Acquire(); }
  TLock(const TLock &) = delete;
  TLock &operator=(const TLock &) = delete;
  ~TLock() {
    if (Held_)
      Section_.Release();
  }

  void Acquire() {
    Section_.Acquire();
    Held_ = true;
  }
  void Release() {
    Held_ = false;
    Section_.Release();
  }
  bool Held() const { return Held_; }

private:
  TCriticalSection &Section_;
  bool Held_ = false;
};
