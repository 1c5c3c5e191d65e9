/*
 * Instantiates the kind list that names FadePanel, its single entry.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/UI/Fader/FadePanel.h"

namespace lk {
namespace {

const KindList<FadePanel> kKinds;

}  // namespace
}  // namespace lk
