#pragma once

#include <string>

#include "Engine/Core/OrderedSet.h"
#include "Engine/Serialization/Fields.h"

namespace lk {

/// The GUIDs of the dialogs that have been spoken with one character.
class DialogCash {
 public:
  void OnSpoken(const std::string& guid) { _spokenDialogs.Add(guid); }
  bool IsSpoken(const std::string& guid) const { return _spokenDialogs.Contains(guid); }

  void Describe(Fields& fields) { fields("_spokenDialogs", _spokenDialogs); }

 private:
  OrderedSet<std::string> _spokenDialogs;
};

}  // namespace lk
