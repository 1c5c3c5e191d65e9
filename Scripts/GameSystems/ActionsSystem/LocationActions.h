#pragma once

#include "Engine/Core/Flags.h"
#include "Scripts/Cores/Data/SceneAssetReference.h"
#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/GameSystems/ActionsSystem/ASessionEventAction.h"

namespace lk {

class GameSceneSettings;

// Each of these types its intro lines on the fader, and starts its scene just before the fader lifts.

/// Begins the next morning in the same location.
class DoNextDay final : public ITriggerAction, public INotClosePanelDialogAction {
 public:
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  std::vector<std::string> _intro;
  Asset<GameSceneSettings> _newLocationScene;
};

class ReloadLocation final : public INotClosePanelDialogAction, public ASessionEventAction {
 public:
  /// What happens to the part of the day. SetEvening changes only a morning.
  enum class Logic { None, Next, SetEvening };

  using ASessionEventAction::Invoke;
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  Logic _changePartOfDay = Logic::None;
  Asset<GameSceneSettings> _newLocationScene;
  std::vector<std::string> _text;
};

/// Moves to another location.
class DoTransfer : public INotClosePanelDialogAction {
 public:
  /// Which of the fields count.
  enum class Options { Intro = 1, ZoomIn = 2, StartDialog = 4 };
  friend void EnableFlags(Options);

  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  SceneAssetReference _targetLocation;
  Options _options{};
  std::vector<std::string> _intro;
  Asset<GameSceneSettings> _newLocationScene;
  Ref<SceneObject> _zoomInTarget;
};

/// A door: it writes an auto save before the move.
class TriggerTransfer final : public DoTransfer, public ITriggerAction {
 public:
  void Invoke(GameCore& core) override;
};

}  // namespace lk
