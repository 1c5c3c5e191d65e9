/*
 * Bobs a mark with an ease timer and hands clicks to the derived class. Enable and Disable are
 * final here and call hooks instead, so a derived class cannot lose the listener or the tick.
 */
#include "Scripts/UI/HUD/GUIButtonWithWarning.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Framework/UI/DecorationButton.h"

namespace lk {

void GUIButtonWithWarning::OnAwake() {
  const Vec2 rest = _updateMark->Rectangle().AnchoredPosition();
  // With a resting height of 10 and an offset of 4, the mark travels between 14 and 6.
  _easyTimer = {rest + Vec2{0, _offset}, rest - Vec2{0, _offset}, _duration, EaseUtility::EaseOutCubic};
}

void GUIButtonWithWarning::Enable() {
  HudWidget::Enable();
  _button->AddListener(this, &GUIButtonWithWarning::OnClick);
  EnableInternal();
}

void GUIButtonWithWarning::Disable() {
  HudWidget::Disable();
  _button->RemoveListeners(this);
  DisableInternal();
}

void GUIButtonWithWarning::SetMarked(bool isMarked) { _updateMark->SetComponentEnabled(isMarked); }

void GUIButtonWithWarning::Tick(float delta) {
  _easyTimer.Update(delta);
  _updateMark->Rectangle().SetAnchoredPosition(_easyTimer.Value());
  // Swapping the ends before the restart sends the mark back the way it came.
  if (_easyTimer.IsDone()) _easyTimer.SwapValue().Reset();
}

void GUIButtonWithWarning::Describe(Fields& fields) {
  fields("_button", _button);
  fields("_updateMark", _updateMark);
  fields("_offset", _offset);
  fields("_duration", _duration);
}

}  // namespace lk
