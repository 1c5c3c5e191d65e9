/*
 * Hands out slots, reusing closed ones first; a handle is alive while its generation equals its
 * slot's.
 */
#include "Engine/Core/Handle.h"

#include <vector>

#include "Engine/Core/Immortal.h"

namespace lk {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations{0};  // Slot 0 stands for "never opened".
  std::vector<std::uint32_t> vacant;
};

Slots& AllSlots() {
  static Immortal<Slots> slots;
  return *slots;
}

}  // namespace

Handle Handle::Open() {
  Slots& slots = AllSlots();
  if (slots.vacant.empty()) {
    slots.generations.push_back(0);
    // Growing the vector can move its array, and IsAlive reads through this pointer.
    _generations = slots.generations.data();
    // Room for every slot, so that Close never allocates.
    slots.vacant.reserve(slots.generations.capacity());
    slots.vacant.push_back(static_cast<std::uint32_t>(slots.generations.size() - 1));
  }
  Handle handle;
  handle._slot = slots.vacant.back();
  handle._generation = _generations[handle._slot];
  slots.vacant.pop_back();
  return handle;
}

void Handle::Close() const noexcept {
  if (!IsAlive()) return;
  // Copies of (slot 1, generation 0) now test dead, and the slot's next Open gives (1, 1).
  ++_generations[_slot];
  AllSlots().vacant.push_back(_slot);
}

}  // namespace lk
