#pragma once

#include <memory>

namespace qvk::os {

// A semaphore of count one, free at first. Throws std::bad_alloc when the system has none to give.
class Semaphore {
 public:
  Semaphore();
  ~Semaphore();

  bool Wait();
  bool TryWait();
  bool Post();

 private:
  struct Native;
  std::unique_ptr<Native> native_;
};

// A manual-reset event, not signalled at first. Throws like the semaphore.
class Event {
 public:
  Event();
  ~Event();

  void Set();
  void Reset();
  bool IsSet() const;

 private:
  struct Native;
  std::unique_ptr<Native> native_;
};

}  // namespace qvk::os
