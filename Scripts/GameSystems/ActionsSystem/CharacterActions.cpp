/*
 * Carries out dialog results that concern characters. Each action finds the `CharactersCore` of
 * the running game and changes the character that its asset names.
 */
#include "Scripts/GameSystems/ActionsSystem/CharacterActions.h"

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Memory/MemoryCore.h"
#include "Scripts/GameSystems/CharsCore/CharactersCore.h"

namespace lk {

void OpenCharacterName::Invoke(GameCore& core) {
  core.GetPart<CharactersCore>()->GetCharacterState(_settings)->SetKnowName(true);
}

void OpenCharacterName::Describe(Fields& fields) { fields("_settings", _settings); }

void AddCharacter::Invoke(GameCore& core) {
  core.GetPart<CharactersCore>()->AddCharacter(_settings);
  // The memory core is looked up through the owners of the game core, not among its own parts, and
  // is told after the character has been added.
  core.GetPartUpwards<MemoryCore>()->OnCharacterOpen(_settings.Guid());
}

void AddCharacter::Describe(Fields& fields) { fields("_settings", _settings); }

void Chars::RememberItem::Invoke(GameCore& core) {
  // The item is passed by its name together with a step of 1 for `Increase` and -1 for `Decrease`.
  core.GetPart<CharactersCore>()->ChangeSelfStory(_settings.Guid(), _rememberItem, _logic == Logic::Increase ? 1 : -1);
}

void Chars::RememberItem::Describe(Fields& fields) {
  fields("_settings", _settings);
  fields("_logic", _logic);
  fields("_rememberItem", _rememberItem);
}

}  // namespace lk
