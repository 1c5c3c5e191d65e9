#pragma once

#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/GameSystems/Expeditions/Visual/VisualCore.h"

namespace lk {

/// Gives `TOwner`, itself a part of the expedition system, a player that runs while this part is enabled.
template <class TOwner>
class AVisualCorePart : public AMonoPart<TOwner> {
 public:
  VisualCore& Core() const { return *_core; }

 protected:
  void Enable() override {
    _core->SetOrigin(this->Origin()->Origin());
    _core->Enable();
  }
  void Disable() override { _core->Disable(); }
  void OnDestroyed() override { _core->Disable(); }

 private:
  std::shared_ptr<VisualCore> _core = std::make_shared<VisualCore>();
};

}  // namespace lk
