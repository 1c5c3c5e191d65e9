#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Ref.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardSettings.h"

namespace lk {

class Fields;
class Image;
class Label;
class LocCore;
class PlayerEquipment;

/// The picture and name of a piece of equipment, in the colour of its rarity.
class EquipmentFace {
 public:
  void Show(const LocCore& texts, const PlayerEquipment& piece);
  void ShowEmpty(std::string_view name);

  void Describe(Fields& fields);

 private:
  struct RarePart {
    void Describe(Fields& fields);

    UsableRare _rare{};
    Color _color;
  };

  void SetName(std::string_view name, Color color);

  Ref<Image> _icon;
  Ref<Image> _rareFrame;
  Ref<Label> _name;
  std::vector<RarePart> _rareSprites;
};

}  // namespace lk
