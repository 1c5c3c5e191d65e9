/*
 * Defines one constant list of the box, circle and polygon collider kinds.
 */
#include "Engine/Serialization/Kinds.h"

#include "Engine/Physics/Collider.h"

namespace lk {

const KindList<BoxCollider, CircleCollider, PolygonCollider> kKinds;

}  // namespace lk
