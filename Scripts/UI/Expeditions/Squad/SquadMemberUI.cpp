/*
 * Fills one entry of the squad list with a companion's name, avatar and ability cards, or with a
 * placeholder when the entry has no character. The cards are pooled widgets that Clear gives up
 * along with the base entry's state.
 */
#include "Scripts/UI/Expeditions/Squad/SquadMemberUI.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureSettings.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardSettings.h"
#include "Scripts/UI/Expeditions/Squad/SquadAbilityWidget.h"

namespace lk {

void SquadMemberUI::Fill() {
  const CharacterItemInfo& info = Item();
  // Stands before the early return so that a placeholder gets its selection set as well.
  SetSelected(info.IsActiveMember);
  if (!info.Character) {
    _avatar->SetSprite(_unknown);
    _name->SetText("???");
    // Everything below reads the character, and a placeholder has no cards to show.
    return;
  }
  _name->SetText(info.Character->GetName(*info.GameCore));
  _avatar->SetSprite(info.Character->SquadAvatar());
  // The battle creature is used without a check. SquadPanel keeps to this by passing only
  // characters that have one.
  for (const auto& card : info.Character->BattleCreature()->Abilities()) {
    _abilities.AddItem()->Fill(*card, *LocShortcuts::LocCoreOf(info.GameCore));
  }
}

void SquadMemberUI::Clear() {
  SelectedUIItem::Clear();
  // Fill only adds widgets, so cards left here would appear beside the next companion's.
  _abilities.Clear();
}

void SquadMemberUI::Describe(Fields& fields) {
  SelectedUIItem::Describe(fields);
  fields("_name", _name);
  fields("_avatar", _avatar);
  fields("_unknown", _unknown);
  fields("_abilityOrigin", _abilityOrigin);
  fields("_abilitiesParent", _abilitiesParent);
}

}  // namespace lk
