#pragma once

#include "Engine/Graphics/Sprite.h"

/// White pictures that the engine draws with where no art is given. They last as long as the process.
namespace lk::Shapes {

/// The disc's share of its picture; the clear rim around it is what gets filtered into a smooth edge.
inline constexpr float kDiscDiameter = 0.75f;

const Sprite& Disc();
/// Bright in the middle and fading to nothing.
const Sprite& Glow();

}  // namespace lk::Shapes
