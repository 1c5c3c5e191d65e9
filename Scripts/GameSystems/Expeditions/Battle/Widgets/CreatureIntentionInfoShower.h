#pragma once

#include "Scripts/UI/Expeditions/Cards/AInfoShower.h"

namespace lk {

class CreatureView;

/// Explains an enemy's next move during a long press on its body, where it sits beside the collider.
class CreatureIntentionInfoShower final : public AInfoShower {
 public:
  void Describe(Fields& fields) override;

 private:
  Ref<UIRoot> FindUI() const override;
  CardInfoPanelData MakeInfo() const override;

  Ref<CreatureView> _view;
};

}  // namespace lk
