#pragma once

#include "Scripts/Cores/Data/SceneAssetReference.h"
#include "Scripts/UI/HUD/HudWidget.h"

namespace lk {

/// Leads to the map, from the locations that allow it.
class MapButton final : public HudWidget {
 public:
  bool IsEnabledMapTransition() const;
  bool IsInteractable() const;
  /// Does nothing where the map is not allowed.
  void OpenByButton();

  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void OnAwake() override;

  Ref<DecorationButton> _button;
  SceneAssetReference _map;
};

}  // namespace lk
