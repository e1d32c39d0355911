#include "platform/mutex.h"

#include <doctest/doctest.h>

namespace qvk::test {

TEST_CASE("the mutex has one holder at a time, however often it is unlocked") {
  CWinMutex mutex;
  {
    const ScopedMutexLock guard(mutex);
    CHECK_FALSE(mutex.TryLock());
  }
  CHECK_FALSE(mutex.Unlock());
  CHECK(mutex.TryLock());
  CHECK_FALSE(mutex.TryLock());
}

TEST_CASE("the mutex's signal stays set until it is reset") {
  CWinMutex mutex;
  CHECK_FALSE(mutex.IsSignalled());
  mutex.SetSignal();
  CHECK(mutex.IsSignalled());
  CHECK(mutex.IsSignalled());
  mutex.ResetSignal();
  CHECK_FALSE(mutex.IsSignalled());
}

}  // namespace qvk::test
