#pragma once

#include "Scripts/GameSystems/Expeditions/Battle/BattleData.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureList.h"

namespace lk {

class CardItem;
class CreatureSettings;
class DialogSettings;
class NodesGroup;

/// The view side of a battle. It only queues what is to be shown, taking the steps out of the groups it is given.
class IBattleViewProvider : public virtual Object {
 public:
  virtual void SpawnCreature(CreatureModel& model, const CreatureSettings& settings, bool isSummoned) = 0;
  virtual void CreatureDie(const std::string& targetGuid) = 0;
  virtual void PlayerTurnBegin(CreatureModel& model) = 0;
  /// `fighting` are those in the battle as the round begins.
  virtual void OnNewRound(NodesGroup& group, Creatures fighting) = 0;
  virtual void PlayGroup(NodesGroup& group) = 0;
  virtual void OnDialogBegin(const Asset<DialogSettings>& dialog) = 0;
  virtual void UseItem(CreatureModel& source, Creatures targets, CardItem& card, NodesGroup& effects) = 0;
  virtual void OnBuffTriggered(const std::string& creatureGuid, const std::string& buffGuid, NodesGroup& group) = 0;
  virtual void OnBattleEnd(const std::shared_ptr<BattleData>& data) = 0;

  /// A battle that nobody watches makes no steps.
  virtual bool IsSilent() const { return false; }
};

/// Shows nothing, so that a battle can run without a window.
class FakeBattleViewProvider : public IBattleViewProvider {
 public:
  void SpawnCreature(CreatureModel& /*model*/, const CreatureSettings& /*settings*/, bool /*isSummoned*/) override {}
  void CreatureDie(const std::string& /*targetGuid*/) override {}
  void PlayerTurnBegin(CreatureModel& /*model*/) override {}
  void OnNewRound(NodesGroup& /*group*/, Creatures /*fighting*/) override {}
  void PlayGroup(NodesGroup& /*group*/) override {}
  void OnDialogBegin(const Asset<DialogSettings>& /*dialog*/) override {}
  void UseItem(CreatureModel& /*source*/, Creatures /*targets*/, CardItem& /*card*/, NodesGroup& /*effects*/) override {
  }
  void OnBuffTriggered(const std::string& /*creatureGuid*/, const std::string& /*buffGuid*/,
                       NodesGroup& /*group*/) override {}
  void OnBattleEnd(const std::shared_ptr<BattleData>& /*data*/) override {}
  bool IsSilent() const override { return true; }
};

}  // namespace lk
