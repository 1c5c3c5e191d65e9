#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvent.h"

namespace lk {

class UIRoot;
struct CardInfoPanelData;

/// Keeps the card detail panel open during a long press on its object.
class AInfoShower : public Component, public IPressHandler {
 public:
  void OnPointerDown(const PointerEvent& event) final;
  void OnPointerUp(const PointerEvent& /*event*/) final { Release(); }
  void Describe(Fields& fields) override;

 private:
  virtual Ref<UIRoot> FindUI() const = 0;
  virtual CardInfoPanelData MakeInfo() const = 0;

  void OnDisabled() final { Release(); }
  void OnFrame(float delta) final;
  void Release();

  float _infoDelay = 0.6F;

  /// Where the detail panel was opened.
  Ref<UIRoot> _ui;
  float _infoDelayLeft = 0;
  bool _isDown = false;
  bool _isTouch = false;
  bool _isShowInfo = false;
};

}  // namespace lk
