/*
 * Turns battle events into steps on the player of the battle view, so that they are shown in the
 * order in which the battle reported them. Single events are pushed as steps of their own, while a
 * group of results joins the queue when it is connected. The end of the battle skips the queue and
 * goes straight to the expedition.
 */
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleViewProvider.h"

#include "Scripts/GameSystems/Expeditions/Battle/BattleRandom.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Nodes/BattleNodes.h"
#include "Scripts/GameSystems/Expeditions/Battle/Nodes/CreatureNodes.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleView.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardItem.h"
#include "Scripts/GameSystems/Expeditions/Model/ExpeditionModel.h"
#include "Scripts/GameSystems/Expeditions/Visual/NodesGroup.h"

namespace lk {

// The player is taken from the view once, here, so the view must exist by now.
BattleViewProvider::BattleViewProvider(Ref<ExpeditionModel> expedition, Ref<BattleView> view)
    : _expedition(expedition), _visualCore(view->Player()) {}

void BattleViewProvider::SpawnCreature(CreatureModel& model, const CreatureSettings& settings, bool isSummoned) {
  _visualCore->Push<CreateCreatureCommand>(model, settings, isSummoned);
}

void BattleViewProvider::CreatureDie(const std::string& targetGuid) { _visualCore->Push<CreatureDieNode>(targetGuid); }

void BattleViewProvider::PlayerTurnBegin(CreatureModel& model) { _visualCore->Push<PlayerTurnNode>(model); }

// The round step is added before the group is connected, so it travels with the caller's group
// instead of being pushed on its own.
void BattleViewProvider::OnNewRound(NodesGroup& group, Creatures fighting) {
  group.Append<NewRoundNode>(fighting);
  PlayGroup(group);
}

void BattleViewProvider::PlayGroup(NodesGroup& group) { group.Connect(*_visualCore); }

void BattleViewProvider::OnDialogBegin(const Asset<DialogSettings>& dialog) {
  _visualCore->Push<BattleDialogNode>(dialog);
}

// The order of the calls is the order on screen: phrases before use, the card's visual with its
// results, phrases after. A visual is handed the effects and has to connect them itself; only a
// card without one has them connected here.
void BattleViewProvider::UseItem(CreatureModel& source, Creatures targets, CardItem& card, NodesGroup& effects) {
  ApplyPhrases(source, card.Item().BeforeUse());
  if (const auto visualisation = card.Item().Visualisation()) {
    visualisation->ApplyVisualisation(*_visualCore, source, targets, card, effects);
  } else {
    PlayGroup(effects);
  }
  ApplyPhrases(source, card.Item().AfterUse());
}

void BattleViewProvider::ApplyPhrases(const CreatureModel& source, std::span<const UseCardPhrase> phrases) {
  for (const UseCardPhrase& phrase : phrases) {
    // Each phrase has its own roll, so one card can bring several phrases or none. With a Chance
    // of 30, a roll of 30 speaks and 31 stays silent.
    if (RollPercent(source.GetRandom()) <= phrase.Chance) _visualCore->Push<BattlePhraseNode>(source, phrase.Text);
  }
}

void BattleViewProvider::OnBuffTriggered(const std::string& creatureGuid, const std::string& buffGuid,
                                         NodesGroup& group) {
  _visualCore->Push<TriggeredBuffNode>(creatureGuid, buffGuid);
  PlayGroup(group);
}

void BattleViewProvider::OnBattleEnd(const std::shared_ptr<BattleData>& data) { _expedition->OnBattleEnd(data); }

}  // namespace lk
