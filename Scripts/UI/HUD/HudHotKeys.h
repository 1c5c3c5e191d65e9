#pragma once

#include "Scripts/UI/HUD/HudWidget.h"

namespace lk {

/// The keys of the HUD's buttons, which work while no panel is open.
class HudHotKeys final : public HudWidget {
 public:
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  bool TakePress(const Asset<InputItem>& key) const;

  Asset<InputItem> _map;
  Asset<InputItem> _journal;
};

}  // namespace lk
