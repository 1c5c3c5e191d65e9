/*
 * Holds the authored starting state of a new game as plain data: place, intro, tags, characters,
 * stories, resources and unlocks. Describe ties the members to their stored names, and the getters
 * hand them out read-only. Only the resources have a setter of their own, so they can be replaced
 * before a game is made from the preset.
 */
#pragma once

#include <string>
#include <vector>

#include "Scripts/Cores/Data/LocalizableSO.h"
#include "Scripts/Cores/Data/SceneAssetReference.h"
#include "Scripts/Cores/Resources/ResourceValue.h"
#include "Scripts/Cores/Save/UIPart.h"
#include "Scripts/GameSystems/CharsCore/PresetCharacter.h"
#include "Scripts/GameSystems/Expeditions/Equipment/EquipmentState.h"
#include "Scripts/GameSystems/StorySystem/PresetStory.h"

namespace lk {

class BuildingSettings;
class ScriptableTag;

struct PresetTag {
  void Describe(Fields& fields);

  Asset<ScriptableTag> Tag;
  // Starts at 1, not 0.
  int Value = 1;
};

struct PresetSpecialWord {
  void Describe(Fields& fields);

  std::string Key;
  std::string Value;
};

/// What a new game starts with. GameSave's constructor turns it into a record.
class GamePreset final : public LocalizableSO {
 public:
  // Gives the GUID of the scene reference, not the scene itself.
  const std::string& StartLocation() const { return _startPoint.Guid(); }
  /// Text keys, typed on the fader before a fresh game.
  const std::vector<std::string>& Intro() const { return _intro; }
  const std::vector<PresetTag>& Tags() const { return _tags; }
  const std::vector<PresetCharacter>& CharactersProgress() const { return _charactersProgress; }
  const std::vector<PresetStory>& Stories() const { return _stories; }
  // Refers to the preset's own list, so iterators and element references taken from it do not
  // survive UpdateResources.
  const std::vector<ResourceValue>& Resources() const { return _resources; }
  const std::vector<PresetSpecialWord>& SpecialWords() const { return _specialWords; }
  const std::vector<std::string>& DoneTutorials() const { return _doneTutorials; }
  const std::vector<Asset<BuildingSettings>>& OpenedBuildings() const { return _openedBuildings; }
  const std::vector<EquipmentPreset>& Equipments() const { return _equipments; }
  UIPart OpenedPart() const { return _openedPart; }

  /// Replaces the starting resources, in memory only. New game plus carries resources over this way.
  void UpdateResources(std::vector<ResourceValue> resources) { _resources = std::move(resources); }

  std::string_view LocalizationPackName() const override { return "interactable_scenes.csv"; }
  void Describe(Fields& fields) override;

 private:
  SceneAssetReference _startPoint;
  std::vector<std::string> _intro;
  std::vector<PresetTag> _tags;
  std::vector<PresetCharacter> _charactersProgress;
  std::vector<PresetStory> _stories;
  // ResourceValue's own Describe requires each entry here to name a resource.
  std::vector<ResourceValue> _resources;
  std::vector<PresetSpecialWord> _specialWords;
  std::vector<std::string> _doneTutorials;
  std::vector<Asset<BuildingSettings>> _openedBuildings;
  std::vector<EquipmentPreset> _equipments;
  UIPart _openedPart = UIPart::None;
};

}  // namespace lk
