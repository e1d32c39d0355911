#include "os/sync.h"

#include <semaphore.h>

#include <atomic>
#include <cerrno>
#include <new>

namespace qvk::os {

struct Semaphore::Native {
  sem_t semaphore;
};

Semaphore::Semaphore() : native_(std::make_unique<Native>()) {
  if (sem_init(&native_->semaphore, /*pshared=*/0, /*value=*/1) != 0) throw std::bad_alloc();
}

Semaphore::~Semaphore() { sem_destroy(&native_->semaphore); }

bool Semaphore::Wait() {
  while (sem_wait(&native_->semaphore) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

bool Semaphore::TryWait() { return sem_trywait(&native_->semaphore) == 0; }

bool Semaphore::Post() {
  // POSIX semaphores have no maximum count.
  int count = 0;
  sem_getvalue(&native_->semaphore, &count);
  return count <= 0 && sem_post(&native_->semaphore) == 0;
}

struct Event::Native {
  std::atomic<bool> signalled = false;
};

Event::Event() : native_(std::make_unique<Native>()) {}
Event::~Event() = default;
void Event::Set() { native_->signalled = true; }
void Event::Reset() { native_->signalled = false; }
bool Event::IsSet() const { return native_->signalled; }

}  // namespace qvk::os
