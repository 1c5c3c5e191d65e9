/*
 * Declares the battle's outlet to its view, which holds the player that steps are queued on and
 * the expedition that hears of the battle's end.
 */
#pragma once

#include "Scripts/GameSystems/Expeditions/Battle/IBattleViewProvider.h"

namespace lk {

class BattleView;
class ExpeditionModel;
class VisualCore;
struct UseCardPhrase;

/// Turns what happens in a battle into steps for the battle view's player. One serves a whole run.
class BattleViewProvider final : public IBattleViewProvider {
 public:
  BattleViewProvider(Ref<ExpeditionModel> expedition, Ref<BattleView> view);

  void SpawnCreature(CreatureModel& model, const CreatureSettings& settings, bool isSummoned) override;
  void CreatureDie(const std::string& targetGuid) override;
  void PlayerTurnBegin(CreatureModel& model) override;
  void OnNewRound(NodesGroup& group, Creatures fighting) override;
  void PlayGroup(NodesGroup& group) override;
  void OnDialogBegin(const Asset<DialogSettings>& dialog) override;
  void UseItem(CreatureModel& source, Creatures targets, CardItem& card, NodesGroup& effects) override;
  void OnBuffTriggered(const std::string& creatureGuid, const std::string& buffGuid, NodesGroup& group) override;
  void OnBattleEnd(const std::shared_ptr<BattleData>& data) override;

 private:
  // Rolls for each phrase separately with the source's own random generator and queues those that
  // pass, in the order of the span.
  void ApplyPhrases(const CreatureModel& source, std::span<const UseCardPhrase> phrases);

  // Called directly at the end of a battle, not through the player.
  Ref<ExpeditionModel> _expedition;
  // Taken from the view in the constructor and kept for later battles.
  Ref<VisualCore> _visualCore;
};

}  // namespace lk
