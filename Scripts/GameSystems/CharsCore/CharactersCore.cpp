/*
 * Keeps one state per character under the GUID of the character's settings, and saves and restores
 * the whole map as one node. A lookup for a character without a state gives an empty reference,
 * which callers here test before use. Loading fills a separate map and replaces the current one as
 * its last step.
 */
#include "Scripts/GameSystems/CharsCore/CharactersCore.h"

#include "Engine/Core/Log.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Dialogs/DialogViewsController.h"

namespace lk {

std::vector<Ref<CharacterState>> CharactersCore::Characters() const {
  const auto states = std::views::values(_data.Characters);
  return {states.begin(), states.end()};
}

Ref<CharacterState> CharactersCore::AddCharacter(const Asset<CharacterSettings>& character) {
  const std::string& guid = character->AssetGUID();
  // A repeated call returns here, so what the existing state has gathered is not replaced by a
  // fresh one.
  if (const Ref<CharacterState> state = GetCharacterStateOrDefault(guid)) return state;
  return _data.Characters.Add(guid, std::make_shared<CharacterState>(character));
}

void CharactersCore::ChangeSelfStory(std::string_view characterGuid, const std::string& tagGuid, int value) {
  const Ref<CharacterState> state = GetCharacterStateOrDefault(characterGuid);
  if (!state) return;
  state->Remember(tagGuid, value);
  GameCoreShortcuts::UIRoot(Origin())->GetPart<DialogViewsController>()->PlayRemembered(*state->GetAsset());
}

Node CharactersCore::GetDataObject() { return Serializer::ToNode(_data); }

Task<> CharactersCore::LoadData(Bytes data) {
  auto loaded = SaveUtility::DeserializeOrDefault<Data>(data);
  co_await SaveExtensions::LoadAll(std::views::values(loaded.Characters));
  // Entries with a null state or without a settings asset are dropped before the map is taken
  // over, because ChangeSelfStory dereferences the asset unchecked.
  loaded.Characters.RemoveIf([](const auto& entry) {
    const bool isGone = !entry.second || !entry.second->GetAsset();
    if (isGone) Log::Information("removed: " + entry.first);
    return isGone;
  });
  _data = std::move(loaded);
}

Ref<CharactersCore> CharactersCoreShortcuts::CharactersCore(Ref<GameCore> core) {
  return core->GetPart<lk::CharactersCore>();
}

}  // namespace lk
