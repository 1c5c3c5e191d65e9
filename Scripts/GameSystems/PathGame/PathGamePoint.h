#pragma once

#include <vector>

#include "Engine/Core/Callback.h"
#include "Engine/Core/Color.h"
#include "Engine/Tweens/Tween.h"
#include "Scripts/Framework/Grids/GridT.h"
#include "Scripts/Framework/Pools/PoolableMono.h"

namespace lk {

class DecorationButton;
class Image;

/// A pooled cell of the path game.
class PathGamePoint final : public PoolableMono, public IGridItem {
 public:
  enum class State { Unknown, Failed, Success };

  /// `onClick` hears of clicks only while the cell is Unknown.
  void Fill(Callback<void(Ref<PathGamePoint>)> onClick);
  State CurrentState() const { return _currentState; }
  void SetState(State state);

  void Describe(Fields& fields) override;

 private:
  struct ColorState {
    void Describe(Fields& fields);

    State _state = State::Unknown;
    Color _color;
  };

  void OnCreated() override;
  void OnClick();

  Ref<DecorationButton> _button;
  Ref<Image> _image;
  /// Tells a miss from a step by shape, not by colour alone.
  Ref<Image> _failedMark;
  std::vector<ColorState> _colors;

  Callback<void(Ref<PathGamePoint>)> _onClick;
  Tween _colorTween;
  State _currentState = State::Unknown;
};

}  // namespace lk
