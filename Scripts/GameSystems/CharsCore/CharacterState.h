#pragma once

#include "Scripts/Cores/Data/AssetState.h"
#include "Scripts/GameSystems/CharsCore/DialogCash.h"
#include "Scripts/GameSystems/CharsCore/PresetCharacter.h"

namespace lk {

/// What the player has learned about a character in one game. Shared-owned by CharactersCore.
class CharacterState final : public AssetState<CharacterSettings> {
 public:
  CharacterState() = default;
  explicit CharacterState(const Asset<CharacterSettings>& character) : AssetState(character) {}
  explicit CharacterState(const PresetCharacter& preset)
      : AssetState(preset.Character), _isKnowName(preset.IsKnowName) {}

  DialogCash& GetDialogCash() { return _dialogCash; }
  bool IsKnowName() const { return _isKnowName; }
  void SetKnowName(bool value) { _isKnowName = value; }
  /// The player's reputation with the character.
  int StoryValue() const { return _storyValue; }
  /// The ids of what the character remembers.
  const OrderedSet<std::string>& StoryTags() const { return _storyTags; }
  /// Whether the journal has news about the character.
  bool IsHaveNew() const { return _isHaveNew; }
  void SetHaveNew(bool value) { _isHaveNew = value; }

  void Remember(const std::string& tagGuid, int value);

  void Describe(Fields& fields) override;

 private:
  DialogCash _dialogCash;
  bool _isKnowName = false;
  int _storyValue = 0;
  OrderedSet<std::string> _storyTags;
  bool _isHaveNew = false;
};

}  // namespace lk
