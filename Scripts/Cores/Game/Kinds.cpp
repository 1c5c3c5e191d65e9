/*
 * Lists GameCore as a kind for serialization, in a constant private to the file.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/Cores/Game/GameCore.h"

namespace lk {
namespace {

const KindList<GameCore> kKinds;

}  // namespace
}  // namespace lk
