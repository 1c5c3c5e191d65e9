#pragma once

#include "Scripts/Cores/Game/SessionContracts.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/GameSystems/CharsCore/CharacterState.h"

namespace lk {

/// The characters of the running game. One counts as met as soon as it has a state, which lasts until the next load.
class CharactersCore final : public AMonoPart<GameCore>, public ISavable {
 public:
  static constexpr const char* kCoreGuid = "CharactersCore";

  struct Data {
    void Describe(Fields& fields) { fields("Characters", Characters); }

    OrderedMap<std::string, std::shared_ptr<CharacterState>> Characters;
  };

  /// In the order they were met.
  std::vector<Ref<CharacterState>> Characters() const;

  /// Both give the existing state, or else meet the character.
  Ref<CharacterState> AddCharacter(const Asset<CharacterSettings>& character);
  Ref<CharacterState> GetCharacterState(const Asset<CharacterSettings>& character) { return AddCharacter(character); }
  /// Empty for a character who has not been met.
  Ref<CharacterState> GetCharacterStateOrDefault(std::string_view guid) const { return _data.Characters.ValueOr(guid); }

  /// The character remembers something that the player did, if they have met.
  void ChangeSelfStory(std::string_view characterGuid, const std::string& tagGuid, int value);

  std::string Guid() const override { return kCoreGuid; }
  Node GetDataObject() override;
  Task<> LoadData(Bytes data) override;

 private:
  Data _data;
};

namespace CharactersCoreShortcuts {

Ref<lk::CharactersCore> CharactersCore(Ref<GameCore> core);

}  // namespace CharactersCoreShortcuts

}  // namespace lk
