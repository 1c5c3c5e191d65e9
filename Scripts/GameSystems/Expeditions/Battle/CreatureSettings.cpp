/*
 * Binds the settings of creatures, their start buffs and their intentions to named fields for
 * serialization. The key strings are independent of the member names, so renaming a member does
 * not change its key, while changing a string does.
 */
#include "Scripts/GameSystems/Expeditions/Battle/CreatureSettings.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/GameSystems/Expeditions/Cards/AICard.h"

namespace lk {

void BuffPreset::Describe(Fields& fields) {
  fields("_buff", Buff);
  fields("_count", Count);
}

void AIIntention::Describe(Fields& fields) {
  fields("_conditions", Conditions);
  fields("_intentionItem", IntentionItem);
}

void CreatureSettings::Describe(Fields& fields) {
  LocalizableSO::Describe(fields);
  fields("_unitName", _unitName);
  fields("_maxHealth", _maxHealth);
  fields("_view", _view);
  fields("_tags", _tags);
}

// The shared creature fields are described first by the base call; without it, name, health, view
// and tags would be left out.
void BattleAICreature::Describe(Fields& fields) {
  CreatureSettings::Describe(fields);
  fields("_hasStartActions", _hasStartActions);
  fields("_startAction", _startAction);
  fields("_aiLogic", _aiLogic);
  fields("_intentions", _intentions);
  fields("_startBuffs", _startBuffs);
}

void BattlePlayerCreature::Describe(Fields& fields) {
  CreatureSettings::Describe(fields);
  fields("_isMainCreature", _isMainCreature);
  fields("_abilities", _abilities);
}

}  // namespace lk
