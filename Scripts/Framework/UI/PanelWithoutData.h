#pragma once

#include "Scripts/Framework/UI/PanelBase.h"

namespace lk {

/// A panel that is opened with `UIRoot::Open<TPanel>()`.
class PanelWithoutData : public PanelBase {
 private:
  friend class UIRoot;

  void Activate() { ActivatePage(); }
};

}  // namespace lk
