/*
 * Stores the state of each present tag under its GUID. Links run both ways: upwards through the
 * asset's parent, downwards through the child GUIDs in the state. Adding a tag climbs the first to
 * fill in ancestors, and removal by GUID descends the second.
 */
#include "Scripts/Framework/Tags/ScriptableTagContainer.h"

#include <ranges>

#include "Engine/Core/Log.h"
#include "Scripts/Framework/Tags/ScriptableTagState.h"

namespace lk {

void ScriptableTagContainer::ChangeTagValue(const Asset<ScriptableTag>& tag, int value) {
  if (!tag) {
    Log::Error("Try set null tag");
    return;
  }
  auto state = StateOf(tag.Guid());
  if (!state) {
    state = AddState(tag, 0);
    AddParents(tag);
  }
  state->SetValue(SaturatingAdd(state->Value(), value));
  // Passing the GUID picks the overload that takes the descendants too. Adding -1 to an absent tag
  // with `RemoveWhenZero` creates it, reaches -1 and drops it at once, yet the ancestors just
  // created stay at 1.
  if (state->Value() < 1 && tag->IsRemoveZero()) RemoveTag(tag.Guid());
}

int ScriptableTagContainer::GetTagValue(const Asset<ScriptableTag>& tag) const {
  const auto state = StateOf(tag.Guid());
  return state ? state->Value() : 0;
}

bool ScriptableTagContainer::HasTag(const Asset<ScriptableTag>& tag) const { return _tagValues.Contains(tag.Guid()); }

void ScriptableTagContainer::RemoveTag(const Asset<ScriptableTag>& tag) { _tagValues.Remove(tag.Guid()); }

void ScriptableTagContainer::RemoveTag(std::string_view tagGuid) {
  const auto state = StateOf(tagGuid);
  if (!state) return;
  // Leaving the map first matters: a child removed by the loop below no longer finds this state as
  // its parent, so it does not erase from the set being walked. The local `state` keeps that set
  // alive.
  _tagValues.Remove(tagGuid);
  if (const auto& tag = state->GetAsset()) {
    if (const auto parent = StateOf(tag->Parent().Guid())) parent->RemoveChild(tagGuid);
  }
  for (const std::string& child : state->Children()) RemoveTag(child);
}

Task<> ScriptableTagContainer::Load() { return SaveExtensions::LoadAll(std::views::values(_tagValues)); }

void ScriptableTagContainer::Describe(Fields& fields) {
  fields("_tagValues", _tagValues);
  // Drops entries without a state, because `HasTag` looks at the key alone and would report them
  // as present.
  _tagValues.RemoveIf([](const auto& entry) { return !entry.second; });
}

std::shared_ptr<ScriptableTagState> ScriptableTagContainer::StateOf(std::string_view tagGuid) const {
  return _tagValues.ValueOr(tagGuid);
}

std::shared_ptr<ScriptableTagState> ScriptableTagContainer::AddState(const Asset<ScriptableTag>& tag, int value) {
  auto state = std::make_shared<ScriptableTagState>(tag);
  state->SetValue(value);
  return _tagValues.Add(tag.Guid(), std::move(state));
}

void ScriptableTagContainer::AddParents(Asset<ScriptableTag> tag) {
  // Stops at the first ancestor already present, since its own links were made when it was added.
  // For leaf, branch and root with only the root present, the branch is added at 1 with the leaf
  // as its child, then the root gains the branch and keeps its value.
  for (; tag->Parent(); tag = tag->Parent()) {
    if (const auto parent = StateOf(tag->Parent().Guid())) {
      parent->AddChild(tag.Guid());
      return;
    }
    AddState(tag->Parent(), 1)->AddChild(tag.Guid());
  }
}

}  // namespace lk
