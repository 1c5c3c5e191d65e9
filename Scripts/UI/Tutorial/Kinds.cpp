/*
 * Puts the folder's one panel type into a file-local KindList.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/UI/Tutorial/TutorialPanel.h"

namespace lk {
namespace {

const KindList<TutorialPanel> kKinds;

}  // namespace
}  // namespace lk
