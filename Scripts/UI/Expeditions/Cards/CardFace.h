#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Tweens/Tween.h"

namespace lk {

class CanvasGroup;
class Fields;
class Image;
class Label;
struct CardInfo;

/// The picture and texts of a card view, and the description that fades in under the pointer.
class CardFace {
 public:
  void Show(const CardInfo& card);
  void SetDimmed(bool isDimmed);
  void FadeDescription(float alpha);
  void HideDescription();

  void Describe(Fields& fields);

 private:
  Ref<Image> _icon;
  Ref<Image> _disabledFade;
  Ref<CanvasGroup> _descriptionPart;
  Ref<Label> _name;
  Ref<Label> _description;
  /// Optional.
  Ref<Label> _manaCost;
  Tween _descriptionTween;
};

}  // namespace lk
