/*
 * Event actions that open a puzzle panel and leave the aftermath to StartMiniGame, whose OnSuccess
 * and OnCancel supply the panel's callbacks. One kind is set by a difficulty; the others share a
 * template and differ in their panel and level types.
 */
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Serialization/Codecs.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Events/IEventAction.h"
#include "Scripts/GameSystems/Expeditions/Events/StartMiniGame.h"
#include "Scripts/GameSystems/PathGame/PathGameLevel.h"
#include "Scripts/GameSystems/PathGame/PathGamePanel.h"
#include "Scripts/GameSystems/TubGame/TubGameLevel.h"
#include "Scripts/GameSystems/TubGame/TubGamePanel.h"
#include "Scripts/GameSystems/WiresGame/PipeLevel.h"
#include "Scripts/GameSystems/WiresGame/PipeMiniGamePanel.h"
#include "Scripts/UI/Magic/MagicDifficulty.h"

namespace lk {

class MiniGameArrow final : public StartMiniGame {
 public:
  void Invoke(UseEventAnswer context) override;
  void Describe(Fields& fields) override;

 private:
  MagicDifficulty _difficulty{};
};

/// Opens a puzzle's panel on one level.
template <class TPanel, class TLevel>
class AMiniGameOnLevel : public StartMiniGame {
 public:
  // Final, so a puzzle built on this template supplies just its two types. TPanel's arguments must
  // declare Level, CompleteCallback and FailCallback in this order, as designated initializers
  // require.
  void Invoke(UseEventAnswer context) final {
    GameCoreShortcuts::UIRoot(context.GameCore)
        ->Open<TPanel>({.Level = _level, .CompleteCallback = OnSuccess(context), .FailCallback = OnCancel(context)});
  }
  // The base fields go in as well, so both outcome stages are still checked.
  void Describe(Fields& fields) final {
    StartMiniGame::Describe(fields);
    fields("_level", _level);
  }

 private:
  Asset<TLevel> _level;
};

class MiniGameTub final : public AMiniGameOnLevel<TubGamePanel, TubGameLevel> {};
class MiniGamePath final : public AMiniGameOnLevel<PathGamePanel, PathGameLevel> {};
class MiniGamePipe final : public AMiniGameOnLevel<PipeMiniGamePanel, PipeLevel> {};

}  // namespace lk
