#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/UI/Expeditions/Cards/CardUIItem.h"

namespace lk {

class Fields;
class Label;
struct EquipItemInfo;

/// The cards and effects of the piece that the player is looking at.
class EquipmentDetails {
 public:
  void Show(const EquipItemInfo& info);
  void Clear();

  void Describe(Fields& fields);

 private:
  Ref<Label> _statsField;
  CardList _deck;
};

}  // namespace lk
