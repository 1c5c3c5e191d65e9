/*
 * Fades a new picture in on _switch while _current still holds the old one, then lets Show hand
 * the picture to _current and make _switch transparent for the next change.
 */
#include "Scripts/UI/Dialogs/SwitchingImage.h"

#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Image.h"

namespace lk {
namespace {

/// An image without a picture would be drawn as a plain rectangle.
float OpacityOf(const Asset<Sprite>& sprite) { return sprite.IsEmpty() ? 0.0F : 1.0F; }

}  // namespace

const Asset<Sprite>& SwitchingImage::Current() const { return _current->GetSprite(); }

void SwitchingImage::Switch(const Asset<Sprite>& sprite) {
  // Comes before the comparison, because Current changes only in Show, at the end of a fade.
  _sequence.Complete();
  if (sprite == Current()) return;
  _switch->SetSprite(sprite);
  _sequence = Tweens::NewSequence().Append(Tweens::Fade(_switch, OpacityOf(sprite), _switchTime));
  // In any other mode the old picture keeps its opacity until Show replaces it.
  if (_logic == Logic::Both) _sequence.Join(Tweens::Fade(_current, 0, _hideDuration).SetDelay(_hideDelay));
  // The sprite is captured by value, as the caller's reference may be gone when the fade ends.
  _sequence.OnComplete(Bind(this, [this, sprite] { Show(sprite); }));
}

void SwitchingImage::ForcedSet(const Asset<Sprite>& sprite) {
  _sequence.Complete();
  Show(sprite);
}

void SwitchingImage::Show(const Asset<Sprite>& sprite) {
  _current->SetSprite(sprite);
  _current->SetAlpha(OpacityOf(sprite));
  _switch->SetAlpha(0);
}

void SwitchingImage::Describe(Fields& fields) {
  fields("_current", _current);
  fields("_switch", _switch);
  fields("_logic", _logic);
  fields("_switchTime", _switchTime);
  fields("_hideDelay", _hideDelay);
  fields("_hideDuration", _hideDuration);
}

}  // namespace lk
