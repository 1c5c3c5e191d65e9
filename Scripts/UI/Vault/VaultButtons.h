#pragma once

#include "Scripts/Cores/Data/SceneAssetReference.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/UI/HUD/HudWidget.h"

namespace lk {

class DecorationButton;
class MainHUD;

/// Opens the list of blueprints, in the vault only.
class BuildingsButton final : public HudWidget {
 public:
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void OnAwake() override;
  void OnClick();

  Ref<DecorationButton> _button;
  SceneAssetReference _vaultScene;
};

/// Leads out of the room that the player is looking into.
class BackFromRoomButton final : public AMonoPart<MainHUD> {
 public:
  void SetVisible(bool isVisible);

  void Describe(Fields& fields) override;

 private:
  void OnAwake() override;
  void Enable() override { SetVisible(false); }
  void OnClick();

  Ref<DecorationButton> _button;
};

}  // namespace lk
