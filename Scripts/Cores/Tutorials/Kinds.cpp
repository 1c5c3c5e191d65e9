/*
 * Lists the tutorial core as a kind for serialization.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/Cores/Tutorials/TutorialCore.h"

namespace lk {
namespace {

const KindList<TutorialCore> kKinds;

}  // namespace
}  // namespace lk
