#pragma once

#include "Engine/Tweens/Tween.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class CanvasGroup;
class Collider;
class Label;
class UIRoot;

/// The box that explains an enemy's intention or a buff icon. It belongs to the body that asked for it last.
class CreatureTooltip final : public AMonoPart<UIRoot> {
 public:
  void Show(Ref<Collider> body, std::string_view nameText, std::string_view descText);
  /// Does nothing for a former owner.
  void Hide(Ref<Collider> body);
  void Describe(Fields& fields) override;

 protected:
  void Disable() override;

 private:
  void Reposition(const Collider& body);

  /// World units above the body's lower edge.
  float _offset = 0.5F;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Label> _nameField;
  Ref<Label> _intention;
  float _duration = 0.3F;
  float _delay = 0.15F;

  Tween _tween;
  Ref<Collider> _current;
};

}  // namespace lk
