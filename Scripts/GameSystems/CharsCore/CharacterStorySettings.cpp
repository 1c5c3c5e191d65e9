/*
 * Ties the fields of a character's story asset, and those of the remembered items in its two
 * lists, to their serialized names. The base class describes its own fields before the story's are
 * added.
 */
#include "Scripts/GameSystems/CharsCore/CharacterStorySettings.h"

#include "Scripts/GameSystems/CharsCore/QuestsLineSettings.h"

namespace lk {

void CharsCore::RememberItem::Describe(Fields& fields) {
  fields("_guid", Guid);
  fields("_textKey", TextKey);
}

void CharacterStorySettings::Describe(Fields& fields) {
  LocalizableSO::Describe(fields);
  fields("_editorDescription", _editorDescription);
  fields("_questsLineSettings", _questsLineSettings);
  fields("_increaseNameKey", _increaseNameKey);
  fields("_decreaseNameKey", _decreaseNameKey);
  fields("_storyDescriptionKey", _storyDescriptionKey);
  fields("_increaseItems", _increaseItems);
  fields("_decreaseItems", _decreaseItems);
}

}  // namespace lk
