#include "Engine/Serialization/Kinds.h"

#include "Scripts/Location/LocationRoot.h"
#include "Scripts/Location/SpriteButton.h"

namespace lk {
namespace {

const KindList<LocationRoot, SpriteButton> kKinds;

}  // namespace
}  // namespace lk
