/*
 * Declares a menu panel that adds continuing, new games, memories and credits to the shared
 * buttons, and keeps an animated object and music in step with being open and visible.
 */
#pragma once

#include "Scripts/UI/Menu/AMenuPanel.h"

namespace lk {

class AudioClip;
class GamePreset;

/// The title screen.
class MainMenuPanel final : public AMenuPanel {
 public:
  bool IsCloseByEscape() const override;
  void SetVisible(bool value) override;
  void Describe(Fields& fields) override;

 private:
  void OnAwoken() override;
  void OnActivated() override;
  void OnDeactivated() override;

  void OnContinue();
  void OnNewGame();
  void StartNewGame(Asset<GamePreset> preset);

  Ref<DecorationButton> _continueButton;
  Ref<DecorationButton> _newGame;
  Ref<DecorationButton> _memoryButton;
  Ref<DecorationButton> _creditsButton;
  Ref<DecorationButton> _quitButton;
  Asset<GamePreset> _basePreset;
  // Switched off by hiding the menu as well as by closing it.
  Ref<SceneObject> _animatedObj;
  Asset<AudioClip> _mainMenu;
};

}  // namespace lk
