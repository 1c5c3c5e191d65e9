#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Cores/Save/UIPart.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class Canvas;
class Toggle;
class UIRoot;
class UITooltipRect;

/// A page of the journey panel with its toggle. A restricted one is locked until the save has opened its part.
/// By itself it just shows what stands on its canvas.
class APanelTab : public AMonoPart<UIRoot> {
 public:
  void Prepare(Callback<void(Ref<APanelTab>)> onToggled);
  void Activated();
  void Deactivate();

  void Describe(Fields& fields) override;

 protected:
  void Enable() override;
  void Disable() override;
  virtual void OnActivated() {}
  virtual void OnDeactivated() {}

 private:
  void OnToggled(bool value);

  Ref<Toggle> _toggle;
  Ref<Canvas> _canvas;
  bool _isRestricted = false;
  /// Says why the tab is locked.
  Ref<UITooltipRect> _tooltip;
  UIPart _part = UIPart::None;

  Callback<void(Ref<APanelTab>)> _onToggled;
};

}  // namespace lk
