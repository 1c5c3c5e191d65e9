#include "Benchmarks/Allocations.h"

namespace {

thread_local size_t allocations = 0;

}  // namespace

size_t lk::AllocationsSoFar() { return allocations; }

// These stand in front of the C library's own, so they see the libraries' allocations as well as ours.
extern "C" {

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);

void* malloc(size_t size) noexcept {
  ++allocations;
  return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept {
  ++allocations;
  return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size) noexcept {
  ++allocations;
  return __libc_realloc(block, size);
}
}
