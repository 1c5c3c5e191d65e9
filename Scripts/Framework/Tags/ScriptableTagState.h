#pragma once

#include <string>

#include "Scripts/Cores/Data/AssetState.h"
#include "Scripts/Framework/Tags/ScriptableTag.h"

namespace lk {

/// A tag's value in one game, and the GUIDs of the tags that were linked under it when they were first set.
class ScriptableTagState final : public AssetState<ScriptableTag> {
 public:
  using AssetState::AssetState;

  int Value() const { return _value; }
  void SetValue(int value) { _value = value; }

  const OrderedSet<std::string>& Children() const { return _children; }
  void AddChild(std::string childGuid) { _children.Add(std::move(childGuid)); }
  void RemoveChild(std::string_view childGuid) { _children.Remove(childGuid); }

  void Describe(Fields& fields) override {
    AssetState::Describe(fields);
    fields("_value", _value);
    fields("_children", _children);
  }

 private:
  int _value = 0;
  OrderedSet<std::string> _children;
};

}  // namespace lk
