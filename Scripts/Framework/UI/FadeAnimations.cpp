/*
 * Builds each show or hide as one sequence, in which a movement or a scaling runs beside a fade of
 * the same duration. `Play` keeps that sequence in `_showSequence`, and every show and hide
 * completes it before starting its own, so two animations never pull at the same panel. Input is
 * switched on the canvas group around the sequence.
 */
#include "Scripts/Framework/UI/FadeAnimations.h"

#include "Engine/Serialization/Fields.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"

namespace lk {
namespace {

constexpr Vec2 kFullScale{1, 1};

}  // namespace

void FadeAnimation::Describe(Fields& fields) {
  fields("_rootGroup", _rootGroup);
  fields("_moveRoot", _moveRoot);
  fields("_duration", _duration);
}

Tween FadeAnimation::Play(const Tween& motion, float fromAlpha, float toAlpha) {
  // The start values are set at once, so the panel is not seen for a moment in its old state.
  _rootGroup->SetAlpha(fromAlpha);
  _showSequence = Tweens::NewSequence().Append(motion).Join(Tweens::Fade(_rootGroup, toAlpha, _duration));
  return _showSequence;
}

void MoveAndFadeAnimation::ShowPanel() {
  _showSequence.Complete();
  Play(Move(_hidePos, _basePos), 0, 1).OnComplete(Bind(this, [this] { _rootGroup->SetBlocksRaycasts(true); }));
}

Task<> MoveAndFadeAnimation::HidePanel() {
  // Completed before raycasts are switched off, so that a show cut short here cannot switch them
  // on again afterwards.
  _showSequence.Complete();
  _rootGroup->SetBlocksRaycasts(false);
  return Play(Move(_basePos, _hidePos), 1, 0).Await(DestroyToken(), OnCancel::Complete);
}

void MoveAndFadeAnimation::Describe(Fields& fields) {
  FadeAnimation::Describe(fields);
  fields("_hidePos", _hidePos);
}

// Read before any slide, because a hide leaves the rectangle at `_hidePos`.
void MoveAndFadeAnimation::OnCreated() { _basePos = _moveRoot->AnchoredPosition().y; }

Tween MoveAndFadeAnimation::Move(float from, float to) {
  // Reads the x anew at each step, so only the height is animated.
  const auto setHeight = [rect = _moveRoot](float y) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, y}); };
  setHeight(from);
  return Tweens::Value(_moveRoot, from, to, _duration, setHeight);
}

void ScaleAndFadeAnimation::ShowPanel() {
  _showSequence.Complete();
  // The growing panel already catches the pointer, so clicks do not fall through to what lies
  // below, but its controls answer only once the animation completes.
  _rootGroup->SetBlocksRaycasts(true);
  _rootGroup->SetInteractable(false);
  const Tween growth = Scale(_scaleStart, kFullScale);
  // This ease overshoots full scale a little before it settles on it.
  if (_showPunch) growth.SetEase(Ease::OutBack);
  Play(growth, 0, 1).OnComplete(Bind(this, [this] { _rootGroup->SetInteractable(true); }));
}

Task<> ScaleAndFadeAnimation::HidePanel() {
  _showSequence.Complete();
  _rootGroup->SetInteractable(false);
  _rootGroup->SetBlocksRaycasts(false);
  return Play(Scale(kFullScale, _scaleStart), 1, 0).Await(DestroyToken(), OnCancel::Complete);
}

void ScaleAndFadeAnimation::Describe(Fields& fields) {
  FadeAnimation::Describe(fields);
  fields("_scaleStart", _scaleStart);
  fields("_showPunch", _showPunch);
}

Tween ScaleAndFadeAnimation::Scale(Vec2 from, Vec2 to) {
  _moveRoot->Owner().SetLocalScale(from);
  return Tweens::Scale(_moveRoot->Owner(), to, _duration);
}

}  // namespace lk
