/*
 * Carries out the queued steps of a battle on its view. Most nodes hand what they captured at
 * construction to `BattleView` and return without waiting; the dialog node is a coroutine that
 * lasts until its panel has closed.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Nodes/BattleNodes.h"

#include "Engine/Core/ScopeExit.h"
#include "Engine/Tasks/Waits.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Dialogs/DialogSettings.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffsManager.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/BattleHUDPanel.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleView.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/CreatureView.h"
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/BuffsWidgets.h"
#include "Scripts/UI/Dialogs/DialogPanel.h"

namespace lk {

CreateCreatureCommand::CreateCreatureCommand(CreatureModel& model, const CreatureSettings& settings, bool isSummoned)
    : _model(Hold(model)), _settings(settings), _isSummoned(isSummoned), _buffs(model.Buffs().ViewModels()) {}

Task<> CreateCreatureCommand::Execute(Ref<VisualCore> core, CancellationToken /*token*/) {
  const CreatureViewData data{.Guid = _model->Guid(),
                              .NameKey = _model->Name(),
                              .Hp = _model->Health(),
                              .MaxHp = _model->MaxHealth(),
                              .Position = _model->Position(),
                              .Settings = _settings,
                              .Side = _model->Side()};
  const auto view = BattleView::Of(*core)->CreateCreatureView(data, !_isSummoned);
  // A view without a buff row is left as it is.
  if (const auto icons = view->GetPart<BuffsWidgets>()) icons->ChangeBuffs(_buffs);
  return {};
}

Task<> CreatureDieNode::Execute(Ref<VisualCore> core, CancellationToken /*token*/) {
  BattleView::Of(*core)->OnCreatureDie(_guid);
  return {};
}

PlayerTurnNode::PlayerTurnNode(CreatureModel& model) : _model(Hold(model)) {}

Task<> PlayerTurnNode::Execute(Ref<VisualCore> core, CancellationToken /*token*/) {
  BattleView::Of(*core)->PlayerTurnBegin(*_model);
  return {};
}

NewRoundNode::NewRoundNode(Creatures fighting) {
  // Copies guid and intention, so the node keeps no pointer to the creatures.
  for (const CreatureModel* creature : fighting) _intentions.push_back({creature->Guid(), creature->Intention()});
}

Task<> NewRoundNode::Execute(Ref<VisualCore> core, CancellationToken /*token*/) {
  BattleView::Of(*core)->OnNewRound(_intentions);
  return {};
}

Task<> BattleDialogNode::Execute(Ref<VisualCore> core, CancellationToken token) {
  const auto ui = core->Origin()->GetPartUpwards<UIRoot>();
  ui->SetVisible<BattleHUDPanel>(false);
  // The guard brings the HUD back however the coroutine ends, also when it is destroyed in the
  // middle of the wait. By then the UI may be gone or the HUD closed, so both are checked first.
  const ScopeExit showHud([ui] {
    if (ui && ui->IsOpened<BattleHUDPanel>()) ui->SetVisible<BattleHUDPanel>(true);
  });
  _dialog->PlayScene(*ui->Origin());
  // The scene has to be started before this, as the wait is over as soon as no `DialogPanel` is
  // open.
  co_await WaitUntil([ui] { return !ui->IsOpened<DialogPanel>(); }, token);
}

}  // namespace lk
