#pragma once

#include "Engine/Tasks/Task.h"
#include "Scripts/UI/Menu/AMenuPanel.h"

namespace lk {

class GamePreset;

/// The pause menu. Leaving through it, for the main menu or new game plus, saves nothing.
class GameMenuPanel final : public AMenuPanel {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnAwoken() override;
  void OnActivated() override;

  void OnToMainMenu();
  void OnNewGamePlus();
  Task<> Leave(bool forNewGamePlus);
  /// Gives new game plus what the player holds and what the story's tasks cost.
  void CollectResources();

  Ref<DecorationButton> _saveButton;
  Ref<DecorationButton> _toMainMenu;
  Ref<DecorationButton> _exitButton;
  Ref<DecorationButton> _newGamePlus;
  Asset<GamePreset> _newGamePlusPreset;
};

}  // namespace lk
