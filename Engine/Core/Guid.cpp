/*
 * Replaces each x of a fixed pattern with a random hex digit.
 */
#include "Engine/Core/Guid.h"

#include "Engine/Core/Random.h"

namespace lk {

std::string NewGuid() {
  constexpr int kDigitsPerDraw = 7;
  std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
  unsigned bits = 0;
  int written = 0;
  for (char& digit : guid) {
    if (digit != 'x') continue;
    // A draw has 31 bits, enough for seven digits, so 30 digits take five draws.
    if (written++ % kDigitsPerDraw == 0) bits = static_cast<unsigned>(Random::Global().Next());
    digit = "0123456789abcdef"[bits & 0xFU];
    bits >>= 4U;
  }
  return guid;
}

}  // namespace lk
