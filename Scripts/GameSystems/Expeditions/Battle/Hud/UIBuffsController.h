#pragma once

#include "Engine/UI/PointerEvent.h"
#include "Scripts/Framework/Pools/PoolableMono.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/BattleHUDPanel.h"
#include "Scripts/UI/Lists/PoolableItemView.h"

namespace lk {

class BuffSettings;
class CreatureBuff;
class Image;

/// The pooled icon of one of the hero's buffs in the HUD.
class UIBuffWidget final : public PoolableMono, public IHoverHandler {
 public:
  void Fill(const CreatureBuff& buff, Ref<const IOrigin> origin);
  /// Empty once the buff has ended.
  const Ref<const CreatureBuff>& Buff() const { return _buff; }

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void Clear() override;
  void Describe(Fields& fields) override;

 private:
  Ref<Image> _icon;

  Ref<const CreatureBuff> _buff;
  Ref<const BuffSettings> _settings;
  Ref<const IOrigin> _origin;
};

/// The row of the hero's HUD buffs, brought up to date whenever a player's turn begins.
class UIBuffsController final : public AMonoPart<BattleHUDPanel>, public IPlayerTurnHandler {
 public:
  void PlayerTurnBegin(CreatureModel& model) override;
  void Describe(Fields& fields) override;

 protected:
  void Enable() override { _buffs = {_rect, _origin}; }
  void Disable() override { _buffs.Clear(); }

 private:
  Ref<UIRect> _rect;
  Template<UIBuffWidget> _origin;

  PoolableItemView<UIBuffWidget> _buffs;
};

}  // namespace lk
