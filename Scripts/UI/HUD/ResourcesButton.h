#pragma once

#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class DecorationButton;
class MainHUD;

/// Opens the list of every resource that the player holds.
class ResourcesButton final : public AMonoPart<MainHUD> {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnAwake() override;
  void OnClick();

  Ref<DecorationButton> _openButton;
};

}  // namespace lk
