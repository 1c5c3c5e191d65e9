/*
 * Declares one static list of the animation classes that serialization knows as kinds.
 */
#include "Engine/Serialization/Kinds.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/RigPlayer.h"

namespace lk {
namespace {

const KindList<AnimationClip, Animator, RigPlayer> kKinds;

}  // namespace
}  // namespace lk
