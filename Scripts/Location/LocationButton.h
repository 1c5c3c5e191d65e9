#pragma once

#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/Location/SavableObject.h"

namespace lk {

class SpriteButton;

struct LocationButtonData : ObjectData {
  void Describe(Fields& fields) { fields("WasShot", WasShot); }

  bool WasShot = false;
};

/// Runs actions when it is clicked. A single-shot button is gone for good once used; one that only hides after use is
/// back at the next visit.
class LocationButton : public SavableObject<LocationButtonData> {
 public:
  void Describe(Fields& fields) override;

 private:
  void Enable() override;
  void Disable() override;
  void LoadFromData(const LocationButtonData& data) override;
  void FillDataToSave(LocationButtonData& data) const override { data.WasShot = _wasShot; }
  void OnClick();
  void Spend();

  Ref<SpriteButton> _button;
  bool _isSingleShot = false;
  bool _hideAfterUse = false;
  Authored<ITriggerAction> _triggerActions;
  bool _wasShot = false;
};

/// A button that leads to another location.
class Transition final : public LocationButton {};

}  // namespace lk
