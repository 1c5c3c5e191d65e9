/*
 * Applies a piece of equipment's effects to a run's statistics and describes them as text. The
 * effects work in list order on the same statistics, so a later one sees what the earlier ones
 * changed.
 */
#include "Scripts/GameSystems/Expeditions/Equipment/PlayerEquipment.h"

#include "Engine/Core/Ref.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Serialization/Codecs.h"
#include "Scripts/Cores/Game/MyException.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/Cores/Resources/ItemSettings.h"
#include "Scripts/GameSystems/Expeditions/Equipment/ProgressionEffects.h"

namespace lk {

void PlayerEquipment::Apply(PlayerState::PlayerStats& state) const {
  // Through Ref a missing effect throws when it is used, inside the try, so it is reported like a
  // failing one and the loop goes on.
  for (const Ref<IProgressionEffect> effect : _progressionEffects) {
    try {
      effect->Apply(state);
    } catch (const std::exception& error) {
      MyException::HandledException(error, this);
    }
  }
}

std::string PlayerEquipment::GetDescription(const LocCore& locCore) const {
  std::string text;
  for (const auto& effect : _progressionEffects) {
    // Missing effects are passed over here without a report.
    if (effect) text += effect->GetDescription(locCore) + '\n';
  }
  return text;
}

void PlayerEquipment::Describe(Fields& fields) {
  LocalizableSO::Describe(fields);
  fields("_icon", _icon);
  fields("_nameKey", _nameKey);
  fields("_slot", _slot);
  fields("_rare", _rare);
  fields("_cost", _cost);
  CheckCost(fields, "_cost", _cost);
  fields("_itemCards", _itemCards);
  fields("_progressionEffects", _progressionEffects);
}

}  // namespace lk
