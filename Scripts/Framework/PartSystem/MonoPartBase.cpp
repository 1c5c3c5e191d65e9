/*
 * Searches scene subtrees for parts and passes them to the holder to be listed, woken, added or
 * removed. Each search goes through `FindParts`, which drops the parts that `Accepts` refuses, so
 * a nested origin keeps its own.
 */
#include "Scripts/Framework/PartSystem/MonoPartBase.h"

namespace lk {

bool MonoPartBase::IsEnableOnStart() const { return Owner().IsActiveInScene() && IsComponentEnabled(); }

void MonoPartBase::PrepareToEnable() {
  Owner().SetActive(true);
  SetComponentEnabled(true);
}

void MonoPartHolderBase::Collect(const SceneObject& root) {
  const auto parts = FindParts(root, Search::IncludeInactive);
  for (const auto& part : parts) Register(*part);
  // A second pass, so that `OnAwake` can already find siblings that come later in the list. Each
  // reference is tested again, as waking one part may destroy another.
  for (const auto& part : parts) {
    if (part) part->AwakePart(Origin());
  }
}

void MonoPartHolderBase::AddAllIn(const SceneObject& root) {
  for (const auto& part : FindParts(root, Search::IncludeInactive)) {
    if (part) AddPart(*part);
  }
}

void MonoPartHolderBase::AddWithNested(MonoPartBase& part) {
  AddPart(part);
  for (const auto& nested : FindNested(part)) {
    if (nested) AddPart(*nested);
  }
}

void MonoPartHolderBase::RemoveWithNested(MonoPartBase& part) {
  RemovePart(part);
  for (const auto& nested : FindNested(part)) {
    if (nested) RemovePart(*nested);
  }
}

void MonoPartHolderBase::AdoptAndAdd(MonoPartBase& part) {
  // The origin must also be a `Component`, or the cast throws `std::bad_cast` before anything
  // moves. Moving comes first because the new parent can decide whether the part is active, and
  // `FindNested` returns nothing for an inactive one.
  part.Owner().SetParent(dynamic_cast<Component&>(Origin()).Owner(), Placement::KeepLocal);
  AddWithNested(part);
}

std::vector<Ref<MonoPartBase>> MonoPartHolderBase::FindParts(const SceneObject& root, Search search) const {
  auto parts = root.GetComponentsInChildren<MonoPartBase>(search);
  std::erase_if(parts, [this](const Ref<MonoPartBase>& part) { return !Accepts(*part); });
  return parts;
}

std::vector<Ref<MonoPartBase>> MonoPartHolderBase::FindNested(const MonoPartBase& part) const {
  if (part.IsDestroyed() || !part.Owner().IsActiveInScene()) return {};
  auto parts = FindParts(part.Owner(), Search::ActiveOnly);
  // The search covers the part's own object too, so without this the part would be handled twice.
  std::erase(parts, &part);
  return parts;
}

}  // namespace lk
