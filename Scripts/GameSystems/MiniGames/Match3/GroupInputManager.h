#pragma once

#include "Engine/Core/OrderedSet.h"
#include "Scripts/GameSystems/MiniGames/Match3/InputManager.h"

namespace lk {

/// One click plays the whole group of one colour under the pointer, even a single chip.
class GroupInputManager final : public InputManager {
 public:
  void OnPointerEnterInternal(GameChip& chip) override;

 private:
  void OnPointerClickInternal(GameChip& chip) override;
  void PlayableOff() override { ClearSelection(); }
  void PlayableOn() override;
  void SelectChipGroup(const GameChip& chip);
  void ClearSelection();

  OrderedSet<Ref<GameChip>> _selected;
  /// The chip that the pointer entered last.
  Ref<GameChip> _root;
};

class GroupInput final : public InputManagerCreator {
 public:
  Ref<InputManager> AddComponent(SceneObject& host) const override;
};

}  // namespace lk
