#pragma once

#include <memory>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Scripts/UI/Expeditions/Cards/CardSelectionPanel.h"

namespace lk {

class BattleModel;
class ExpeditionEvent;
class GameCore;
class IBattleViewProvider;
class LootItem;
struct BattleData;

/// Everything that a run asks of the screen.
class IViewProvider : public virtual Object {
 public:
  virtual std::shared_ptr<IBattleViewProvider> GetBattleView() const = 0;
  virtual Ref<GameCore> GetGameCore() const = 0;

  // These queue a step behind whatever the map is playing.
  virtual void OnGiveLoot(const std::vector<Asset<LootItem>>& loot) = 0;
  virtual void OnRunEvent(Asset<ExpeditionEvent> journeyEvent) = 0;
  virtual void BattleBegin(std::shared_ptr<BattleModel> battle) = 0;
  virtual void OnDie() = 0;
  virtual void OnBattleEnd(std::shared_ptr<BattleData> data) = 0;

  // These act at once.
  virtual void OnManaCostUpdated() = 0;
  virtual void CardSelection(CardSelectionPanelData data) = 0;
};

}  // namespace lk
