#include "os/sync.h"

#include <windows.h>

#include <new>

namespace qvk::os {
namespace {

using OwnedHandle = std::unique_ptr<void, decltype(&CloseHandle)>;

OwnedHandle Own(HANDLE handle) {
  if (handle == nullptr) throw std::bad_alloc();
  return {handle, CloseHandle};
}

bool WaitFor(const OwnedHandle& handle, DWORD milliseconds) {
  return WaitForSingleObject(handle.get(), milliseconds) == WAIT_OBJECT_0;
}

}  // namespace

struct Semaphore::Native {
  OwnedHandle handle = Own(CreateSemaphoreA(nullptr, /*initial=*/1, /*maximum=*/1, nullptr));
};

Semaphore::Semaphore() : native_(std::make_unique<Native>()) {}
Semaphore::~Semaphore() = default;
bool Semaphore::Wait() { return WaitFor(native_->handle, INFINITE); }
bool Semaphore::TryWait() { return WaitFor(native_->handle, 0); }
bool Semaphore::Post() { return ReleaseSemaphore(native_->handle.get(), 1, nullptr) != FALSE; }

struct Event::Native {
  OwnedHandle handle = Own(CreateEventA(nullptr, /*manual=*/TRUE, /*signalled=*/FALSE, nullptr));
};

Event::Event() : native_(std::make_unique<Native>()) {}
Event::~Event() = default;
void Event::Set() { SetEvent(native_->handle.get()); }
void Event::Reset() { ResetEvent(native_->handle.get()); }
bool Event::IsSet() const { return WaitFor(native_->handle, 0); }

}  // namespace qvk::os
