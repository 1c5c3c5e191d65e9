#pragma once

#include <string>

#include "Engine/Serialization/Fields.h"
#include "Scripts/Cores/Localization/LocCore.h"

namespace lk {

class GameCore;
class LocationRoot;
class UIRoot;

/// Keeps a fixed label showing the text of a key while it is enabled as a part of `TOrigin`.
template <class TOrigin>
class LocalizableText : public AMonoPart<TOrigin> {
 public:
  const std::string& Key() const { return _key; }
  /// The label that shows the text, also on a copy whose hooks have not run.
  Ref<ITextLabel> TextLabel() const { return _text ? _text : this->Owner().template GetComponent<ITextLabel>(); }

  void Describe(Fields& fields) override {
    fields("_text", _text);
    fields("_key", _key);
  }

 protected:
  void Enable() override {
    const Ref<LocCore> texts = LocCore::Current();
    if (texts) texts->Subscribe(Target(), _key);
  }

  void Disable() override {
    if (const Ref<LocCore> texts = LocCore::Current()) texts->Unsubscribe(_text);
  }

  /// Left out of the template, it is the label on the same object.
  Ref<ITextLabel> Target() {
    if (!_text) _text = this->Owner().template GetComponent<ITextLabel>();
    return _text;
  }

 private:
  Ref<ITextLabel> _text;
  std::string _key;
};

/// For any fixed label of the interface. It binds whenever its object is shown, so it also serves in hidden pages and
/// in pooled rows, which no holder enables.
class LocalizableUIText final : public LocalizableText<UIRoot> {
 private:
  void Enable() override;
  void OnEnabled() override;
  void OnDestroyed() override { DisablePart(); }
};

class LocalizableGameCoreText final : public LocalizableText<GameCore> {
 private:
  void Enable() override;
};

class LocalizableLocationText final : public LocalizableText<LocationRoot> {};

}  // namespace lk
