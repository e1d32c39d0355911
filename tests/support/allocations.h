#pragma once

#include <cstddef>

namespace qvk::test {

struct AllocationCounts {
  long allocations = 0;
  long unfreed = 0;
  size_t largest = 0;
};

// Watches operator new while it lives, and can make one call of it fail. One at a time, and only
// in internal_tests: the DLL has an operator new of its own.
struct AllocationWatch : AllocationCounts {
  static constexpr long kNever = -1;

  explicit AllocationWatch(long failing = kNever);
  AllocationWatch(const AllocationWatch&) = delete;
  AllocationWatch& operator=(const AllocationWatch&) = delete;
  ~AllocationWatch();

  long failingAllocation;  // counted from 0
};

template <typename Work>
AllocationCounts WatchAllocations(Work work, long failing = AllocationWatch::kNever) {
  const AllocationWatch watch(failing);
  work();
  return watch;
}

}  // namespace qvk::test
