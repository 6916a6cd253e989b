// A reader/writer lock on Windows' slim lock (SRWLOCK): taking it shared is one atomic exchange,
// with no lock of its own behind it, so calls on different channels passing through it at once
// do not queue. Meets the standard's SharedMutex, for std::shared_lock and std::unique_lock.
#pragma once

#include <windows.h>

#include <shared_mutex> // std::shared_lock, which takes it shared

namespace vocanto::dll {

class SharedLock {
public:
  SharedLock() = default;
  SharedLock(const SharedLock &) = delete;
  SharedLock &operator=(const SharedLock &) = delete;

  void lock() { AcquireSRWLockExclusive(&lock_); }
  bool try_lock() { return TryAcquireSRWLockExclusive(&lock_); }
  void unlock() { ReleaseSRWLockExclusive(&lock_); }
  void lock_shared() { AcquireSRWLockShared(&lock_); }
  bool try_lock_shared() { return TryAcquireSRWLockShared(&lock_); }
  void unlock_shared() { ReleaseSRWLockShared(&lock_); }

private:
  SRWLOCK lock_ = SRWLOCK_INIT;
};

} // namespace vocanto::dll
