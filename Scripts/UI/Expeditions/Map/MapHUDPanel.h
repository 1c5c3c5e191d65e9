#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Framework/UI/PanelWithoutData.h"

namespace lk {

class DecorationButton;

/// The buttons over the map. It is open whenever the player may choose a point.
class MapHUDPanel final : public PanelWithoutData {
 public:
  bool IsCloseByEscape() const override { return false; }
  void Describe(Fields& fields) override;

 private:
  void OnActivated() override;
  void OnDeactivated() override;
  void OnExit();
  void OnDeck();
  void OnMenu();

  Ref<DecorationButton> _exitButton;
  Ref<DecorationButton> _deckButton;
  Ref<DecorationButton> _menuButton;
};

}  // namespace lk
