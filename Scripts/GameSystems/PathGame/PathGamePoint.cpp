/*
 * Keeps the state of one cell, shows it by tint and mark, and passes clicks on to the callback
 * given in Fill.
 */
#include "Scripts/GameSystems/PathGame/PathGamePoint.h"

#include <algorithm>

#include "Engine/Serialization/Codecs.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Image.h"
#include "Scripts/Framework/UI/DecorationButton.h"

namespace lk {

// Attached here and not in Fill, so that refilling a pooled cell does not add a second listener.
void PathGamePoint::OnCreated() { _button->AddListener(this, &PathGamePoint::OnClick); }

void PathGamePoint::Fill(Callback<void(Ref<PathGamePoint>)> onClick) {
  _onClick = std::move(onClick);
  SetState(State::Unknown);
  // A pooled cell must not show what it was in the last level.
  _colorTween.Complete();
}

void PathGamePoint::SetState(State state) {
  constexpr float kSeconds = 0.3F;
  _currentState = state;
  _failedMark->SetComponentEnabled(state == State::Failed);
  const auto look = std::ranges::find(_colors, state, &ColorState::_state);
  // The old tint is stopped first, or two tweens would pull the same image towards different
  // colours.
  _colorTween.Kill();
  _colorTween = Tweens::Tint(_image, look == _colors.end() ? Palette::kWhite : look->_color, kSeconds);
}

void PathGamePoint::OnClick() {
  // A cell already lit or failed stays silent, so the same wrong cell cannot cost two misses.
  if (_currentState == State::Unknown) _onClick(this);
}

void PathGamePoint::ColorState::Describe(Fields& fields) {
  fields("_state", _state);
  fields("_color", _color);
}

void PathGamePoint::Describe(Fields& fields) {
  fields("_button", _button);
  fields("_image", _image);
  fields("_failedMark", _failedMark);
  fields("_colors", _colors);
}

}  // namespace lk
