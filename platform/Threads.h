// A thread object: created suspended, resumed to run Execute once on its own
// thread, optionally destroying itself when Execute returns. Errors that
// escape Execute are caught and discarded.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>

class TThread {
public:
  TThread(const TThread &) = delete;
  TThread &operator=(const TThread &) = delete;
  virtual ~TThread();

  void SetFreeOnTerminate(bool value) { FreeOnTerminate_ = value; }
  void SetPriority(int priority); // a THREAD_PRIORITY_* value
  void Resume();
  void Terminate() { Terminated_ = true; }

  // Runs call on the main thread and waits for it, while this thread keeps
  // whatever it holds. The main thread must be handling messages.
  static void Synchronize(const std::function<void()> &call);
  // Hands call to the main thread to run later, and returns at once.
  static void Queue(std::function<void()> call);

  // Called once on the main thread before any thread object exists.
  static void AttachMainThread();

protected:
  explicit TThread(bool createSuspended);
  virtual void Execute() = 0;
  bool Terminated() const { return Terminated_; }

private:
  struct StartBlock;
  static DWORD WINAPI ThreadProc(void *parameter);

  HANDLE Handle_ = nullptr;
  StartBlock *Start_ = nullptr; // owned by the thread once it runs
  bool Started_ = false;
  bool FreeOnTerminate_ = false;
  std::atomic<bool> Terminated_{false};
};
