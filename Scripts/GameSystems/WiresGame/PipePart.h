#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/UI/PointerEvent.h"

namespace lk {

class Image;
class PipeLevel;

enum class PipePartType { Base, Start, End };

/// One tile of a wires level. The angle at which the level's author left it is its solution.
class PipePart final : public Component, public IPressHandler, public IHoverHandler {
 public:
  enum class PipeConnection { Up, Right, Down, Left };
  using Connections = std::vector<PipeConnection>;

  static PipeConnection Opposite(PipeConnection index);

  /// Joins the level and, if it can be turned, takes a random angle.
  void Init(Ref<PipeLevel> level);
  PipePartType PipeType() const { return _pipeType; }

  Connections CalculateConnections(float angle) const;
  /// These change when a turn ends, not while it runs.
  const Connections& CurrentConnections() const { return _currentConnection; }
  bool IsRotating() const { return _isRotating; }
  /// A turning tile is judged by where it will stop, so that two quick tips are not spent on it.
  bool IsGoodRotated() const { return IsSolvedAt(_targetAngle); }
  void SetTipsRotation();

  bool IsLit() const;
  void SetLit(bool isLit);

  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  struct ConnectionPart {
    void Describe(Fields& fields);

    PipeConnection _direction = PipeConnection::Up;
  };

  void OnCreated() override;
  void OnFrame(float delta) override;
  bool IsSolvedAt(float angle) const;
  void TurnClockwise();
  void RestAt(float angle);

  Ref<Image> _tipsLight;
  Ref<Image> _outline;
  Ref<Image> _pipeColored;
  std::vector<ConnectionPart> _connections;
  PipePartType _pipeType = PipePartType::Base;
  float _rotatingSpeed = 650;

  Ref<PipeLevel> _level;
  Connections _currentConnection;
  Connections _goodConnection;
  float _angle = 0;
  float _targetAngle = 0;
  bool _isRotating = false;
  Tween _blinkSq;
};

}  // namespace lk
