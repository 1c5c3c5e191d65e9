#pragma once

#include <string>

#include "Scripts/Cores/Localization/LocShortcuts.h"

namespace lk {

/// A label and its key, as a field of a screen that decides itself when they are bound.
class LocalizeModule {
 public:
  void Subscribe(Ref<const IOrigin> origin) const { LocShortcuts::SubscribeLoc(_textField, _key, origin); }
  void Unsubscribe(Ref<const IOrigin> origin) const { LocShortcuts::UnsubscribeLoc(_textField, origin); }

  void Describe(Fields& fields) {
    fields("_textField", _textField);
    fields("_key", _key);
  }

 private:
  Ref<ITextLabel> _textField;
  std::string _key;
};

}  // namespace lk
