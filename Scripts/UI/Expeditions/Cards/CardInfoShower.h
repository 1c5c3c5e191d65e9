#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvent.h"

namespace lk {

class ICardInfoContainer;
class UIRoot;

/// Keeps the detail panel of the card view beside it open during a long press.
class CardInfoShower final : public Component, public IPressHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& /*event*/) override { Release(); }

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnDisabled() override { Release(); }
  void OnFrame(float delta) override;
  void Release();

  float _infoDelay = 0.6f;

  Ref<ICardInfoContainer> _infoContainer;
  /// Where the detail panel was opened.
  Ref<UIRoot> _ui;
  float _infoDelayLeft = 0;
  bool _isDown = false;
  bool _isTouch = false;
  bool _isShowInfo = false;
};

}  // namespace lk
