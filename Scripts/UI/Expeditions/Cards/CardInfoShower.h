#pragma once

#include "Scripts/UI/Expeditions/Cards/AInfoShower.h"

namespace lk {

/// Shows the details of the card view beside it during a long press.
class CardInfoShower final : public AInfoShower {
 private:
  Ref<UIRoot> FindUI() const override;
  CardInfoPanelData MakeInfo() const override;
};

}  // namespace lk
