#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Tweens/Tween.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class CanvasGroup;
class Collider;
class CreatureView;
class Label;
class UIRoot;

/// The box that explains an enemy's intention or a buff icon. It belongs to the body that asked for it last.
///
/// It stands above what it explains on the creature's view, or failing room there beside it, and failing that over the
/// creature itself: always on the screen, nearer its own creature than any other and over none of them, never over the
/// HUD's controls, and following the creature while it moves or speaks.
class CreatureTooltip final : public AMonoPart<UIRoot> {
 public:
  /// Shown again for its owner, it takes the new texts where it is, without fading in anew.
  void Show(Ref<Collider> body, std::string_view nameText, std::string_view descText, Ref<const CreatureView> view);
  bool IsShownFor(const Ref<Collider>& body) const { return _current && _current == body; }
  /// Does nothing for a former owner.
  void Hide(Ref<Collider> body);
  void Describe(Fields& fields) override;

 protected:
  void Disable() override;

 private:
  void OnLateFrame(float delta) override;
  void Reposition(const Rect& described);
  /// The move that takes the box, standing above what it explains, to where it belongs.
  Vec2 PlaceNear(const Rect& box, const Rect& described) const;

  /// World units between the box and what it explains.
  float _offset = 0.5F;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Label> _nameField;
  Ref<Label> _intention;
  float _duration = 0.3F;
  float _delay = 0.15F;

  Tween _tween;
  Ref<Collider> _current;
  Ref<const CreatureView> _view;
};

}  // namespace lk
