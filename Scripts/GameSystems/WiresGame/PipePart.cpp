/*
 * Turns a tile in clockwise quarters and works out which sides its wire then opens to. OnCreated
 * records the authored openings as the solution, which must happen before Init picks a random
 * angle. A click or a tip only moves the target angle; OnFrame turns the tile towards it, and on
 * arrival RestAt refreshes the openings and the level is checked.
 */
#include "Scripts/GameSystems/WiresGame/PipePart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Image.h"
#include "Scripts/GameSystems/WiresGame/PipeLevel.h"

namespace lk {

namespace {

constexpr int kSides = 4;
constexpr float kQuarterTurn = 90;
constexpr std::array<float, kSides> kRndRotation = {0, -90, -180, -270};
constexpr float kBlinkSeconds = 0.3F;
constexpr int kBlinks = 3;

PipePart::PipeConnection Turned(PipePart::PipeConnection side, int clockwiseQuarters) {
  return static_cast<PipePart::PipeConnection>(
      (static_cast<int>(side) % kSides + clockwiseQuarters % kSides + 2 * kSides) % kSides);
}

}  // namespace

PipePart::PipeConnection PipePart::Opposite(PipeConnection index) {
  if (index < PipeConnection::Up || index > PipeConnection::Left) throw std::out_of_range("index");
  return Turned(index, 2);
}

void PipePart::OnCreated() { _goodConnection = CalculateConnections(Owner().LocalRotation()); }

void PipePart::Init(Ref<PipeLevel> level) {
  _level = level;
  // Start and End tiles keep their authored angle.
  RestAt(_pipeType == PipePartType::Base ? kRndRotation.at(Random().Next(0, kSides)) : Owner().LocalRotation());
}

PipePart::Connections PipePart::CalculateConnections(float angle) const {
  Connections open;
  for (const ConnectionPart& part : _connections) {
    // Clockwise angles are negative: -90 is one quarter and takes Up to Right, while 90 takes it
    // to Left.
    open.push_back(Turned(part._direction, TruncateToInt(-angle / kQuarterTurn)));
  }
  return open;
}

bool PipePart::IsSolvedAt(float angle) const {
  // Openings are compared in any order, not angles, so a straight wire is also solved half a turn
  // from its authored angle.
  return std::ranges::is_permutation(CalculateConnections(angle), _goodConnection);
}

void PipePart::SetTipsRotation() {
  // Each pass adds a quarter to the same target, so a tile two quarters off makes one half turn.
  // Three tries are enough, as a fourth would bring it back to where it began.
  for (int quarter = 1; quarter < kSides; ++quarter) {
    TurnClockwise();
    if (IsGoodRotated()) break;
  }
  // The earlier blink is finished first, so that two sequences do not fade the same light.
  _blinkSq.Complete();
  _blinkSq = Tweens::NewSequence()
                 .Append(Tweens::Fade(_tipsLight, 1, kBlinkSeconds))
                 .Append(Tweens::Fade(_tipsLight, 0, kBlinkSeconds))
                 .SetLoops(kBlinks);
}

void PipePart::TurnClockwise() {
  _targetAngle -= kQuarterTurn;
  _isRotating = true;
}

void PipePart::OnFrame(float delta) {
  if (!_isRotating) return;
  _angle = MoveTowards(_angle, _targetAngle, _rotatingSpeed * delta);
  Owner().SetLocalRotation(_angle);
  // The turn ends on exact equality, so MoveTowards has to land on the target itself.
  if (_angle != _targetAngle) return;
  // This comes before the check, which reads the openings that RestAt updates.
  RestAt(_angle);
  _level->CheckLevelDone();
}

void PipePart::RestAt(float angle) {
  _isRotating = false;
  // Whole turns are dropped and the sign is kept, so -450 becomes -90 and the angle does not grow
  // with every click.
  _angle = _targetAngle = std::fmod(angle, kSides * kQuarterTurn);
  Owner().SetLocalRotation(_angle);
  _currentConnection = CalculateConnections(_angle);
}

bool PipePart::IsLit() const { return _pipeColored->IsComponentEnabled(); }

void PipePart::SetLit(bool isLit) { _pipeColored->SetComponentEnabled(isLit); }

void PipePart::OnPointerClick(const PointerEvent& /*event*/) {
  // A click during a turn is dropped, not queued.
  if (_isRotating || _pipeType != PipePartType::Base) return;
  TurnClockwise();
  _level->OnRotated();
}

void PipePart::OnPointerEnter(const PointerEvent& /*event*/) {
  _outline->SetComponentEnabled(_pipeType == PipePartType::Base);
}

void PipePart::OnPointerExit(const PointerEvent& /*event*/) { _outline->SetComponentEnabled(false); }

void PipePart::ConnectionPart::Describe(Fields& fields) { fields("_direction", _direction); }

void PipePart::Describe(Fields& fields) {
  fields("_tipsLight", _tipsLight);
  fields("_outline", _outline);
  fields("_pipeColored", _pipeColored);
  fields("_connections", _connections);
  fields("_pipeType", _pipeType);
  fields("_rotatingSpeed", _rotatingSpeed);
}

}  // namespace lk
