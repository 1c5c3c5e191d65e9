/*
 * Runs a match from Begin to its result. Begin fills the board and opens input; the input manager
 * calls OnTurnAsync, which removes the chain, lets the rest fall and refills, joining the
 * movements into the one sequence _turn. The grid is already up to date while the animation plays;
 * when it ends, input returns, or EndGame follows if no turns are left. EndGame, LeaveGame,
 * Disable and a new Begin all clean up through StopMatch.
 */
#include "Scripts/GameSystems/MiniGames/Match3/Match3Field.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/Tweens/Tweens.h"
#include "Scripts/Cores/Audio/AudioCoreExtension.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/MiniGames/Match3/AMatch3Generator.h"
#include "Scripts/GameSystems/MiniGames/Match3/FlyChip.h"
#include "Scripts/GameSystems/MiniGames/Match3/GameFieldSettings.h"
#include "Scripts/GameSystems/MiniGames/Match3/InputManager.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3BackgroundController.h"
#include "Scripts/GameSystems/MiniGames/Match3/TurnCharger.h"
#include "Scripts/UI/Match3/ChipUITarget.h"
#include "Scripts/UI/Match3/Match3HUD.h"
#include "Scripts/UI/Match3/Match3Results.h"
#include "Scripts/UI/Match3/TurnChargerWidget.h"

