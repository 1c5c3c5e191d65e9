#pragma once

#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/IntentionInfo.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/CreatureBuff.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureList.h"
#include "Scripts/GameSystems/Expeditions/Visual/IVisualNode.h"

namespace lk {

class CreatureSettings;
class DialogSettings;

/// Puts a creature on the scene, with the health it has by then and the buffs it came with.
class CreateCreatureCommand final : public IVisualNode {
 public:
  CreateCreatureCommand(CreatureModel& model, const CreatureSettings& settings, bool isSummoned);
  Task<> Execute(Ref<VisualCore> core, CancellationToken token) override;

 private:
  std::shared_ptr<CreatureModel> _model;
  Ref<const CreatureSettings> _settings;
  bool _isSummoned;
  std::vector<BuffModel> _buffs;
};

class CreatureDieNode final : public IVisualNode {
 public:
  explicit CreatureDieNode(std::string guid) : _guid(std::move(guid)) {}
  Task<> Execute(Ref<VisualCore> core, CancellationToken token) override;

 private:
  std::string _guid;
};

/// Wakes the HUD and the input for a squad member's turn.
class PlayerTurnNode final : public IVisualNode {
 public:
  explicit PlayerTurnNode(CreatureModel& model);
  Task<> Execute(Ref<VisualCore> core, CancellationToken token) override;

 private:
  std::shared_ptr<CreatureModel> _model;
};

/// Shows what everybody had announced as the round began. The model has gone on by the time it plays, so what it
/// shows is copied now: an enemy keeps the sign of the move it is about to make until that move has played.
class NewRoundNode final : public IVisualNode {
 public:
  explicit NewRoundNode(Creatures fighting);
  Task<> Execute(Ref<VisualCore> core, CancellationToken token) override;

 private:
  std::vector<CreatureIntention> _intentions;
};

/// Holds the battle, with its HUD hidden, for the length of a dialog.
class BattleDialogNode final : public IVisualNode {
 public:
  explicit BattleDialogNode(Asset<DialogSettings> dialog) : _dialog(std::move(dialog)) {}
  Task<> Execute(Ref<VisualCore> core, CancellationToken token) override;

 private:
  Asset<DialogSettings> _dialog;
};

}  // namespace lk
