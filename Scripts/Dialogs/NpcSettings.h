#pragma once

#include "Scripts/Cores/Data/CatalogSO.h"
#include "Scripts/Cores/Game/SafeExtensions.h"

namespace lk {

class CharacterSettings;
class DialogLayer;
class DialogSettings;
class GameSceneSettings;
class StoryTask;

/// A scene that completes a task which waits for the character.
struct NpcTaskScene {
  bool IsPass(GameCore& core) const;
  void Describe(Fields& fields);

  Asset<StoryTask> SceneTask;
  Asset<StoryTask> NextTask;
  Asset<GameSceneSettings> GameScene;
};

/// A dialog that must be heard once.
struct ForcedDialog {
  void Describe(Fields& fields);

  Authored<IDialogCondition> Condition;
  Asset<DialogSettings> Dialog;
};

struct SmallTalk {
  void Describe(Fields& fields);

  Authored<IDialogCondition> Conditions;
  Asset<DialogLayer> Layer;
};

/// What a click on a character in a location does: a task scene, else a forced dialog, else a menu. In each list the
/// first entry that passes is taken.
class NpcSettings final : public CatalogSO {
 public:
  const Asset<CharacterSettings>& Character() const { return _character; }

  void Interact(GameCore& core) const;
  /// Whether a forced dialog waits. Asking meets the character.
  bool IsHasNewDialog(GameCore& core) const { return FindForcedDialog(core) != nullptr; }

  void Describe(Fields& fields) override;

 private:
  bool TryTaskScene(GameCore& core) const;
  bool TryForcedDialog(GameCore& core) const;
  void OpenSmallTalk(GameCore& core) const;
  const ForcedDialog* FindForcedDialog(GameCore& core) const;

  Asset<CharacterSettings> _character;
  std::vector<NpcTaskScene> _taskScenes;
  std::vector<ForcedDialog> _directionDialogs;
  std::vector<SmallTalk> _smallTalks;
};

}  // namespace lk
