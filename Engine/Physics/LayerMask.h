#pragma once

#include <cstdint>

namespace lk {

/// A set of the 32 collider layers: bit n stands for layer n.
using LayerMask = std::uint32_t;

constexpr LayerMask kNoLayers = 0;
constexpr LayerMask kAllLayers = ~kNoLayers;

}  // namespace lk
