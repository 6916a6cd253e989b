// A lock and the scoped holding of it.
#pragma once

#include <windows.h>

// Mutual exclusion that grants the lock in the order it was asked for. A
// plain critical section lets the thread that just released it take it again
// at once, before a waiting thread has woken up: threads that take the lock
// step after step would then run one after another instead of side by side.
class TCriticalSection {
public:
  TCriticalSection() {
    InitializeCriticalSection(&Guard_);
    InitializeConditionVariable(&Turn_);
  }
  TCriticalSection(const TCriticalSection &) = delete;
  TCriticalSection &operator=(const TCriticalSection &) = delete;
  ~TCriticalSection() { DeleteCriticalSection(&Guard_); }

  void Acquire() {
    EnterCriticalSection(&Guard_);
    const unsigned ticket = NextTicket_++;
    while (ticket != NowServing_)
      SleepConditionVariableCS(&Turn_, &Guard_, INFINITE);
    LeaveCriticalSection(&Guard_);
  }
  void Release() {
    EnterCriticalSection(&Guard_);
    ++NowServing_;
    const bool waiting = NextTicket_ != NowServing_;
    LeaveCriticalSection(&Guard_);
    if (waiting)
      WakeAllConditionVariable(&Turn_);
  }

private:
  CRITICAL_SECTION Guard_;
  CONDITION_VARIABLE Turn_;
  unsigned NextTicket_ = 0; // the next thread to ask gets this turn
  unsigned NowServing_ = 0; // the turn that holds the lock
};

// Holds a lock from construction to destruction; in between it can be
// released and taken again.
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
