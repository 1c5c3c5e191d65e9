#include "Scripts/Framework/Components/SpriteAlphaGroup.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/Tweens.h"

namespace lk {

void SpriteAlphaGroup::SetVisible(bool isVisible) {
  if (isVisible == _isVisible) return;
  SetForcedVisible(isVisible);
  if (_fadeDuration <= 0) return;
  const float end = _hideCurtain->Alpha();
  _hideCurtain->SetAlpha(1 - end);
  _routine = Tweens::Fade(_hideCurtain, end, _fadeDuration).SetEase(Ease::Linear);
}

Task<> SpriteAlphaGroup::SetVisibleAsync(bool isVisible, CancellationToken cancellation) {
  SetVisible(isVisible);
  co_await WaitUntil([this] { return !_routine.IsActive(); }, cancellation);
}

void SpriteAlphaGroup::SetForcedVisible(bool isVisible) {
  StopRoutine();
  _isVisible = isVisible;
  _hideCurtain->SetAlpha(isVisible ? 1 : 0);
}

void SpriteAlphaGroup::Describe(Fields& fields) {
  fields("_fadeDuration", _fadeDuration);
  fields("_hideCurtain", _hideCurtain);
}

}  // namespace lk
