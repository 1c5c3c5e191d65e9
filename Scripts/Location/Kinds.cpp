#include "Engine/Serialization/Kinds.h"

#include "Scripts/Location/LocationRoot.h"
#include "Scripts/Location/SpriteButton.h"
#include "Scripts/Location/SpinnerObject.h"

namespace lk {
namespace {

const KindList<LocationRoot, SpinnerObject, SpriteButton> kKinds;

}  // namespace
}  // namespace lk
