#include "Engine/Serialization/Kinds.h"

#include "Scripts/Location/LocationRoot.h"
#include "Scripts/Location/SpinnerObject.h"
#include "Scripts/Location/SpriteButton.h"

namespace lk {
namespace {

const KindList<LocationRoot, SpinnerObject, SpriteButton> kKinds;

}  // namespace
}  // namespace lk
