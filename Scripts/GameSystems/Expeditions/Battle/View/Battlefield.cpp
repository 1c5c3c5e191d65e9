/*
 * Keeps the creatures of each side in a centred row and moves them when a row changes. A view goes
 * to the row of its side, and every addition or removal lays out that whole row again. One
 * sequence per row carries the slides, and it is killed before a new layout starts.
 */
#include "Scripts/GameSystems/Expeditions/Battle/View/Battlefield.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Tweens/Tweens.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/CreatureView.h"

namespace lk {

void Battlefield::SetBackground(const Asset<Sprite>& sprite) { _background->SetSprite(sprite); }

void Battlefield::AddView(CreatureView& view, bool forced) { RowOf(view).AddView(view, forced); }

void Battlefield::RemoveView(CreatureView& view) { RowOf(view).RemoveView(view); }

void Battlefield::Clear() {
  _leftSide.Clear();
  _rightSide.Clear();
}

// The side is read anew on each call, so it must not change between adding and removing a view, or
// the removal would search the wrong row.
Battlefield::BattlefieldSide& Battlefield::RowOf(const CreatureView& view) {
  return view.Data().Side == BattleSide::Left ? _leftSide : _rightSide;
}

void Battlefield::Describe(Fields& fields) {
  fields("_background", _background);
  fields("_leftSide", _leftSide);
  fields("_rightSide", _rightSide);
}

void Battlefield::BattlefieldSide::AddView(CreatureView& view, bool forced) {
  // The parent comes first, because the places are local to the row's object.
  view.Owner().SetParent(_transform);
  _views.emplace_back(view);
  UpdatePositions(forced);
}

void Battlefield::BattlefieldSide::RemoveView(CreatureView& view) {
  std::erase(_views, &view);
  UpdatePositions(false);
}

void Battlefield::BattlefieldSide::Clear() {
  // Stops the slides, so that they no longer move views that the row has forgotten.
  _moveSequence.Kill();
  _views.clear();
}

// With three views and a slot of 2, the places are 2, 0 and -2; a single view stands at 0. A
// forced layout puts the whole row in place at once, not just the new view.
void Battlefield::BattlefieldSide::UpdatePositions(bool forced) {
  _moveSequence.Kill();
  if (!forced) _moveSequence = Tweens::NewSequence();
  Vec2 place{_slotSize * static_cast<float>(std::ssize(_views) - 1) / 2, 0};
  for (const auto& view : _views) {
    SceneObject& object = view->Owner();
    // Stored before the slide ends, so Home() already gives the goal.
    view->SetPlaceInRow(place);
    if (forced) {
      object.SetLocalPosition(place);
    } else {
      // The time follows from the distance: 6 units at a velocity of 3 take 2 seconds, so near
      // views arrive first.
      _moveSequence.Join(Tweens::MoveLocal(object, place, Distance(object.LocalPosition(), place) / _moveVelocity));
    }
    place.x -= _slotSize;
  }
}

void Battlefield::BattlefieldSide::Describe(Fields& fields) {
  fields("_slotSize", _slotSize);
  fields("_moveVelocity", _moveVelocity);
  fields("_transform", _transform);
  fields.Require(_moveVelocity > 0, "_moveVelocity must be above 0");
}

}  // namespace lk
