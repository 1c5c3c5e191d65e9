#pragma once

#include "Engine/Assets/Asset.h"
#include "Scripts/Cores/Game/IGameAction.h"

namespace lk {

class CharacterSettings;

/// The player learns the character's name.
class OpenCharacterName final : public IDialogAction {
 public:
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  Asset<CharacterSettings> _settings;
};

/// The player meets the character, who also appears in the memory gallery.
class AddCharacter final : public IDialogAction {
 public:
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  Asset<CharacterSettings> _settings;
};

namespace Chars {

/// The character remembers one item of its inner conflict, which moves its story value by one.
class RememberItem final : public IDialogAction {
 public:
  enum class Logic { Increase, Decrease };

  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  Asset<CharacterSettings> _settings;
  Logic _logic = Logic::Increase;
  std::string _rememberItem;
};

}  // namespace Chars

}  // namespace lk
