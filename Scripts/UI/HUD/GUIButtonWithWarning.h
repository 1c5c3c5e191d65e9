#pragma once

#include "Scripts/Framework/Timers/Timers.h"
#include "Scripts/UI/HUD/HudWidget.h"

namespace lk {

class Image;

/// A HUD button with a bobbing mark that says there is something new behind it.
class GUIButtonWithWarning : public HudWidget {
 public:
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 protected:
  virtual void EnableInternal() {}
  virtual void DisableInternal() {}
  virtual void OnClick() = 0;

  void SetMarked(bool isMarked);

 private:
  void OnAwake() final;
  void Enable() final;
  void Disable() final;

  Ref<DecorationButton> _button;
  Ref<Image> _updateMark;
  float _offset = 0;
  float _duration = 1;
  Vector2EaseTimer _easyTimer;
};

}  // namespace lk
