/*
 * Lists `ScriptableTag` as a serialization kind through a file-local constant.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/Framework/Tags/ScriptableTag.h"

namespace lk {
namespace {

const KindList<ScriptableTag> kKinds;

}  // namespace
}  // namespace lk
