#pragma once

#include <string>

#include "Scripts/InteractableScenes/Steps/ATransitionItem.h"
#include "Scripts/UI/Magic/MagicDifficulty.h"

namespace lk {

class GameSave;
class PanelBase;
class UIRoot;

/// A step that hands over to another panel and waits for its answer. The panel comes back if it is closed without
/// one, and goes when the scene does.
class APanelTransition : public ATransitionItem {
 public:
  Task<> Play(InteractableScenePlayData data, CancellationToken token) override;

 protected:
  /// Opens the panel, which must lead to `SetAnswered`.
  virtual Ref<PanelBase> OpenPanel(UIRoot& ui) = 0;
  void SetAnswered() { _isAwait = false; }

 private:
  /// Some panels answer only when they have finished hiding.
  static constexpr float kLateAnswerTime = 0.5F;

  bool _isAwait = false;
};

/// Asks for a text and keeps it as a special word of the game, if there is a game.
class InputValueTransition final : public APanelTransition {
 public:
  Task<> Play(InteractableScenePlayData data, CancellationToken token) override;
  void Describe(Fields& fields) override;

 private:
  Ref<PanelBase> OpenPanel(UIRoot& ui) override;
  void OnEntered(std::string text);

  std::string _key;
  std::string _header;
  Ref<GameSave> _save;
};

/// Plays the arrow game until it is won. A memory goes without it.
class MagicTransition final : public APanelTransition {
 public:
  Task<> Play(InteractableScenePlayData data, CancellationToken token) override;
  void Describe(Fields& fields) override;

 private:
  Ref<PanelBase> OpenPanel(UIRoot& ui) override;

  MagicDifficulty _difficulty = MagicDifficulty::VeryEasy;
};

}  // namespace lk
