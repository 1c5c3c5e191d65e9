/*
 * Works out the name a character is shown under and lists its authored fields for the serializer.
 * Only the name depends on the running game; the rest is fixed data read through the getters.
 */
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Text/RichText.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/GameSystems/CharsCore/CharacterStorySettings.h"
#include "Scripts/GameSystems/CharsCore/QuestsLineSettings.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureSettings.h"
#include "Scripts/UI/Dialogs/ACharacterView.h"

namespace lk {

std::string CharacterSettings::GetName(const GameCore& core) const {
  // An ordinary name is looked up in the localization and needs no save.
  if (!_isCustomName) return LocShortcuts::GetLoc(core, _name);
  const Ref<GameSave> save = core.GetGameSave();
  // The character may speak before the player has typed a name. A typed one is shown as it stands, even one that
  // reads like the tag.
  if (!save || !save->HasSpecialWord(_nameTag)) return LocShortcuts::GetLoc(core, _memoryName);
  // Only the typed word is escaped. The localized names above are returned as they are, so markup
  // in them still takes effect.
  return RichText::Escaped(IsolatedWord(save->GetSpecialWord(_nameTag)));
}

void CharacterSettings::Describe(Fields& fields) {
  LocalizableSO::Describe(fields);
  // The strings are the keys in the authored data, so renaming one here means renaming it in the
  // data as well.
  fields("_characterDescription", _characterDescription);
  fields("_isCustomName", _isCustomName);
  fields("_hideSpeakerField", _hideSpeakerField);
  fields("_isNameAlwaysKnow", _isNameAlwaysKnow);
  // The key under which the typed name is kept in the save, the same kind of key that
  // OpenInputPanel writes. It is not shown.
  fields("_nameTag", _nameTag);
  // A localization key, used only for a custom name when there is no save or no typed word yet.
  fields("_memoryName", _memoryName);
  fields("_name", _name);
  fields("_nameColor", _nameColor);
  fields("_textColor", _textColor);
  fields("_hideInJournal", _hideInJournal);
  fields("_sortingOrder", _sortingOrder);
  fields("_view", _view);
  fields("_journalAvatar", _journalAvatar);
  fields("_unknownAvatar", _unknownAvatar);
  fields("_locationMark", _locationMark);
  fields("_squadAvatar", _squadAvatar);
  fields("_battleCreature", _battleCreature);
  fields("_innerConflict", _innerConflict);
  fields("_romantic", _romantic);
}

}  // namespace lk
