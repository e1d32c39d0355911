#include "support/allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace qvk::test {
namespace {

AllocationWatch* watch = nullptr;

void* Allocate(size_t size) noexcept {
  if (watch) {
    watch->largest = std::max(watch->largest, size);
    if (watch->allocations++ == watch->failingAllocation) return nullptr;
  }
  void* block = std::malloc(std::max<size_t>(size, 1));
  if (watch && block) ++watch->unfreed;
  return block;
}

void Free(void* block) noexcept {
  if (watch && block) --watch->unfreed;
  std::free(block);
}

}  // namespace

AllocationWatch::AllocationWatch(long failing) : failingAllocation(failing) { watch = this; }
AllocationWatch::~AllocationWatch() { watch = nullptr; }

}  // namespace qvk::test

void* operator new(size_t size) {
  void* block = qvk::test::Allocate(size);
  if (!block) throw std::bad_alloc();
  return block;
}

void* operator new(size_t size, const std::nothrow_t&) noexcept {
  return qvk::test::Allocate(size);
}

void* operator new[](size_t size) { return operator new(size); }
void operator delete(void* block) noexcept { qvk::test::Free(block); }
void operator delete(void* block, size_t) noexcept { qvk::test::Free(block); }
void operator delete[](void* block) noexcept { qvk::test::Free(block); }
void operator delete[](void* block, size_t) noexcept { qvk::test::Free(block); }
