#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Color.h"
#include "Scripts/Framework/Pools/PoolableMono.h"

namespace lk {

class CharacterState;
class DecorationButton;
class GameCore;
class Image;
class Label;
class SceneObject;

/// A character in the journal's list.
class CharacterItem final : public PoolableMono {
 public:
  void Fill(Ref<CharacterState> state, const GameCore& core, Callback<void(Ref<CharacterItem>)> onClick);
  Ref<CharacterState> State() const { return _state; }

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;

  Ref<Image> _avatar;
  Ref<Label> _name;
  Ref<SceneObject> _newMark;
  Ref<DecorationButton> _button;
  Ref<CharacterState> _state;
  Callback<void(Ref<CharacterItem>)> _onClick;
};

namespace Journal {

/// Something that a character remembers, in the colour of the side it weighs for.
class RememberItem final : public PoolableMono {
 public:
  void Fill(std::string_view change, Color color, std::string_view reason);

  void Describe(Fields& fields) override;

 private:
  Ref<Label> _changeText;
  Ref<Label> _reasonText;
};

}  // namespace Journal

/// One stage of a relationship line.
class RomanticItem final : public PoolableMono {
 public:
  void Fill(bool isComplete);

  void Describe(Fields& fields) override;

 private:
  Ref<SceneObject> _completeMark;
};

}  // namespace lk
