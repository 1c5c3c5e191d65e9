#pragma once

#include <span>

#include "Engine/Assets/Asset.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/Framework/PartSystem/IMonoOrigin.h"
#include "Scripts/GameSystems/Expeditions/Visual/AVisualCorePart.h"
#include "Scripts/UI/Tutorial/TutorialData.h"

namespace lk {

class Battlefield;
class BattleHUDPanel;
class BattleModel;
class BattleStateManager;
class CardInHandUI;
class CardItem;
class CreatureModel;
class CreatureView;
class ExpeditionsCore;
class GameVisualEffect;
class InputItem;
struct CreatureIntention;
struct CreatureViewData;

/// The battle scene, and the bridge from the player's clicks to the model. It lives as long as the expedition system
/// and shows a battle from `StartBattle` to `ClearAfterBattle`. The model reaches it only through queued steps.
class BattleView final : public AMonoPart<ExpeditionsCore>, public IMonoOrigin<BattleView> {
 public:
  /// The view that a player's steps work on.
  static Ref<BattleView> Of(const VisualCore& core);

  /// Null between battles.
  const std::shared_ptr<BattleModel>& Model() const { return _model; }
  const TutorialData& Tutorial() const { return _data; }
  BattleStateManager& StateManager() const;
  /// The player of the battle's steps.
  VisualCore& Player() const;

  void StartBattle(std::shared_ptr<BattleModel> battle);
  void ClearAfterBattle();

  /// A forced view stands in its place at once; any other slides in.
  Ref<CreatureView> CreateCreatureView(CreatureViewData data, bool forced);
  Ref<CreatureView> GetViewByGuid(std::string_view guid) const;
  void OnCreatureDie(std::string_view guid);
  /// A view of a creature that is not among them shows no intention.
  void OnNewRound(std::span<const CreatureIntention> intentions);

  void PlayerTurnBegin(CreatureModel& model);
  void PlayerTurnEnd();
  void OnSelectItem(Ref<CardInHandUI> entry);
  /// Plays the card, and ends the turn when that took the last mana.
  void OnItemUse(CardItem& card, Ref<CreatureModel> caster, std::span<const std::string> targets);

  void Describe(Fields& fields) override;

 protected:
  void OnAwake() override { CreateHolder(); }
  void Disable() override;

 private:
  BattleHUDPanel& Hud() const;
  void MarkTurn(std::string_view guid);

  TutorialData _data;
  Template<GameVisualEffect> _deathFx;
  Asset<InputItem> _infoItem;

  std::shared_ptr<BattleModel> _model;
};

/// Plays the battle's steps while a battle is shown. Those queued before that wait for it.
class BattleVisualCore final : public AVisualCorePart<BattleView> {};

}  // namespace lk
