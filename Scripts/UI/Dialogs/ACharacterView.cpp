/*
 * Keeps a portrait's holder and its two scales, and tweens the holder between them as the
 * character starts or stops speaking.
 */
#include "Scripts/UI/Dialogs/ACharacterView.h"

#include "Engine/Tweens/Tweens.h"

namespace lk {
namespace {

constexpr float kHighlightSeconds = 0.3F;

}  // namespace

void ACharacterView::SetParentItem(Ref<SceneObject> holder) {
  _parent = holder;
  Owner().SetParent(holder, Placement::KeepLocal);
}

void ACharacterView::SetScales(Vec2 baseScale, Vec2 speakScale) {
  _baseScale = baseScale;
  _speakerScale = speakScale;
}

void ACharacterView::SetAsSpeaker(bool value) {
  // Comes before the early return, so the derived view is told even when the value is unchanged.
  SetSpeakerState(value);
  if (std::exchange(_isSpeak, value) == value) return;
  // Finishes the old tween, so that two never scale the same holder.
  _speakerTween.Complete();
  _speakerTween = Tweens::Scale(_parent, value ? _speakerScale : _baseScale, kHighlightSeconds);
}

}  // namespace lk
