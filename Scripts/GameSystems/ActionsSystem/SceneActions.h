#pragma once

#include "Engine/Assets/Asset.h"
#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/GameSystems/ActionsSystem/ASessionEventAction.h"

namespace lk {

class DialogLayer;
class DialogSettings;
class GameSceneSettings;

class StartGameScene final : public ITriggerAction,
                             public INotClosePanelDialogAction,
                             public IBuildingAction,
                             public IAfterBattleAction,
                             public ASessionEventAction {
 public:
  using ASessionEventAction::Invoke;
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  Asset<GameSceneSettings> _dialog;
};

/// Opens a dialog menu that belongs to no character, so what is spoken in it is not remembered.
class StartDialogLayer final : public ITriggerAction {
 public:
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  Asset<DialogLayer> _layer;
};

/// Asks for a word, keeps it in the save as the placeholder `_key`, and goes on with a dialog.
class OpenInputPanel final : public INotClosePanelDialogAction {
 public:
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  std::string _key;
  std::string _header;
  Asset<DialogSettings> _nextDialog;
};

/// Shows a letter, and a scene once it has been read.
class OpenMailPanel final : public INotClosePanelDialogAction, public IAvailInMemory {
 public:
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  std::string _text;
  Asset<GameSceneSettings> _nextDialog;
};

}  // namespace lk
