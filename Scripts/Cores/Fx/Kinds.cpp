/*
 * Lists the four effect and fly text kinds for serialization, in one constant private to the file.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/Cores/Fx/FlyTextCore.h"
#include "Scripts/Cores/Fx/FlyTextItem.h"
#include "Scripts/Cores/Fx/FxCore.h"
#include "Scripts/Cores/Fx/GameVisualEffect.h"

namespace lk {
namespace {

const KindList<FlyTextCore, FlyTextItem, FxCore, GameVisualEffect> kKinds;

}  // namespace
}  // namespace lk
