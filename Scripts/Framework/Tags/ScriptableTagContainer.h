#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Tasks/Task.h"
#include "Scripts/Framework/Tags/ScriptableTag.h"

namespace lk {

class ScriptableTagState;

/// The story tags of one game, kept in its save.
class ScriptableTagContainer {
 public:
  /// Adds to the tag's value. An absent tag starts from 0, and each of its missing ancestors is set to 1.
  void ChangeTagValue(const Asset<ScriptableTag>& tag, int value);
  /// 0 for an absent tag.
  int GetTagValue(const Asset<ScriptableTag>& tag) const;
  bool HasTag(const Asset<ScriptableTag>& tag) const;

  /// Removes this tag alone: its children stay.
  void RemoveTag(const Asset<ScriptableTag>& tag);
  /// Removes the tag with all its descendants, and unlinks it from its parent.
  void RemoveTag(std::string_view tagGuid);

  /// Finds the assets of the stored tags. One whose asset is gone keeps its value.
  Task<> Load();

  void Describe(Fields& fields);

 private:
  std::shared_ptr<ScriptableTagState> StateOf(std::string_view tagGuid) const;
  std::shared_ptr<ScriptableTagState> AddState(const Asset<ScriptableTag>& tag, int value);
  void AddParents(Asset<ScriptableTag> tag);

  OrderedMap<std::string, std::shared_ptr<ScriptableTagState>> _tagValues;
};

}  // namespace lk
