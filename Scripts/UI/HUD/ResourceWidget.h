#pragma once

#include "Scripts/UI/HUD/HudWidget.h"

namespace lk {

class ItemSettings;
class Label;

/// Shows how much of one resource the player holds.
class ResourceWidget final : public HudWidget {
 public:
  /// Only a resource has a count to show.
  enum class Type { Resource, InventoryItem };

  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void Enable() override;

  void Show(int value);

  Type _type = Type::Resource;
  Asset<ItemSettings> _resourceItem;
  Ref<Label> _value;
  int _lastValue = 0;
};

}  // namespace lk
