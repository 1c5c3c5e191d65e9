#pragma once

#include <string>

#include "Engine/Serialization/Fields.h"
#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Tooltips/TooltipHUD.h"
#include "Scripts/Framework/UI/UIRoot.h"

namespace lk {

/// A rectangle that shows a tooltip while the pointer is over it. With a blank key it shows nothing.
template <class TOrigin>
class ATooltipRect : public AMonoPart<TOrigin>, public IHoverHandler {
 public:
  void OnPointerEnter(const PointerEvent& /*event*/) override {
    if (!this->Origin() || _tooltipKey.find_first_not_of(" \t\r\n") == std::string::npos) return;
    const auto show = _isReadyText ? TooltipShortcuts::ShowEventTooltip : TooltipShortcuts::ShowTooltip;
    show(this->Origin(), UIRect::Of(this->Owner()), _side, _tooltipKey);
  }
  void OnPointerExit(const PointerEvent& /*event*/) override { Clear(); }
  void Clear() { TooltipShortcuts::ReleaseTooltip(this->Origin(), UIRect::Of(this->Owner())); }

  void Describe(Fields& fields) override {
    fields("_key", _key);
    fields("_side", _side);
  }

 protected:
  void OnAwake() override { _tooltipKey = _key; }

  std::string _tooltipKey;
  bool _isReadyText = false;

 private:
  std::string _key;
  TooltipSide _side = TooltipSide::Auto;
};

/// A tooltip area on a panel.
class UITooltipRect final : public ATooltipRect<UIRoot> {};

/// A tooltip area anywhere else. One that is made at run time joins the application when it is given its key.
class MainCoreTooltipRect final : public ATooltipRect<MainCore> {
 public:
  void SetTooltip(Ref<MainCore> core, std::string key) {
    if (!IsEnabled()) core->Add(this);
    _tooltipKey = std::move(key);
    _isReadyText = false;
  }

  /// For a text that has been put together already.
  void SetTooltipText(Ref<MainCore> core, std::string text) {
    SetTooltip(core, std::move(text));
    _isReadyText = true;
  }
};

}  // namespace lk
