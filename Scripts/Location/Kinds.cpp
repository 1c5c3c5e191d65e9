/*
 * Gathers the concrete location components, and the shared condition asset, in one KindList for
 * serialization.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/Location/BounceObject.h"
#include "Scripts/Location/CharacterMarks.h"
#include "Scripts/Location/ConditionalObject.h"
#include "Scripts/Location/ContentDeliverer.h"
#include "Scripts/Location/DayPartObjects.h"
#include "Scripts/Location/LocationButton.h"
#include "Scripts/Location/LocationRoot.h"
#include "Scripts/Location/LocationTooltip.h"
#include "Scripts/Location/LocationTrigger.h"
#include "Scripts/Location/Npc.h"
#include "Scripts/Location/RndIdleAnimation.h"
#include "Scripts/Location/SpinnerObject.h"
#include "Scripts/Location/SpriteButton.h"

namespace lk {
namespace {

// Abstract bases such as ASavableObject are left out, since no object can be just that. Transition
// needs its own entry beside LocationButton: it adds no members but is a distinct type.
const KindList<LocationRoot, AnimatorByDayPart, BounceObject, ChangeSpriteByDayPart, CharacterMark, CharacterMarks,
               ConditionalObject, ContentDeliverer, DefaultObject, LocationButton, LocationTooltip, LocationTrigger,
               Npc, ObjectConditionDataAsset, RndIdleAnimation, SpinnerObject, SpriteButton, Transition>
    kKinds;

}  // namespace
}  // namespace lk
