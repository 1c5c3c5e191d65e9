#pragma once

#include <memory>
#include <utility>

#include "Engine/Core/Callback.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/UI/Expeditions/Prepare/ExpeditionPreparePanel.h"

namespace lk {

class UIRoot;

/// One area of the preparation screen.
class APreparePanelPart : public AMonoPart<UIRoot> {
 public:
  /// `updatePanelCallback` makes the screen work the statistics out anew and refresh all its parts.
  void Init(std::shared_ptr<ExpeditionPreparePanel::PanelState> data, Callback<void()> updatePanelCallback) {
    _data = std::move(data);
    _updatePanelCallback = std::move(updatePanelCallback);
    OnInit();
  }
  virtual void Clear() = 0;
  virtual void UpdateData() = 0;

 protected:
  virtual void OnInit() { UpdateData(); }

  std::shared_ptr<ExpeditionPreparePanel::PanelState> _data;
  Callback<void()> _updatePanelCallback;
};

}  // namespace lk
