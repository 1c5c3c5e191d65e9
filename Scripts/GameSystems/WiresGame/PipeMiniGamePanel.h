#pragma once

#include "Scripts/GameSystems/MiniGames/ALevelPanel.h"
#include "Scripts/GameSystems/WiresGame/PipeLevel.h"

namespace lk {

class PaidTips;

/// The wires game: turn the tiles until the current reaches every lamp. Closing it unsolved is its failure.
class PipeMiniGamePanel final : public ALevelPanel<PipeLevel> {
 public:
  Ref<PipeLevel> Level() const { return _level; }

  void Describe(Fields& fields) override;

 private:
  void BuildLevel() override;
  void ClearLevel() override;
  void OnDeactivated() override;

  Ref<SceneObject> _levelParent;
  Ref<PaidTips> _tips;
  Asset<AudioClip> _rotateSound;

  Ref<PipeLevel> _level;
};

}  // namespace lk
