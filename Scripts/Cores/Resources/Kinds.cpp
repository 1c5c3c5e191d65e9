/*
 * Lists ItemSettings in a kind list for the serialization layer.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/Cores/Resources/ItemSettings.h"

namespace lk {
namespace {

const KindList<ItemSettings> kKinds;

}  // namespace
}  // namespace lk
