/*
 * Describes the gallery's assets to the serializer and plays an entry's scene. A GlobalMemoryState
 * holds characters, and each of these holds its own entries.
 */
#include "Scripts/Cores/Memory/MemoryItemSettings.h"

#include "Engine/Graphics/Sprite.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Dialogs/GameSceneSettings.h"
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"

namespace lk {

void MemoryItemSettings::Play(MainCore& origin) const {
  if (_dialog) _dialog->PlayScene(origin);
}

void MemoryItemSettings::Describe(Fields& fields) {
  // The base describes its own fields; without this call they would be left out.
  LocalizableSO::Describe(fields);
  fields("_name", _name);
  fields("_icon", _icon);
  fields("_dialog", _dialog);
}

void CharacterMemory::Describe(Fields& fields) {
  fields("Character", Character);
  fields("Items", Items);
}

// This name has no underscore, unlike the member and the names used by MemoryItemSettings.
void GlobalMemoryState::Describe(Fields& fields) { fields("Memories", _memories); }

}  // namespace lk