namespace lk {

void Match3Field::Begin(const Match3Settings& settings, Callback<void(const Match3Result&)> onComplete) {
  StopMatch();
  _settings = settings;
  _onComplete = std::move(onComplete);
  _turnLeft = settings.TurnsLimit;
  _result = {};
  _inputManager = settings.GameSettings->GetInputManager().AddComponent(*SceneObject::Create("Input", Owner()));
  Add(_inputManager);
  _backController->Fill(settings);
  FillBoard();
  Holder().Enable();
  _inputManager->SetPlayable(true);
}

void Match3Field::FillBoard() {
  constexpr int kWarmChips = 10;
  for (const Template<GameChip>& chip : _settings.GameSettings->Chips()) chip->WarmingUp(kWarmChips);
  _grid = _settings.GameSettings->Generator().Generate(_settings);
  for (const Ref<GameChip>& chip : _grid.NotNullItems()) Place(*chip);
  _chipParent->SetLocalPosition(Vec2(_settings.Size) / -2);
}

void Match3Field::Place(GameChip& chip) {
  chip.Owner().SetParent(_chipParent);
  Add(&chip);
}

Task<> Match3Field::OnTurnAsync(CacheSet<Ref<GameChip>> chain) {
  _inputManager->SetPlayable(false);
  --_turnLeft;
  _result.SetWasTurn(true);
  AudioCoreExtension::PlayOneShot(_collectSound, this);
  _turn = Tweens::NewSequence();

  const Ref<Match3HUD> hud = GameCoreShortcuts::UIRoot(Origin())->GetPart<Match3HUD>();
  int collected = 0;
  for (const Ref<GameChip>& chip : chain) {
    // With _energyByCount at 2, a chain of 5 sends tokens at its 2nd and 4th chip. The position is
    // read before Collect, which may hand the chip back to its pool.
    if (_energyByCount > 0 && ++collected % _energyByCount == 0) SendEnergy(chip->Owner().Position(), *hud);
    Collect(*chip, *hud);
  }
  ApplyGravity();
  Refill();

  const CancellationToken match = _cancellationSource.Token();
  co_await _turn.Await(match);
  // Without this check, a turn whose match was stopped could switch on the input of the next match
  // or end it.
  match.ThrowIfCancelled();
  // Read only after the awaited flights, so turns won by their tokens count: from 0 left, a charge
  // worth 3 lets the match go on.
  _turnLeft > 0 ? _inputManager->SetPlayable(true) : EndGame();
}

// The chip leaves the grid first, so that ApplyGravity finds its cell empty. The first HUD target
// that wants the chip takes it over; otherwise the chip handles its own collection and goes back
// to its pool at once.
void Match3Field::Collect(GameChip& chip, const Match3HUD& hud) {
  Remove(&chip);
  _grid.SetItem(chip.Index(), nullptr);
  for (const Ref<ChipUITarget> target : hud.GetParts<ChipUITarget>()) {
    if (!target->IsTargetFor(chip)) continue;
    _turn.Join(target->GrabChip(&chip, _moveToWidgetVelocity));
    return;
  }
  chip.OnCollect(*this);
  chip.ReturnToPool();
}

void Match3Field::SendEnergy(Vec2 from, const Match3HUD& hud) {
  const Ref<TurnCharger> charger = GetPart<TurnCharger>();
  if (!charger) return;
  const Ref<FlyChip> token = MonoPoolExtention::Get(_energyChip);
  token->Owner().SetParent(Owner());
  token->Owner().SetPosition(from);
  _turn.Join(token->FlyTo(hud.GetPart<TurnChargerWidget>()->Owner(), [charger, token] {
    charger->OnCharge(1);
    token->Return();
  }));
}

// Packs each column downwards and keeps the order: chips in rows 0, 2 and 3 end in rows 0, 1 and
// 2.
void Match3Field::ApplyGravity() {
  for (int x = 0; x < _grid.Size().x; ++x) {
    int lowestFree = 0;
    for (int y = 0; y < _grid.Size().y; ++y) {
      const Ref<GameChip> chip = _grid.Item(x, y);
      if (!chip) continue;
      // Emptying the old cell must come first: for a chip that stays put both cells are the same,
      // and the other order would erase it.
      _grid.SetItem(x, y, nullptr);
      _grid.SetItem(x, lowestFree++, chip);
      if (chip->Index().y != y) Drop(*chip, y);
    }
  }
}

void Match3Field::Refill() {
  int startRow = _grid.Size().y;
  _settings.GameSettings->Generator().FillAfterMatch(_grid, [&](GameChip& chip) {
    Place(chip);
    // The row is counted across the whole refill, not per column, so on a board 6 high the new
    // chips start at rows 7, 8, 9 and so on.
    Drop(chip, ++startRow);
  });
}

void Match3Field::Drop(GameChip& chip, int fromRow) {
  const Vec2 from(Point2Int(chip.Index().x, fromRow));
  const Vec2 to(chip.Index());
  chip.Owner().SetLocalPosition(from);
  _turn.Join(Tweens::MoveLocal(chip.Owner(), to, Distance(from, to) / _dropdownVelocity));
}

void Match3Field::EndGame() {
  StopMatch();
  GameCoreShortcuts::UIRoot(Origin())->Open<Match3Results>(
      {.Result = _result, .OnClose = std::exchange(_onComplete, nullptr)});
}

void Match3Field::LeaveGame() {
  StopMatch();
  Match3Result nothing;
  nothing.SetWasTurn(_result.WasTurn());
  // The callback is taken out before it runs, so a match that it begins keeps its own callback.
  std::exchange(_onComplete, nullptr)(nothing);
}

void Match3Field::StopMatch() {
  // A present _inputManager marks a running match, so between matches this does nothing.
  if (!_inputManager) return;
  _cancellationSource.Cancel();
  _turn.Kill();
  // Must precede Remove and the clearing of the cells: PlayableOff still resets highlights and may
  // reach the line through Origin().
  _inputManager->SetPlayable(false);
  Remove(_inputManager);
  _inputManager->Owner().Destroy();
  GameCoreShortcuts::UIRoot(Origin())->Close<Match3HUD>();
  Holder().Disable();
  // The pieces in flight are no longer in the grid.
  for (const Ref<GameChip>& chip : _chipParent->GetComponentsInChildren<GameChip>(Search::IncludeInactive)) {
    Remove(chip);
    chip->ReturnToPool();
  }
  for (const Ref<FlyChip>& token : Owner().GetComponentsInChildren<FlyChip>(Search::IncludeInactive)) token->Return();
  _grid.Clear();
  _backController->Clear();
}

Ref<FieldCell> Match3Field::GetCell(Point2Int cell) const { return (*_backController)[cell]; }

void Match3Field::PlaySelectSound() const { AudioCoreExtension::PlayOneShot(_selectSound, this); }

void Match3Field::Describe(Fields& fields) {
  fields("_backController", _backController);
  fields("_line", _line);
  fields("_chipParent", _chipParent);
  fields("_dropdownVelocity", _dropdownVelocity);
  fields("_moveToWidgetVelocity", _moveToWidgetVelocity);
  fields("_energyChip", _energyChip);
  fields("_energyByCount", _energyByCount);
  fields("_selectSound", _selectSound);
  fields("_collectSound", _collectSound);
  fields.Require(_dropdownVelocity > 0 && _moveToWidgetVelocity > 0, "the velocities must be above 0");
}

}  // namespace lk
