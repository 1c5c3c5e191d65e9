#pragma once

#include <cstddef>

namespace lk {

/// How many heap allocations this thread has made.
size_t AllocationsSoFar();

}  // namespace lk
