#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tweens/Tween.h"
#include "Scripts/Framework/PartSystem/IMonoOrigin.h"
#include "Scripts/Framework/Pools/CacheSet.h"
#include "Scripts/GameSystems/MiniGames/Match3/GameChip.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Result.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Settings.h"

namespace lk {

class AudioClip;
class FlyChip;
class GameCore;
class LineRenderer;
class Match3BackgroundController;
class Match3HUD;

/// The session's one match-3 board, and the origin of the chips and the input of the running match. A match reports to
/// its callback exactly once, unless the session ends first.
class Match3Field final : public AMonoPart<GameCore>, public IMonoOrigin<Match3Field> {
 public:
  void Begin(const Match3Settings& settings, Callback<void(const Match3Result&)> onComplete);
  /// Collects the chips, drops the others and refills, all in one animation during which the input is off.
  Task<> OnTurnAsync(CacheSet<Ref<GameChip>> chain);
  /// Shows the results; closing them reports the match.
  void EndGame();
  /// Gives up what was gathered. A turn that was played still counts.
  void LeaveGame();

  const ChipGrid& Grid() const { return _grid; }
  Ref<GameChip> GetChip(Point2Int cell) const { return _grid.Item(cell); }
  Ref<FieldCell> GetCell(Point2Int cell) const;
  /// Empty between matches.
  Ref<InputManager> GetInputManager() const { return _inputManager; }
  Ref<LineRenderer> Line() const { return _line; }
  Match3Result& Result() { return _result; }
  int TurnLeft() const { return _turnLeft; }
  void TurnUp(int turns = 1) { _turnLeft = SaturatingAdd(_turnLeft, turns); }
  void PlaySelectSound() const;

  void Describe(Fields& fields) override;

 private:
  void OnAwake() override { CreateHolder(); }
  void Disable() override { StopMatch(); }
  void FillBoard();
  void Place(GameChip& chip);
  void Collect(GameChip& chip, const Match3HUD& hud);
  void SendEnergy(Vec2 from, const Match3HUD& hud);
  void ApplyGravity();
  void Refill();
  void Drop(GameChip& chip, int fromRow);
  /// Ends the turn under way and gives every piece back to its pool.
  void StopMatch();

  Ref<Match3BackgroundController> _backController;
  Ref<LineRenderer> _line;
  Ref<SceneObject> _chipParent;
  /// Cells a second.
  float _dropdownVelocity = 5;
  /// World units a second.
  float _moveToWidgetVelocity = 12;
  Template<FlyChip> _energyChip;
  /// Every so many chips of a turn send a token of energy; 0 for none.
  int _energyByCount = 2;
  Asset<AudioClip> _selectSound;
  Asset<AudioClip> _collectSound;

  Match3Settings _settings;
  ChipGrid _grid;
  Callback<void(const Match3Result&)> _onComplete;
  Match3Result _result;
  int _turnLeft = 0;
  Ref<InputManager> _inputManager;
  Sequence _turn;
  CancellationSource _cancellationSource{*this};
};

}  // namespace lk
