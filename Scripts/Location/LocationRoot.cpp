/*
 * Carries a location's objects through a stay: takes them in, shows or hides them, restores their
 * records and collects these for saving. Each savable object reads and writes its own entry in a
 * RootSaveState, and the root only passes the state round.
 */
#include "Scripts/Location/LocationRoot.h"

#include "Engine/Graphics/Sprite.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/Location/ConditionalObject.h"
#include "Scripts/Location/Npc.h"
#include "Scripts/Location/SavableObject.h"

namespace lk {

Ref<GameCore> LocationRoot::Core() const { return Origin()->Origin(); }

bool LocationRoot::ToMapEnable() const { return SafeExtensions::IsSafeAllPass(_toMapConditions, *Core(), this); }

void LocationRoot::AddObjectsIn(const SceneObject& root) {
  const auto state = SaveUtility::DeserializeOrWarn<RootSaveState>(Origin()->GetSaveStateByGuid(_guid));
  // Inactive objects are included, since a hidden one has a record as well.
  for (const auto& object : root.GetComponentsInChildren<ASavableObject>(Search::IncludeInactive))
    object->LoadState(state);
  Holder().AddAllIn(root);
}

void LocationRoot::RemoveObjectsIn(const SceneObject& root) {
  for (const auto& part : root.GetComponentsInChildren<AMonoPart<LocationRoot>>(Search::IncludeInactive)) {
    // The record must be taken before the part is removed, because GetDataObject asks only the
    // parts still held.
    if (const auto savable = part.As<ASavableObject>()) savable->SaveDataTo(_absentObjects);
    Remove(part);
  }
}

Node LocationRoot::GetDataObject() {
  // Starts from the records of departed objects; the live ones are written over them, so under a
  // shared GUID the live object wins.
  RootSaveState state = _absentObjects;
  for (const Ref<ASavableObject> object : GetParts<ASavableObject>()) object->SaveDataTo(state);
  return Serializer::ToNode(state);
}

Task<> LocationRoot::LoadData(Bytes data) {
  const auto state = SaveUtility::DeserializeOrWarn<RootSaveState>(data);
  for (const Ref<ASavableObject> object : GetParts<ASavableObject>()) object->LoadState(state);
  return {};
}

void LocationRoot::Enable() {
  // The order matters. Conditions set the visibility, default objects read the result, and records
  // come after both, so that a spent button or trigger is not shown again by a passing condition.
  // The parts are enabled last, with their state in place.
  for (const Ref<Npc> npc : GetParts<Npc>()) npc->SetVisible(true);
  for (const Ref<IHaveShowCondition> object : GetParts<IHaveShowCondition>()) object->SetActive(object->IsPass(*this));
  for (const Ref<DefaultObject> object : GetParts<DefaultObject>()) object->CheckActive();
  // LoadData does its work before it returns, so nothing is still pending when the task is
  // dropped.
  LoadData(Origin()->GetSaveStateByGuid(_guid)).Forget();
  _isRestored = true;
  Holder().Enable();
}

void LocationRoot::Describe(Fields& fields) {
  fields("_guid", _guid);
  fields("_dialogBack", _dialogBack);
  fields("_returnButton", _returnButton);
  fields("_toMapConditions", _toMapConditions);
}

}  // namespace lk
