#pragma once

#include <cstddef>

namespace lk {

/// Counts the heap allocations that this thread makes from its construction on.
class AllocationCounter {
 public:
  AllocationCounter();

  size_t Count() const;

 private:
  size_t _start;
};

}  // namespace lk
