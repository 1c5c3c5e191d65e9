/*
 * Defines a file-local KindList for WorldLabel, which nothing here reads by name.
 */
#include "Engine/Serialization/Kinds.h"

#include "Engine/Text/WorldLabel.h"

namespace lk {
namespace {

const KindList<WorldLabel> kKinds;

}  // namespace
}  // namespace lk
