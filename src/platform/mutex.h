/*
 * Provides a lock behind an abstract interface, an implementation of it on a semaphore, and a
 * guard that ties the lock to a scope. The event behind the signal calls is separate from the
 * semaphore, so signalling neither takes nor releases the lock.
 */
#pragma once

#include "os/sync.h"

namespace qvk {

// The lock interface; by itself it does nothing. Results tell whether the call succeeded.
class CMutexObject {
 public:
  virtual ~CMutexObject() = default;

  virtual bool Lock() { return false; }
  virtual bool Unlock() { return false; }
  virtual bool TryLock() { return false; }
  virtual void ResetSignal() {}
  virtual void SetSignal() {}
};

// Not recursive.
class CWinMutex final : public CMutexObject {
 public:
  bool Lock() override { return semaphore_.Wait(); }
  bool Unlock() override { return semaphore_.Post(); }
  bool TryLock() override { return semaphore_.TryWait(); }
  void ResetSignal() override { event_.Reset(); }
  void SetSignal() override { event_.Set(); }
  bool IsSignalled() const { return event_.IsSet(); }

 private:
  os::Semaphore semaphore_;
  os::Event event_;
};

// Holds just a reference, so the mutex has to outlive the guard. A copy would unlock a second
// time.
class ScopedMutexLock {
 public:
  explicit ScopedMutexLock(CMutexObject& mutex) : mutex_(mutex) { mutex_.Lock(); }
  ScopedMutexLock(const ScopedMutexLock&) = delete;
  ScopedMutexLock& operator=(const ScopedMutexLock&) = delete;
  ~ScopedMutexLock() { mutex_.Unlock(); }

 private:
  CMutexObject& mutex_;
};

}  // namespace qvk
