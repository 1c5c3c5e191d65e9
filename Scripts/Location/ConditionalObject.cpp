/*
 * Works out from game conditions whether an object, or the fallback for a group of objects, is to
 * be shown.
 */
#include "Scripts/Location/ConditionalObject.h"

#include <algorithm>

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Location/LocationRoot.h"

namespace lk {

const Authored<ITriggerCondition>& ConditionalObject::Conditions() const {
  // A shared list needs _conditionObject to be set; the inline list is then ignored.
  return IsInComponent() ? _conditions : _conditionObject->Conditions();
}

bool ConditionalObject::IsPass(const LocationRoot& root) const {
  return SafeExtensions::IsSafeAllPass(Conditions(), *root.Core(), this);
}

void ConditionalObject::Describe(Fields& fields) {
  fields("_type", _type);
  fields("_conditions", _conditions);
  fields("_conditionObject", _conditionObject);
}

void DefaultObject::CheckActive() {
  const auto isShown = [](Ref<ConditionalObject> object) { return object && object->Owner().IsActive(); };
  // Reads the alternatives' active flags, so it must run after they have been set. A missing
  // reference counts as not shown, and with no alternatives the conditions alone decide.
  Owner().SetActive(std::ranges::none_of(_objects, isShown) &&
                    SafeExtensions::IsSafeAllPass(_conditions, *Core(), this));
}

void DefaultObject::Describe(Fields& fields) {
  fields("_conditions", _conditions);
  fields("_objects", _objects);
}

}  // namespace lk
