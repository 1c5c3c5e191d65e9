/*
 * Counts allocations per thread through the sanitizer's malloc hook; frees are not subtracted.
 */
#include "Tests/Support/AllocationCounter.h"

#include <sanitizer/allocator_interface.h>

namespace lk {
namespace {

thread_local size_t allocations = 0;

size_t AllocationsSoFar() {
  // The static makes the first call install the hooks, once for all threads.
  [[maybe_unused]] static const int hooks = __sanitizer_install_malloc_and_free_hooks(
      [](const volatile void*, size_t) { ++allocations; }, [](const volatile void*) {});
  return allocations;
}

}  // namespace

AllocationCounter::AllocationCounter() : _start(AllocationsSoFar()) {}

size_t AllocationCounter::Count() const { return AllocationsSoFar() - _start; }

}  // namespace lk
