/*
 * Defines a file-local constant whose type lists five component types; another one also needs its
 * header included here.
 */
#include "Engine/Serialization/Kinds.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/ParticleEmitter.h"
#include "Engine/Graphics/SpriteMask.h"
#include "Engine/Graphics/SpriteRenderer.h"

namespace lk {
namespace {

const KindList<Camera, LineRenderer, ParticleEmitter, SpriteMask, SpriteRenderer> kKinds;

}  // namespace
}  // namespace lk
