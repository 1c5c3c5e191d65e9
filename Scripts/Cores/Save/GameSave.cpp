/*
 * Builds a game record from a preset, refreshes it from the running session and plays it back into
 * one. Part data travels as binary blobs in _partsData, keyed by part Guid: the constructor and
 * SaveGame fill the map, and LoadGame hands the savable parts their blobs. LoadGame also sets the
 * clock mark that UpdateTime measures from, so it has to run before the first SaveGame.
 */
#include "Scripts/Cores/Save/GameSave.h"

#include <stdexcept>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Format.h"
#include "Engine/Platform/SystemInfo.h"
#include "Engine/Tasks/Waits.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Save/GamePreset.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/Cores/Tutorials/TutorialCore.h"
#include "Scripts/Framework/Tags/ScriptableTag.h"
#include "Scripts/Framework/UI/ISavablePage.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/CharsCore/CharactersCore.h"
#include "Scripts/GameSystems/Expeditions/Equipment/EquipmentState.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"
#include "Scripts/GameSystems/Vault/VaultCore.h"

namespace lk {

namespace {

CharactersCore::Data CharactersOf(const GamePreset& preset) {
  CharactersCore::Data data;
  for (const PresetCharacter& entry : preset.CharactersProgress()) {
    // An entry without a character has no Guid to key its state by, so it is skipped.
    if (entry.Character) data.Characters.Add(entry.Character.Guid(), std::make_shared<CharacterState>(entry));
  }
  return data;
}

StoryCore::Data StoriesOf(const GamePreset& preset) {
  StoryCore::Data data;
  for (const PresetStory& entry : preset.Stories())
    data.Stories.Add(entry.Story.Guid(), std::make_shared<StoryState>(entry));
  return data;
}

TutorialCore::SaveData TutorialsOf(const GamePreset& preset) {
  TutorialCore::SaveData tutorials;
  for (const std::string& key : preset.DoneTutorials()) tutorials.DoneTutors.Add(key);
  return tutorials;
}

}  // namespace

GameSave::GameSave(const GamePreset& preset)
    : _activeLocation(preset.StartLocation()), _openedPart(preset.OpenedPart()) {
  for (const PresetTag& entry : preset.Tags()) _tags.ChangeTagValue(entry.Tag, entry.Value);
  for (const ResourceValue& amount : preset.Resources()) _resources.ChangeResourceCount(amount);

  // Only these five parts get a starting record. For any other savable part, LoadPart finds no key
  // and passes on the fallback of ValueOr.
  _partsData.Add(CharactersCore::kCoreGuid, SaveUtility::Serialize(CharactersOf(preset)));
  _partsData.Add(StoryCore::kCoreGuid, SaveUtility::Serialize(StoriesOf(preset)));
  _partsData.Add(VaultCore::kCoreGuid,
                 SaveUtility::Serialize(VaultCore::Data::WithBlueprints(preset.OpenedBuildings())));
  _partsData.Add(TutorialCore::kCoreGuid, SaveUtility::Serialize(TutorialsOf(preset)));
  _partsData.Add(std::string(ExpeditionsCore::kCoreGuid), SaveUtility::Serialize(ExpeditionsCore::Data::Of(preset)));

  for (const PresetSpecialWord& word : preset.SpecialWords()) _specialWords.Add(word.Key, word.Value);
}

GameSave& GameSave::SaveGame(GameCore& core) {
  _gameVersion = SystemInfo::Version();
  _saveVersion = core.Origin()->SaveVersion();
  UpdateTime();
  _activeLocation = core.GetPart<LocationManager>()->ActiveLocationGuid();
  // Emptied first, as Add does not accept a key twice. This also drops records of parts that the
  // session no longer has.
  _partsData.clear();
  for (const auto part : core.Holder().GetPartsWithInterface<ISavable>()) {
    _partsData.Add(part->Guid(), WriteBinary(part->GetDataObject()));
  }
  _pageStates = GameCoreShortcuts::UIRoot(core)->GetSaveState();
  _saveDate = SystemInfo::ShortDateAndTime();
  return *this;
}

Task<> GameSave::LoadGame(Ref<GameCore> core) {
  // The mark is not stored with the save. Left at 0, it would make the next UpdateTime add the
  // whole clock reading.
  _sessionTime = Clock::Now();
  std::vector<Task<>> loads;
  for (const auto part : core->Holder().GetPartsWithInterface<ISavable>()) loads.push_back(LoadPart(part));
  // Parts load side by side, so none may count on another being ready; the steps below can count
  // on them all.
  co_await WhenAll(std::move(loads));
  co_await _resources.Load();
  co_await _tags.Load();

  const Ref<LocationManager> locations = core->GetPart<LocationManager>();
  co_await locations->SwapAsync(_activeLocation);
  if (!locations->ActiveLocation()) throw DataError(Format("the saved location '{}' is gone", _activeLocation));

  // Iterates over a copy, because a SaveGame during one of the waits would replace _pageStates
  // under the loop.
  for (const auto& page : std::vector(_pageStates)) {
    if (page) co_await page->LoadState(core);
  }
  if (const auto expeditions = core->GetPart<ExpeditionsCore>()) co_await expeditions->RunSavedExpedition();
}

Task<> GameSave::LoadPart(Ref<ISavable> part) { co_await part->LoadData(_partsData.ValueOr(part->Guid())); }

void GameSave::AddQuestInState(const PresetStory& preset) {
  // Damaged data throws here, before anything is changed. The next SaveGame rebuilds _partsData
  // from the session, so the story lasts only if the record is loaded first.
  auto data = SaveUtility::DeserializeOrDefault<StoryCore::Data>(_partsData.ValueOr(StoryCore::kCoreGuid));
  data.Stories.Set(preset.Story.Guid(), std::make_shared<StoryState>(preset));
  _partsData.Set(StoryCore::kCoreGuid, SaveUtility::Serialize(data));
}

void GameSave::UpdateTime() {
  // The exchange returns the old mark and sets the new one, so no stretch counts twice: with the
  // mark at 100, a call at 130 adds 30 and one at 135 adds 5.
  _gameTime += static_cast<float>(Clock::Now() - std::exchange(_sessionTime, Clock::Now()));
}

// The strings are the keys of the stored record, so changing one cuts existing saves off from that
// field.
void GameSave::Describe(Fields& fields) {
  fields("_gameTime", _gameTime);
  fields("_tags", _tags);
  fields("_resources", _resources);
  fields("_partsData", _partsData);
  fields("_specialWords", _specialWords);
  fields("_pageStates", _pageStates);
  fields("_activeLocation", _activeLocation);
  fields("_saveDate", _saveDate);
  fields("_openedPart", _openedPart);
  fields("_historyManager", _historyManager);
  fields("_gameVersion", _gameVersion);
  fields("_saveVersion", _saveVersion);
}

}  // namespace lk
